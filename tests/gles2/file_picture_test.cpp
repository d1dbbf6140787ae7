#include <GLES2/gl2.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/texture_cache.h"
#include "file_picture_fixture.h"
#include "game_heap.h"

namespace gltest {
namespace {

using engine::HeldPicture;
using engine::Image;

TEST_F(FilePicture, LooksTheSameAfterTheContextIsLostAndRebuilt) {
    writePicture("quarters.png", quartersTexture(64, 64, kRed, kGreen, kBlue, kYellow));
    const engine::Files resources({folder.string()}, (folder / "data").string());
    engine::TextureCache cache(resources, *pool);
    const HeldPicture picture = cache.get("quarters.png");
    const std::vector<engine::Quad> quads{rectQuad(picture, {{0, 0}, kDesign})};
    const auto corners = [](const Image& frame) {
        return std::vector<engine::Color4B>{
            pixelAtDesign(frame, {100, 900}), pixelAtDesign(frame, {700, 900}),
            pixelAtDesign(frame, {100, 100}), pixelAtDesign(frame, {700, 100})};
    };
    const std::vector<engine::Color4B> expected{kRed, kGreen, kBlue, kYellow};

    EXPECT_EQ(corners(drawFrame(*renderer, quads)), expected);
    loseAndRebuild();
    EXPECT_EQ(corners(drawFrame(*renderer, quads)), expected);
}

// The scenes' small pictures are packed side by side into shared textures: drawn one after
// another they make one draw call, and each still shows only its own pixels, to its edges.
TEST_F(FilePicture, SmallPicturesFromFilesDrawInOneCallEachShowingItsOwnPixels) {
    const std::vector<engine::Color4B> colours{kRed,    kGreen, kBlue,
                                               kYellow, kWhite, {255, 0, 255, 255}};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        writePicture("small" + std::to_string(i) + ".png",
                     solidTexture(colours[i], 20 + static_cast<int>(i) * 7, 30));
    }
    const engine::Files resources({folder.string()}, (folder / "data").string());
    engine::TextureCache cache(resources, *pool);
    std::vector<engine::Quad> quads;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const float x = 20.0f + static_cast<float>(i) * 120.0f;
        quads.push_back(
            rectQuad(cache.get("small" + std::to_string(i) + ".png"), {{x, 100}, {100, 300}}));
    }

    const Image frame = drawFrame(*renderer, quads);

    EXPECT_EQ(renderer->lastDrawCalls().size(), 1u);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const float x = 20.0f + static_cast<float>(i) * 120.0f;
        SCOPED_TRACE("picture " + std::to_string(i));
        EXPECT_THAT(pixelAtDesign(frame, {x + 50, 250}), ColorNear(colours[i], 0));
        // Right at its edges, where filtering would reach a neighbour's pixels.
        EXPECT_THAT(pixelAtDesign(frame, {x + 0.5f, 100.5f}), ColorNear(colours[i], 0));
        EXPECT_THAT(pixelAtDesign(frame, {x + 99.5f, 399.5f}), ColorNear(colours[i], 0));
    }
}

// An animation's frames are shown one at a time, seconds apart: they go up with the frame that
// first shows the animation, placed beside its first picture, so that each frame later shares a
// page with the pictures drawn around it and no later frame uploads anything.
TEST_F(FilePicture, AnAnimationsFramesGoUpWithItsFirstAndDrawTogetherWithTheirNeighbours) {
    // Four of these fill a page.
    constexpr int kSide = 1000;
    const std::vector<std::pair<std::string, engine::Color4B>> files{{"before.png", kRed},
                                                                     {"frame1.png", kGreen},
                                                                     {"frame2.png", kBlue},
                                                                     {"frame3.png", kYellow},
                                                                     {"after.png", kWhite}};
    for (const auto& [name, colour] : files) {
        writePicture(name, solidTexture(colour, kSide, kSide));
    }
    const engine::Files resources({folder.string()}, (folder / "data").string());
    engine::TextureCache cache(resources, *pool);
    std::vector<HeldPicture> asked;
    for (const auto& file : files) {
        asked.push_back(cache.get(file.first));
    }
    // What an animation of the three frames asks of the pool when it starts.
    const auto animation = pool->prefetch(
        {asked[1].picture(), asked[2].picture(), asked[3].picture()}, asked[1].picture());
    long afterFirstFrame = 0;

    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE("animation frame " + std::to_string(frame));
        const Image shown = drawFrame(*renderer, {rectQuad(asked[0], {{0, 0}, {200, 200}}),
                                                  rectQuad(asked[frame], {{250, 0}, {200, 200}}),
                                                  rectQuad(asked[4], {{500, 0}, {200, 200}})});
        EXPECT_LE(renderer->lastDrawCalls().size(), 2u);
        EXPECT_THAT(pixelAtDesign(shown, {100, 100}), ColorNear(kRed, 0));
        for (const float y : {0.5f, 100.0f, 199.5f}) {
            EXPECT_THAT(pixelAtDesign(shown, {350, y}), ColorNear(files[frame].second, 0));
        }
        EXPECT_THAT(pixelAtDesign(shown, {600, 100}), ColorNear(kWhite, 0));
        if (frame == 1) {
            afterFirstFrame = heldKilobytes();
        } else {
            EXPECT_LT(heldKilobytes(), afterFirstFrame + 1024);
        }
        drawFrame(*renderer, {});
    }
}

