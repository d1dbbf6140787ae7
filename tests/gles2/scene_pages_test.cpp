#include <GLES2/gl2.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/texture_cache.h"
#include "file_picture_fixture.h"

namespace gltest {
namespace {

using engine::HeldPicture;
using engine::Image;
using engine::Quad;

/// Scenes as screens build them: a scene is begun, then its nodes take hold of the pictures
/// they show (from the cache, as sprites do), and frames draw them on the game's clock.
class ScenePages : public FilePicture {
  protected:
    /// Two seconds at 60 frames a second: how long a picture no frame draws stays resident.
    static constexpr int kFramesKept = 120;

    void SetUp() override {
        FilePicture::SetUp();
        for (int i = 0; i < 8; ++i) {
            write("a" + std::to_string(i) + ".png", colourOf(i), 150, 120);
            write("b" + std::to_string(i) + ".png", colourOf(i + 1), 120, 150);
        }
        write("home.png", kWhite, 100, 100);
        resources = std::make_unique<engine::Files>(std::vector<std::string>{folder.string()},
                                                    (folder / "data").string());
        cache = std::make_unique<engine::TextureCache>(*resources, *pool);
    }

    void write(const std::string& name, engine::Color4B colour, int width, int height) {
        writePicture(name, solidTexture(colour, width, height));
        colours[name] = colour;
    }

    /// A new scene holding `names` (and "home.png", which every scene shows last).
    std::vector<HeldPicture> buildScene(const std::vector<std::string>& names) {
        pool->beginScene();
        std::vector<HeldPicture> held;
        for (const std::string& name : names) {
            held.push_back(cache->get(name));
        }
        held.push_back(cache->get("home.png"));
        return held;
    }
    static std::vector<std::string> named(const std::string& prefix, int first, int count) {
        std::vector<std::string> names;
        for (int i = first; i < first + count; ++i) {
            names.push_back(prefix + std::to_string(i) + ".png");
        }
        return names;
    }

    /// Where the k-th picture of a frame is drawn.
    static engine::Rect cell(std::size_t k) {
        return {{static_cast<float>(k % 5) * 150.0f, static_cast<float>(k / 5) * 150.0f},
                {120, 120}};
    }
    static std::vector<Quad> laidOut(const std::vector<HeldPicture>& shown) {
        std::vector<Quad> quads;
        for (std::size_t k = 0; k < shown.size(); ++k) {
            quads.push_back(rectQuad(shown[k], cell(k)));
        }
        return quads;
    }

    /// The game's clock moves on by one step, and a frame draws `shown` in order.
    Image stepAndDraw(const std::vector<HeldPicture>& shown) {
        pool->advance(1.0f / 60.0f);
        return drawFrame(*renderer, laidOut(shown));
    }
    /// `frames` steps of `shown`, without reading any back.
    void keepShowing(const std::vector<HeldPicture>& shown, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            pool->advance(1.0f / 60.0f);
            renderer->beginFrame(kDesign, kBlack);
            for (const Quad& quad : laidOut(shown)) {
                renderer->drawQuad(quad);
            }
            renderer->endFrame();
        }
    }

    /// Each picture of `shown` shows its own colour in the frame.
    void expectColours(const Image& frame, const std::vector<HeldPicture>& shown) {
        for (std::size_t k = 0; k < shown.size(); ++k) {
            SCOPED_TRACE("picture " + pool->name(shown[k].picture()));
            const engine::Rect r = cell(k);
            EXPECT_THAT(pixelAtDesign(frame, {r.origin.x + 60, r.origin.y + 60}),
                        ColorNear(colours.at(pool->name(shown[k].picture())), 0));
        }
    }

