/*
 * Drives a whole Session through its host-facing calls and judges it by what comes out: log lines,
 * audio commands, message boxes and pixels. The fixture makes the headless context first, hands
 * the session pointers to its own recorders, runs 30 frames and then clears the log and the audio
 * list, so that start-up output does not count. Apart from the shot test, a test makes its calls,
 * runs one frame or more and then reads the recorders.
 */
#include "session/session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop_host.h"
#include "engine/egl_headless_context.h"
#include "engine/log.h"
#include "engine/message_box.h"
#include "engine/recording_audio.h"

namespace session {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// The game started on a small headless surface, as a host starts it, its splash screen shown.
class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp fills in the X's in the string's own buffer, so the pattern has to be writable
        // and data_ is taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "tinselfit-session-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        data_ = pattern;
        context_ = engine::EglHeadlessContext::create(96, 128);
        ASSERT_NE(context_, nullptr);
        // The callback counts the loss and then really loses the context. It captures the fixture,
        // which outlives game_.
        game_ = std::make_unique<Session>(*context_, [this] {
            ++losses_;
            context_->lose();
        });
        tinselfit::PlatformSetup setup;
        setup.renderer = &game_->renderer();
        setup.audio = &audio_;
        setup.host = &host_;
        setup.messageBox = &messageBox_;
        setup.resourceFolders = {TINSELFIT_RESOURCES_DIR};
        setup.writableFolder = data_.string();
        setup.reproducible = true;
        game_->start(setup);
        frames(30);
        log_.clear();
        audio_.clear();
    }
    void TearDown() override {
        // The session goes before its writable folder does. The error_code overload of remove_all
        // reports a failed delete there instead of throwing.
        game_.reset();
        std::error_code ignored;
        fs::remove_all(data_, ignored);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            game_->frame();
        }
    }
    /// The game's log lines that carry `text`.
    long linesWith(const std::string& text) const {
        const std::vector<std::string> lines = log_.lines();
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            // A substring match: a line counts once however often it holds the text.
            return line.find(text) != std::string::npos;
        });
    }

    engine::CapturingLogSink log_;
    engine::ScopedLogSink logScope_{log_};
    fs::path data_;
    std::unique_ptr<engine::EglHeadlessContext> context_;
    engine::RecordingAudioBackend audio_;
    tinselfit::DesktopHost host_;
    engine::RecordingMessageBox messageBox_;
    int losses_ = 0;
    std::unique_ptr<Session> game_;
};

TEST_F(SessionTest, EachHostCallReachesItsEntryPoint) {
    // A null `logged` checks nothing, but a null `shown` demands that no message box appears.
    const struct {
        script::HostMethod method;
        const char* text;
        const char* logged;
        const char* shown;
    } cases[] = {
        {script::HostMethod::ScaleMyView, "90", "I/tinselfit: 90 View Scale", nullptr},
        {script::HostMethod::saveShareCallback, "", "I/tinselfit: Sharing Done", nullptr},
        {script::HostMethod::isAdColonyAdAvailable, "", nullptr, "AdColony ad Available"},
        {script::HostMethod::AdColonyVideoShown, "", nullptr, "AdColony Video Compelte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(script::hostMethodName(c.method));
        log_.clear();
        messageBox_.shown.clear();
        game_->hostCall(c.method, c.text);
        game_->frame();
        if (c.logged != nullptr) {
            EXPECT_THAT(log_.lines(), Contains(c.logged));
        }
        std::vector<std::string> titles;
        for (const engine::RecordingMessageBox::Shown& shown : messageBox_.shown) {
            titles.push_back(shown.title);
        }
        if (c.shown != nullptr) {
            EXPECT_THAT(titles, ElementsAre(c.shown));
        } else {
            EXPECT_TRUE(titles.empty());
        }
    }
}

// Both axes shrink by eight, and y turns from bottom-up to top-down: x = 398 * 96 / 768 = 49.75, y
// = (1024 - 177) / 8 = 105.875.
TEST_F(SessionTest, AFingerLiftedPressesTheButtonACancelledOneDoesNot) {
    // The splash screen's play button, at (398, 177) of the design, on the 96 x 128 surface.
    const std::vector<tinselfit::TouchPoint> finger{
        {3, 398.0f * 96 / 768, (1024 - 177) * 128.0f / 1024}};
    game_->touches(TouchPhase::Began, finger);
    game_->frame();
    game_->touches(TouchPhase::Cancelled, finger);
    // The same wait as after the real press below, where it is long enough for the new scene to be
    // logged, so a count of zero here is not just a scene still on its way.
    frames(90);
    EXPECT_EQ(linesWith("I/Scene: HelloWorld"), 0);

    game_->touches(TouchPhase::Began, finger);
    game_->frame();
    game_->touches(TouchPhase::Ended, finger);
    frames(90);
    EXPECT_EQ(linesWith("I/Scene: HelloWorld"), 1);
}

TEST_F(SessionTest, PauseSilencesTheGameAndResumeBringsItBack) {
    game_->pause();
    game_->frame();
    EXPECT_TRUE(game_->paused());
    EXPECT_THAT(audio_.commands(), Contains(HasSubstr("musicVolume(0")));

    // Drops the pause's zero volume, which would otherwise fail the last check.
    audio_.clear();
    game_->resume();
    game_->frame();
    EXPECT_FALSE(game_->paused());
    // This check keeps the next one from passing on an empty list: a volume must be sent, and it
    // must not be zero.
    EXPECT_THAT(audio_.commands(), Contains(HasSubstr("musicVolume(")));
    EXPECT_THAT(audio_.commands(), Not(Contains(HasSubstr("musicVolume(0)"))));
}

TEST_F(SessionTest, TheHostsStoreWriteIsWhatTheGameReadsNext) {
    game_->storeBool("Ad_Gravity_Bottom", true);
    game_->hostCall(script::HostMethod::ScaleMyView, "90");
    game_->frame();
    // With the bar at the bottom the game scales from the top edge, and says so.
    EXPECT_EQ(linesWith("I/tinselfit: Scale : 0.900000"), 2);
    // A first "90" with the bar at the top also logs the 0.900000 line twice; the missing ":e"
    // line is what shows that the stored flag was read.
    EXPECT_EQ(linesWith("Scale :e"), 0);
}

TEST_F(SessionTest, ALostSurfaceIsTakenAwayMadeAgainAndTheGameDrawsOn) {
    game_->surfaceLost();
    frames(2);
    EXPECT_EQ(losses_, 1);
    const engine::Image frame = game_->renderer().readFrame();
    ASSERT_FALSE(frame.empty());
    // One non-zero byte is enough; a frame left wholly zero fails.
    EXPECT_TRUE(std::any_of(frame.rgba.begin(), frame.rgba.end(),
                            [](std::uint8_t value) { return value != 0; }));
    EXPECT_EQ(linesWith("could not be made again"), 0);
}

TEST_F(SessionTest, ItKeepsNoShotAndSaysSo) {
    // The reply has to name the shot, and no file of that name may appear in the writable folder.
    EXPECT_THAT(game_->shot("menu"), HasSubstr("menu"));
    EXPECT_FALSE(fs::exists(data_ / "menu.png"));
}

}  // namespace
}  // namespace session
