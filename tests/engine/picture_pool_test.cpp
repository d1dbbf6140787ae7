#include <gtest/gtest.h>
#include <sched.h>

#include <string>
#include <vector>

#include "engine/picture_pool.h"
#include "engine_test_fixture.h"

namespace engine {
namespace {

/// The calling thread limited to a few of the CPUs it may run on, for the scope's length.
class OnlyCpus {
  public:
    explicit OnlyCpus(int count) {
        sched_getaffinity(0, sizeof(before_), &before_);
        cpu_set_t fewer;
        CPU_ZERO(&fewer);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
            if (CPU_ISSET(cpu, &before_)) {
                CPU_SET(cpu, &fewer);
                ++taken;
            }
        }
        sched_setaffinity(0, sizeof(fewer), &fewer);
    }
    ~OnlyCpus() { sched_setaffinity(0, sizeof(before_), &before_); }
    OnlyCpus(const OnlyCpus&) = delete;
    OnlyCpus& operator=(const OnlyCpus&) = delete;

    static int available() {
        cpu_set_t allowed;
        sched_getaffinity(0, sizeof(allowed), &allowed);
        return CPU_COUNT(&allowed);
    }

  private:
    cpu_set_t before_;
};

// A phone keeps some of its cores from the app, and `taskset` gives a process only some: the
// decoding workers are one fewer than the CPUs the game may run on, never none.
TEST(PicturePool, DecodesOnOneWorkerFewerThanTheCpusItMayRunOn) {
    const struct {
        int cpus;
        std::size_t workers;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 3}};
    for (const auto& c : cases) {
        if (c.cpus > OnlyCpus::available()) {
            continue;
        }
        SCOPED_TRACE(std::to_string(c.cpus) + " CPUs");
        const OnlyCpus only(c.cpus);
        EXPECT_EQ(PicturePool().decodingWorkers(), c.workers);
    }
}

class PicturePoolTest : public testing::EngineTest {
  protected:
    /// A picture of the pack, as the renderer leaves it once uploaded.
    HeldPicture residentPicture(const std::string& name) {
        EXPECT_TRUE(
            writePngFileAtomic(testing::solidImage(8, 8, {255, 0, 0, 255}), resources.file(name)));
        HeldPicture picture = engine().textures().get(name);
        pictures().uploaded(picture.picture());
        pictures().takeEvicted();
        return picture;
    }
};

// A device copy that no frame uses is evicted two seconds of the game's clock after its last
// use, however many frames those seconds take.
TEST_F(PicturePoolTest, AResidentCopyUnusedForTwoSecondsOfTheGamesClockIsEvicted) {
    for (const int framesPerSecond : {60, 30, 20}) {
        SCOPED_TRACE(std::to_string(framesPerSecond) + " frames a second");
        const HeldPicture picture = residentPicture("p" + std::to_string(framesPerSecond) + ".png");
        const float step = 1.0f / static_cast<float>(framesPerSecond);
        const auto secondsPass = [&](int seconds) {
            for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
                pictures().advance(step);
            }
        };

        secondsPass(2);
        EXPECT_TRUE(pictures().isResident(picture.picture()));
        EXPECT_TRUE(pictures().takeEvicted().empty());
        secondsPass(1);
        EXPECT_FALSE(pictures().isResident(picture.picture()));
        EXPECT_EQ(pictures().takeEvicted(), std::vector<Picture>{picture.picture()});
    }
}

TEST_F(PicturePoolTest, AResidentCopyThatFramesUseStays) {
    const HeldPicture picture = residentPicture("used.png");
    for (int frame = 0; frame < 600; ++frame) {
        pictures().advance(1.0f / 60.0f);
        pictures().use(picture.picture());
    }
    EXPECT_TRUE(pictures().isResident(picture.picture()));
    EXPECT_TRUE(pictures().takeEvicted().empty());
}

// The renderer hears of a picture that has gone, so that its device copy goes with it.
TEST_F(PicturePoolTest, APictureWhoseLastHolderGoesIsGoneAndItsDeviceCopyWith) {
    Picture gone;
    {
        const HeldPicture picture = residentPicture("gone.png");
        gone = picture.picture();
        engine().textures().removeAll();
        EXPECT_TRUE(pictures().contains(gone)) << "still held here";
    }
    EXPECT_FALSE(pictures().contains(gone));
    EXPECT_EQ(pictures().takeEvicted(), std::vector<Picture>{gone});
}

// A device that draws premultiplied pixels has the workers premultiply what they decode;
// whoever asks for a picture's pixels still gets them straight, as its file has them.
TEST_F(PicturePoolTest, PicturesDecodedPremultipliedForTheDeviceAreStillStraightWhenAskedFor) {
    constexpr Color4B kHalfOrange{200, 100, 50, 128};
    ASSERT_TRUE(
        writePngFileAtomic(testing::solidImage(8, 8, kHalfOrange), resources.file("half.png")));
    pictures().decodePremultiplied();
    const HeldPicture picture = engine().textures().get("half.png");
    pictures().prefetch(picture.picture());

    const PicturePool::DevicePixels device = pictures().devicePixels(picture.picture());
    EXPECT_TRUE(device.premultiplied);
    // 200, 100 and 50 times 128 / 255, rounded.
    EXPECT_EQ(device.image.pixel(3, 3), (Color4B{100, 50, 25, 128}));
    const Color4B straight = pictures().pixels(picture.picture()).pixel(3, 3);
    EXPECT_NEAR(straight.r, kHalfOrange.r, 1);
    EXPECT_NEAR(straight.g, kHalfOrange.g, 1);
    EXPECT_NEAR(straight.b, kHalfOrange.b, 1);
    EXPECT_EQ(straight.a, kHalfOrange.a);
}

// Decoded pixels go back to be used again once on the device: a picture decoded into a
// buffer another, larger picture used before shows its own pixels only, every one.
TEST_F(PicturePoolTest, APictureDecodedWhereAnotherWasShowsOnlyItsOwnPixels) {
    constexpr Color4B kRed{255, 0, 0, 255};
    constexpr Color4B kClearGreen{0, 255, 0, 0};
    ASSERT_TRUE(writePngFileAtomic(testing::solidImage(300, 300, kRed), resources.file("big.png")));
    ASSERT_TRUE(
        writePngFileAtomic(testing::solidImage(250, 280, kClearGreen), resources.file("next.png")));
    const HeldPicture big = engine().textures().get("big.png");
    EXPECT_EQ(pictures().pixels(big.picture()).pixel(10, 10), kRed);
    pictures().uploaded(big.picture());

    const HeldPicture next = engine().textures().get("next.png");
    const Image& shown = pictures().pixels(next.picture());
    ASSERT_EQ(shown.width, 250);
    ASSERT_EQ(shown.height, 280);
    ASSERT_EQ(shown.rgba.size(), std::size_t{250} * 280 * 4);
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            ASSERT_EQ(shown.pixel(x, y), kClearGreen) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace engine
