package org.tinselfit.engine;

import org.tinselfit.HostCalls;

/** The engine's host activity: the full-screen ad. */
public final class EngineActivity {
    private EngineActivity() {}

    public static void showInterstitialAd() {
        HostCalls.record("EngineActivity", "showInterstitialAd");
    }
}
