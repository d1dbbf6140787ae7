#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "case_name.h"
#include "engine/actions.h"
#include "engine/files.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine_test_fixture.h"

namespace engine {
namespace {

class TextureCacheTest : public testing::EngineTest {
  protected:
    TextureCache& cache() { return engine().textures(); }

    /// Writes a PNG into the resource folder.
    void writePicture(const std::string& name, int width, int height, Color4B color) {
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this
        // helper: the calling test goes on, already marked as failed.
        ASSERT_TRUE(
            writePngFileAtomic(testing::solidImage(width, height, color), resources.file(name)));
    }

    // A line counts when it has the warning prefix and holds `name` anywhere, so file names in one
    // test should not contain each other.
    int warningsNaming(const std::string& name) const {
        int count = 0;
        for (const std::string& line : log.lines()) {
            // rfind from position 0 can match only at the start of the line, which makes it a
            // prefix test. The bool adds 0 or 1.
            count += line.rfind("W/engine: ", 0) == 0 && line.find(name) != std::string::npos;
        }
        return count;
    }
};

// The cache keeps a reference to the folders it reads, so it takes no temporary ones.
static_assert(std::is_constructible_v<TextureCache, const Files&, PicturePool&>);
static_assert(!std::is_constructible_v<TextureCache, Files&&, PicturePool&>);

TEST_F(TextureCacheTest, LoadsAPictureOnceAndSharesIt) {
    writePicture("ball.png", 12, 8, {255, 0, 0, 255});
    const Picture first = cache().get("ball.png").picture();
    const Picture second = cache().get("ball.png").picture();
    EXPECT_EQ(first, second);
    EXPECT_EQ(pictures().size(first), (Size{12.0f, 8.0f}));
    EXPECT_EQ(pictures().pixels(first).pixel(3, 3), (Color4B{255, 0, 0, 255}));
    EXPECT_FALSE(pictures().isPlaceholder(first));
}

/// The working folder changed for the test's length.
class WorkingFolder {
  public:
    explicit WorkingFolder(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

  private:
    std::filesystem::path previous_;
};

// Pictures come from the resource folders alone: a name that is absolute or climbs out of them
// is refused unread, and a name in none of them is not looked for in the working folder. Each
// case names a picture that exists where the name would lead.
TEST_F(TextureCacheTest, PicturesAreReadFromTheResourceFoldersAloneWithOneLineSayingWhyNot) {
    testing::TempFolder outside;
    ASSERT_TRUE(
        writePngFileAtomic(testing::solidImage(5, 5, {0, 0, 255, 255}), outside.file("cloth.png")));
    std::filesystem::create_directory(resources.file("sub"));
    const WorkingFolder working(outside.path());
    const std::string climbing = "../" + outside.path().filename().string() + "/cloth.png";
    struct Case {
        std::string name;
        const char* why;
    };
    const Case cases[] = {
        {outside.file("cloth.png"), "outside the resource folders"},
        {climbing, "outside the resource folders"},
        {"sub/../" + climbing, "outside the resource folders"},
        {"./cloth.png", "not found in the resource folders"},
        {"cloth.png", "not found in the resource folders"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();

        const Picture picture = cache().get(c.name).picture();

        EXPECT_TRUE(pictures().isPlaceholder(picture));
        EXPECT_EQ(pictures().size(picture), (Size{64.0f, 64.0f}));
        EXPECT_EQ(log.lines(),
                  std::vector<std::string>{"W/engine: cannot load picture \"" + c.name + "\" (" +
                                           c.why + "): showing a placeholder"});
    }
}

TEST_F(TextureCacheTest, APictureInASubfolderOfTheResourcesIsRead) {
    std::filesystem::create_directory(resources.file("sub"));
    writePicture("sub/cloth.png", 3, 2, {0, 255, 0, 255});
    const Picture picture = cache().get("sub/cloth.png").picture();
    EXPECT_EQ(pictures().pixels(picture).pixel(1, 1), (Color4B{0, 255, 0, 255}));
    EXPECT_FALSE(pictures().isPlaceholder(picture));
}

// A null `content` leaves the file unwritten; other content is written as it stands, without its
// terminating zero.
struct BrokenCase {
    const char* name;
    const char* content;
};

class BrokenPictureTest : public TextureCacheTest,
                          public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenPictureTest, BecomesAPlaceholderWithOneWarningNamingTheFile) {
    const BrokenCase& c = GetParam();
    if (c.content != nullptr) {
        std::FILE* file = std::fopen(resources.file(c.name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs(c.content, file);
        std::fclose(file);
    }
    auto sprite = Sprite::create(c.name);
    cache().get(c.name);
    cache().removeAll();
    cache().get(c.name);
    ASSERT_TRUE(sprite->picture());
    pictures().pixels(sprite->picture());
    EXPECT_TRUE(pictures().isPlaceholder(sprite->picture()));
    EXPECT_EQ(sprite->contentSize(), (Size{64.0f, 64.0f}));
    EXPECT_EQ(warningsNaming(c.name), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenPictureTest,
                         ::testing::Values(BrokenCase{"missing.png", nullptr},
                                           BrokenCase{"not-a-picture.png", "plain text"},
                                           BrokenCase{"empty.png", ""}),
                         [](const auto& broken) { return tinselfit::caseName(broken.param.name); });

// The size comes from the file's header at once and the pixels later: a file whose header is
// sound but whose pixels are cut off keeps the header's size and shows the placeholder.
TEST_F(TextureCacheTest, APictureCutOffAfterItsHeaderShowsThePlaceholderWithOneWarning) {
    writePicture("cut.png", 40, 30, {255, 0, 0, 255});
    std::filesystem::resize_file(resources.file("cut.png"), 45);
    auto sprite = Sprite::create("cut.png");

    EXPECT_EQ(sprite->contentSize(), (Size{40.0f, 30.0f}));
    EXPECT_EQ(pictures().pixels(sprite->picture()).pixel(0, 0), placeholderImage().pixel(0, 0));
    EXPECT_TRUE(pictures().isPlaceholder(sprite->picture()));
    EXPECT_EQ(warningsNaming("cut.png"), 1);
}

// A picture is placed, and its decode budgeted, at the size its header gave when it was asked
// for. A file replaced since by a picture of another size is not decoded: it shows the
// placeholder with one warning, decoded on a worker or on the drawing thread alike.
TEST_F(TextureCacheTest, APictureReplacedByOneOfAnotherSizeShowsThePlaceholderUndecoded) {
    const struct {
        const char* name;
        int width;
        int height;
        bool onAWorker;
    } cases[] = {
        {"larger_on_a_worker", 1500, 1400, true},
        {"larger_when_drawn", 1500, 1400, false},
        {"smaller_when_drawn", 20, 10, false},
        {"as_wide_but_taller_on_a_worker", 40, 31, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name) + ".png";
        writePicture(name, 40, 30, {255, 0, 0, 255});
        const Picture picture = cache().get(name).picture();
        writePicture(name, c.width, c.height, {0, 0, 255, 255});
        log.clear();

        if (c.onAWorker) {
            pictures().prefetch(picture);
        }
        const Image& shown = pictures().pixels(picture);

        EXPECT_EQ(pictures().size(picture), (Size{40.0f, 30.0f}));
        EXPECT_TRUE(pictures().isPlaceholder(picture));
        EXPECT_TRUE(shown.rgba == placeholderImage().rgba);
        EXPECT_EQ(log.lines(),
                  std::vector<std::string>{
                      "W/engine: picture \"" + name + "\" is " + std::to_string(c.width) + " x " +
                      std::to_string(c.height) +
                      " now, not the 40 x 30 it was placed at: showing a placeholder"});
    }
}

TEST_F(TextureCacheTest, EmptyingTheCacheLeavesLiveSpritesShowingTheirPictures) {
    writePicture("tree.png", 4, 4, {0, 255, 0, 255});
    auto scene = std::make_unique<Scene>();
    auto* sprite = scene->addChild(std::make_unique<Layer>())->addChild(Sprite::create("tree.png"));
    director().runWithScene(std::move(scene));
    const Picture shown = sprite->picture();

    cache().removeAll();
    EXPECT_EQ(cache().size(), 0u);
    step();
    ASSERT_EQ(renderer.lastQuads().size(), 1u);
    EXPECT_EQ(renderer.lastQuads()[0].picture, shown);
    EXPECT_EQ(pictures().pixels(shown).pixel(1, 1), (Color4B{0, 255, 0, 255}));

    // Asking again loads the file anew.
    writePicture("tree.png", 4, 4, {0, 0, 255, 255});
    EXPECT_EQ(pictures().pixels(cache().get("tree.png").picture()).pixel(1, 1),
              (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(sprite->picture(), shown);
}

TEST_F(TextureCacheTest, PurgingDropsOnlyPicturesThatNoSpriteUses) {
    picture("used.png");
    picture("unused.png");
    auto sprite = Sprite::create("used.png");
    cache().removeUnused();
    EXPECT_TRUE(cache().contains("used.png"));
    EXPECT_FALSE(cache().contains("unused.png"));
    EXPECT_EQ(pictures().name(sprite->picture()), "used.png");
}

// A scene's pictures that the next scene does not show stay cached, but their device copies
// (and decoded pixels) go as soon as the scene has gone, with the frames its animations held;
// asked for again, they are read from their files afresh.
TEST_F(TextureCacheTest, PicturesOfAGoneSceneThatNothingShowsLetGoOfTheirDeviceCopies) {
    writePicture("shared.png", 8, 8, {255, 0, 0, 255});
    writePicture("left.png", 8, 8, {0, 255, 0, 255});
    writePicture("frame.png", 8, 8, {0, 0, 255, 255});
    const auto sceneShowing = [](const char* name) {
        auto scene = std::make_unique<Scene>(name);
        auto* layer = scene->addChild(std::make_unique<Layer>());
        return std::pair{std::move(scene), layer->addChild(Sprite::create(name))};
    };
    auto [first, leftSprite] = sceneShowing("left.png");
    first->addChild(Sprite::create("shared.png"));
    leftSprite->runAction(repeatForever(std::make_unique<Animate>(
        std::vector<HeldPicture>{cache().get("left.png"), cache().get("frame.png")}, 0.1f)));
    director().runWithScene(std::move(first));
    step();
    // What a renderer tells the pool on first draw.
    for (const char* name : {"shared.png", "left.png", "frame.png"}) {
        pictures().uploaded(cache().get(name).picture());
    }

    director().replaceScene(sceneShowing("shared.png").first);
    step();

    const auto resident = [this](const char* name) {
        return pictures().isResident(cache().get(name).picture());
    };
    EXPECT_TRUE(resident("shared.png"));
    EXPECT_FALSE(resident("left.png"));
    EXPECT_FALSE(resident("frame.png"));
    EXPECT_EQ(cache().size(), 3u);
    EXPECT_EQ(pictures().pixels(cache().get("frame.png").picture()).pixel(4, 4),
              (Color4B{0, 0, 255, 255}));
}

TEST_F(TextureCacheTest, ResourceFoldersAreSearchedInOrder) {
    testing::TempFolder second;
    ASSERT_TRUE(
        writePngFileAtomic(testing::solidImage(2, 2, {9, 9, 9, 255}), second.file("a.png")));
    ASSERT_TRUE(
        writePngFileAtomic(testing::solidImage(2, 2, {7, 7, 7, 255}), second.file("b.png")));
    writePicture("a.png", 2, 2, {1, 1, 1, 255});
    Files files({resources.path(), second.path()}, resources.file("writable"));
    TextureCache ownCache(files, pictures());
    EXPECT_EQ(pictures().pixels(ownCache.get("a.png").picture()).pixel(0, 0).r, 1);
    EXPECT_EQ(pictures().pixels(ownCache.get("b.png").picture()).pixel(0, 0).r, 7);
    EXPECT_EQ(files.writablePath(), resources.file("writable") + "/");
}

// A handle outlives its picture as a plain value: it never names the picture that takes the
// gone one's place.
TEST_F(TextureCacheTest, AHandleOfAGonePictureNamesNoOtherPicture) {
    Picture gone;
    {
        const HeldPicture a = picture("a.png");
        gone = a.picture();
        cache().removeAll();
    }
    const HeldPicture b = picture("b.png");

    EXPECT_FALSE(pictures().contains(gone));
    EXPECT_NE(b.picture(), gone);
    EXPECT_EQ(pictures().name(gone), "");
    EXPECT_EQ(pictures().name(b.picture()), "b.png");
}

}  // namespace
}  // namespace engine
