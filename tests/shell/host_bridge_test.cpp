/*
 * Checks which host class, method and argument each shell call turns into, and what is logged when
 * the host cannot take it. A test installs a bridge, makes static calls on demoClass and
 * GoogleAnalytics, and compares the log. The fixture's host writes an "I/Host: " line per call;
 * the other two bridges used are one that refuses every lookup and none at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "shell/demo_class.h"
#include "shell/google_analytics.h"
#include "shell/host_access.h"

namespace tinselfit {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A host whose classes have none of the methods the game looks up.
class HostWithoutMethods final : public HostBridge {
  public:
    bool callStatic(const std::string&, const std::string&, const std::string&,
                    const std::vector<std::string>&) override {
        // Returning false stands for a method that was not found; the count still shows that the
        // host was asked.
        ++lookups;
        return false;
    }
    int lookups = 0;
};

class HostBridgeTest : public testing::GameFixture {};

// ElementsAre fixes order and number: nine calls, nine host lines. The popup's bool is not passed
// on as an argument but picks one of two host methods, and the share call supplies its own file
// name.
TEST_F(HostBridgeTest, EachDemoClassCallReachesItsHostMethod) {
    installHostBridge(&host);
    demoClass::getInstance();
    demoClass::AISPromotion_ShowMoreButton();
    demoClass::AISPromotion_HideMoreButton();
    demoClass::AISPromotion_ShowHomeScreenPopup(true);
    demoClass::AISPromotion_ShowHomeScreenPopup(false);
    demoClass::ShowFullScreenAd();
    demoClass::Open_Share_Sheet();
    GoogleAnalytics::setTrackerWithTrackingId("UA-1");
    GoogleAnalytics::sendScreen("Tinselfit_Tailorview");
    EXPECT_THAT(logLines("I/Host: "),
                ElementsAre("I/Host: Tinselfit.getInstance()", "I/Host: Tinselfit.showMore()",
                            "I/Host: Tinselfit.hideMore()", "I/Host: Tinselfit.mainScreenTrue()",
                            "I/Host: Tinselfit.mainScreenFalse()",
                            "I/Host: EngineActivity.showInterstitialAd()",
                            "I/Host: AndroidJNI.SaveImageAndroidJNI(Image_Save.png)",
                            "I/Host: AnalyticsBridge.setTrackerWithTrackingId(UA-1)",
                            "I/Host: AnalyticsBridge.sendScreen(Tinselfit_Tailorview)"));
}

// Reads the unfiltered log, so the game's own lines before and after the host call are checked as
// well.
TEST_F(HostBridgeTest, GetInstanceIsLoggedAroundTheCall) {
    installHostBridge(&host);
    demoClass::getInstance();
    EXPECT_THAT(takeLog(),
                ElementsAre("I/tinselfit: Open Web View......", "I/Host: Tinselfit.getInstance()",
                            "I/tinselfit: Back Key Click"));
}

TEST_F(HostBridgeTest, AFailedLookupSkipsTheCallAndTheAnalyticsFacadeSaysSo) {
    HostWithoutMethods missing;
    installHostBridge(&missing);
    demoClass::AISPromotion_HideMoreButton();
    demoClass::Open_Share_Sheet();
    GoogleAnalytics::sendScreen("Tinselfit_HelloWorld");
    GoogleAnalytics::setTrackerWithTrackingId("UA-1");
    // Four calls, four lookups: none is dropped early or tried twice. The two demoClass calls
    // leave no trace in the log.
    EXPECT_EQ(missing.lookups, 4);
    EXPECT_THAT(takeLog(), ElementsAre("D/GoogleAnalyticsJni: called",
                                       "D/GoogleAnalyticsJni: Failed to find static method of "
                                       "sendScreen",
                                       "D/GoogleAnalyticsJni: Failed to find static method of "
                                       "setTrackerWithTrackingId"));
}

TEST_F(HostBridgeTest, WithoutAHostEveryCallIsSkipped) {
    // Without a bridge sendScreen logs the same two lines as after a failed lookup, and the
    // demoClass call again stays silent.
    installHostBridge(nullptr);
    demoClass::AISPromotion_ShowMoreButton();
    GoogleAnalytics::sendScreen("Tinselfit_HelloWorld");
    EXPECT_THAT(takeLog(), ElementsAre("D/GoogleAnalyticsJni: called",
                                       "D/GoogleAnalyticsJni: Failed to find static method of "
                                       "sendScreen"));
}

}  // namespace
}  // namespace tinselfit
