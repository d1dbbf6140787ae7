#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/recording_audio.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine_test_fixture.h"
#include "fifo_writer.h"

namespace engine {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

class FifoResourceTest : public testing::EngineTest {
  public:
    FifoResourceTest() {
        auto scene = std::make_unique<Scene>();
        layer_ = scene->addChild(std::make_unique<Layer>());
        director().runWithScene(std::move(scene));
    }

    /// A picture read from the FIFO: true when the sprite shows the placeholder at its size.
    bool pictureShowsThePlaceholder() {
        auto* sprite = layer_->addChild(Sprite::create("background1.png"));
        step();
        pictures().pixels(sprite->picture());
        return pictures().isPlaceholder(sprite->picture()) &&
               sprite->contentSize() == Size{64.0f, 64.0f};
    }

    /// A particle description read from the FIFO: true when its system emits nothing.
    bool snowEmitsNothing() {
        auto* snow = layer_->addChild(ParticleSystem::create("santasnowpartical.plist"));
        step(30);
        return !snow->isActive() && snow->emitter().particles().empty();
    }

    /// A sound whose file became a FIFO after the check that it is there (the headless
    /// runner's player checks how a sound begins): true when it plays nothing.
    bool soundPlaysNothing() {
        RecordingAudioBackend player(nullptr, RecordingAudioBackend::Keeping::EveryCommand,
                                     RecordingAudioBackend::Checking::SoundFiles);
        const std::string path = resources.file("button.mp3");
        AudioEngine audio(player, [&path](const std::string&) { return path; });
        // Stopping a sound that plays nothing never reaches the player.
        audio.stopEffect(audio.playEffect("button.mp3"));
        return player.commands() == std::vector<std::string>{"playEffect(button.mp3)"};
    }

  private:
    Layer* layer_ = nullptr;
};

struct FifoCase {
    const char* file;
    /// What the FIFO's writer offers: a good file of that kind, which must never be taken.
    std::vector<std::uint8_t> payload;
    bool (FifoResourceTest::*play)();
    const char* logLine;
};

// Nothing waits on a FIFO at a resource's path (a reader that did would wait for ever for a
// writer): the game goes on with the fallback and one line saying why.
TEST_F(FifoResourceTest, AFifoAtAResourcesPathIsNeitherWaitedForNorReadAndGivesTheFallback) {
    const Image picture = testing::solidImage(20, 10, {255, 0, 0, 255});
    const FifoCase cases[] = {
        {"background1.png", encodePng(picture), &FifoResourceTest::pictureShowsThePlaceholder,
         "W/engine: cannot load picture \"background1.png\" (not a regular file): showing a "
         "placeholder"},
        {"santasnowpartical.plist",
         bytesOf("<plist><dict><key>maxParticles</key><integer>10</integer>"
                 "<key>particleLifespan</key><real>1</real></dict></plist>"),
         &FifoResourceTest::snowEmitsNothing,
         "W/engine: particle file santasnowpartical.plist: cannot be read (not a regular "
         "file)"},
        {"button.mp3",
         {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0, 0, 0},
         &FifoResourceTest::soundPlaysNothing,
         "W/engine: sound button.mp3 cannot be loaded; it plays nothing"},
    };
    for (const FifoCase& c : cases) {
        SCOPED_TRACE(c.file);
        log.clear();
        const testing::FifoWithWriter fifo(resources.file(c.file), c.payload);
        ASSERT_TRUE(fifo.made());

        EXPECT_TRUE((this->*c.play)());

        EXPECT_EQ(log.lines(), std::vector<std::string>{c.logLine});
    }
}

}  // namespace
}  // namespace engine
