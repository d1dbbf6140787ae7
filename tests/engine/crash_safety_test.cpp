#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/image.h"
#include "engine/log.h"
#include "engine/sqlite_store.h"
#include "engine_test_fixture.h"
#include "temp_folder.h"
#include "write_call_kill.h"

namespace engine {
namespace {

using testing::Moment;
using testing::TempFolder;

constexpr Moment kMoments[] = {Moment::Before, Moment::After};
const char* const kNoTracing = "this machine lets no process trace another (ptrace)";

/// Whether the write calls include one named `name`, or one whose name begins with it.
bool makes(const std::vector<std::string>& calls, const std::string& name) {
    return std::any_of(calls.begin(), calls.end(),
                       [&name](const std::string& call) { return call.starts_with(name); });
}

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

/// Runs `write` for ever in a child process, kills it with SIGKILL once `untilTheMoment`
/// returns, and waits for it. False when the child was not killed (it ended by itself).
bool killWhileWriting(const std::function<void()>& write,
                      const std::function<void()>& untilTheMoment) {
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
    untilTheMoment();
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class CrashSafetyTest : public ::testing::Test {
  protected:
    std::chrono::microseconds randomMoment(long mostMicroseconds) {
        return std::chrono::microseconds(
            std::uniform_int_distribution<long>(0, mostMicroseconds)(random_));
    }
    int randomCount(int most) { return std::uniform_int_distribution<int>(0, most)(random_); }

    TempFolder folder_;
    std::mt19937 random_{20261225};
};

TEST_F(CrashSafetyTest, AStoreKilledWhileSettingKeysOpensWithAValueSetForEveryKey) {
    const std::string path = folder_.file("store.sqlite");
    {
        const auto store = engine::openSqliteStore(path);
        for (int key = 0; key < kStoreKeys; ++key) {
            store->setFloat("key-" + std::to_string(key), static_cast<float>(key));
        }
    }
    int killed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const std::function<void()> setKeys = [&path] {
            const auto store = engine::openSqliteStore(path);
            for (int i = kStoreKeys;; ++i) {
                store->setFloat("key-" + std::to_string(i % kStoreKeys), static_cast<float>(i));
                store->flush();
            }
        };
        const std::chrono::microseconds moment = randomMoment(20000);
        killed +=
            killWhileWriting(setKeys, [moment] { std::this_thread::sleep_for(moment); }) ? 1 : 0;

        CapturingLogSink log;
        ScopedLogSink scope(log);
        const auto store = engine::openSqliteStore(path);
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

/// A count in memory that a forked child shares with the test.
class SharedCount {
  public:
    SharedCount()
        : memory_(mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                       MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (memory_ == MAP_FAILED) {
            throw std::bad_alloc();
        }
        count_ = new (memory_) std::atomic<int>(0);
    }
    ~SharedCount() { munmap(memory_, sizeof(std::atomic<int>)); }
    SharedCount(const SharedCount&) = delete;
    SharedCount& operator=(const SharedCount&) = delete;

    std::atomic<int>& operator*() const { return *count_; }

  private:
    void* memory_;
    std::atomic<int>* count_;
};

// Each set is durable when it returns: a kill at any system call of a run of sets leaves every
// key whose set had returned with its new value, and keys set later with their old one.
TEST_F(CrashSafetyTest, AStoreKilledAtEachSystemCallOfItsSetsKeepsEverySetThatReturned) {
    const std::string path = folder_.file("store.sqlite");
    int round = 0;
    const SharedCount returned;
    const auto setKeys = [&path, &round, &returned] {
        const auto store = engine::openSqliteStore(path);
        for (int key = 0; key < kStoreKeys; ++key) {
            store->setFloat("key-" + std::to_string(key),
                            static_cast<float>(key + kStoreKeys * round));
            *returned = key + 1;
        }
        store->flush();
    };
    setKeys();
    ++round;
    const std::optional<std::vector<std::string>> calls = testing::writeCallsOf(setKeys);
    if (!calls) {
        GTEST_SKIP() << kNoTracing;
    }
    ASSERT_TRUE(makes(*calls, "pwrite") && makes(*calls, "fdatasync")) << calls->size();
    for (std::size_t call = 0; call < calls->size(); ++call) {
        for (const Moment moment : kMoments) {
            SCOPED_TRACE(std::to_string(call) + " " + (*calls)[call] +
                         (moment == Moment::Before ? " before" : " after"));
            ++round;
            *returned = 0;
            ASSERT_TRUE(testing::killAtWriteCall(setKeys, call, moment));

            CapturingLogSink log;
            ScopedLogSink scope(log);
            const auto store = engine::openSqliteStore(path);
            ASSERT_TRUE(store->persistent());
            ASSERT_TRUE(log.lines().empty()) << log.lines()[0];
            bool earlierKeyNew = true;
            for (int key = 0; key < kStoreKeys; ++key) {
                SCOPED_TRACE("key " + std::to_string(key) + ", " +
                             std::to_string((*returned).load()) + " sets returned");
                const float value = store->getFloat("key-" + std::to_string(key), -1.0f);
                ASSERT_GE(value, 0.0f);
                ASSERT_EQ(static_cast<int>(value) % kStoreKeys, key);
                const bool isNew = static_cast<int>(value) / kStoreKeys == round;
                ASSERT_TRUE(isNew || key >= *returned);
                ASSERT_TRUE(earlierKeyNew || !isNew);
                earlierKeyNew = isNew;
            }
        }
    }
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
    // A write's time on this machine: kills are placed by the writes the child has finished
    // and then within one write, since a window of fixed milliseconds would fall inside the
    // first write on a slow (emulated) machine, or span many on a fast one.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(writePngFileAtomic(pictures[1], path));
    ASSERT_TRUE(writePngFileAtomic(pictures[0], path));
    const long writeMicroseconds =
        static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count() /
                          2);
    const SharedCount written;
    int killed = 0;
    int older = 0;
    int newer = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const std::function<void()> writePictures = [&] {
            for (int i = 1;; ++i) {
                writePngFileAtomic(pictures[i % 2], path);
                ++*written;
            }
        };
        *written = 0;
        // After none or one whole write, at any moment of the next: the file then holds the
        // old picture or the new one, each at many moments of a write.
        const int wholeWrites = randomCount(1);
        const std::chrono::microseconds moment = randomMoment(writeMicroseconds);
        const auto untilTheMoment = [&written, wholeWrites, moment] {
            while (*written < wholeWrites) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            std::this_thread::sleep_for(moment);
        };
        killed += killWhileWriting(writePictures, untilTheMoment) ? 1 : 0;

        const std::optional<Image> read = decodePngFile(path);
        ASSERT_TRUE(read.has_value()) << "after kill " << kill;
        const bool isOld = read->rgba == pictures[0].rgba;
        const bool isNew = read->rgba == pictures[1].rgba;
        ASSERT_TRUE(isOld || isNew) << "after kill " << kill;
        older += isOld ? 1 : 0;
        newer += isNew ? 1 : 0;
    }
    EXPECT_EQ(killed, kKills);
    EXPECT_GT(older, 0);
    EXPECT_GT(newer, 0);
}

// The rename is the moment the new picture takes the old one's place: a kill at any system call
// before it leaves the old picture, at any after it the new one; and the clean-up at the next
// launch leaves nothing beside it.
TEST_P(CrashSafetyPictureTest,
       APictureKilledAtEachSystemCallOfItsWriteIsTheOldBeforeTheRenameAndTheNewAfter) {
    const std::string path = folder_.file(GetParam().file);
    const Image pictures[2] = {picture(3, GetParam().mostlyTransparent),
                               picture(7, GetParam().mostlyTransparent)};
    int shown = 0;
    ASSERT_TRUE(writePngFileAtomic(pictures[shown], path));
    const auto writeTheOther = [&] { writePngFileAtomic(pictures[1 - shown], path); };
    const std::optional<std::vector<std::string>> calls = testing::writeCallsOf(writeTheOther);
    if (!calls) {
        GTEST_SKIP() << kNoTracing;
    }
    shown = 1 - shown;
    const auto rename = std::find_if(calls->begin(), calls->end(), [](const std::string& call) {
        return call.starts_with("rename");
    });
    ASSERT_TRUE(makes(*calls, "write") && makes(*calls, "fsync") && rename != calls->end());
    const std::size_t renameCall = static_cast<std::size_t>(rename - calls->begin());
    for (std::size_t call = 0; call < calls->size(); ++call) {
        for (const Moment moment : kMoments) {
            SCOPED_TRACE(std::to_string(call) + " " + (*calls)[call] +
                         (moment == Moment::Before ? " before" : " after"));
            ASSERT_TRUE(testing::killAtWriteCall(writeTheOther, call, moment));
            const bool renamed =
                call > renameCall || (call == renameCall && moment == Moment::After);
            shown = renamed ? 1 - shown : shown;

            const std::optional<Image> read = decodePngFile(path);
            ASSERT_TRUE(read.has_value());
            EXPECT_TRUE(read->rgba == pictures[shown].rgba);
            removeStaleTemporaryFiles(folder_.path().string(), {GetParam().file});
            EXPECT_EQ(folder_.entries(), std::vector<std::string>{GetParam().file});
        }
    }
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