// Once drawn, a picture read from a file lives in the device's copy alone, while one made in
// memory (which cannot be read again) keeps its pixels beside it: the same pictures from files
// cost at least half their pixels less.
TEST_F(FilePicture, DrawnPicturesFromFilesAreNotHeldTwice) {
    // Larger than any picture packed into an atlas page, which would add the page's own room.
    constexpr int kPictures = 8;
    constexpr int kSide = 1030;
    constexpr long kPixelKilobytes = long{kPictures} * kSide * kSide * 4 / 1024;
    const auto colour = [](int i) {
        return engine::Color4B{static_cast<std::uint8_t>(i * 10), 100, 200, 255};
    };
    for (int i = 0; i < kPictures; ++i) {
        writePicture("p" + std::to_string(i) + ".png", solidTexture(colour(i), kSide, kSide));
    }
    const engine::Files resources({folder.string()}, (folder / "data").string());
    engine::TextureCache cache(resources, *pool);
    const auto drawAll = [&](const auto& pictureOf) {
        std::vector<HeldPicture> kept;
        std::vector<engine::Quad> quads;
        for (int i = 0; i < kPictures; ++i) {
            kept.push_back(pictureOf(i));
            quads.push_back(rectQuad(kept.back(), {{static_cast<float>(i * 20), 0}, {64, 64}}));
        }
        drawFrame(*renderer, quads);
        return kept;
    };
    drawFrame(*renderer, {});

    const long start = heldKilobytes();
    const std::vector<HeldPicture> fromFiles =
        drawAll([&](int i) { return cache.get("p" + std::to_string(i) + ".png"); });
    const long filesGrew = heldKilobytes() - start;
    const std::vector<HeldPicture> inMemory =
        drawAll([&](int i) { return solidTexture(colour(i), kSide, kSide); });
    const long memoryGrew = heldKilobytes() - start - filesGrew;

    EXPECT_LT(filesGrew, memoryGrew - kPixelKilobytes / 2)
        << "from files " << filesGrew << " kB, made in memory " << memoryGrew << " kB, for "
        << kPixelKilobytes << " kB of pixels";
}

// A picture that only the cache holds gives its device memory back when the cache lets go of
// it, and asked for again it draws as before, also after the context is lost.
TEST_F(FilePicture, PicturesLetGoByTheCacheGiveTheirMemoryBackAndDrawAsBeforeWhenAskedForAgain) {
    constexpr int kPictures = 8;
    constexpr int kSide = 1030;
    constexpr long kPixelKilobytes = long{kPictures} * kSide * kSide * 4 / 1024;
    for (int i = 0; i < kPictures; ++i) {
        writePicture("p" + std::to_string(i) + ".png", solidTexture(kBlue, kSide, kSide));
    }
    writePicture("quarters.png", quartersTexture(64, 64, kRed, kGreen, kBlue, kYellow));
    const engine::Files resources({folder.string()}, (folder / "data").string());
    engine::TextureCache cache(resources, *pool);
    const auto drawn = [&](const std::string& name) {
        return drawFrame(*renderer, {rectQuad(cache.get(name), {{0, 0}, kDesign})});
    };
    for (int i = 0; i < kPictures; ++i) {
        drawn("p" + std::to_string(i) + ".png");
    }
    drawn("quarters.png");
    const long drawnAll = heldKilobytes();

    cache.evictUnused();
    drawFrame(*renderer, {});

    EXPECT_LT(heldKilobytes(), drawnAll - kPixelKilobytes / 2);
    const auto corners = [](const Image& frame) {
        return std::vector<engine::Color4B>{
            pixelAtDesign(frame, {100, 900}), pixelAtDesign(frame, {700, 900}),
            pixelAtDesign(frame, {100, 100}), pixelAtDesign(frame, {700, 100})};
    };
    const std::vector<engine::Color4B> expected{kRed, kGreen, kBlue, kYellow};
    EXPECT_EQ(corners(drawn("quarters.png")), expected);
    cache.evictUnused();
    loseAndRebuild();
    EXPECT_EQ(corners(drawn("quarters.png")), expected);
}

