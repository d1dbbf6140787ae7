/*
 * Tests the in-process desktop host: a static call succeeds only when class, method and signature
 * all match, and a message box ends up as one log line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop_host.h"
#include "game_fixture.h"

namespace tinselfit {
namespace {

using ::testing::ElementsAre;

/// The in-process host the tests and the desktop player run the game against.
class DesktopHostTest : public testing::GameFixture {};

// Each refused call changes one part of the valid one: signature, method, then class. Only the
// valid call is recorded.
TEST_F(DesktopHostTest, HasOnlyTheRealHostsMethods) {
    EXPECT_TRUE(host.callStatic("Tinselfit", "hideMore", "()LTinselfit;", {}));
    EXPECT_FALSE(host.callStatic("Tinselfit", "hideMore", "()V", {}));
    EXPECT_FALSE(host.callStatic("Tinselfit", "openStore", "()LTinselfit;", {}));
    EXPECT_FALSE(host.callStatic("Settings", "hideMore", "()LTinselfit;", {}));
    EXPECT_THAT(takeHostCalls(), ElementsAre("Tinselfit.hideMore()"));
}

TEST_F(DesktopHostTest, ItsMessageBoxLogsTitleAndText) {
    DesktopMessageBox box;
    box.show("Title", "Some text");
    EXPECT_THAT(takeLog(), ElementsAre("I/MessageBox: Title | Some text"));
}

}  // namespace
}  // namespace tinselfit
