#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/entry_points.h"
#include "app/game_lifetime.h"
#include "case_name.h"
#include "engine/director.h"
#include "engine/egl_headless_context.h"
#include "engine/engine.h"
#include "engine/gles2_renderer.h"
#include "engine/image.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "engine/slow_workers.h"
#include "front/front_support.h"
#include "largest_step.h"

namespace tinselfit::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;

constexpr const char* kSharedFile = "Image_Save.png";
constexpr const char* kShareCall = "AndroidJNI.SaveImageAndroidJNI(Image_Save.png)";
constexpr const char* kOlderFile = "an older picture";

class Sharing : public MainMenuTest {
  protected:
    /// Opens the panel, clears the records and taps the share button.
    void tapShare() {
        openPanel();
        clearRecords();
        tap(drawnAt(*shareButton()));
    }
    /// The frames after a share's tap until the picture is handed to the writer: it is drawn a
    /// band a frame, each copied out in the frame after its own, the last in the seventh.
    void untilWriting() { frames(7); }
    /// Then the frame after its write has ended tells the host.
    void untilShared() {
        untilWriting();
        engine::waitForPictureWrite(sharedPath().string());
        frames(1);
    }
    void share() {
        tapShare();
        untilShared();
    }

    std::filesystem::path sharedPath() const { return writableFolder / kSharedFile; }
    /// An earlier file in the shared file's place, which is not a picture.
    void putAnOlderFile() const {
        std::filesystem::create_directories(writableFolder);
        std::ofstream(sharedPath()) << kOlderFile;
    }
    /// The shared file's bytes as text.
    std::string sharedFileText() const {
        std::ifstream file(sharedPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    std::optional<engine::Image> sharedPicture() const {
        return engine::decodePngFile(sharedPath().string());
    }

    /// The running scene drawn into a 768 x 1024 target with `hidden` not shown.
    engine::Image drawnWithout(const std::vector<engine::Node*>& hidden) {
        for (engine::Node* node : hidden) {
            node->setVisible(false);
        }
        engine::RenderTexture target(game().renderer(), 768, 1024);
        target.begin();
        target.draw(runningScene());
        engine::Image picture = target.readImage();
        for (engine::Node* node : hidden) {
            node->setVisible(true);
        }
        return picture;
    }

    /// What the share leaves out of its picture.
    std::vector<engine::Node*> controls() const {
        return {light(), playButton(), settingsButton(), soundButton(), shareButton()};
    }

    void expectControlsBack() const {
        ASSERT_NE(light(), nullptr);
        EXPECT_EQ(drawnAt(*light()), kMenuLight);
        EXPECT_EQ(drawnAt(*playButton()), kMenuPlayButton);
        for (const engine::MenuItemImage* each : {settingsButton(), soundButton(), shareButton()}) {
            EXPECT_TRUE(each->isVisible());
        }
    }
};

TEST_F(Sharing, WritesThePictureThenHandsItToTheHostAndTheMoreGamesButtonReturnsAfterHalfASecond) {
    share();
    EXPECT_THAT(hostCalls(), ElementsAre("Tinselfit.hideMore()", kShareCall));
    EXPECT_THAT(gameLines(), Contains("Image Captured Successfully"));
    EXPECT_THAT(audioCommands(), ElementsAre("playEffect(other button.mp3)"));
    const std::optional<engine::Image> picture = sharedPicture();
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 768);
    EXPECT_EQ(picture->height, 1024);
    expectControlsBack();

    // Six frames have passed since the tap.
    seconds(0.35f);
    EXPECT_THAT(hostCalls(), ElementsAre("Tinselfit.hideMore()", kShareCall));
    seconds(0.1f);
    EXPECT_THAT(hostCalls(),
                ElementsAre("Tinselfit.hideMore()", kShareCall, "Tinselfit.showMore()"));
}

TEST_F(Sharing, ThePictureShowsTheMenuWithoutTheLightThePlayButtonAndThePanel) {
    tapShare();
    // The share's drawing pass is the last one the renderer ended; parked pictures are drawn
    // outside the picture.
    const engine::Rect picture{{0.0f, 0.0f}, {768.0f, 1024.0f}};
    std::set<std::string> inPicture;
    for (const engine::Quad& quad : renderer.lastQuads()) {
        if (picture.intersects(engine::boundingRect(quad.corners))) {
            inPicture.insert(engine::Engine::current().pictures().name(quad.picture));
        }
    }
    EXPECT_THAT(inPicture, IsSupersetOf({"background-sky-2.png", "maincircle.png",
                                         "downbackground1.png", "santa-character.png", "santa.png",
                                         "dressupbutton.png", "dressupname.png"}));
    for (const char* left : {"red-button.png", "green-button.png", "play-button.png",
                             "setting-button.png", "sound-on button.png", "share_button.png"}) {
        EXPECT_THAT(inPicture, Not(Contains(left)));
    }

    // Pixel for pixel the menu drawn without those controls as it was at the tap, and the
    // character shows in it.
    std::vector<engine::Node*> hidden = controls();
    const engine::Image withoutControls = drawnWithout(hidden);
    hidden.push_back(sprite("santa-character.png"));
    const engine::Image withoutCharacter = drawnWithout(hidden);
    untilShared();
    const std::optional<engine::Image> shared = sharedPicture();
    ASSERT_TRUE(shared.has_value());
    EXPECT_TRUE(shared->rgba == withoutControls.rgba);
    EXPECT_FALSE(shared->rgba == withoutCharacter.rgba);
}

TEST_F(Sharing, WhileTheMenuIsShrunkBesideTheAdBarThePictureShowsItWholeAndUnshrunk) {
    ScaleMyView("90");
    seconds(0.6f);
    ASSERT_NEAR(runningScene().scaleY(), 0.9f, 1e-4f);
    // The buttons are tapped where the shrunk menu draws them.
    tap(drawnAt(*settingsButton()));
    seconds(1.1f);
    tap(drawnAt(*shareButton()));
    // The menu as it was at the tap.
    runningScene().setScaleY(1.0f);
    const engine::Image unshrunk = drawnWithout(controls());
    runningScene().setScaleY(0.9f);
    const engine::Image shrunk = drawnWithout(controls());
    untilShared();
    const std::optional<engine::Image> shared = sharedPicture();
    ASSERT_TRUE(shared.has_value());
    ASSERT_EQ(shared->width, 768);
    ASSERT_EQ(shared->height, 1024);
    // No transparent strip along the bar's edge (the top): the menu's sky fills the first row.
    for (int x = 0; x < 768; x += 16) {
        EXPECT_EQ(shared->rgba[static_cast<std::size_t>(x) * 4 + 3], 255) << "x " << x;
    }
    // Pixel for pixel the menu without its controls, drawn as if the scene were not shrunk.
    EXPECT_TRUE(shared->rgba == unshrunk.rgba);
    EXPECT_FALSE(shared->rgba == shrunk.rgba);
}

TEST_F(Sharing, ForTwoSecondsThePlayButtonIsDeadButTheSettingsButtonStillClosesThePanel) {
    share();
    seconds(0.5f);
    tap(kMenuPlayButton);
    seconds(1.1f);
    EXPECT_EQ(sceneName(), "HelloWorld");
    EXPECT_FALSE(game().director().isInTransition());
    EXPECT_THAT(audioCommands(), Not(Contains("playEffect(button.mp3)")));
    EXPECT_THAT(gameLines(), Not(Contains(StartsWith("--->"))));

    tap(kPanelStack);
    EXPECT_THAT(audioCommands(), Contains("stopEffect(1)"));
    // The closing cancels the enabling the share had scheduled.
    seconds(1.1f);
    for (const engine::MenuItemImage* behind : {soundButton(), shareButton()}) {
        EXPECT_EQ(drawnAt(*behind), kPanelStack);
        EXPECT_FALSE(behind->isEnabled());
    }

    tap(kMenuPlayButton);
    EXPECT_THAT(audioCommands(), Contains("playEffect(button.mp3)"));
    seconds(1.1f);
    EXPECT_EQ(sceneName(), "Tailorview");
}

TEST_F(Sharing, TheSoundAndShareButtonsRestForTwoSecondsThenWorkAgain) {
    share();
    const engine::Vec2 shareAt = drawnAt(*shareButton());
    seconds(1.85f);
    EXPECT_FALSE(soundButton()->isEnabled());
    tap(shareAt);
    untilShared();
    EXPECT_THAT(hostCalls(), Contains(kShareCall).Times(1));
    seconds(0.2f);
    EXPECT_TRUE(soundButton()->isEnabled());
    EXPECT_TRUE(shareButton()->isEnabled());
    tap(shareAt);
    untilShared();
    EXPECT_THAT(hostCalls(), Contains(kShareCall).Times(2));
}

TEST_F(Sharing, AFailedWriteIsLoggedAsAnErrorAndTheHostIsStillAskedToShare) {
    // A folder in the file's place: the picture cannot be put there.
    std::filesystem::create_directories(sharedPath());
    share();
    EXPECT_THAT(log.lines(), Contains(AllOf(StartsWith("E/"), HasSubstr(kSharedFile))));
    EXPECT_THAT(gameLines(), Not(Contains("Image Captured Successfully")));
    EXPECT_THAT(hostCalls(), ElementsAre("Tinselfit.hideMore()", kShareCall));
    expectControlsBack();
    frames(1);
    EXPECT_EQ(sceneName(), "HelloWorld");
}

TEST_F(Sharing, ReplacesAnEarlierFileWholeAndLeavesNoTemporaryFileBehind) {
    std::filesystem::create_directories(writableFolder);
    std::ofstream(sharedPath()) << "half a picture";
    share();
    const std::optional<engine::Image> picture = sharedPicture();
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 768);
    for (const auto& entry : std::filesystem::directory_iterator(writableFolder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == kSharedFile || !name.starts_with(kSharedFile)) << name;
    }
}

