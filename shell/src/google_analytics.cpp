/*
 * Passes tracker and screen names to the host's analytics class through one helper, which adds a
 * debug line when the call did not get through.
 */
#include "shell/google_analytics.h"

#include "engine/log.h"
#include "shell/host_access.h"

namespace tinselfit {
namespace {

constexpr const char* kTag = "GoogleAnalyticsJni";

void forward(const HostMethod& method, const std::string& argument) {
    // callHost() is also false when no bridge is installed, so the line does not prove that the
    // method is missing.
    if (!callHost(method, {argument})) {
        engine::logf(engine::LogLevel::Debug, kTag, "Failed to find static method of %s",
                     method.name);
    }
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
    forward(kSetTracker, trackingId);
}

void GoogleAnalytics::sendScreen(const std::string& screenName) {
    engine::logf(engine::LogLevel::Debug, kTag, "called");
    forward(kSendScreen, screenName);
}

}  // namespace tinselfit
