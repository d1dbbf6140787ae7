/*
 * Checks both directions between the game and its host: static calls going out through the
 * installed bridge, and host callbacks coming in. The tests of outgoing calls install a bridge
 * without launching, so the calls that launch makes do not mix into the expected lists. The
 * callback tests launch first, because they look at the running game's store, message box or log.
 * Expected lists are compared whole and in order, so an extra, missing or swapped line fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/entry_points.h"
#include "desktop_host.h"
#include "engine/store.h"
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
    // False tells the caller that the method was not found. Counting the calls shows that the game
    // did ask, which a log without host lines could not prove.
    bool callStatic(const std::string&, const std::string&, const std::string&,
                    const std::vector<std::string>&) override {
        ++lookups;
        return false;
    }
    int lookups = 0;
};

class HostBridgeTest : public testing::GameFixture {};

TEST_F(HostBridgeTest, EachDemoClassCallReachesItsHostMethod) {
    installHostBridge(&host);
    demoClass::getInstance();
    demoClass::AISPromotion_ShowMoreButton();
    demoClass::AISPromotion_HideMoreButton();
    // The flag picks one of two host methods, mainScreenTrue or mainScreenFalse, and is not passed
    // on as an argument.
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

TEST_F(HostBridgeTest, GetInstanceIsLoggedAroundTheCall) {
    installHostBridge(&host);
    demoClass::getInstance();
    // The whole log is compared here, not one tag's lines, since the point is the order: one game
    // line before the host's line and one after it.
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
    // Four calls make four lookups, so a failed one is neither retried nor a reason to give up on
    // the calls after it.
    EXPECT_EQ(missing.lookups, 4);
    // The two demoClass calls leave no line. Both analytics calls report the failure, but only
    // sendScreen writes "called" first.
    EXPECT_THAT(takeLog(), ElementsAre("D/GoogleAnalyticsJni: called",
                                       "D/GoogleAnalyticsJni: Failed to find static method of "
                                       "sendScreen",
                                       "D/GoogleAnalyticsJni: Failed to find static method of "
                                       "setTrackerWithTrackingId"));
}

TEST_F(HostBridgeTest, WithoutAHostEveryCallIsSkipped) {
    // A null bridge must behave like a failed lookup: the demoClass call stays silent and
    // sendScreen logs the same two lines.
    installHostBridge(nullptr);
    demoClass::AISPromotion_ShowMoreButton();
    GoogleAnalytics::sendScreen("Tinselfit_HelloWorld");
    EXPECT_THAT(takeLog(), ElementsAre("D/GoogleAnalyticsJni: called",
                                       "D/GoogleAnalyticsJni: Failed to find static method of "
                                       "sendScreen"));
}

TEST_F(HostBridgeTest, TheDesktopHostHasOnlyTheRealHostsMethods) {
    EXPECT_TRUE(host.callStatic("Tinselfit", "hideMore", "()LTinselfit;", {}));
    // The signature counts as well as the names: the same class and method with "()V" is refused.
    EXPECT_FALSE(host.callStatic("Tinselfit", "hideMore", "()V", {}));
    EXPECT_FALSE(host.callStatic("Tinselfit", "openStore", "()LTinselfit;", {}));
    EXPECT_FALSE(host.callStatic("Settings", "hideMore", "()LTinselfit;", {}));
    // Of the four calls only the accepted one is recorded.
    EXPECT_THAT(takeHostCalls(), ElementsAre("Tinselfit.hideMore()"));
}

TEST_F(HostBridgeTest, TheDesktopMessageBoxLogsTitleAndText) {
    // This box writes to the log, unlike the fixture's messageBox, which keeps what it was shown
    // in a list.
    DesktopMessageBox box;
    box.show("Title", "Some text");
    EXPECT_THAT(takeLog(), ElementsAre("I/MessageBox: Title | Some text"));
}

TEST_F(HostBridgeTest, RewardedVideoCallbacksShowAMessageAndStoreAvailability) {
    launch();
    isAdColonyAdAvailable();
    // The fallback is the opposite of the expected value, here and after the second callback, so a
    // key that was never written fails the test.
    EXPECT_TRUE(game().store().getBool("isAdColonyAdAvailable", false));
    AdColonyVideoShown();
    EXPECT_FALSE(game().store().getBool("isAdColonyAdAvailable", true));
    // A fatal check, because the lines below index both entries.
    ASSERT_EQ(messageBox.shown.size(), 2u);
    EXPECT_EQ(messageBox.shown[0].title, "AdColony ad Available");
    EXPECT_EQ(messageBox.shown[0].message, "AdColony ad Available");
    EXPECT_EQ(messageBox.shown[1].title, "AdColony Video Compelte");
    EXPECT_EQ(messageBox.shown[1].message, "AdColony Video Compelte");
}

TEST_F(HostBridgeTest, TheStoreWriteOutlivesTheRun) {
    launch();
    isAdColonyAdAvailable();
    // A separately opened store reads the file while the game is still running and without a frame
    // in between, so the value has to be in the file by the time the callback returns.
    auto reader = engine::Store::open((writableFolder / "store.sqlite").string());
    EXPECT_TRUE(reader->getBool("isAdColonyAdAvailable", false));
}

TEST_F(HostBridgeTest, ShareCompletionIsLogged) {
    launch();
    // Drops what launch logged, so that only the callback's own line can match the tag below.
    takeLog();
    saveShareCallback();
    EXPECT_THAT(logLines("I/tinselfit: "), ElementsAre("I/tinselfit: Sharing Done"));
}

}  // namespace
}  // namespace tinselfit