/// Leaving the menu some frames after the share's tap.
struct LeftAfter {
    const char* name;
    int frames;
    /// The new picture is written whole (else the earlier file stays as it was).
    bool written;
    const char* line;
};

void PrintTo(const LeftAfter& left, std::ostream* out) {
    *out << left.name;
}

class SharingLeftEarly : public Sharing, public ::testing::WithParamInterface<LeftAfter> {};

// The host is never told of a file that was not written, nor is a file left half written.
TEST_P(SharingLeftEarly, NoHostCallAnEarlierFileStaysOrTheNewOneIsWholeAndTheLogSaysSo) {
    putAnOlderFile();
    tapShare();
    frames(GetParam().frames);
    openMainMenu();
    frames(2);
    engine::waitForPictureWrite(sharedPath().string());
    EXPECT_THAT(hostCalls(), Not(Contains(kShareCall)));
    EXPECT_THAT(log.lines(), Contains(AllOf(StartsWith("W/tinselfit: the main menu was left"),
                                            HasSubstr(GetParam().line))));
    const std::optional<engine::Image> picture = sharedPicture();
    if (GetParam().written) {
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width, 768);
    } else {
        EXPECT_EQ(sharedFileText(), kOlderFile);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, SharingLeftEarly,
                         ::testing::Values(LeftAfter{"while_drawn", 3, false,
                                                     "before its share picture was read back"},
                                           LeftAfter{"before_the_last_copy", 6, false,
                                                     "before its share picture was read back"},
                                           LeftAfter{"while_written", 7, true,
                                                     "while Image_Save.png was being written"}),
                         [](const auto& left) { return caseName(left.param.name); });

