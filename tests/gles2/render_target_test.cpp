/*
 * Checks drawing into off-screen targets and reading them back, at once, later on another thread,
 * or band by band. A pass runs from beginTarget or beginTargetRows through drawQuad to endTarget,
 * and its pixels are read only after it has ended. Quads are placed with y up from the bottom of
 * the target, while the images read back count rows from the top, so the expected rows are
 * mirrored. The band tests compare their result byte for byte with the same quads drawn in a
 * single pass.
 */
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "engine/image.h"
#include "gl_test_support.h"

namespace gltest {
namespace {

using engine::Color4B;
using engine::HeldPicture;
using engine::Image;
using engine::RenderTargetSurface;

// Adds one target to the headless fixture, along with the usual create, draw and read sequence.
class RenderTarget : public HeadlessGl {
  protected:
    /// Draws `quads` into a fresh `width` x `height` target cleared transparent; reads it back.
    Image drawIntoTarget(int width, int height, const std::vector<engine::Quad>& quads) {
        // Replaces the target of an earlier call. The image returned by that call holds its own
        // pixels, so it can still be compared afterwards.
        target = renderer->createTarget(width, height);
        renderer->beginTarget(*target, kTransparent);
        for (const engine::Quad& quad : quads) {
            renderer->drawQuad(quad);
        }
        renderer->endTarget();
        return renderer->readTarget(*target);
    }

    // As a member of the derived class it is destroyed before the base's renderer and context.
    std::unique_ptr<RenderTargetSurface> target;
};

TEST_F(RenderTarget, ReadsBackUprightWithAlphaKeptAndTransparentWhereNothingWasDrawn) {
    const HeldPicture red = solidTexture(kRed);
    const HeldPicture green = solidTexture(kGreen);
    // Target coordinates are pixels with the origin bottom-left: the upper half is translucent
    // red, with an opaque green square in its top-left corner.
    const Image image = drawIntoTarget(64, 32,
                                       {rectQuad(red, {{0, 16}, {64, 16}}, {255, 255, 255, 128}),
                                        rectQuad(green, {{0, 24}, {8, 8}})});
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 32);
    // The green square spans y 24 to 32 of a target 32 high, which is rows 0 to 7 from the top;
    // the red half is rows 0 to 15. The points checked sit at the outer corners of each area, so a
    // flipped or shifted image fails.
    EXPECT_THAT(image.pixel(0, 0), ColorNear(kGreen, 0));
    EXPECT_THAT(image.pixel(7, 7), ColorNear(kGreen, 0));
    EXPECT_THAT(image.pixel(8, 0), ColorNear((Color4B{255, 0, 0, 128}), 1));
    EXPECT_THAT(image.pixel(63, 15), ColorNear((Color4B{255, 0, 0, 128}), 1));
    EXPECT_THAT(image.pixel(0, 16), ColorNear(kTransparent, 0));
    EXPECT_THAT(image.pixel(63, 31), ColorNear(kTransparent, 0));
}

TEST_F(RenderTarget, TranslucentOverTranslucentKeepsTheCombinedCoverage) {
    const HeldPicture red = solidTexture(kRed);
    const HeldPicture blue = solidTexture(kBlue);
    const Image image = drawIntoTarget(16, 16,
                                       {rectQuad(red, {{0, 0}, {16, 16}}, {255, 255, 255, 128}),
                                        rectQuad(blue, {{0, 0}, {16, 16}}, {255, 255, 255, 128})});
    // Coverage 1 - (1 - a)^2 with a = 128/255; blue over the red that shows through.
    EXPECT_THAT(image.pixel(8, 8), ColorNear((Color4B{85, 0, 170, 192}), 2));
}

TEST_F(RenderTarget, DrawingIntoATargetLeavesTheFrameAlone) {
    const HeldPicture green = solidTexture(kGreen);
    const Image before = drawFrame(*renderer, {rectQuad(green, {{0, 0}, {100, 100}})}, kBlue);
    // The target is as large as the frame and wholly covered in green, so a draw that reached the
    // frame by mistake would change it. No new frame is drawn before the second read.
    drawIntoTarget(768, 1024, {rectQuad(green, {{0, 0}, {768, 1024}})});
    EXPECT_EQ(renderer->readFrame().rgba, before.rgba);
}

TEST_F(RenderTarget, EachPassStartsFromItsClearColour) {
    const HeldPicture red = solidTexture(kRed);
    target = renderer->createTarget(8, 8);
    renderer->beginTarget(*target, kTransparent);
    renderer->drawQuad(rectQuad(red, {{0, 0}, {8, 8}}));
    renderer->endTarget();
    // A pass without quads: the red of the first pass may survive only if the clear is missing.
    renderer->beginTarget(*target, Color4B{0, 0, 255, 255});
    renderer->endTarget();
    EXPECT_THAT(renderer->readTarget(*target).pixel(4, 4), ColorNear(kBlue, 0));
}

TEST_F(RenderTarget, APassReadAfterOtherDrawingIsItsOwnAndCanBeMadeUprightOnAnotherThread) {
    const HeldPicture red = solidTexture(kRed);
    const HeldPicture green = solidTexture(kGreen);
    target = renderer->createTarget(64, 32);
    renderer->beginTarget(*target, Color4B{0, 0, 255, 255});
    // Spans y 4 to 12 of 32, so it ends up in rows 20 to 27 from the top and columns 10 to 17.
    renderer->drawQuad(rectQuad(red, {{10, 4}, {8, 8}}, {255, 255, 255, 128}));
    renderer->endTarget();
    // A frame and another target's pass come between the pass and its read.
    drawFrame(*renderer, {rectQuad(green, {{0, 0}, {768, 1024}})});
    auto other = renderer->createTarget(64, 32);
    renderer->beginTarget(*other, kTransparent);
    renderer->drawQuad(rectQuad(green, {{0, 0}, {64, 32}}));
    renderer->endTarget();

    // The read is requested on the thread that draws; only the returned function runs on the other
    // one.
    const std::function<Image()> later = renderer->readTargetLater(*target);
    Image image;
    // Joining at once makes the image complete before the checks below and keeps the captured
    // references alive for the thread.
    std::thread([&] { image = later(); }).join();

    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 32);
    // Red at half opacity over the blue clear, upright: rows 20 to 27 from the top.
    EXPECT_THAT(image.pixel(10, 20), ColorNear((Color4B{128, 0, 127, 255}), 2));
    EXPECT_THAT(image.pixel(17, 27), ColorNear((Color4B{128, 0, 127, 255}), 2));
    // The first four points lie one pixel outside the square, to its left, right, top and bottom;
    // the last two are opposite corners of the target.
    for (const auto& [x, y] : {std::pair{9, 20}, {18, 27}, {10, 19}, {17, 28}, {0, 0}, {63, 31}}) {
        EXPECT_THAT(image.pixel(x, y), ColorNear(kBlue, 0)) << x << ", " << y;
    }
    // The deferred read leaves the target unchanged, so a direct read still gives the same bytes.
    EXPECT_EQ(renderer->readTarget(*target).rgba, image.rgba);
}