// The driver gives a picture's memory back as soon as the picture goes, not when some later
// draw samples another texture: the next scene's pictures are not uploaded beside it.
TEST_F(FilePicture, APictureLastDrawnGivesItsMemoryBackWhenItGoesBeforeAnythingElseIsDrawn) {
    constexpr int kSide = 1600;
    constexpr long kPixelKilobytes = long{kSide} * kSide * 4 / 1024;
    writePicture("large.png", solidTexture(kBlue, kSide, kSide));
    const engine::Files resources({folder.string()}, (folder / "data").string());
    engine::TextureCache cache(resources, *pool);
    drawFrame(*renderer, {rectQuad(cache.get("large.png"), {{0, 0}, kDesign})});
    const long drawn = heldKilobytes();

    cache.removeAll();
    drawFrame(*renderer, {});

    EXPECT_LT(heldKilobytes(), drawn - kPixelKilobytes * 3 / 4);
}

// A scene asks for all its pictures when it is built, also those of sprites parked out of
// sight: a picture takes memory, decoded or on the device, only once a frame draws it.
TEST_F(FilePicture, PicturesAskedForTakeNoMemoryUntilAFrameDrawsThem) {
    constexpr int kPictures = 4;
    constexpr int kSide = 900;
    constexpr long kPictureKilobytes = long{kSide} * kSide * 4 / 1024;
    writeNumbered(kPictures, kSide, [](int) { return kSide; });
    const engine::Files resources({folder.string()}, (folder / "data").string());
    engine::TextureCache cache(resources, *pool);
    drawFrame(*renderer, {});
    const long before = heldKilobytes();
    const long gameBefore = gameHeldKilobytes();
    const std::vector<HeldPicture> pictures = askForNumbered(cache, kPictures);
    std::vector<engine::Quad> quads;
    for (int i = 0; i < kPictures; ++i) {
        quads.push_back(rectQuad(pictures[static_cast<std::size_t>(i)],
                                 {{static_cast<float>(i) * 190.0f, 100}, {180, 180}}));
    }

    drawFrame(*renderer, {});
    EXPECT_LT(heldKilobytes() - before, kPictureKilobytes / 4);
    drawFrame(*renderer, {quads[0], quads[1]});
    // The game's own memory, not the driver's: the two pictures drawn are on the device now,
    // and the two not drawn are not decoded.
    EXPECT_LT(gameHeldKilobytes() - gameBefore, kPictureKilobytes);

    const Image frame = drawFrame(*renderer, quads);
    for (int i = 0; i < kPictures; ++i) {
        EXPECT_THAT(pixelAtDesign(frame, {static_cast<float>(i) * 190.0f + 90.0f, 190}),
                    ColorNear(colourOf(i), 0));
    }
}

// A picture the game decodes from a file itself (the finished cloth) is not held twice either:
// once on the device, the game lets go of its decoded pixels. It looks the same after the
// context is lost and rebuilt.
TEST_F(FilePicture, APictureDecodedFromItsFileIsNotHeldTwiceAndSurvivesAContextLoss) {
    constexpr int kSide = 1100;
    constexpr long kPixelKilobytes = long{kSide} * kSide * 4 / 1024;
    const std::string path = (folder / "cloth.png").string();
    writePicture("cloth.png", quartersTexture(kSide, kSide, kRed, kGreen, kBlue, kYellow));
    const HeldPicture cloth = pool->readFile(path);
    ASSERT_TRUE(cloth);
    const std::vector<engine::Quad> quads{rectQuad(cloth, {{0, 0}, kDesign})};
    const auto corners = [](const Image& frame) {
        return std::vector<engine::Color4B>{
            pixelAtDesign(frame, {100, 900}), pixelAtDesign(frame, {700, 900}),
            pixelAtDesign(frame, {100, 100}), pixelAtDesign(frame, {700, 100})};
    };
    const std::vector<engine::Color4B> expected{kRed, kGreen, kBlue, kYellow};
    drawFrame(*renderer, {});
    const long beforeUpload = gameHeldKilobytes();

    EXPECT_EQ(corners(drawFrame(*renderer, quads)), expected);
    EXPECT_LT(gameHeldKilobytes(), beforeUpload - kPixelKilobytes / 2);
    loseAndRebuild();
    EXPECT_EQ(corners(drawFrame(*renderer, quads)), expected);
}

