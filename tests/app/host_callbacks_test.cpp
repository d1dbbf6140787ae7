#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/entry_points.h"
#include "engine/sqlite_store.h"
#include "game_fixture.h"

namespace tinselfit {
namespace {

using ::testing::ElementsAre;

/// The entry points the host calls when an ad or a share it was asked for has happened.
class HostCallbackTest : public testing::GameFixture {};

TEST_F(HostCallbackTest, RewardedVideoCallbacksShowAMessageAndStoreAvailability) {
    launch();
    isAdColonyAdAvailable();
    EXPECT_TRUE(game().store().getBool("isAdColonyAdAvailable", false));
    AdColonyVideoShown();
    EXPECT_FALSE(game().store().getBool("isAdColonyAdAvailable", true));
    ASSERT_EQ(messageBox.shown.size(), 2u);
    EXPECT_EQ(messageBox.shown[0].title, "AdColony ad Available");
    EXPECT_EQ(messageBox.shown[0].message, "AdColony ad Available");
    EXPECT_EQ(messageBox.shown[1].title, "AdColony Video Compelte");
    EXPECT_EQ(messageBox.shown[1].message, "AdColony Video Compelte");
}

TEST_F(HostCallbackTest, TheStoreWriteOutlivesTheRun) {
    launch();
    // After the first frame a flush waits for the store, which opens off the way to that frame.
    frames(1);
    isAdColonyAdAvailable();
    auto reader = engine::openSqliteStore((writableFolder / "store.sqlite").string());
    EXPECT_TRUE(reader->getBool("isAdColonyAdAvailable", false));
}

TEST_F(HostCallbackTest, ShareCompletionIsLogged) {
    launch();
    takeLog();
    saveShareCallback();
    EXPECT_THAT(logLines("I/tinselfit: "), ElementsAre("I/tinselfit: Sharing Done"));
}

}  // namespace
}  // namespace tinselfit