TEST_F(RenderTarget, APassOfSomeRowsDrawsOverThoseOnlyAndClearsNothing) {
    const HeldPicture red = solidTexture(kRed);
    const HeldPicture green = solidTexture(kGreen);
    target = renderer->createTarget(8, 8);
    renderer->beginTarget(*target, kTransparent);
    renderer->drawQuad(rectQuad(red, {{0, 0}, {8, 8}}));
    renderer->endTarget();
    // Rows 2 to 5 from the bottom: half covered green, over the red they held.
    renderer->beginTargetRows(*target, kBlue, 2, 6);
    renderer->drawQuad(rectQuad(green, {{0, 0}, {4, 8}}));
    renderer->endTarget();
    const Image image = renderer->readTarget(*target);
    // In a target 8 high, rows 2 to 5 from the bottom are also rows 2 to 5 from the top, so the
    // row numbers need no mirroring here.
    for (const int row : {0, 1, 6, 7}) {
        EXPECT_THAT(image.pixel(1, row), ColorNear(kRed, 0)) << "row " << row;
        EXPECT_THAT(image.pixel(6, row), ColorNear(kRed, 0)) << "row " << row;
    }
    for (const int row : {2, 3, 4, 5}) {
        EXPECT_THAT(image.pixel(1, row), ColorNear(kGreen, 0)) << "row " << row;
        // Column 6 lies in the pass's rows but outside the green quad, so it shows that the rows
        // were not cleared first.
        EXPECT_THAT(image.pixel(6, row), ColorNear(kRed, 0)) << "row " << row;
    }
    // The frame after it is not clipped.
    const Image frame = drawFrame(*renderer, {rectQuad(green, {{0, 0}, {768, 1024}})}, kBlue);
    // Opposite corners of the frame: a row limit left over from the pass would leave at least one
    // of them blue.
    EXPECT_THAT(frame.pixel(0, 0), ColorNear(kGreen, 0));
    EXPECT_THAT(frame.pixel(767, 1023), ColorNear(kGreen, 0));
}

