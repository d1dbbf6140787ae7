#pragma once

#include <malloc.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/texture_cache.h"
#include "gl_test_support.h"

namespace gltest {

/// The kilobytes that the process's allocations hold, in every allocator arena, the GL
/// driver's too: where a software driver keeps its device copies there (softpipe), they count.
/// Unlike resident memory, blocks the allocator keeps after they are freed do not count.
inline long heldKilobytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

/// Pictures read from PNG files in a folder of their own, drawn by the GLES2 renderer.
class FilePicture : public HeadlessGl {
  protected:
    void SetUp() override {
        HeadlessGl::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("tinselfit-file-picture-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        HeadlessGl::TearDown();
    }

    void writePicture(const std::string& name, const engine::HeldPicture& made) {
        ASSERT_TRUE(
            engine::writePngFileAtomic(pool->pixels(made.picture()), (folder / name).string()));
    }

    /// The colour of numbered picture `i`: four in turn.
    static engine::Color4B colourOf(int i) {
        const std::vector<engine::Color4B> turns{kRed, kGreen, kBlue, kYellow};
        return turns[static_cast<std::size_t>(i) % turns.size()];
    }
    /// Writes "p0.png" on: picture i solid in `colourOf(i)`, `width` x `heightOf(i)`.
    template <typename HeightOf>
    void writeNumbered(int count, int width, HeightOf heightOf) {
        for (int i = 0; i < count; ++i) {
            writePicture("p" + std::to_string(i) + ".png",
                         solidTexture(colourOf(i), width, heightOf(i)));
        }
    }
    /// The numbered pictures, asked for in turn.
    static std::vector<engine::HeldPicture> askForNumbered(engine::TextureCache& cache, int count) {
        std::vector<engine::HeldPicture> pictures;
        for (int i = 0; i < count; ++i) {
            pictures.push_back(cache.get("p" + std::to_string(i) + ".png"));
        }
        return pictures;
    }

    void loseAndRebuild() {
        context->lose();
        ASSERT_TRUE(context->recreate());
        renderer->rebuildDeviceState();
    }

    std::filesystem::path folder;
};

}  // namespace gltest
