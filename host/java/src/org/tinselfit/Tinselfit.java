package org.tinselfit;

/** The app's main activity: the more-games button, the main-screen popup and the back key. */
public final class Tinselfit {
    private static final Tinselfit instance = new Tinselfit();

    private Tinselfit() {}

    public static Tinselfit getInstance() {
        HostCalls.record("Tinselfit", "getInstance");
        return instance;
    }

    public static Tinselfit showMore() {
        HostCalls.record("Tinselfit", "showMore");
        return instance;
    }

    public static Tinselfit hideMore() {
        HostCalls.record("Tinselfit", "hideMore");
        return instance;
    }

    public static Tinselfit mainScreenTrue() {
        HostCalls.record("Tinselfit", "mainScreenTrue");
        return instance;
    }

    public static Tinselfit mainScreenFalse() {
        HostCalls.record("Tinselfit", "mainScreenFalse");
        return instance;
    }
}