/// A picture of three bands over a clear pass, each band copied out before the next is drawn,
/// against the same quads drawn in one pass.
class BandsReadOneByOne : public RenderTarget {
  protected:
    std::vector<engine::Quad> quads() const {
        return {rectQuad(backdrop, {{0, 0}, {48, 30}}),
                rectQuad(sprite, {{5, 3}, {30, 24}}, {255, 255, 255, 140}),
                turnedQuad(sprite, {30, 15}, {20, 12}, 9.0f)};
    }
    // Submits the whole list of quads for every band and relies on the row limit to cut them;
    // `end` is exclusive.
    void drawBand(int first, int end) {
        renderer->beginTargetRows(*target, kBlue, first, end);
        for (const engine::Quad& quad : quads()) {
            renderer->drawQuad(quad);
        }
        renderer->endTarget();
    }

    const HeldPicture backdrop = quartersTexture(48, 30, kRed, kGreen, {30, 60, 90, 200}, kBlue);
    const HeldPicture sprite = quartersTexture(20, 20, kRed, {0, 255, 0, 128}, kBlue, kTransparent);
};

TEST_F(BandsReadOneByOne, GiveThePictureOfOnePass) {
    const Image onePass = drawIntoTarget(48, 30, quads());
    target = renderer->createTarget(48, 30);
    // An empty pass gives the target its transparent start, because the band passes clear nothing
    // themselves.
    renderer->beginTarget(*target, kTransparent);
    renderer->endTarget();
    // The bands meet without gap or overlap. A row drawn twice would blend its translucent quads
    // twice and differ from the single pass.
    for (const auto& [first, end] : {std::pair{0, 10}, {10, 20}, {20, 30}}) {
        drawBand(first, end);
        // Each band is collected after its pass has ended and before the next one begins.
        EXPECT_TRUE(renderer->collectTarget(*target));
    }
    EXPECT_EQ(renderer->readTarget(*target).rgba, onePass.rgba);
}

TEST_F(BandsReadOneByOne, APictureMadeOnAnotherThreadIsThatOfItsReadWhateverIsReadAfter) {
    const Image onePass = drawIntoTarget(48, 30, quads());
    target = renderer->createTarget(48, 30);
    renderer->beginTarget(*target, kTransparent);
    renderer->endTarget();
    drawBand(0, 10);
    // Requested while only the bottom ten rows are drawn. The remaining twenty are drawn and
    // collected before the function runs, and none of them may appear in its image.
    const std::function<Image()> firstBand = renderer->readTargetLater(*target);
    drawBand(10, 30);
    ASSERT_TRUE(renderer->collectTarget(*target));
    Image made;
    std::thread([&] { made = firstBand(); }).join();
    // Upright, the first band is the bottom ten rows; above them the clear.
    for (const int y : {0, 19, 20, 29}) {
        for (const int x : {0, 20, 47}) {
            // Rows 19 and 20 lie on either side of the band's upper edge: of 30 rows, the bottom
            // ten are 20 to 29 from the top.
            EXPECT_EQ(made.pixel(x, y), y < 20 ? kTransparent : onePass.pixel(x, y))
                << x << ", " << y;
        }
    }
    EXPECT_EQ(renderer->readTarget(*target).rgba, onePass.rgba);
}

TEST_F(RenderTarget, SizesBelowOneAreRaisedToOne) {
    target = renderer->createTarget(0, -3);
    EXPECT_EQ(target->width(), 1);
    EXPECT_EQ(target->height(), 1);
    // One RGBA pixel is 4 bytes. Nothing has been drawn, so only the size is checked, not the
    // colour.
    EXPECT_EQ(renderer->readTarget(*target).rgba.size(), 4u);
}

TEST_F(RenderTarget, SavedAsPngItReadsBackTheSame) {
    const HeldPicture picture =
        quartersTexture(40, 40, kRed, {0, 255, 0, 90}, kTransparent, {10, 20, 250, 200});
    const Image image = drawIntoTarget(768, 1024, {rectQuad(picture, {{100, 100}, {500, 800}})});

    // The process id keeps test processes that run at the same time out of each other's folders.
    const auto folder =
        std::filesystem::temp_directory_path() / ("gles2_target_png_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "cloth_pass_dressup.png").string();
    ASSERT_TRUE(engine::writePngFileAtomic(image, path));
    const std::optional<Image> decoded = engine::decodePngFile(path);
    // The decoded image is already in memory, so the folder can go before the checks on it.
    std::filesystem::remove_all(folder);

    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 768);
    EXPECT_EQ(decoded->height, 1024);
    EXPECT_TRUE(decoded->rgba == image.rgba);
    // Row 300 is about y 724, above the quad's middle at 500, and column 500 is right of its
    // middle at 350: the top-right quarter. Its known colour also catches an image that was
    // already wrong before saving.
    EXPECT_THAT(decoded->pixel(500, 300), ColorNear((Color4B{0, 255, 0, 90}), 1));
    EXPECT_THAT(decoded->pixel(10, 10), ColorNear(kTransparent, 0));
}

}  // namespace
}  // namespace gltest