    std::unique_ptr<engine::Files> resources;
    std::unique_ptr<engine::TextureCache> cache;
    std::map<std::string, engine::Color4B> colours;
};

// A scene's pictures come in batches as the player opens its panels: each batch joins the
// pictures already drawn on one page, so that the frame still draws them all in one call in
// whatever order they are interleaved.
TEST_F(ScenePages, PicturesThatComeInBatchesDrawInOneCallWithThoseBefore) {
    // Taller than the first batch: its page grows for them.
    for (int i = 0; i < 4; ++i) {
        write("tall" + std::to_string(i) + ".png", colourOf(i + 2), 200, 300);
    }
    std::vector<std::string> names = named("a", 0, 4);
    for (const std::string& name : named("tall", 0, 4)) {
        names.push_back(name);
    }
    const std::vector<HeldPicture> scene = buildScene(names);
    const auto at = [&](std::initializer_list<int> order) {
        std::vector<HeldPicture> shown;
        for (const int i : order) {
            shown.push_back(scene[static_cast<std::size_t>(i)]);
        }
        return shown;
    };
    // Four of the scene's pictures and its home button, then the tall ones among them.
    stepAndDraw(at({0, 1, 2, 3, 8}));
    ASSERT_EQ(renderer->lastDrawCalls().size(), 1u);

    for (const auto& shown : {at({0, 4, 1, 5, 8}), at({0, 4, 1, 5, 2, 6, 3, 7, 8})}) {
        const Image frame = stepAndDraw(shown);
        EXPECT_EQ(renderer->lastDrawCalls().size(), 1u);
        expectColours(frame, shown);
    }
}

// The next scene's pictures go onto a page of its own, and a picture both show (the home
// button) moves with it; the first scene, built again, draws as it did.
TEST_F(ScenePages, ARevisitedSceneDrawsAsBeforeAndEachSceneInOneCall) {
    const auto drawnIn = [&](const std::vector<HeldPicture>& scene) {
        const Image frame = stepAndDraw(scene);
        expectColours(frame, scene);
        return renderer->lastDrawCalls().size();
    };
    std::vector<HeldPicture> first = buildScene(named("a", 0, 4));
    EXPECT_EQ(drawnIn(first), 1u) << "first scene";

    const std::vector<HeldPicture> second = buildScene(named("b", 0, 4));
    first.clear();
    EXPECT_EQ(drawnIn(second), 1u) << "second scene";
    keepShowing(second, kFramesKept + 60);

    const std::vector<HeldPicture> again = buildScene(named("a", 0, 4));
    EXPECT_EQ(drawnIn(again), 1u) << "first scene again";
    EXPECT_EQ(drawnIn(again), 1u) << "and in the frames after";
}

// A scene left behind gives its page's memory back whole once none of its pictures is drawn,
// also when the next scene shows one of them.
TEST_F(ScenePages, AScenesPageGoesWholeOnceTheSceneIsLeft) {
    constexpr int kLarge = 1000;
    for (int i = 0; i < 4; ++i) {
        write("large" + std::to_string(i) + ".png", colourOf(i), kLarge, 480);
    }
    // Four of them take a page of about 1000 rows.
    constexpr long kPageKilobytes = 2048L * 1000 * 4 / 1024;
    const std::vector<HeldPicture> first = buildScene(named("large", 0, 4));
    stepAndDraw(first);
    const std::vector<HeldPicture> second = buildScene(named("b", 0, 4));
    const long bothUp = heldKilobytes();

    // Each frame read back, so that the driver holds no queue of frames.
    for (int frame = 0; frame < kFramesKept + 60; ++frame) {
        stepAndDraw(second);
    }

    EXPECT_LT(heldKilobytes(), bothUp - kPageKilobytes * 3 / 4);
    expectColours(stepAndDraw(second), second);
    EXPECT_EQ(renderer->lastDrawCalls().size(), 1u);
}

// A strip of thumbnails paged on and on: each page's thumbnails take the places that those
// no longer shown left on the scene's page, which so stays as large as what was shown lately.
TEST_F(ScenePages, PagedThumbnailsTakeThePlacesOfThoseShownBefore) {
    constexpr int kPages = 16;
    constexpr int kPerPage = 5;
    for (int i = 0; i < kPages * kPerPage; ++i) {
        write("thumb" + std::to_string(i) + ".png", colourOf(i), 180, 170);
    }
    pool->beginScene();
    const HeldPicture home = cache->get("home.png");
    long afterEightPages = 0;
    for (int page = 0; page < kPages; ++page) {
        std::vector<HeldPicture> shown;
        for (const std::string& name : named("thumb", page * kPerPage, kPerPage)) {
            shown.push_back(cache->get(name));
        }
        shown.push_back(home);
        const Image frame = stepAndDraw(shown);
        ASSERT_EQ(renderer->lastDrawCalls().size(), 1u) << "page " << page;
        expectColours(frame, shown);
        // Half a second a page.
        keepShowing(shown, 30);
        if (page == 7) {
            afterEightPages = heldKilobytes();
        }
    }

    // Eight pages more would take four bands of 2048 x 172 pixels, 1.4 MB each.
    EXPECT_LT(heldKilobytes(), afterEightPages + 1024);
}

// The frames of a long animation (a backdrop's, of dozens) are shown one at a time: each gives
// its memory back when the animation has gone, even while the scene's page stays for the rest.
TEST_F(ScenePages, ALongAnimationsFramesGiveTheirMemoryBackWhileTheScenesPageStays) {
    constexpr int kFrames = 12;
    for (int i = 0; i < kFrames; ++i) {
        write("frame" + std::to_string(i) + ".png", colourOf(i), 220, 300);
    }
    std::vector<HeldPicture> scene = buildScene(named("frame", 0, kFrames));
    const HeldPicture home = scene.back();
    std::vector<engine::Picture> frames;
    for (int i = 0; i < kFrames; ++i) {
        frames.push_back(scene[static_cast<std::size_t>(i)].picture());
    }
    auto animation = pool->prefetch(frames, frames[0]);
    const auto boundTexture = [] {
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        return static_cast<GLuint>(name);
    };
    stepAndDraw({home});
    const GLuint page = boundTexture();
    std::vector<GLuint> shown;
    for (int i = 0; i < kFrames; ++i) {
        expectColours(stepAndDraw({scene[static_cast<std::size_t>(i)]}),
                      {scene[static_cast<std::size_t>(i)]});
        shown.push_back(boundTexture());
    }

    animation.reset();
    for (int frame = 0; frame < kFramesKept + 60; ++frame) {
        stepAndDraw({home});
    }

    EXPECT_TRUE(glIsTexture(page)) << "the scene's page stays";
    for (int i = 0; i < kFrames; ++i) {
        EXPECT_FALSE(glIsTexture(shown[static_cast<std::size_t>(i)])) << "frame " << i;
    }
}

}  // namespace
}  // namespace gltest
