package org.tinselfit.engine;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The host's own preferences, which keep the game's store on the phone: bool and float values by
 * key, each get with a default. The stand-in keeps them in memory and writes down every set and
 * flush as "setFloat(KEY,V)", "setBool(KEY,V)", "flush()".
 */
public final class EnginePreferences {
    private static final Map<String, Object> values = new HashMap<>();
    private static final List<String> changes = new ArrayList<>();
    private static boolean failNextSet = false;

    private EnginePreferences() {}

    public static synchronized boolean getBool(String key, boolean fallback) {
        Object value = values.get(key);
        return value instanceof Boolean ? (Boolean) value : fallback;
    }

    public static synchronized float getFloat(String key, float fallback) {
        Object value = values.get(key);
        return value instanceof Float ? (Float) value : fallback;
    }

    public static synchronized void setBool(String key, boolean value) {
        failIfAsked(key);
        values.put(key, value);
        changes.add("setBool(" + key + "," + value + ")");
    }

    public static synchronized void setFloat(String key, float value) {
        failIfAsked(key);
        values.put(key, value);
        changes.add("setFloat(" + key + "," + value + ")");
    }

    public static synchronized void flush() {
        changes.add("flush()");
    }

    /** The next set throws and keeps nothing, as a broken host's would. */
    public static synchronized void failNextSet() {
        failNextSet = true;
    }

    private static void failIfAsked(String key) {
        if (failNextSet) {
            failNextSet = false;
            throw new IllegalStateException("the host's preferences failed to set " + key);
        }
    }

    /** The value as kept, or null; for the driver's checks. */
    public static synchronized Object peek(String key) {
        return values.get(key);
    }

    /** Writes a value as the host's own code does, without it being noted as a change. */
    public static synchronized void putAsHost(String key, Object value) {
        values.put(key, value);
    }

    /** The sets and flushes since the last take, oldest first. */
    public static synchronized List<String> take() {
        List<String> taken = new ArrayList<>(changes);
        changes.clear();
        return taken;
    }
}