/// The same game drawing with the GLES 2.0 renderer on a headless EGL context: real GL pixels.
class SharingInAScriptedRun : public Sharing,
                              public ::testing::WithParamInterface<std::chrono::milliseconds> {
  protected:
    void startGame() override {
        reproducible = true;
        Sharing::startGame();
    }
    void TearDown() override { engine::slowBackgroundWorkers({}, {}); }
};

// A script's run is the same on any machine: the host is told in the seventeenth frame after
// the tap, the drawing thread waiting there for the write however far behind it is, and the
// file it is told of is whole.
TEST_P(SharingInAScriptedRun, TheHostIsToldInTheSeventeenthFrameAfterTheTapWhateverTheWritersPace) {
    engine::slowBackgroundWorkers(GetParam(), {});
    tapShare();
    frames(16);
    EXPECT_THAT(hostCalls(), ElementsAre("Tinselfit.hideMore()"));
    frames(1);
    EXPECT_THAT(hostCalls(), ElementsAre("Tinselfit.hideMore()", kShareCall));
    EXPECT_THAT(gameLines(), Contains("Image Captured Successfully"));
    const std::optional<engine::Image> picture = sharedPicture();
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 768);
    // The more-games button comes back half a second after the share, as on a phone.
    seconds(0.5f);
    EXPECT_THAT(hostCalls(),
                ElementsAre("Tinselfit.hideMore()", kShareCall, "Tinselfit.showMore()"));
}

