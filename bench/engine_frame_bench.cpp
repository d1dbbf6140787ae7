/*
 * Measures the processor cost of one engine frame under a fixed synthetic load, without a GPU. The
 * setup builds an engine on the recording renderer, registers blank pictures in its texture store,
 * fills a single layer with sprites and hands the scene to the director. The timed loop then only
 * advances the director by a sixtieth of a second per iteration. The counters are read after the
 * loop, so they describe the last frame drawn.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/message_box.h"
#include "engine/recording_renderer.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace {

using namespace engine;

/// One frame of a busy screen: 1,000 sprites of eight pictures, 200 of them with an endless
/// action (slides, wobbles, pulses and frame animations), drawn into the recording renderer.
void BM_FrameOf1000SpritesWith200Actions(benchmark::State& state) {
    RecordingRenderer renderer;
    LogMessageBox messageBox;
    // Declared after the renderer and message box it is given, so it is destroyed before them.
    Engine engine(renderer, messageBox, Files({}, "/tmp/tinselfit-bench-writable"));
    ScopedCurrentEngine current(engine);
    Director& director = engine.director();
    director.setSurfaceSize(768, 1024);
    director.setDesignResolution({768.0f, 1024.0f}, ResolutionPolicy::StretchToFit);

    std::vector<HeldPicture> pictures;
    for (int i = 0; i < 8; ++i) {
        Image image(32, 32);
        // The frame animations below ask for these same names, so the two must stay in step.
        pictures.push_back(engine.textures().add("picture" + std::to_string(i) + ".png", image));
    }
    auto scene = std::make_unique<Scene>("Bench");
    auto* layer = scene->addChild(std::make_unique<Layer>());
    for (int i = 0; i < 1000; ++i) {
        // Blocks of 125 consecutive sprites share a picture, while the z order cycles through 0, 1
        // and 2 inside each block.
        auto* sprite = layer->addChild(
            std::make_unique<Sprite>(pictures[static_cast<std::size_t>(i / 125)]), i % 3);
        const Vec2 home{static_cast<float>((i * 37) % 768), static_cast<float>((i * 91) % 1024)};
        sprite->setPosition(home);
        if (i % 5 != 0) {
            continue;
        }
        // Only multiples of five get here, 50 for each case: sprite 35 gives 35 / 5 = 7 and 7 % 4
        // = 3, a frame animation.
        switch ((i / 5) % 4) {
            case 0:
                sprite->runAction(repeatForever(
                    sequence(moveTo(1.0f, home + Vec2{50.0f, 0.0f}), moveTo(1.0f, home))));
                break;
            case 1:
                sprite->runAction(
                    repeatForever(sequence(rotateTo(1.0f, -5.0f), rotateTo(1.0f, 5.0f))));
                break;
            case 2:
                sprite->runAction(
                    repeatForever(sequence(scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.0f))));
                break;
            default:
                sprite->runAction(
                    repeatForever(animate({"picture0.png", "picture1.png", "picture2.png"}, 0.1f)));
                break;
        }
    }
    director.runWithScene(std::move(scene));
    // Runs one frame untimed, so that first-frame work stays out of the measurement.
    director.frame(1.0f / 60.0f);

    for (auto _ : state) {
        director.frame(1.0f / 60.0f);
        benchmark::DoNotOptimize(renderer.lastQuads().data());
    }
    state.counters["actions"] = static_cast<double>(director.actionCount());
    state.counters["quads"] = static_cast<double>(renderer.lastQuads().size());
    state.counters["draw_calls"] = static_cast<double>(renderer.lastDrawCalls().size());
}
BENCHMARK(BM_FrameOf1000SpritesWith200Actions)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
