#pragma once

#include <string>

namespace tinselfit {

/// The analytics facade: each function forwards to the same-named static method of the host's
/// analytics bridge class. A failed lookup logs one line with the tag "GoogleAnalyticsJni".
class GoogleAnalytics {
  public:
    GoogleAnalytics() = delete;

    static void setTrackerWithTrackingId(const std::string& trackingId);
    static void sendScreen(const std::string& screenName);
};

}  // namespace tinselfit