// Pictures read from files are premultiplied by the decoding workers, pictures made in memory
// by the renderer: a translucent picture mixes with what lies behind it the same either way,
// whether it shares an atlas page or has a texture of its own.
TEST_F(FilePicture, ATranslucentPictureFromAFileMixesAsTheSamePictureMadeInMemoryDoes) {
    constexpr engine::Color4B kHalfOrange{255, 128, 0, 128};
    constexpr engine::Color4B kMostlyClearBlue{40, 80, 200, 60};
    const struct {
        const char* name;
        int side;
        engine::Color4B colour;
    } cases[] = {{"atlas.png", 40, kHalfOrange}, {"own.png", 1100, kMostlyClearBlue}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HeldPicture made = solidTexture(c.colour, c.side, c.side);
        writePicture(c.name, made);
        const engine::Files resources({folder.string()}, (folder / "data").string());
        engine::TextureCache cache(resources, *pool);
        const auto background = solidTexture(kWhite);
        const auto shown = [&](const HeldPicture& picture) {
            const Image frame = drawFrame(*renderer, {rectQuad(background, {{0, 0}, kDesign}),
                                                      rectQuad(picture, {{284, 412}, {200, 200}})});
            return pixelAtDesign(frame, {384, 512});
        };
        const engine::Color4B fromMemory = shown(made);
        EXPECT_THAT(fromMemory, ::testing::Not(ColorNear(kWhite, 8))) << "it shows at all";
        EXPECT_THAT(shown(cache.get(c.name)), ColorNear(fromMemory, 0));
    }
}

// A thumbnail replaced by a far larger picture after its header was read is neither decoded
// nor uploaded at its new size: it shows the placeholder at its place, with one warning.
TEST_F(FilePicture, APictureReplacedByALargerOneIsNotUploadedAtItsNewSize) {
    constexpr int kSide = 2048;
    constexpr long kLargerKilobytes = long{kSide} * kSide * 4 / 1024;
    engine::CapturingLogSink log;
    engine::ScopedLogSink scoped(log);
    writePicture("thumb.png", solidTexture(kRed, 180, 170));
    writePicture("other.png", solidTexture(kGreen, 180, 170));
    const engine::Files resources({folder.string()}, (folder / "data").string());
    engine::TextureCache cache(resources, *pool);
    const HeldPicture thumb = cache.get("thumb.png");
    const HeldPicture other = cache.get("other.png");
    writePicture("thumb.png", solidTexture(kBlue, kSide, kSide));
    // The other thumbnail makes the page that small pictures share.
    drawFrame(*renderer, {rectQuad(other, {{400, 100}, {180, 170}})});
    const long beforeDrawing = heldKilobytes();

    const Image frame = drawFrame(*renderer, {rectQuad(other, {{400, 100}, {180, 170}}),
                                              rectQuad(thumb, {{100, 100}, {180, 170}})});

    EXPECT_LT(heldKilobytes(), beforeDrawing + kLargerKilobytes / 4);
    const engine::Image placeholder = engine::placeholderImage();
    EXPECT_THAT(pixelAtDesign(frame, {104, 104}), ColorNear(placeholder.pixel(0, 63), 0));
    EXPECT_EQ(log.lines(), std::vector<std::string>{
                               "W/engine: picture \"thumb.png\" is 2048 x 2048 now, not the 180 x "
                               "170 it was placed at: showing a placeholder"});
}

