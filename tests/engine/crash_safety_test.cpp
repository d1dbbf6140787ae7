#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "engine/image.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine_test_fixture.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

constexpr int kKills = 200;
constexpr int kStoreKeys = 4;

/// A full-size picture whose pixels depend on `seed`, so the old and the new one differ
/// everywhere and compress to different lengths.
Image picture(int seed, bool mostlyTransparent) {
    Image image(768, 1024);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool inside = !mostlyTransparent || (x > 200 && x < 560 && y > 150 && y < 900);
            image.setPixel(
                x, y,
                {static_cast<std::uint8_t>(x * seed), static_cast<std::uint8_t>(y + seed),
                 static_cast<std::uint8_t>((x ^ y) * seed),
                 static_cast<std::uint8_t>(inside ? 255 : 0)});
        }
    }
    return image;
}

/// Runs `write` for ever in a child process, kills it with SIGKILL after `delay`, and waits for
/// it. False when the child was not killed (it ended by itself).
bool killWhileWriting(const std::function<void()>& write, std::chrono::microseconds delay) {
    int started[2];
    if (pipe(started) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(started[0]);
        const char ready = 1;
        (void)::write(started[1], &ready, 1);
        for (;;) {
            write();
        }
    }
    close(started[1]);
    char ready = 0;
    (void)read(started[0], &ready, 1);
    close(started[0]);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class CrashSafetyTest : public ::testing::Test {
  protected:
    std::chrono::microseconds randomMoment(int mostMicroseconds) {
        return std::chrono::microseconds(
            std::uniform_int_distribution<int>(0, mostMicroseconds)(random_));
    }

    TempFolder folder_;
    std::mt19937 random_{20261225};
};

TEST_F(CrashSafetyTest, AStoreKilledWhileSettingKeysOpensWithAValueSetForEveryKey) {
    const std::string path = folder_.file("store.sqlite");
    {
        const auto store = Store::open(path);
        for (int key = 0; key < kStoreKeys; ++key) {
            store->setFloat("key-" + std::to_string(key), static_cast<float>(key));
        }
    }
    int killed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const std::function<void()> setKeys = [&path] {
            const auto store = Store::open(path);
            for (int i = kStoreKeys;; ++i) {
                store->setFloat("key-" + std::to_string(i % kStoreKeys), static_cast<float>(i));
                store->flush();
            }
        };
        killed += killWhileWriting(setKeys, randomMoment(20000)) ? 1 : 0;

        CapturingLogSink log;
        ScopedLogSink scope(log);
        const auto store = Store::open(path);
        ASSERT_TRUE(store->persistent()) << "after kill " << kill;
        ASSERT_TRUE(log.lines().empty()) << log.lines()[0];
        for (int key = 0; key < kStoreKeys; ++key) {
            // Key k only ever holds k, k + 4, k + 8, ...
            const float value = store->getFloat("key-" + std::to_string(key), -1.0f);
            ASSERT_GE(value, 0.0f) << "key " << key << " after kill " << kill;
            ASSERT_EQ(static_cast<int>(value) % kStoreKeys, key) << "after kill " << kill;
        }
    }
    EXPECT_EQ(killed, kKills);
    EXPECT_EQ(folder_.entries().front(), "store.sqlite");
}

struct PictureWriter {
    const char* file;
    bool mostlyTransparent;
};

class CrashSafetyPictureTest : public CrashSafetyTest,
                               public ::testing::WithParamInterface<PictureWriter> {};

TEST_P(CrashSafetyPictureTest, APictureKilledWhileBeingWrittenIsTheOldOrTheNewWholePicture) {
    const std::string path = folder_.file(GetParam().file);
    const Image pictures[2] = {picture(3, GetParam().mostlyTransparent),
                               picture(7, GetParam().mostlyTransparent)};
    ASSERT_TRUE(writePngFileAtomic(pictures[0], path));
    int killed = 0;
    int older = 0;
    int newer = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const std::function<void()> writePictures = [&] {
            for (int i = 1;; ++i) {
                writePngFileAtomic(pictures[i % 2], path);
            }
        };
        killed += killWhileWriting(writePictures, randomMoment(100000)) ? 1 : 0;

        const std::optional<Image> read = decodePngFile(path);
        ASSERT_TRUE(read.has_value()) << "after kill " << kill;
        const bool isOld = read->rgba == pictures[0].rgba;
        const bool isNew = read->rgba == pictures[1].rgba;
        ASSERT_TRUE(isOld || isNew) << "after kill " << kill;
        older += isOld ? 1 : 0;
        newer += isNew ? 1 : 0;
    }
    EXPECT_EQ(killed, kKills);
    // The moments are spread over several writes, so both pictures were left behind.
    EXPECT_GT(older, 0);
    EXPECT_GT(newer, 0);
}

INSTANTIATE_TEST_SUITE_P(TheGamesPictures, CrashSafetyPictureTest,
                         ::testing::Values(PictureWriter{"Image_Save.png", false},
                                           PictureWriter{"cloth_pass_dressup.png", true}),
                         [](const ::testing::TestParamInfo<PictureWriter>& writer) {
                             return writer.param.mostlyTransparent ? std::string("FinishedCloth")
                                                                   : std::string("SharePicture");
                         });

}  // namespace
}  // namespace engine
