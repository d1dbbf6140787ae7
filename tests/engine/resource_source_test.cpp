#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/resource_source.h"
#include "engine/texture_cache.h"
#include "engine_test_fixture.h"

namespace engine {
namespace {

/// A pack read as the host's package is: only on the drawing thread, each read noted with the
/// thread that made it.
class DrawingThreadPack final : public ResourceSource {
  public:
    explicit DrawingThreadPack(std::shared_ptr<const ResourceSource> files)
        : files_(std::move(files)) {}

    ResourceBytes read(const std::string& name, std::size_t most, ReadPart part) const override {
        std::lock_guard lock(mutex_);
        readers_.push_back(std::this_thread::get_id());
        return files_->read(name, most, part);
    }
    bool contains(const std::string& name) const override { return files_->contains(name); }
    std::string locate(const std::string& name) const override { return name; }
    bool readsOnAnyThread() const override { return false; }
    std::string identity() const override { return "drawing-thread pack"; }

    std::vector<std::thread::id> readers() const {
        std::lock_guard lock(mutex_);
        return readers_;
    }

  private:
    std::shared_ptr<const ResourceSource> files_;
    mutable std::mutex mutex_;
    mutable std::vector<std::thread::id> readers_;
};

// A pack that only the drawing thread may read (the host's package) hands the decoding
// workers bytes it read itself: the pictures decode as from the folder, and no read comes
// from another thread.
using ResourceSourceTest = testing::EngineTest;

TEST_F(ResourceSourceTest, APackReadOnTheDrawingThreadAloneGivesThePicturesTheFolderGives) {
    const Color4B colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(writePngFileAtomic(testing::solidImage(30 + i, 20, colors[i]),
                                       resources.file("p" + std::to_string(i) + ".png")));
    }
    const auto pack = std::make_shared<const DrawingThreadPack>(folderSource({resources.path()}));
    const Files files = Files::withResources(pack, resources.file("writable"));
    TextureCache cache(files, pictures());
    std::vector<HeldPicture> shown;
    for (int i = 0; i < 3; ++i) {
        shown.push_back(cache.get("p" + std::to_string(i) + ".png"));
    }
    // What a renderer does with the pictures a frame is about to draw.
    for (const HeldPicture& picture : shown) {
        pictures().prefetch(picture.picture());
    }

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i].size(), (Size{30.0f + static_cast<float>(i), 20.0f}));
        EXPECT_EQ(pictures().pixels(shown[i].picture()).pixel(5, 5), colors[i]);
    }
    const std::vector<std::thread::id> readers = pack->readers();
    EXPECT_EQ(readers.size(), 6u) << "a header and a whole read of each picture";
    for (const std::thread::id reader : readers) {
        EXPECT_EQ(reader, std::this_thread::get_id());
    }
}

}  // namespace
}  // namespace engine
