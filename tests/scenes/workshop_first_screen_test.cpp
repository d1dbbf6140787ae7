/*
 * Compares the animations of the first workshop steps with timelines given in seconds and design
 * points. A test triggers an animation, creates a FrameClock that counts the triggering frame, and
 * lets it work out how many frames to run to the next sample. The picture is then read from the
 * quads of the last frame, so each check depends on the frames run before it. Other tests check
 * the drawing order, the scales of the controls and the catalogue's colours in the same way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particle_system.h"
#include "seen_support.h"
#include "workshop_first_support.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kBottleFrames[] = {"sprayanimation1.png", "sprayanimation2.png",
                                         "sprayanimation3.png"};

/// The first workshop steps, watched frame by frame against the timelines of their animations.
class WorkshopFirstTimelineTest : public WorkshopFirstFixture {
  protected:
    // Runs the frame that handles the tap. A default FrameClock made right afterwards already
    // counts this frame as its first.
    void tapAt(engine::Vec2 point) {
        tap(point.x, point.y);
        frames(1);
    }
    /// The only quad of one of the pictures.
    Seen onlyOne(std::initializer_list<std::string_view> pictures) const {
        // A wrong count fails the test but does not stop it, so an empty result must not reach
        // front(); a default Seen stands in for it.
        const std::vector<Seen> found = seenOf(renderer, pictures);
        EXPECT_EQ(found.size(), 1u) << *pictures.begin();
        return found.empty() ? Seen{} : found.front();
    }
    // The bottle is one thing with three pictures, so it has to be looked for under each of them.
    Seen bottle() const { return onlyOne({kBottleFrames[0], kBottleFrames[1], kBottleFrames[2]}); }
    /// Runs the clock to each point of `route` and checks where `picture` is drawn.
    template <class Where>
    void expectRoute(FrameClock& clock, const std::vector<At>& route, Where where) {
        // Times must not decrease along the route, as the clock can only run forward. With a fresh
        // clock, 0.5 s means 30 - 1 = 29 frames, and 1.0 s after that another 30.
        for (const At& point : route) {
            frames(clock.framesUntil(point.seconds));
            EXPECT_TRUE(near(where().centre, point.centre)) << point.seconds << " s";
        }
    }
};

class SprayBottleTimeline : public WorkshopFirstTimelineTest {
  protected:
    void SetUp() override { open("Sprayview", 5); }
};

TEST_F(SprayBottleTimeline, SlidesInFromTheRightInOneSecond) {
    // The one frame counted from the start is the one run while the screen opened.
    FrameClock clock;
    // The bottle covers (-248, 37) in the second half of the slide, so at an even pace it sets out
    // from (900, 505). The sample at 1.5 s proves that it stays where it arrived.
    expectRoute(clock,
                {{0.5f, {652.0f, 542.0f}}, {1.0f, {404.0f, 579.0f}}, {1.5f, {404.0f, 579.0f}}},
                [this] { return bottle(); });
}

TEST_F(SprayBottleTimeline, EachSprayShowsItsFramesForAFifthOfASecondAndThenThePatch) {
    // Lets the slide-in finish; the bottle must stand at the tapped point.
    seconds(1.0f);
    tapAt({404.0f, 579.0f});
    FrameClock clock;
    struct Picture {
        float seconds;
        const char* frame;
        std::size_t patches;
    };
    // Samples fall in the middle of each fifth of a second, away from the changes of picture. The
    // first picture returns for a fourth fifth, so the spray ends at 0.8 s, and the patch is there
    // at 0.85 s.
    for (const Picture& expected : std::vector<Picture>{{0.1f, kBottleFrames[0], 0},
                                                        {0.3f, kBottleFrames[1], 0},
                                                        {0.5f, kBottleFrames[2], 0},
                                                        {0.7f, kBottleFrames[0], 0},
                                                        {0.85f, kBottleFrames[0], 1}}) {
        frames(clock.framesUntil(expected.seconds));
        EXPECT_EQ(bottle().picture, expected.frame) << expected.seconds << " s";
        EXPECT_EQ(seenOf(renderer, {"spray-wetar.png"}).size(), expected.patches)
            << expected.seconds << " s";
        EXPECT_TRUE(near(bottle().centre, {404.0f, 579.0f}));
    }
}

struct BottleMove {
    const char* name;
    /// Sprays and moves played before the tap.
    int tapsBefore;
    // Times count from the tap under test, not from the earlier ones.
    std::vector<At> route;

    friend void PrintTo(const BottleMove& move, std::ostream* out) { *out << move.name; }
};

class SprayBottleMove : public SprayBottleTimeline,
                        public ::testing::WithParamInterface<BottleMove> {};

TEST_P(SprayBottleMove, TakesItsTwoOneSecondLegsThroughItsRoutePoint) {
    seconds(1.0f);
    // How long each earlier tap keeps the bottle busy: sprays of 0.8 s alternate with moves of 2
    // s. tapsBefore is the index limit, so it must not exceed the four entries.
    const std::vector<float> busy{0.8f, 2.0f, 0.8f, 2.0f};
    for (int tap = 0; tap < GetParam().tapsBefore; ++tap) {
        // Taps the bottle where it is drawn now, since the moves take it to a new place.
        tapAt(bottle().centre);
        // The extra 0.05 s steps past the end of the animation, so that the next tap does not meet
        // a bottle that is still busy.
        seconds(busy[static_cast<std::size_t>(tap)] + 0.05f);
    }
    tapAt(bottle().centre);
    FrameClock clock;
    expectRoute(clock, GetParam().route, [this] { return bottle(); });
}

// Samples at half seconds are the middles of straight legs. On the second tap the bottle goes from
// (404, 579) to (437, 849), with its middle at (420.5, 714). The fifth tap's exit runs 400 units
// right and 225 down in half a second: after 0.25 s it is at (700, 303.5), and after 0.4 s at
// (820, 236), still short of the end at (900, 191).
INSTANTIATE_TEST_SUITE_P(
    Moves, SprayBottleMove,
    ::testing::Values(BottleMove{"SecondTap",
                                 1,
                                 {{0.5f, {420.5f, 714.0f}},
                                  {1.0f, {437.0f, 849.0f}},
                                  {1.5f, {515.5f, 700.0f}},
                                  {2.0f, {594.0f, 551.0f}},
                                  {2.5f, {594.0f, 551.0f}}}},
                      BottleMove{"FourthTap",
                                 3,
                                 {{0.5f, {502.5f, 371.0f}},
                                  {1.0f, {411.0f, 191.0f}},
                                  {1.5f, {455.5f, 303.5f}},
                                  {2.0f, {500.0f, 416.0f}},
                                  {2.5f, {500.0f, 416.0f}}}},
                      // The third spray (0.8 s), then half a second to the right edge.
                      BottleMove{"FifthTap",
                                 4,
                                 {{0.8f, {500.0f, 416.0f}},
                                  {1.05f, {700.0f, 303.5f}},
                                  {1.2f, {820.0f, 236.0f}}}}),
    [](const ::testing::TestParamInfo<BottleMove>& move) { return move.param.name; });

class IronTimeline : public WorkshopFirstTimelineTest {
  protected:
    void SetUp() override { open("Ironview", 12); }
};

TEST_F(IronTimeline, SlidesInFromTheLeftInOneSecond) {
    FrameClock clock;
    // The second half of the slide covers (490, 47.5), which at an even pace puts the start at
    // (-900, 505), far outside the left edge.
    expectRoute(clock,
                {{0.5f, {-410.0f, 552.5f}}, {1.0f, {80.0f, 600.0f}}, {2.0f, {80.0f, 600.0f}}},
                [this] { return onlyOne({"cloth-iorn.png"}); });
}

class ClothSelectionTimeline : public WorkshopFirstTimelineTest {
  protected:
    void SetUp() override { open("Tailorview"); }
};

TEST_F(ClothSelectionTimeline, TheTappedClothFliesToTheTableInOneSecond) {
    // Cloth 3 in slot 2.
    tapAt({481.0f, 112.0f});
    FrameClock clock;
    const auto flyingCloth = [this] {
        // The table cloth is hidden until the landing: the one quad of the cloth is the flight.
        return onlyOne({"IORN-pepar.png"});
    };
    // The flight is a straight line from (481, 112) to (381, 595). A quarter of it is (-25,
    // 120.75), which gives (456, 232.75) at 0.25 s.
    expectRoute(clock,
                {{0.25f, {456.0f, 232.75f}}, {0.5f, {431.0f, 353.5f}}, {0.75f, {406.0f, 474.25f}}},
                flyingCloth);
    frames(clock.framesUntil(1.0f));
    // Finding a single quad again shows that the flying cloth has gone in the same frame in which
    // the table cloth appeared.
    const Seen landed = onlyOne({"IORN-pepar.png"});
    EXPECT_TRUE(near(landed.centre, {381.0f, 595.0f}));
    // The first sound belongs to the tap and the second to the landing; takeEffects has not been
    // called since the screen opened, so both are in the list.
    EXPECT_THAT(takeEffects(), ElementsAre("button.mp3", "dress apply sound.mp3"));
}

/// The particles drawn in the last frame: every effect of the game draws a "dot.png".
std::size_t particleQuads(const engine::RecordingRenderer& renderer) {
    std::size_t count = 0;
    for (const engine::Quad& quad : renderer.lastQuads()) {
        // Matches the end of the name, so a texture named with a folder in front counts too.
        count += quad.texture->name().ends_with("dot.png") ? 1 : 0;
    }
    return count;
}

TEST_F(ClothSelectionTimeline, TheLandingsStarsBurstAtTheTableForThreeTenthsOfASecondAndEnd) {
    tapAt({111.0f, 112.0f});
    // The tap has already run one frame, so 59 more make the sixtieth, which is the landing frame
    // itself.
    seconds(1.0f - 1.0f / 60.0f);
    std::vector<const engine::ParticleSystem*> stars;
    // The stars are a direct child of the scene's first layer. The pointers are borrowed from the
    // scene and are read before further frames run.
    for (const auto& child : runningScene().children().front()->children()) {
        if (const auto* system = dynamic_cast<const engine::ParticleSystem*>(child.get())) {
            stars.push_back(system);
        }
    }
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_TRUE(near(stars.front()->position(), {383.0f, 604.0f}));
    EXPECT_EQ(stars.front()->zOrder(), 5);
    // It emits for 0.3 s (the landing frame being the first): more stars each frame until then,
    // none after, and its stars live 1.2 s at most.
    FrameClock clock;
    frames(clock.framesUntil(0.25f));
    const std::size_t early = particleQuads(renderer);
    // Emission lasts 18 frames. The samples at frames 15 and 19 lie on both sides of its end, so
    // the count must have grown between them.
    frames(clock.framesUntil(0.32f));
    const std::size_t atTheEnd = particleQuads(renderer);
    EXPECT_GT(atTheEnd, early);
    // Frame 33 is well after the emission and before the first star dies, so an unchanged count
    // means that nothing was added.
    frames(clock.framesUntil(0.55f));
    EXPECT_EQ(particleQuads(renderer), atTheEnd);
    // The last star is born by 0.3 s and lives 1.2 s at most, so none can be left after 1.5 s.
    frames(clock.framesUntil(1.6f));
    EXPECT_EQ(particleQuads(renderer), 0u);
}

TEST_F(ClothSelectionTimeline, ThePanelLightShowsItsThreePicturesASecondEachForEver) {
    FrameClock clock;
    // The round takes 3 s and is sampled in the middle of a second: 3.5 s is 0.5 s into the second
    // round and 5.5 s is 2.5 s into it.
    for (const auto& [seconds, picture] :
         std::vector<std::pair<float, const char*>>{{0.5f, "panellight1.png"},
                                                    {1.5f, "panellight2.png"},
                                                    {2.5f, "panellight3.png"},
                                                    {3.5f, "panellight1.png"},
                                                    {5.5f, "panellight3.png"}}) {
        frames(clock.framesUntil(seconds));
        const Seen light = onlyOne({"panellight1.png", "panellight2.png", "panellight3.png"});
        EXPECT_EQ(light.picture, picture) << seconds << " s";
        EXPECT_TRUE(near(light.centre, {366.0f, 199.0f}));
    }
}

TEST_F(ClothSelectionTimeline, TheStepArrowWobblesBetweenMinusAndPlusFiveDegrees) {
    tapAt({111.0f, 112.0f});
    seconds(1.0f);
    // The wobble is timed from the opening of the screen and not from the landing: one opening
    // frame, one for the tap and 60 for the wait make 62.
    FrameClock clock(62);
    // A swing from one side to the other takes a second, so the arrow is at 5 degrees at 2, 4 and
    // 6 s, at -5 at 3 and 5 s, and upright half way between.
    for (const auto& [seconds, degrees] : std::vector<std::pair<float, float>>{{1.5f, 0.0f},
                                                                               {2.0f, 5.0f},
                                                                               {2.5f, 0.0f},
                                                                               {3.0f, -5.0f},
                                                                               {4.0f, 5.0f},
                                                                               {5.0f, -5.0f},
                                                                               {6.0f, 5.0f}}) {
        frames(clock.framesUntil(seconds));
        EXPECT_NEAR(onlyOne({"next-button.png"}).degrees, degrees, 0.05f) << seconds << " s";
    }
}

/// The cloth colours of a few rows of the catalogue, as the cloth selection shows them on its
/// thumbnails (tag, red, green, blue).
struct CatalogueRow {
    // Used only in the failure message; rows are matched to thumbnails by their place in the list.
    int tag;
    engine::Color3B colour;
};

TEST_F(ClothSelectionTimeline, TheThumbnailsShowTheCataloguesColours) {
    const std::vector<CatalogueRow> firstPage{
        {1, {255, 0, 0}}, {2, {253, 221, 48}}, {3, {0, 255, 0}}, {4, {0, 0, 255}}};
    const std::vector<CatalogueRow> secondPage{
        {5, {101, 72, 90}}, {6, {34, 79, 98}}, {7, {253, 77, 59}}, {8, {38, 155, 63}}};
    const std::vector<CatalogueRow> lastPage{{29, {208, 33, 28}}, {30, {223, 87, 197}}};
    const auto expectPage = [this](const std::vector<CatalogueRow>& rows) {
        const std::vector<DrawnPicture> shown = drawnOnScreen("panelcolourcloth.png");
        // Stops this lambda before the loop could read past the end of `shown`; the test that
        // called it goes on.
        ASSERT_EQ(shown.size(), rows.size());
        for (std::size_t slot = 0; slot < rows.size(); ++slot) {
            EXPECT_EQ(shown[slot].colour, rows[slot].colour) << "tag " << rows[slot].tag;
        }
    };
    expectPage(firstPage);
    tapAt({727.0f, 256.0f});
    expectPage(secondPage);
    // The tap before brought up page 1, so six more reach page 7. Seven full pages hold 28 cloths,
    // which leaves 29 and 30 for the last.
    for (int page = 2; page <= 7; ++page) {
        tapAt({727.0f, 256.0f});
    }
    expectPage(lastPage);
}

TEST_F(ClothSelectionTimeline, TheFlyingClothPassesOverTheThumbnailsAndUnderThePageButtons) {
    tapAt({111.0f, 112.0f});
    // Past the landing's stars, with the panel light on its first picture again.
    seconds(2.5f);
    tapAt({301.0f, 112.0f});
    // Half a second is the middle of the second flight, while the table cloth from the first tap
    // is still drawn. The cloth's picture therefore appears twice in the order, as other pictures
    // lie between the two.
    seconds(0.5f);
    EXPECT_THAT(
        drawingOrder(renderer, {"tailorbackground.png", "game-wood.png", "tailorpanel.png",
                                "IORN-pepar.png", "panelcolourcloth.png", "next-button.png",
                                "decorationdori.png", "panellight1.png", "tailornext-button.png",
                                "tailorprev-button.png", "setting_home.png"}),
        ElementsAre("tailorbackground.png", "game-wood.png", "tailorpanel.png",
                    // The table cloth, under the thumbnails.
                    "IORN-pepar.png", "panelcolourcloth.png", "next-button.png",
                    "decorationdori.png", "panellight1.png",
                    // The flying cloth.
                    "IORN-pepar.png", "tailornext-button.png", "tailorprev-button.png",
                    "setting_home.png"));
}

TEST_F(ClothSelectionTimeline, TheStepArrowAndPageForwardButtonAreFlattenedToFourFifths) {
    tapAt({111.0f, 112.0f});
    // The arrow reaches its place only when the cloth has landed, a second after the tap.
    seconds(1.0f);
    for (const ControlScale& control :
         std::vector<ControlScale>{{"next-button.png", {541.0f, 348.0f}, 1.0f, 0.8f},
                                   {"tailornext-button.png", {727.0f, 256.0f}, 1.0f, 0.8f},
                                   {"setting_home.png", {90.0f, 850.0f}, 1.0f, 0.8f}}) {
        const Seen seen = onlyOne({control.picture});
        EXPECT_TRUE(near(seen.centre, control.at)) << control.picture;
        // The scale comes from the lengths of the quad's edges, so the arrow's wobble does not
        // disturb it.
        EXPECT_NEAR(seen.scaleX, control.scaleX, 1e-3f) << control.picture;
        EXPECT_NEAR(seen.scaleY, control.scaleY, 1e-3f) << control.picture;
    }
}

TEST_F(ClothSelectionTimeline, ThePageButtonsPulseDipsToNineTenthsAndLeavesItUniform) {
    tapAt({727.0f, 256.0f});
    FrameClock clock;
    struct Scales {
        float seconds;
        float x;
        float y;
    };
    // Both axes head for 0.9 in the first tenth of a second, x from 1.0 and y from 0.8, so half
    // way they are at 0.95 and 0.85. From there they rise together to 1.0, and the flattening to
    // 0.8 does not come back.
    for (const Scales& expected : std::vector<Scales>{{0.05f, 0.95f, 0.85f},
                                                      {0.1f, 0.9f, 0.9f},
                                                      {0.15f, 0.95f, 0.95f},
                                                      {0.2f, 1.0f, 1.0f},
                                                      {1.0f, 1.0f, 1.0f}}) {
        frames(clock.framesUntil(expected.seconds));
        const Seen button = onlyOne({"tailornext-button.png"});
        EXPECT_NEAR(button.scaleX, expected.x, 1e-3f) << expected.seconds << " s";
        EXPECT_NEAR(button.scaleY, expected.y, 1e-3f) << expected.seconds << " s";
    }
}

TEST_F(SprayBottleTimeline, TheWetPatchesLieOverTheBottleAndTheCloth) {
    seconds(1.0f);
    tapAt({404.0f, 579.0f});
    // The spray takes 0.8 s, so after a second the patch is there and the bottle shows its first
    // picture again.
    seconds(1.0f);
    EXPECT_THAT(
        drawingOrder(renderer, {"tailorbackground.png", "game-wood.png", "decorationdori.png",
                                "IORN-pepar.png", "sprayanimation1.png", "spray-wetar.png",
                                "setting_home.png"}),
        ElementsAre("tailorbackground.png", "game-wood.png", "decorationdori.png", "IORN-pepar.png",
                    "sprayanimation1.png", "spray-wetar.png", "setting_home.png"));
}

TEST_F(IronTimeline, TheIronPassesOverThePatchesAndThePressedCloth) {
    // No time has to pass: quads count even when they are transparent, like the pressed cloth, or
    // still outside the screen, like the iron.
    EXPECT_THAT(
        drawingOrder(renderer, {"tailorbackground.png", "game-wood.png", "decorationdori.png",
                                "IORN-pepar.png", "next-button.png", "spray-wetar.png",
                                "presspepar.png", "cloth-iorn.png", "setting_home.png"}),
        ElementsAre("tailorbackground.png", "game-wood.png", "decorationdori.png", "IORN-pepar.png",
                    "next-button.png", "spray-wetar.png", "presspepar.png", "cloth-iorn.png",
                    "setting_home.png"));
    const Seen arrow = onlyOne({"next-button.png"});
    // On this screen the arrow keeps its picture's height, unlike the one in the cloth selection,
    // which is drawn at 0.8.
    EXPECT_NEAR(arrow.scaleX, 1.0f, 1e-3f);
    EXPECT_NEAR(arrow.scaleY, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace tinselfit::testing
