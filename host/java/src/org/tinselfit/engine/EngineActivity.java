package org.tinselfit.engine;

import org.tinselfit.HostCalls;

/** The engine's host activity: the full-screen ad and the message box. */
public final class EngineActivity {
    private EngineActivity() {}

    public static void showInterstitialAd() {
        HostCalls.record("EngineActivity", "showInterstitialAd");
    }

    /** Shows the player a message with a title; returns at once. */
    public static void showMessageBox(String title, String text) {
        HostCalls.record("EngineActivity", "showMessageBox", title, text);
    }
}