INSTANTIATE_TEST_SUITE_P(WriterPaces, SharingInAScriptedRun,
                         ::testing::Values(std::chrono::milliseconds(0),
                                           std::chrono::milliseconds(300)),
                         [](const auto& pace) {
                             return caseName("writer", std::to_string(pace.param.count()) + "ms");
                         });

class SharingOnGles2 : public Sharing {
  protected:
    void startGame() override {
        context = engine::EglHeadlessContext::create(768, 1024);
        if (context == nullptr) {
            GTEST_SKIP() << "no GLES 2.0 context on this machine";
        }
        gles2 = std::make_unique<engine::Gles2Renderer>(*context);
        launch(*gles2, {resourceFolder.string()});
    }
    // The game goes before the renderer and its context.
    void TearDown() override { endGame(); }

    std::unique_ptr<engine::EglHeadlessContext> context;
    std::unique_ptr<engine::Gles2Renderer> gles2;
};

TEST_F(SharingOnGles2, ThePictureIsTheMenuWithoutItsControlsInRealPixels) {
    tapShare();
    // The menu as it was at the tap.
    std::vector<engine::Node*> hidden = controls();
    const engine::Image withoutControls = drawnWithout(hidden);
    hidden.push_back(sprite("santa-character.png"));
    const engine::Image withoutCharacter = drawnWithout(hidden);
    const engine::Image whole = drawnWithout({});
    untilShared();
    const std::optional<engine::Image> shared = sharedPicture();
    ASSERT_TRUE(shared.has_value());
    ASSERT_EQ(shared->width, 768);
    ASSERT_EQ(shared->height, 1024);
    // Drawn into the target, the menu may lie a step off the frame's where a driver rounds a
    // blend its own way for each (softpipe at about 950 channels; llvmpipe draws both alike).
    EXPECT_LE(largestStep(*shared, withoutControls), 1);
    EXPECT_GT(largestStep(*shared, withoutCharacter), 1);
    EXPECT_GT(largestStep(*shared, whole), 1);
}

