/*
 * Checks how the later workshop scenes look at given moments: where pictures stand, how far they
 * are turned and scaled, how opaque they are, their tint and their drawing order. The tests share
 * a fixture that opens a scene by class name with a cloth number, and most of them read single
 * pictures from the renderer through onlyOne(). Timed tests step a FrameClock forward to fixed
 * instants, so their tables must list times in rising order. Tables of parameters repeat one check
 * over chalk checkpoints, cuts, tinted scenes and step arrows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "seen_support.h"
#include "workshop_second_support.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;

/// The last three workshop steps, watched frame by frame.
class WorkshopSecondScreenTest : public WorkshopSecondFixture {
  protected:
    // Runs one frame after the tap, so that what the renderer holds already reflects it.
    void tapAt(engine::Vec2 point) {
        tap(point.x, point.y);
        frames(1);
    }
    Seen onlyOne(std::string_view picture) const {
        const std::vector<Seen> found = seenOf(renderer, {picture});
        // A wrong count is recorded but does not stop the test, so the empty case below returns a
        // default Seen instead of reading the front of an empty vector.
        EXPECT_EQ(found.size(), 1u) << picture;
        return found.empty() ? Seen{} : found.front();
    }
};

// --- Chalk design tracing ---

/// One checkpoint of the outline: its segment, the segment's solid line, and its design point.
struct Checkpoint {
    // The number in the solid line's picture name, not the segment's place in the tracing order.
    int segment;
    const char* solidLine;
    engine::Vec2 point;

    // GoogleTest calls this to describe the parameter in its output, in place of a dump of raw
    // bytes.
    friend void PrintTo(const Checkpoint& checkpoint, std::ostream* out) {
        *out << "segment " << checkpoint.segment << " at (" << checkpoint.point.x << ", "
             << checkpoint.point.y << ")";
    }
};

// Each segment has four checkpoints, and the segments come in the order 2, 1, 4, 3, the same order
// in which their lines are drawn.
constexpr std::array<Checkpoint, 16> kCheckpoints{{
    {2, "newfullline2.png", {238.0f, 625.0f}},
    {2, "newfullline2.png", {281.0f, 638.0f}},
    {2, "newfullline2.png", {324.0f, 664.0f}},
    {2, "newfullline2.png", {377.0f, 672.0f}},
    {1, "newfullline1.png", {426.0f, 708.0f}},
    {1, "newfullline1.png", {491.0f, 741.0f}},
    {1, "newfullline1.png", {541.0f, 705.0f}},
    {1, "newfullline1.png", {506.0f, 647.0f}},
    {4, "newfullline4.png", {512.0f, 587.0f}},
    {4, "newfullline4.png", {525.0f, 522.0f}},
    {4, "newfullline4.png", {458.0f, 522.0f}},
    {4, "newfullline4.png", {414.0f, 515.0f}},
    {3, "newfullline3.png", {361.0f, 470.0f}},
    {3, "newfullline3.png", {279.0f, 480.0f}},
    {3, "newfullline3.png", {284.0f, 551.0f}},
    {3, "newfullline3.png", {229.0f, 573.0f}},
}};

// Every segment's solid line, so that each checkpoint can also be shown to leave the other three
// lines untouched.
constexpr const char* kSolidLines[] = {"newfullline2.png", "newfullline1.png", "newfullline4.png",
                                       "newfullline3.png"};

class ChalkCheckpointTest : public WorkshopSecondScreenTest,
                            public ::testing::WithParamInterface<Checkpoint> {
  protected:
    void SetUp() override { open("Chockdesignview", 7); }
};

TEST_P(ChalkCheckpointTest, AMoveWithTheTipOnItCountsOneHitOnItsSegmentAndNoneOnTheOthers) {
    // Takes the chalk from its box first; the stroke that follows then moves it over the outline.
    tapAt({406.0f, 152.0f});
    // Drops the lines logged so far, leaving only what the stroke itself writes.
    takeGameLines();
    // The tip is 40 left of and 40 above the finger.
    const engine::Vec2 finger{GetParam().point.x + 40.0f, GetParam().point.y - 40.0f};
    // Lands and moves at the same point, so one move is made and one hit can count. For the
    // checkpoint (238, 625) the finger is at (278, 585).
    stroke(finger, {finger});
    frames(1);
    for (const char* solid : kSolidLines) {
        // One hit raises its own solid line from opacity 0 to 20. Wrapping one side in std::string
        // compares the names by their text and not by pointer.
        EXPECT_EQ(onlyOne(solid).opacity, solid == std::string(GetParam().solidLine) ? 20 : 0)
            << solid;
    }
    // A single line with the new value shows that the move was counted once.
    EXPECT_THAT(takeGameLines(), ElementsAre("20"));
}

INSTANTIATE_TEST_SUITE_P(AllSixteen, ChalkCheckpointTest, ::testing::ValuesIn(kCheckpoints));

class ChalkScreenTest : public WorkshopSecondScreenTest {
  protected:
    void SetUp() override { open("Chockdesignview", 7); }
};

TEST_F(ChalkScreenTest, TheDashedAndSolidLinesLieAtTheirPoints) {
    struct Line {
        const char* picture;
        engine::Vec2 point;
    };
    // Each dashed line is paired with the solid one that appears over it. Their centres differ by
    // a few units, so each picture needs its own point.
    for (const Line& line : std::vector<Line>{{"brakline2.png", {300.0f, 635.0f}},
                                              {"newfullline2.png", {315.0f, 642.0f}},
                                              {"brakline1.png", {471.0f, 679.0f}},
                                              {"newfullline1.png", {482.0f, 673.0f}},
                                              {"brakline4.png", {465.0f, 540.0f}},
                                              {"newfullline4.png", {473.0f, 546.0f}},
                                              {"brakline3.png", {300.0f, 532.0f}},
                                              {"newfullline3.png", {315.0f, 532.0f}}}) {
        EXPECT_TRUE(near(onlyOne(line.picture).centre, line.point)) << line.picture;
    }
}

TEST_F(ChalkScreenTest, TheTakenChalkGlidesFromItsBoxInOneSecondAboveTheOutline) {
    tapAt({406.0f, 152.0f});
    FrameClock clock;
    // The glide is straight and even: from (406, 152) to (509, 306), half a second gives (457.5,
    // 229). The sample at 1.5 s shows that the chalk then stays where it is.
    for (const At& point : std::vector<At>{
             {0.5f, {457.5f, 229.0f}}, {1.0f, {509.0f, 306.0f}}, {1.5f, {509.0f, 306.0f}}}) {
        frames(clock.framesUntil(point.seconds));
        EXPECT_TRUE(near(onlyOne("mainchok.png").centre, point.centre)) << point.seconds << " s";
    }
    // The expected list runs from back to front, so the chalk lies over all eight outline pictures
    // and only the home button lies over the chalk.
    EXPECT_THAT(
        drawingOrder(
            renderer,
            {"tailorbackground.png", "game-wood.png", "decorationdori.png", "presspepar.png",
             "next-button.png", "brakline2.png", "brakline1.png", "brakline4.png", "brakline3.png",
             "newfullline2.png", "newfullline1.png", "newfullline4.png", "newfullline3.png",
             "chookbutton.png", "mainchok.png", "setting_home.png"}),
        ElementsAre("tailorbackground.png", "game-wood.png", "decorationdori.png", "presspepar.png",
                    "next-button.png", "brakline2.png", "brakline1.png", "brakline4.png",
                    "brakline3.png", "newfullline2.png", "newfullline1.png", "newfullline4.png",
                    "newfullline3.png", "chookbutton.png", "mainchok.png", "setting_home.png"));
}

// --- Cutting ---

constexpr const char* kHorizontal = "cizeranimation2.png";
// This pair is used for cuts 3 and 4, and it first moves when cut 2 ends.
constexpr const char* kVertical = "cizervertical2.png";

/// Where a pair of scissors is, and how far it is turned, a time after the release.
struct ScissorsAt {
    // Counted from the release of the cut, with the return to rest included.
    float seconds;
    const char* scissors;
    engine::Vec2 centre;
    float degrees;
};

/// One cut from its release: the scissors' whole path, then the slide of its piece.
struct CutPath {
    int cut;
    // Times must not fall from one entry to the next. Two entries may share a time when both pairs
    // are on the move, as at 3.7 s in cut 2.
    std::vector<ScissorsAt> scissors;
    const char* piece;
    // Uses the same clock as the scissors. Its first entry is the moment the cut ends, with the
    // piece still in place.
    std::vector<At> pieceRoute;

    friend void PrintTo(const CutPath& path, std::ostream* out) { *out << "cut " << path.cut; }
};

// The table is built once, on the first call, and handed out by reference.
const std::vector<CutPath>& cutPaths() {
    // Samples lie at the middle and the end of each leg. In cut 2 the pair glides from (324, 669)
    // to (532, 690) in 0.9 s, so at 0.45 s it is at (428, 679.5). It then goes to (500, 720) by
    // 1.4 s, turns to 90 degrees by 2.3 s and reaches (500, 620) at 3.2 s. During the next second
    // it leaves upwards while the vertical pair travels from (-900, 300) to (284, 200), passing
    // (-308, 250) halfway.
    static const std::vector<CutPath> paths{
        {1,
         {{0.5f, kHorizontal, {308.5f, 639.0f}, 0.0f},
          {1.0f, kHorizontal, {412.0f, 654.0f}, 0.0f},
          {1.5f, kHorizontal, {349.5f, 427.0f}, 0.0f},
          {2.0f, kHorizontal, {287.0f, 200.0f}, 0.0f}},
         "newcut2.png",
         {{1.0f, {278.0f, 672.0f}}, {1.5f, {282.5f, 713.0f}}, {2.0f, {287.0f, 754.0f}}}},
        {2,
         {{0.45f, kHorizontal, {428.0f, 679.5f}, 0.0f},
          {0.9f, kHorizontal, {532.0f, 690.0f}, 0.0f},
          {1.15f, kHorizontal, {516.0f, 705.0f}, 0.0f},
          {1.4f, kHorizontal, {500.0f, 720.0f}, 0.0f},
          {1.85f, kHorizontal, {500.0f, 720.0f}, 45.0f},
          {2.3f, kHorizontal, {500.0f, 720.0f}, 90.0f},
          {2.75f, kHorizontal, {500.0f, 670.0f}, 90.0f},
          {3.2f, kHorizontal, {500.0f, 620.0f}, 90.0f},
          {3.7f, kHorizontal, {393.5f, 1810.0f}, 90.0f},
          {3.7f, kVertical, {-308.0f, 250.0f}, 0.0f},
          {4.2f, kHorizontal, {287.0f, 3000.0f}, 90.0f},
          {4.2f, kVertical, {284.0f, 200.0f}, 0.0f}},
         "newcut1.png",
         {{3.2f, {466.0f, 672.0f}}, {3.7f, {491.0f, 713.0f}}, {4.2f, {516.0f, 754.0f}}}},
        {3,
         {{0.45f, kVertical, {493.0f, 569.5f}, 0.0f},
          {0.9f, kVertical, {493.0f, 540.0f}, 0.0f},
          {1.35f, kVertical, {493.0f, 540.0f}, 45.0f},
          {1.8f, kVertical, {493.0f, 540.0f}, 90.0f},
          {2.25f, kVertical, {461.5f, 540.0f}, 90.0f},
          // The end sets the pair upright at once and sends it back to rest.
          {2.7f, kVertical, {430.0f, 540.0f}, 0.0f},
          {3.2f, kVertical, {358.5f, 370.0f}, 0.0f},
          {3.7f, kVertical, {287.0f, 200.0f}, 0.0f}},
         "newcut4.png",
         {{2.7f, {466.0f, 514.0f}}, {3.2f, {486.0f, 484.0f}}, {3.7f, {506.0f, 454.0f}}}},
        {4,
         {{0.45f, kVertical, {203.0f, 519.0f}, 0.0f},
          {0.9f, kVertical, {203.0f, 450.0f}, 0.0f},
          {1.35f, kVertical, {203.0f, 450.0f}, -45.0f},
          {1.8f, kVertical, {203.0f, 450.0f}, -90.0f},
          {2.25f, kVertical, {241.5f, 450.0f}, -90.0f}},
         "newcut3.png",
         {{2.7f, {278.0f, 514.0f}}, {3.2f, {263.0f, 484.0f}}, {3.7f, {248.0f, 454.0f}}}},
    };
    return paths;
}

class CutPathTest : public WorkshopSecondScreenTest, public ::testing::WithParamInterface<CutPath> {
  protected:
    void SetUp() override { open("Cutclothview", 19); }

    /// Lets go of the scissors for the next cut: cut 1 picks them up where they rest first.
    void release(int cut) {
        if (cut == 1) {
            // The horizontal pair's first resting place; cut 1 needs the touch to begin there.
            tapAt({284.0f, 200.0f});
        } else {
            // Later cuts accept a touch that begins anywhere on the table, so a short drag away
            // from the scissors is enough.
            stroke({600.0f, 300.0f}, {{620.0f, 320.0f}});
            frames(1);
        }
    }
};

TEST_P(CutPathTest, TheScissorsFollowTheCutsPathAndItsPieceSlidesAway) {
    const CutPath& path = GetParam();
    // The scene offers the cuts in a fixed order, so cut 3 can be reached only by playing cuts 1
    // and 2 first.
    for (int earlier = 1; earlier < path.cut; ++earlier) {
        release(earlier);
        // Longer than the slowest cut with its slide, 4.2 s for cut 2, so the scissors are at rest
        // before the next release.
        seconds(5.0f);
    }
    release(path.cut);
    // Created after the release, because the tables count their times from there and not from the
    // opening of the scene.
    FrameClock clock;
    // Index of the next piece position to check. It moves on only when a scissors time equals the
    // piece's time exactly, which works because both lists write the same literals.
    std::size_t next = 0;
    for (const ScissorsAt& point : path.scissors) {
        // The clock is given the time since its start and yields the frames still to run, so a
        // repeated time checks the second pair at the same moment.
        frames(clock.framesUntil(point.seconds));
        const Seen scissors = onlyOne(point.scissors);
        EXPECT_TRUE(near(scissors.centre, point.centre))
            << point.scissors << " at " << point.seconds;
        EXPECT_NEAR(scissors.degrees, point.degrees, 0.05f)
            << point.scissors << " at " << point.seconds;
        // The piece's slide is checked on the same clock.
        while (next < path.pieceRoute.size() && path.pieceRoute[next].seconds == point.seconds) {
            EXPECT_TRUE(near(onlyOne(path.piece).centre, path.pieceRoute[next].centre))
                << path.piece << " at " << point.seconds;
            ++next;
        }
    }
    // Handles piece times that have no scissors entry. Cut 4 needs this: its scissors are last
    // checked at 2.25 s, while its piece is checked at 2.7, 3.2 and 3.7 s.
    for (; next < path.pieceRoute.size(); ++next) {
        frames(clock.framesUntil(path.pieceRoute[next].seconds));
        EXPECT_TRUE(near(onlyOne(path.piece).centre, path.pieceRoute[next].centre))
            << path.piece << " at " << path.pieceRoute[next].seconds;
    }
}

INSTANTIATE_TEST_SUITE_P(FourCuts, CutPathTest, ::testing::ValuesIn(cutPaths()));

class CuttingScreenTest : public WorkshopSecondScreenTest {
  protected:
    void SetUp() override { open("Cutclothview", 19); }
};

TEST_F(CuttingScreenTest, TheScissorsCutOverTheChalkLinesThePiecesAndTheCloth) {
    tapAt({284.0f, 200.0f});
    // Halfway through cut 1, when the horizontal pair is over the cloth. The vertical pair is
    // still waiting off screen but has its place in the order too.
    seconds(0.5f);
    EXPECT_THAT(
        drawingOrder(renderer,
                     {"tailorbackground.png", "game-wood.png", "decorationdori.png", "newcut2.png",
                      "newcut1.png", "newcut4.png", "newcut3.png", "cloth.png", "next-button.png",
                      "newfullline2.png", "newfullline1.png", "newfullline4.png",
                      "newfullline3.png", kHorizontal, kVertical, "setting_home.png"}),
        ElementsAre("tailorbackground.png", "game-wood.png", "decorationdori.png", "newcut2.png",
                    "newcut1.png", "newcut4.png", "newcut3.png", "cloth.png", "next-button.png",
                    "newfullline2.png", "newfullline1.png", "newfullline4.png", "newfullline3.png",
                    kHorizontal, kVertical, "setting_home.png"));
}

// --- Texture ---

class TextureScreenTest : public WorkshopSecondScreenTest {
  protected:
    void SetUp() override { open("textureview", 26); }
};

TEST_F(TextureScreenTest, TheClothHangsOverThePanelUnderThePegsAndTheButtonsOverAll) {
    // Texture 3, in slot 2.
    tapAt({645.0f, 112.0f});
    // The panel's ten small cloth pictures, whose names differ only in the number, from 1 to 10.
    std::vector<std::string> thumbnails;
    for (int k = 1; k <= 10; ++k) {
        thumbnails.push_back("panel_cloth_texture (" + std::to_string(k) + ").png");
    }
    // The names to look for. The thumbnails are appended last here although they are drawn
    // earlier, so the result must come from the real drawing order and not from the order of this
    // list.
    std::vector<std::string> among{"tailorbackground.png",
                                   "clothrope.png",
                                   "tailorpanel.png",
                                   "decorationdori.png",
                                   "panellight1.png",
                                   "next-button.png",
                                   "grayscal texture.png",
                                   "santa cloth texture (3).png",
                                   "uper santa cloth texture (1).png",
                                   "newclip1.png",
                                   "clip2.png",
                                   "tailornext-button.png",
                                   "tailorprev-button.png",
                                   "setting_home.png"};
    among.insert(among.end(), thumbnails.begin(), thumbnails.end());
    std::vector<std::string> expected{"tailorbackground.png", "clothrope.png",   "tailorpanel.png",
                                      "decorationdori.png",   "panellight1.png", "next-button.png"};
    // The thumbnails belong directly after the step arrow and before the hanging cloth.
    expected.insert(expected.end(), thumbnails.begin(), thumbnails.end());
    // Everything that must cover the thumbnails, from the cloth up through the pegs to the
    // buttons.
    for (const char* above :
         {"grayscal texture.png", "santa cloth texture (3).png", "uper santa cloth texture (1).png",
          "newclip1.png", "clip2.png", "tailornext-button.png", "tailorprev-button.png",
          "setting_home.png"}) {
        expected.push_back(above);
    }
    EXPECT_EQ(drawingOrder(renderer, among), expected);
    // Both buttons keep their full width but are squeezed to 0.8 of their height, so the two
    // scales are checked separately.
    for (const ControlScale& control :
         std::vector<ControlScale>{{"next-button.png", {541.0f, 348.0f}, 1.0f, 0.8f},
                                   {"tailornext-button.png", {727.0f, 256.0f}, 1.0f, 0.8f}}) {
        const Seen seen = onlyOne(control.picture);
        EXPECT_TRUE(near(seen.centre, control.at)) << control.picture;
        EXPECT_NEAR(seen.scaleX, control.scaleX, 1e-3f) << control.picture;
        EXPECT_NEAR(seen.scaleY, control.scaleY, 1e-3f) << control.picture;
    }
}

TEST_F(TextureScreenTest, ThePanelLightShowsItsThreePicturesASecondEachForEver) {
    FrameClock clock;
    // Samples fall in the middle of each second, away from the moments when the picture changes.
    // The one at 3.5 s shows the first picture again, so the cycle has started over. Inside the
    // loop the name seconds is the sample time and hides the fixture's seconds() method.
    for (const auto& [seconds, picture] :
         std::vector<std::pair<float, const char*>>{{0.5f, "panellight1.png"},
                                                    {1.5f, "panellight2.png"},
                                                    {2.5f, "panellight3.png"},
                                                    {3.5f, "panellight1.png"}}) {
        frames(clock.framesUntil(seconds));
        EXPECT_TRUE(near(onlyOne(picture).centre, {366.0f, 199.0f})) << seconds << " s";
    }
}

// --- The tint of every later step ---

/// A later step's cloth pictures with a cloth chosen, and that cloth's colour as the catalogue
/// gives it.
struct TintedStep {
    // Passed to open() and also used as the test's name, so a class may appear only once in the
    // list below.
    const char* className;
    int cloth;
    // Written out as numbers instead of being looked up by cloth number, so a changed catalogue
    // entry makes the test fail.
    engine::Color3B colour;
    std::vector<const char*> clothPictures;

    friend void PrintTo(const TintedStep& step, std::ostream* out) {
        *out << step.className << " with cloth " << step.cloth;
    }
};

class TintedStepTest : public WorkshopSecondScreenTest,
                       public ::testing::WithParamInterface<TintedStep> {
  protected:
    // The scene and the cloth both come from the parameter, so every entry runs in its own freshly
    // opened scene.
    void SetUp() override { open(GetParam().className, GetParam().cloth); }
};

TEST_P(TintedStepTest, ShowsItsClothInTheChosenClothsColour) {
    for (const char* picture : GetParam().clothPictures) {
        const std::vector<DrawnPicture> shown = drawn({picture});
        // Without this stop, a picture that is missing would leave the inner loop empty and the
        // test would pass.
        ASSERT_FALSE(shown.empty()) << picture;
        // A picture may be drawn more than once, and every copy has to carry the tint.
        for (const DrawnPicture& each : shown) {
            EXPECT_EQ(each.colour, GetParam().colour) << picture;
        }
    }
}

// A scene can tint several pictures: Ironview tints two, and Cutclothview tints the four cut
// pieces and the cloth inside them.
INSTANTIATE_TEST_SUITE_P(
    LaterSteps, TintedStepTest,
    ::testing::Values(
        TintedStep{"Sprayview", 12, {148, 152, 153}, {"IORN-pepar.png"}},
        TintedStep{"Ironview", 5, {101, 72, 90}, {"IORN-pepar.png", "presspepar.png"}},
        TintedStep{"Chockdesignview", 7, {253, 77, 59}, {"presspepar.png"}},
        TintedStep{"Cutclothview",
                   19,
                   {72, 177, 245},
                   {"newcut2.png", "newcut1.png", "newcut4.png", "newcut3.png", "cloth.png"}},
        TintedStep{"textureview", 26, {12, 93, 201}, {"grayscal texture.png"}}),
    [](const auto& step) { return std::string(step.param.className); });

// --- The step arrow of every later step ---

/// A step whose step arrow wobbles from set-up, parked or shown, and how it is scaled.
struct WobblingArrow {
    const char* className;
    // Height only; the width is expected to be 1 in every scene. The arrow in textureview is the
    // one squeezed to 0.8.
    float scaleY;

    friend void PrintTo(const WobblingArrow& arrow, std::ostream* out) { *out << arrow.className; }
};

class StepArrowWobbleTest : public WorkshopSecondScreenTest,
                            public ::testing::WithParamInterface<WobblingArrow> {
  protected:
    // No check in this suite looks at the colour, so one cloth number serves all the scenes.
    void SetUp() override { open(GetParam().className, 4); }
};

TEST_P(StepArrowWobbleTest, TurnsToMinusFiveThenPlusFiveDegreesASecondEachForEver) {
    FrameClock clock;
    // The first second turns from 0 to -5 degrees, and each later second covers the full 10
    // degrees between the two ends. So 0.5 s gives -2.5, while 1.5 s is already back at 0. The
    // samples at 3 s and 4 s show the swing repeating.
    for (const auto& [seconds, degrees] : std::vector<std::pair<float, float>>{{0.5f, -2.5f},
                                                                               {1.0f, -5.0f},
                                                                               {1.5f, 0.0f},
                                                                               {2.0f, 5.0f},
                                                                               {2.5f, 0.0f},
                                                                               {3.0f, -5.0f},
                                                                               {4.0f, 5.0f}}) {
        frames(clock.framesUntil(seconds));
        // Searches everything drawn and not just the visible area, so an arrow still parked off
        // screen is found as well.
        const Seen arrow = onlyOne("next-button.png");
        EXPECT_NEAR(arrow.degrees, degrees, 0.05f) << seconds << " s";
        EXPECT_NEAR(arrow.scaleX, 1.0f, 1e-3f);
        // The scale is checked at every sample, which shows that the wobble changes nothing but
        // the angle.
        EXPECT_NEAR(arrow.scaleY, GetParam().scaleY, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(LaterSteps, StepArrowWobbleTest,
                         ::testing::Values(WobblingArrow{"Ironview", 1.0f},
                                           WobblingArrow{"Chockdesignview", 1.0f},
                                           WobblingArrow{"Cutclothview", 1.0f},
                                           WobblingArrow{"textureview", 0.8f}),
                         [](const auto& arrow) { return std::string(arrow.param.className); });

}  // namespace
}  // namespace tinselfit::testing