// A frame about to draw many new pictures has them all decoded on the workers, but their
// decoded pixels do not all wait together for their upload. A picture wanted before those
// started ahead of it is decoded at once, not behind them.
TEST_F(FilePicture, PicturesDecodedAheadDoNotAllWaitTogetherForTheirUpload) {
    constexpr int kPictures = 16;
    constexpr int kSide = 512;
    constexpr long kPixelKilobytes = long{kPictures} * kSide * kSide * 4 / 1024;
    writeNumbered(kPictures, kSide, [](int) { return kSide; });
    const engine::Files resources({folder.string()}, (folder / "data").string());
    engine::TextureCache cache(resources, *pool);
    drawFrame(*renderer, {});
    const long before = heldKilobytes();

    const std::vector<HeldPicture> pictures = askForNumbered(cache, kPictures);
    for (const HeldPicture& picture : pictures) {
        pool->prefetch(picture.picture());
    }
    // Far longer than the workers take to decode them all.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    EXPECT_LT(heldKilobytes() - before, kPixelKilobytes / 2);
    const Image last = drawFrame(*renderer, {rectQuad(pictures.back(), {{0, 0}, {100, 100}})});
    EXPECT_THAT(pixelAtDesign(last, {50, 50}), ColorNear(colourOf(kPictures - 1), 0));
    std::vector<engine::Quad> quads;
    for (int i = 0; i < kPictures; ++i) {
        quads.push_back(
            rectQuad(pictures[static_cast<std::size_t>(i)],
                     {{static_cast<float>(i % 8) * 90.0f, i < 8 ? 0.0f : 100.0f}, {80, 80}}));
    }
    const Image all = drawFrame(*renderer, quads);
    for (int i = 0; i < kPictures; ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        EXPECT_THAT(
            pixelAtDesign(all, {static_cast<float>(i % 8) * 90.0f + 40.0f, i < 8 ? 40.0f : 140.0f}),
            ColorNear(colourOf(i), 0));
    }
}

// Tall and short pictures asked for in turn are packed into pages with little room left
// empty between them, each showing its own pixels to its corners.
TEST_F(FilePicture, PicturesOfMixedHeightsShareTheirPagesWithLittleRoomLeftEmpty) {
    constexpr int kPictures = 24;
    constexpr int kWidth = 250;
    const auto heightOf = [](int i) { return i % 8 == 0 ? 1000 : 100; };
    long pixelKilobytes = 0;
    for (int i = 0; i < kPictures; ++i) {
        pixelKilobytes += long{kWidth} * heightOf(i) * 4 / 1024;
    }
    writeNumbered(kPictures, kWidth, heightOf);
    const engine::Files resources({folder.string()}, (folder / "data").string());
    engine::TextureCache cache(resources, *pool);
    const std::vector<HeldPicture> pictures = askForNumbered(cache, kPictures);
    drawFrame(*renderer, {});
    const long before = heldKilobytes();

    std::vector<engine::Quad> quads;
    const auto cell = [](int i) {
        return engine::Rect{
            {static_cast<float>(i % 6) * 120.0f, static_cast<float>(i / 6) * 120.0f}, {100, 100}};
    };
    for (int i = 0; i < kPictures; ++i) {
        quads.push_back(rectQuad(pictures[static_cast<std::size_t>(i)], cell(i)));
    }
    const Image frame = drawFrame(*renderer, quads);

    const long pages = heldKilobytes() - before;
    EXPECT_LT(pages, pixelKilobytes * 4)
        << "pages " << pages << " kB for " << pixelKilobytes << " kB of pixels";
    for (int i = 0; i < kPictures; ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        const engine::Rect r = cell(i);
        for (const engine::Vec2 at : {engine::Vec2{r.origin.x + 50, r.origin.y + 50},
                                      {r.origin.x + 0.5f, r.origin.y + 0.5f},
                                      {r.origin.x + 99.5f, r.origin.y + 0.5f},
                                      {r.origin.x + 0.5f, r.origin.y + 99.5f},
                                      {r.origin.x + 99.5f, r.origin.y + 99.5f}}) {
            EXPECT_THAT(pixelAtDesign(frame, at), ColorNear(colourOf(i), 0));
        }
    }
}

// Pictures that no frame has used for two seconds of the game's clock give their device copies
// back (within the second after), one on an atlas page its place there, which a later picture
// takes, and the page with its last picture; used again, they are read from their files. What
// the driver does with the memory it is given back is its own: the device copies' texture names
// are what the game gives back.
class UnwantedPictures : public FilePicture {
  protected:
    /// Two seconds at 60 frames a second.
    static constexpr int kFramesKept = 120;
    /// Larger than any picture packed into an atlas page: a texture of its own.
    static constexpr int kLargeSide = 1100;

