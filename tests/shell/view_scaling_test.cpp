/*
 * Tests how the host's percentage text becomes the vertical scale of the running scene. The
 * ScaleMyView suites launch the game, send texts, step frames and then look at four places: the
 * scene's scale and anchor, its running actions, the stored "Scale_Ratio" and the log. Two smaller
 * suites at the end call parseHostInteger and viewScaleFor directly, without a game. A scaling
 * takes 30 frames, so tests run 31 to see its end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "app/entry_points.h"
#include "case_name.h"
#include "engine/sqlite_store.h"
#include "game_fixture.h"
#include "scenes/scene_table.h"
#include "session/session.h"
#include "shell/globals.h"
#include "shell/view_scaling.h"

namespace tinselfit {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScaleMyViewTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        // One frame runs before the log is emptied, so start-up lines stay out of the tests'
        // comparisons.
        launch();
        frames(1);
        takeLog();
    }

    /// The game's own lines since the last call.
    std::vector<std::string> gameLines() {
        // takeLog empties the log, so lines with other tags are dropped here too and cannot be
        // read afterwards.
        std::vector<std::string> lines;
        for (const std::string& line : takeLog()) {
            if (line.starts_with("I/tinselfit: ") || line.starts_with("W/tinselfit: ")) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    /// Runs the scene's half-second scale to its end.
    void finishScaling() { frames(31); }

    // The fallback of -1 is a value no test expects, so a missing key cannot pass for a stored
    // ratio.
    float scaleRatio() const { return game().store().getFloat("Scale_Ratio", -1.0f); }
};

// The ":e" line shows the value one lower than the text, 89 for "90", and the scale adds it back:
// (89 + 1) / 100 = 0.9. The second "Scale : " line comes only when the scale really changes; the
// two tests below, where nothing changes, lack it.
TEST_F(ScaleMyViewTest, NinetyWithTheBarAtTheTopShrinksTowardsTheBottomEdge) {
    ScaleMyView("90");
    EXPECT_THAT(gameLines(),
                ElementsAre("I/tinselfit: Scale :e 89.000000", "I/tinselfit: Scale : 0.900000",
                            "I/tinselfit: Scale : 0.900000", "I/tinselfit: 90 View Scale"));
    // y = 0 is the bottom edge, so that edge stays in place while the top comes down.
    EXPECT_EQ(runningScene().anchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(scaleRatio(), 0.9f);
    // Halfway through the 30 frames the scale is near 0.95; the bounds prove a gradual change
    // rather than a jump.
    frames(15);
    EXPECT_GT(runningScene().scaleY(), 0.9f);
    EXPECT_LT(runningScene().scaleY(), 1.0f);
    finishScaling();
    // An exact comparison: the scaling has to land on its target, not merely close to it. The
    // width stays untouched.
    EXPECT_EQ(runningScene().scaleY(), 0.9f);
    EXPECT_EQ(runningScene().scaleX(), 1.0f);
}

TEST_F(ScaleMyViewTest, TheSameValueTwiceChangesNothingTheSecondTime) {
    ScaleMyView("90");
    finishScaling();
    // The host overwrites the key; a second identical call must leave it alone.
    game().store().setFloat("Scale_Ratio", 0.25f);
    // Only the second call's lines may take part in the comparison below.
    takeLog();

    ScaleMyView("90");
    EXPECT_THAT(gameLines(),
                ElementsAre("I/tinselfit: Scale :e 89.000000", "I/tinselfit: Scale : 0.900000",
                            "I/tinselfit: 90 View Scale"));
    // 0.25 is a marker: had the second call written the key, it would read 0.9 again.
    EXPECT_FLOAT_EQ(scaleRatio(), 0.25f);
    EXPECT_EQ(runningScene().numberOfRunningActions(), 0);
}

// "100" gives (99 + 1) / 100 = 1, the scale the scene already has, so no action is started.
TEST_F(ScaleMyViewTest, HundredOnAnUnscaledSceneRunsNothing) {
    ScaleMyView("100");
    EXPECT_THAT(gameLines(),
                ElementsAre("I/tinselfit: Scale :e 99.000000", "I/tinselfit: Scale : 1.000000",
                            "I/tinselfit: 100 View Scale"));
    EXPECT_EQ(runningScene().numberOfRunningActions(), 0);
    EXPECT_EQ(runningScene().scaleY(), 1.0f);
    EXPECT_FLOAT_EQ(scaleRatio(), 1.0f);
}

TEST_F(ScaleMyViewTest, BarAtTheBottomShrinksTowardsTheTopEdge) {
    // The flag has to be in the store before the call, since it decides the anchor. The scale is
    // the same 0.9 as with the bar at the top; what differs is the fixed edge and the first log
    // line.
    session::writeStoreBoolAsHost("Ad_Gravity_Bottom", true);
    ScaleMyView("90");
    EXPECT_THAT(gameLines(),
                ElementsAre("I/tinselfit: Scale : 0.900000", "I/tinselfit: Scale : 0.900000",
                            "I/tinselfit: 90 View Scale"));
    EXPECT_EQ(runningScene().anchorPoint(), (engine::Vec2{0.5f, 1.0f}));
    finishScaling();
    EXPECT_EQ(runningScene().scaleY(), 0.9f);
}

TEST_F(ScaleMyViewTest, ATextWithoutANumberChangesNothing) {
    // Covers empty text, letters, a lone sign, a sign parted from its digit and a bare line break.
    for (const char* text : {"", "abc", "  -", "+ 5", "\n"}) {
        ScaleMyView(text);
        const std::vector<std::string> lines = gameLines();
        // A fatal check, because the next lines index lines[0]. One line also means that no
        // "Scale" line was written.
        ASSERT_EQ(lines.size(), 1u) << '"' << text << '"';
        EXPECT_THAT(lines[0], ::testing::StartsWith("W/tinselfit: ScaleMyView: \""));
        EXPECT_THAT(lines[0], ::testing::HasSubstr("holds no number"));
    }
    // 100 is what ScalePixels holds while no request has been accepted.
    EXPECT_EQ(ScalePixels, 100.0f);
    EXPECT_EQ(runningScene().numberOfRunningActions(), 0);
    EXPECT_EQ(runningScene().scaleY(), 1.0f);
    EXPECT_FLOAT_EQ(scaleRatio(), 1.0f);
}

// A host text as sent and the one complete warning line expected for it.
struct ForgedLineCase {
    const char* text;
    const char* line;
};

// A host text that holds a line break or a terminal's control sequence stays inside its quotes
// on the warning's one line, and cannot pass for a line the game or the host wrote.
TEST_F(ScaleMyViewTest, AnOddTextIsLoggedEscapedOnOneLine) {
    // Each case leads to a different warning: "abc" has no number, "150" is above 100 and "-5" is
    // below 1. The expected lines use raw strings, so \n there is a backslash and an n, not a line
    // break.
    const ForgedLineCase cases[] = {
        {"abc\nI/tinselfit: 90 View Scale",
         R"(W/tinselfit: ScaleMyView: "abc\nI/tinselfit: 90 View Scale" holds no number; )"
         "the view keeps its scale"},
        {"150\r\nE/JNI: forged",
         R"(W/tinselfit: ScaleMyView: "150\r\nE/JNI: forged" is more than the whole screen; )"
         "the view keeps its scale"},
        {"-5\x1b[2J\t\"\\\x7f",
         R"(W/tinselfit: ScaleMyView: "-5\x1b[2J\t\"\\\x7f" leaves the game no room; )"
         "the view keeps its scale"},
    };
    for (const ForgedLineCase& c : cases) {
        ScaleMyView(c.text);
        // Exactly one line may come out, equal to the whole expected text.
        EXPECT_THAT(gameLines(), ElementsAre(c.line));
    }
    EXPECT_EQ(runningScene().scaleY(), 1.0f);
    EXPECT_FLOAT_EQ(scaleRatio(), 1.0f);
}

struct KeptViewCase {
    const char* text;
    bool barAtBottom;
    /// What the one warning says.
    const char* why;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second Test base
// beside the one from the fixture.
class ScaleMyViewKeepsTheViewTest : public ScaleMyViewTest,
                                    public ::testing::WithParamInterface<KeptViewCase> {};

// Zero would squeeze the game to nothing and a negative share would turn it upside down; more
// than the whole height would push the game's top off the screen.
TEST_P(ScaleMyViewKeepsTheViewTest, APercentageOutsideOneToHundredKeepsTheGameAsItIs) {
    session::writeStoreBoolAsHost("Ad_Gravity_Bottom", GetParam().barAtBottom);
    ScaleMyView(GetParam().text);
    const std::vector<std::string> lines = gameLines();
    // A single line means the request was refused before any scale was logged, whichever edge the
    // bar is at.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::StartsWith("W/tinselfit: ScaleMyView: \""));
    EXPECT_THAT(lines[0], ::testing::HasSubstr(GetParam().why));
    // Gives a scaling started by mistake the time to show itself; right after the call the scale
    // would still read 1.
    finishScaling();
    EXPECT_EQ(runningScene().scaleY(), 1.0f);
    EXPECT_EQ(runningScene().scaleX(), 1.0f);
    EXPECT_EQ(ScalePixels, 100.0f);
    EXPECT_FLOAT_EQ(scaleRatio(), 1.0f);
}

constexpr const char* kNoRoom = "leaves the game no room";
constexpr const char* kTooMuch = "is more than the whole screen";

// 0 and 101 are the nearest values outside the range. The long numbers do not fit an int and must
// still be refused for the reason that suits their sign.
INSTANTIATE_TEST_SUITE_P(
    Texts, ScaleMyViewKeepsTheViewTest,
    ::testing::Values(KeptViewCase{"0", false, kNoRoom}, KeptViewCase{"0", true, kNoRoom},
                      KeptViewCase{"-50", false, kNoRoom}, KeptViewCase{"-5", true, kNoRoom},
                      KeptViewCase{"-99999999999", false, kNoRoom},
                      KeptViewCase{"101", false, kTooMuch}, KeptViewCase{"150", false, kTooMuch},
                      KeptViewCase{"150", true, kTooMuch},
                      KeptViewCase{"99999999999", false, kTooMuch},
                      KeptViewCase{"100000000000", true, kTooMuch}),
    [](const auto& kept) {
        // The bar's place belongs in the name because "0" and "150" occur twice and GoogleTest
        // needs unique names.
        return caseName("text", kept.param.text, kept.param.barAtBottom ? "bar_bottom" : "bar_top");
    });

TEST_F(ScaleMyViewTest, AHundredIsTheWholeScreenAndStillApplies) {
    // Shrinking to 0.5 first gives "100" something to undo; on an unscaled scene it would run
    // nothing.
    ScaleMyView("50");
    finishScaling();
    ScaleMyView("100");
    finishScaling();
    EXPECT_EQ(runningScene().scaleY(), 1.0f);
    EXPECT_FLOAT_EQ(scaleRatio(), 1.0f);
}

TEST_F(ScaleMyViewTest, ASceneBuiltLaterStartsUnscaled) {
    ScaleMyView("80");
    finishScaling();
    EXPECT_EQ(runningScene().scaleY(), 0.8f);
    // The scale lives in the scene and the ratio in the store: the new scene starts at 1 while
    // "Scale_Ratio" keeps 0.8, so from here on the two differ.
    show(makeScene("SplashActivity"));
    EXPECT_EQ(runningScene().scaleY(), 1.0f);
    EXPECT_FLOAT_EQ(scaleRatio(), 0.8f);
}

/// One host call, `framesBefore` frames after the one before it (0: in the same frame).
struct Request {
    int framesBefore;
    const char* text;
};

// One sequence of host calls and its outcome; the name becomes the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct RequestSequenceCase {
    const char* name;
    std::vector<Request> requests;
    /// Where the scene ends up, and what "Scale_Ratio" then holds.
    float finalScale;
    /// The least vertical scale any frame shows, from the first call on.
    float lowestScale;
};

class ScaleMyViewSequenceTest : public ScaleMyViewTest,
                                public ::testing::WithParamInterface<RequestSequenceCase> {};

// The host's last word is the view the player gets, whether its calls come in one frame (the
// ad bar shown and hidden at once), frames apart, or while an earlier scaling is on its way.
TEST_P(ScaleMyViewSequenceTest, TheLastRequestWins) {
    float lowest = runningScene().scaleY();
    for (const Request& request : GetParam().requests) {
        // Samples after each single frame, since a dip between two requests would be missed by
        // looking only at the end. With 0 the request follows the previous one directly.
        for (int i = 0; i < request.framesBefore; ++i) {
            frames(1);
            lowest = std::min(lowest, runningScene().scaleY());
        }
        ScaleMyView(request.text);
    }
    // Written out rather than left to finishScaling, so that these frames are sampled too.
    for (int i = 0; i < 31; ++i) {
        frames(1);
        lowest = std::min(lowest, runningScene().scaleY());
    }
    EXPECT_EQ(runningScene().scaleY(), GetParam().finalScale);
    EXPECT_EQ(runningScene().scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(scaleRatio(), GetParam().finalScale);
    EXPECT_FLOAT_EQ(lowest, GetParam().lowestScale);
    EXPECT_EQ(runningScene().numberOfRunningActions(), 0);
}

// Scaling is linear over 30 frames. One frame towards 0.9 gives 1 - 0.1 / 30 = 0.9966667; 15
// frames towards 0.5 give 1 - 0.5 * 15 / 30 = 0.75, from where "100" leads back up. Requests in
// one frame leave no trace of the earlier ones: 90, 80, 95 never goes below 0.95.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ScaleMyViewSequenceTest,
    ::testing::Values(
        RequestSequenceCase{"ShownAndHiddenInOneFrame", {{0, "90"}, {0, "100"}}, 1.0f, 1.0f},
        RequestSequenceCase{"HiddenAndShownInOneFrame", {{0, "100"}, {0, "90"}}, 0.9f, 0.9f},
        RequestSequenceCase{"ThreeInOneFrame", {{0, "90"}, {0, "80"}, {0, "95"}}, 0.95f, 0.95f},
        RequestSequenceCase{"TheSameTwiceInOneFrame", {{0, "80"}, {0, "80"}}, 0.8f, 0.8f},
        RequestSequenceCase{"OneFrameApart", {{0, "90"}, {1, "100"}}, 1.0f, 0.9966667f},
        RequestSequenceCase{"WhileTheFirstScalingRuns", {{0, "50"}, {15, "100"}}, 1.0f, 0.75f},
        RequestSequenceCase{
            "BackToTheFirstWhileTheSecondRuns", {{0, "50"}, {31, "100"}, {15, "50"}}, 0.5f, 0.5f},
        RequestSequenceCase{"AfterTheFirstScalingEnded", {{0, "90"}, {31, "100"}}, 1.0f, 0.9f}),
    [](const ::testing::TestParamInfo<RequestSequenceCase>& c) { return c.param.name; });

// `clamped` is compared only when a value is expected; for a text without a number it has no
// effect.
struct ParseCase {
    const char* text;
    std::optional<int> value;
    bool clamped;
};

class ParseHostIntegerTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseHostIntegerTest, ReadsLikeTheHostsDecimalText) {
    const std::optional<HostInteger> parsed = parseHostInteger(GetParam().text);
    // Fatal on a mismatch, so that when parsed holds a value the expected one can be dereferenced
    // too.
    ASSERT_EQ(parsed.has_value(), GetParam().value.has_value());
    if (parsed) {
        EXPECT_EQ(parsed->value, *GetParam().value);
        EXPECT_EQ(parsed->clamped, GetParam().clamped);
    }
}

// Leading blanks are skipped, one sign is allowed and reading stops at the first non-digit, so "
// \t42abc" gives 42. INT_MAX and INT_MIN themselves are not clamped; 2147483648, one above
// INT_MAX, is.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseHostIntegerTest,
    ::testing::Values(
        ParseCase{"90", 90, false}, ParseCase{"  \t42abc", 42, false}, ParseCase{"+7", 7, false},
        ParseCase{"-3", -3, false}, ParseCase{"007", 7, false}, ParseCase{"", std::nullopt, false},
        ParseCase{"abc", std::nullopt, false}, ParseCase{"-", std::nullopt, false},
        ParseCase{"+ 5", std::nullopt, false}, ParseCase{"2147483647", INT_MAX, false},
        ParseCase{"2147483648", INT_MAX, true}, ParseCase{"-2147483648", INT_MIN, false},
        ParseCase{"-99999999999999999999", INT_MIN, true}),
    [](const auto& parse) { return caseName("text", parse.param.text); });

// scalePixels is one less than the percentage, as in the ":e" log line.
struct ScaleCase {
    float scalePixels;
    bool barAtBottom;
    float scale;
};

class ViewScaleForTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ViewScaleForTest, GivesThePercentageAsAFraction) {
    EXPECT_EQ(viewScaleFor(GetParam().scalePixels, GetParam().barAtBottom), GetParam().scale);
}

// The result is (scalePixels + 1) / 100: 89 gives 0.9, 49 gives 0.5 and 0 still gives 0.01. The
// bar's place makes no difference to it.
INSTANTIATE_TEST_SUITE_P(
    Values, ViewScaleForTest,
    ::testing::Values(ScaleCase{89.0f, false, 0.9f}, ScaleCase{89.0f, true, 0.9f},
                      ScaleCase{99.0f, false, 1.0f}, ScaleCase{99.0f, true, 1.0f},
                      ScaleCase{49.0f, false, 0.5f}, ScaleCase{0.0f, false, 0.01f}),
    [](const auto& scale) {
        return caseName("pixels", scale.param.scalePixels,
                        scale.param.barAtBottom ? "bar_bottom" : "bar_top");
    });

}  // namespace
}  // namespace tinselfit
