#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/image.h"

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;

// An opaque game frame: a vertical gradient backdrop with flat panels and a striped cloth.
engine::Image gameFrame() {
    engine::Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            auto c = engine::Color4B{static_cast<std::uint8_t>(40 + y / 8),
                                     static_cast<std::uint8_t>(90 + y / 16),
                                     static_cast<std::uint8_t>(160 + x / 12), 255};
            if (y > 700 && y < 900) {
                c = {200, 160, 90, 255};
            }
            if (x > 150 && x < 620 && y > 200 && y < 650) {
                c = ((x / 10 + y / 10) % 2 == 0) ? engine::Color4B{180, 20, 30, 255}
                                                 : engine::Color4B{220, 60, 70, 255};
            }
            image.setPixel(x, y, c);
        }
    }
    return image;
}

// The finished cloth: transparent but for a textured, soft-edged shape in the middle.
engine::Image clothPicture() {
    engine::Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float dx = (static_cast<float>(x) - 384.0f) / 260.0f;
            const float dy = (static_cast<float>(y) - 512.0f) / 380.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1.0f) {
                continue;
            }
            const auto alpha = static_cast<std::uint8_t>(d > 0.97f ? (1.0f - d) * 8500.0f : 255);
            const auto shade = static_cast<std::uint8_t>(150 + ((x * 3 + y * 5) % 40));
            image.setPixel(x, y, {shade, 30, 40, alpha});
        }
    }
    return image;
}

void encode(benchmark::State& state, const engine::Image& image) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> png = engine::encodePng(image);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["file_KiB"] = static_cast<double>(bytes) / 1024.0;
}

void BM_EncodeGameFrame(benchmark::State& state) {
    encode(state, gameFrame());
}
void BM_EncodeClothPicture(benchmark::State& state) {
    encode(state, clothPicture());
}

void BM_DecodeGameFrame(benchmark::State& state) {
    const std::vector<std::uint8_t> png = engine::encodePng(gameFrame());
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::decodePngMemory(png.data(), png.size()));
    }
}

BENCHMARK(BM_EncodeGameFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeClothPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeGameFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