    void SetUp() override {
        FilePicture::SetUp();
        writePicture("a.png", solidTexture(kRed, 1000, 300));
        writePicture("b.png", solidTexture(kGreen, 1000, 300));
        writePicture("c.png", solidTexture(kBlue, kLargeSide, kLargeSide));
        resources = std::make_unique<engine::Files>(std::vector<std::string>{folder.string()},
                                                    (folder / "data").string());
        cache = std::make_unique<engine::TextureCache>(*resources, *pool);
        for (const char* name : {"a.png", "b.png", "c.png"}) {
            pictures.push_back(cache->get(name));
        }
    }
    /// The game's clock moves on by one step, and a frame draws `quads`.
    Image stepAndDraw(const std::vector<engine::Quad>& quads) {
        pool->advance(1.0f / 60.0f);
        return drawFrame(*renderer, quads);
    }
    engine::Quad at(std::size_t picture, float x) const {
        return rectQuad(pictures[picture], {{x, 100}, {100, 100}});
    }
    /// The texture that the last frame drew its one picture from.
    static GLuint textureDrawnFrom() {
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        return static_cast<GLuint>(name);
    }

    std::unique_ptr<engine::Files> resources;
    std::unique_ptr<engine::TextureCache> cache;
    std::vector<HeldPicture> pictures;
};

TEST_F(UnwantedPictures, GiveTheirDeviceCopiesBackOneByOneAndAreReadAgainWhenWanted) {
    // a and b share a page.
    stepAndDraw({at(0, 0), at(1, 200)});
    stepAndDraw({at(2, 400)});
    const GLuint cTexture = textureDrawnFrom();
    stepAndDraw({at(0, 0)});
    const GLuint abPage = textureDrawnFrom();
    ASSERT_NE(cTexture, abPage);
    // Read from their files again, b and c would show yellow.
    writePicture("b.png", solidTexture(kYellow, 1000, 300));
    writePicture("c.png", solidTexture(kYellow, kLargeSide, kLargeSide));

    for (int frame = 1; frame < kFramesKept; ++frame) {
        stepAndDraw({at(0, 0)});
    }
    EXPECT_TRUE(glIsTexture(cTexture)) << "c stays for two seconds";
    for (int frame = kFramesKept; frame <= kFramesKept + 60; ++frame) {
        stepAndDraw({at(0, 0)});
    }
    EXPECT_FALSE(glIsTexture(cTexture)) << "c is evicted";
    EXPECT_TRUE(glIsTexture(abPage)) << "the page stays while a is drawn";

    stepAndDraw({at(0, 0), at(1, 200)});
    EXPECT_EQ(textureDrawnFrom(), abPage) << "b takes its place beside a again";
    EXPECT_EQ(renderer->lastDrawCalls().size(), 1u);
    const Image shown = stepAndDraw({at(0, 0), at(1, 200), at(2, 400)});
    EXPECT_THAT(pixelAtDesign(shown, {50, 150}), ColorNear(kRed, 0)) << "never read again";
    EXPECT_THAT(pixelAtDesign(shown, {250, 150}), ColorNear(kYellow, 0)) << "read again";
    EXPECT_THAT(pixelAtDesign(shown, {450, 150}), ColorNear(kYellow, 0)) << "read again";
}

TEST_F(UnwantedPictures, AnAnimationsFramesStayWhileItsSpriteIsDrawn) {
    // What an animation of a and c on a sprite showing a asks of the pool when it starts.
    const auto animation =
        pool->prefetch({pictures[0].picture(), pictures[2].picture()}, pictures[0].picture());
    for (int frame = 0; frame < 3; ++frame) {
        stepAndDraw({at(0, 0)});
    }
    // Read from its file again, c would show the new colour.
    writePicture("c.png", solidTexture(kYellow, kLargeSide, kLargeSide));

    for (int frame = 0; frame <= kFramesKept + 60; ++frame) {
        stepAndDraw({at(0, 0)});
    }

    // The heap is no measure here: the decoders give back the buffers they kept for reuse.
    const Image shown = stepAndDraw({at(2, 0)});
    EXPECT_THAT(pixelAtDesign(shown, {50, 150}), ColorNear(kBlue, 0))
        << "c stayed on the device, never read again";
}

}  // namespace
}  // namespace gltest
