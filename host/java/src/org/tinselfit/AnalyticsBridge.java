package org.tinselfit;

/** The analytics service's bridge. */
public final class AnalyticsBridge {
    private AnalyticsBridge() {}

    public static void setTrackerWithTrackingId(String trackingId) {
        HostCalls.record("AnalyticsBridge", "setTrackerWithTrackingId", trackingId);
    }

    public static void sendScreen(String screenName) {
        HostCalls.record("AnalyticsBridge", "sendScreen", screenName);
    }
}
