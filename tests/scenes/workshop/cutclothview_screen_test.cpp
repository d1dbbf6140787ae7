/*
 * Checks where the scissors and the cut pieces are at set times during the four cuts of the
 * cloth-cutting scene, and in which order the scene's pictures are drawn. The parameterised test
 * takes one path from the table, plays the earlier cuts to their ends, releases the scissors for
 * its own cut and steps one clock through the expected points. The earlier cuts have to be played
 * because a release starts whichever cut comes next. A second fixture looks at the drawing order
 * while the first cut is still running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "seen_support.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;

constexpr const char* kHorizontal = "cizeranimation2.png";
constexpr const char* kVertical = "cizervertical2.png";

/// Where a pair of scissors is, and how far it is turned, a time after the release.
struct ScissorsAt {
    // Rows of a path stand in time order. Two rows may share a time when both pairs are on the
    // move, as at 3.7 s in cut 2.
    float seconds;
    const char* scissors;
    engine::Vec2 centre;
    float degrees;
};

/// One cut from its release: the scissors' whole path, then the slide of its piece.
struct CutPath {
    int cut;
    std::vector<ScissorsAt> scissors;
    const char* piece;
    // A time that is not later than the last scissors row must equal one of the scissors' times
    // exactly, because the test matches them with ==. Later times are free.
    std::vector<At> pieceRoute;

    friend void PrintTo(const CutPath& path, std::ostream* out) { *out << "cut " << path.cut; }
};

// Points are taken at the middle and the end of a leg. In cut 2 the horizontal pair leaves {500,
// 620} at 3.2 s for {287, 3000} at 4.2 s, so at 3.7 s it is half-way, at {393.5, 1810}.
const std::vector<CutPath>& cutPaths() {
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

class CutPathTest : public WatchedScreenFixture, public ::testing::WithParamInterface<CutPath> {
  protected:
    void SetUp() override { open("Cutclothview", 19); }

    /// Lets go of the scissors for the next cut: cut 1 picks them up where they rest first.
    void release(int cut) {
        if (cut == 1) {
            tapAt({284.0f, 200.0f});
        } else {
            // From cut 2 on a release anywhere counts, so this stroke need not touch the scissors.
            stroke({600.0f, 300.0f}, {{620.0f, 320.0f}});
            frames(1);
        }
    }
};

TEST_P(CutPathTest, TheScissorsFollowTheCutsPathAndItsPieceSlidesAway) {
    const CutPath& path = GetParam();
    for (int earlier = 1; earlier < path.cut; ++earlier) {
        release(earlier);
        // Cut 2 takes longest, 3.2 s and then a 1 s slide, so 5 s brings any earlier cut to rest
        // before the next release.
        seconds(5.0f);
    }
    release(path.cut);
    // Made after the earlier cuts and the release, so that the table's times count from the start
    // of this cut.
    FrameClock clock;
    std::size_t next = 0;
    for (const ScissorsAt& point : path.scissors) {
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
            // Moving on here keeps a piece point from being checked twice when the next scissors
            // row has the same time.
            ++next;
        }
    }
    // Piece points later than the last scissors row are left for this loop. Cut 4's scissors rows
    // stop at 2.25 s, so its piece points at 2.7, 3.2 and 3.7 s are all checked here.
    for (; next < path.pieceRoute.size(); ++next) {
        frames(clock.framesUntil(path.pieceRoute[next].seconds));
        EXPECT_TRUE(near(onlyOne(path.piece).centre, path.pieceRoute[next].centre))
            << path.piece << " at " << path.pieceRoute[next].seconds;
    }
}

INSTANTIATE_TEST_SUITE_P(FourCuts, CutPathTest, ::testing::ValuesIn(cutPaths()), PrintedCaseName());

class CuttingScreenTest : public WatchedScreenFixture {
  protected:
    void SetUp() override { open("Cutclothview", 19); }
};

TEST_F(CuttingScreenTest, TheScissorsCutOverTheChalkLinesThePiecesAndTheCloth) {
    tapAt({284.0f, 200.0f});
    // This is inside the first cut, which lasts 1 s. Its chalk line, newfullline2.png, goes when
    // the cut ends and could not be ordered after that.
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

}  // namespace
}  // namespace tinselfit::testing
