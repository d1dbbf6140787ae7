/*
 * Checks that a cloth keeps its colour from the catalogue through the later workshop steps. The
 * first test pages through the catalogue and compares each thumbnail with expectedClothColour()
 * for its tag. The others open every step of one shared table directly, once with a cloth chosen
 * and once with tag 0, where the pictures must stay untinted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "screen_support.h"
#include "workshop/expected_cloth_colours.h"

namespace tinselfit::testing {
namespace {

constexpr engine::Vec2 kPageForward{727.0f, 256.0f};
// Eight pages of four hold 32 places for 30 cloths, so the last page shows two.
constexpr int kPages = 8;
constexpr int kSlots = 4;

class ClothThumbnailsTest : public ScreenFixture {
  protected:
    void SetUp() override { open("Tailorview"); }
};

TEST_F(ClothThumbnailsTest, TheEightPagesShowEveryClothInItsOwnColourInTagOrder) {
    for (int page = 0; page < kPages; ++page) {
        if (page > 0) {
            // The screen opens on the first page; every later one is a single tap further.
            tapAt(kPageForward);
        }
        const std::vector<DrawnPicture> shown = drawnOnScreen("panelcolourcloth.png");
        const int first = page * kSlots + 1;
        // Page 0 covers tags 1 to 4; page 7 starts at 29 and is cut from 32 to 30.
        const int last = std::min(first + kSlots - 1, 30);
        // Has to stop the test on a mismatch, since the loop below indexes `shown` by tag.
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(last - first + 1)) << "page " << page;
        for (int tag = first; tag <= last; ++tag) {
            EXPECT_EQ(shown[static_cast<std::size_t>(tag - first)].colour, expectedClothColour(tag))
                << "tag " << tag;
        }
    }
}

/// A later step's cloth pictures with a cloth chosen.
struct TintedStep {
    const char* className;
    int cloth;
    // Every picture of the step that must carry the cloth's colour.
    std::vector<const char*> clothPictures;

    friend void PrintTo(const TintedStep& step, std::ostream* out) {
        *out << step.className << " with cloth " << step.cloth;
    }
};

class TintedStepTest : public ScreenFixture, public ::testing::WithParamInterface<TintedStep> {
  protected:
    void SetUp() override { open(GetParam().className, GetParam().cloth); }
};

TEST_P(TintedStepTest, ShowsItsClothInTheChosenClothsColour) {
    for (const char* picture : GetParam().clothPictures) {
        const std::vector<DrawnPicture> shown = drawn({picture});
        // Without this, a picture that is not drawn would pass, as the loop below would check
        // nothing.
        ASSERT_FALSE(shown.empty()) << picture;
        for (const DrawnPicture& each : shown) {
            EXPECT_EQ(each.colour, expectedClothColour(GetParam().cloth)) << picture;
        }
    }
}

// Each step has a different cloth, so a tint fixed to one colour cannot pass them all.
const std::vector<TintedStep> kLaterSteps{
    {"Sprayview", 12, {"IORN-pepar.png"}},
    {"Ironview", 5, {"IORN-pepar.png", "presspepar.png"}},
    {"Chockdesignview", 7, {"presspepar.png"}},
    {"Cutclothview", 19, {"newcut2.png", "newcut1.png", "newcut4.png", "newcut3.png", "cloth.png"}},
    {"textureview", 26, {"grayscal texture.png"}},
};

// Names a case by its step alone, so a step may appear only once in the table: GoogleTest rejects
// duplicate names.
std::string stepName(const ::testing::TestParamInfo<TintedStep>& step) {
    return step.param.className;
}

INSTANTIATE_TEST_SUITE_P(LaterSteps, TintedStepTest, ::testing::ValuesIn(kLaterSteps), stepName);

/// A later step opened before any cloth was chosen (the cloth tag still 0), as a script or a
/// jump straight to a step can do.
class StepWithoutAClothTest : public ScreenFixture,
                              public ::testing::WithParamInterface<TintedStep> {
  protected:
    // The table's `cloth` is ignored here.
    void SetUp() override { open(GetParam().className, 0); }
};

TEST_P(StepWithoutAClothTest, ShowsItsClothUntinted) {
    for (const char* picture : GetParam().clothPictures) {
        const std::vector<DrawnPicture> shown = drawn({picture});
        ASSERT_FALSE(shown.empty()) << picture;
        for (const DrawnPicture& each : shown) {
            // White is the neutral tint: multiplying by it leaves the picture's own colours.
            EXPECT_EQ(each.colour, (engine::Color3B{255, 255, 255})) << picture;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LaterSteps, StepWithoutAClothTest, ::testing::ValuesIn(kLaterSteps),
                         stepName);

}  // namespace
}  // namespace tinselfit::testing
