package org.tinselfit;

import java.util.ArrayList;
import java.util.List;

/** Every static call the library made into the stand-in host, as "CLASS.METHOD(ARGS)". */
public final class HostCalls {
    private static final List<String> calls = new ArrayList<>();
    private static boolean failNext = false;

    private HostCalls() {}

    /** Records the call; throws when the driver asked the next call to fail. */
    public static synchronized void record(String className, String method, String... args) {
        calls.add(className + "." + method + "(" + String.join(",", args) + ")");
        if (failNext) {
            failNext = false;
            throw new IllegalStateException("the host failed " + className + "." + method);
        }
    }

    /** The next host method called throws after it was recorded, as a broken host would. */
    public static synchronized void failNextCall() {
        failNext = true;
    }

    /** The calls since the last take, oldest first. */
    public static synchronized List<String> take() {
        List<String> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }
}