TEST_F(SharingOnGles2, TheHostIsToldOfTheFileOnlyOnceItIsWholeAndShowsTheMenuOfTheTap) {
    putAnOlderFile();
    tapShare();
    const engine::Image withoutControls = drawnWithout(controls());
    // Frames at about the host's pace; the file is looked at as the host would read it, the
    // moment it is told, without waiting for any write.
    // The more-games button may come back first on a slow machine.
    for (int frame = 0; frame < 600; ++frame) {
        frames(1);
        if (std::ranges::count(hostCalls(), kShareCall) > 0) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_THAT(hostCalls(), Contains(kShareCall));
    std::ifstream file(sharedPath(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    const std::optional<engine::Image> shared = engine::decodePngMemory(bytes.data(), bytes.size());
    ASSERT_TRUE(shared.has_value());
    EXPECT_LE(largestStep(*shared, withoutControls), 1);
}

/// How the graphics context goes during a share's frames.
struct ContextGoes {
    const char* name;
    /// Frames after the tap before the loss.
    int frames;
    /// Frames drawn while it is lost, before the host makes a new surface.
    int framesLost;
};

void PrintTo(const ContextGoes& goes, std::ostream* out) {
    *out << goes.name;
}

class SharingThroughAContextLossOnGles2 : public SharingOnGles2,
                                          public ::testing::WithParamInterface<ContextGoes> {
  protected:
    void loseTheContext() {
        context->lose();
        frames(GetParam().framesLost);
        ASSERT_TRUE(context->recreate());
        nativeInit(768, 1024);
    }
};

// A band that went with the context is never read back as if it were drawn: the share is
// dropped, the earlier file stays, the host is not told, and the log says why.
TEST_P(SharingThroughAContextLossOnGles2, BeforeTheLastBandIsCopiedTheShareIsDroppedWithALogLine) {
    putAnOlderFile();
    tapShare();
    frames(GetParam().frames);
    loseTheContext();
    untilWriting();
    engine::waitForPictureWrite(sharedPath().string());
    frames(1);
    EXPECT_THAT(hostCalls(), Not(Contains(kShareCall)));
    EXPECT_THAT(log.lines(),
                Contains(StartsWith("W/tinselfit: the share picture went with the graphics "
                                    "context before it was read back")));
    EXPECT_EQ(sharedFileText(), kOlderFile);
}

INSTANTIATE_TEST_SUITE_P(Losses, SharingThroughAContextLossOnGles2,
                         ::testing::Values(ContextGoes{"in_the_tap_frame", 0, 0},
                                           ContextGoes{"between_bands_with_frames_while_lost", 3,
                                                       2},
                                           ContextGoes{"before_the_last_copy", 6, 0}),
                         [](const auto& goes) { return caseName(goes.param.name); });

TEST_F(SharingOnGles2, AfterAShareLostWithTheContextTheNextShareIsWhole) {
    tapShare();
    frames(3);
    context->lose();
    ASSERT_TRUE(context->recreate());
    nativeInit(768, 1024);
    // The share button works again two seconds after the tap.
    seconds(2.0f);
    tap(drawnAt(*shareButton()));
    const engine::Image withoutControls = drawnWithout(controls());
    untilShared();
    EXPECT_THAT(hostCalls(), Contains(kShareCall).Times(1));
    const std::optional<engine::Image> picture = sharedPicture();
    ASSERT_TRUE(picture.has_value());
    EXPECT_LE(largestStep(*picture, withoutControls), 1);
}

TEST_F(SharingOnGles2, AContextLostOnceThePictureIsCopiedOutLosesNothing) {
    tapShare();
    const engine::Image withoutControls = drawnWithout(controls());
    untilWriting();
    context->lose();
    ASSERT_TRUE(context->recreate());
    nativeInit(768, 1024);
    engine::waitForPictureWrite(sharedPath().string());
    frames(1);
    EXPECT_THAT(hostCalls(), Contains(kShareCall));
    const std::optional<engine::Image> shared = sharedPicture();
    ASSERT_TRUE(shared.has_value());
    EXPECT_LE(largestStep(*shared, withoutControls), 1);
}

}  // namespace
}  // namespace tinselfit::testing
