#include <fstream>
#include <string>
#include <vector>

#include "gl_test_support.h"

namespace gltest {
namespace {

/// The process's resident memory in kilobytes, as the system reports it.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

using FrameBacklog = HeadlessGl;

// A host that never presents nor reads back (the headless runner between shots, a host that
// skips a swap): the frames it asks for must not pile up in the driver. A software rasterizer
// that is never flushed keeps tens of kilobytes for every frame of this size.
TEST_F(FrameBacklog, ThousandsOfFramesWithoutPresentingKeepMemoryLevel) {
    const engine::HeldPicture backdrop = solidTexture(kBlue, 768, 1024);
    const engine::HeldPicture sprite = solidTexture(kRed, 64, 64);
    std::vector<engine::Quad> quads{rectQuad(backdrop, {{0, 0}, {768, 1024}})};
    for (int i = 0; i < 20; ++i) {
        quads.push_back(rectQuad(sprite, {{i * 30.0f, i * 40.0f}, {64, 64}}));
    }
    const auto drawFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            renderer->beginFrame(kDesign, kBlack);
            for (const engine::Quad& quad : quads) {
                renderer->drawQuad(quad);
            }
            renderer->endFrame();
        }
    };

    drawFrames(100);
    const long settled = residentKilobytes();
    drawFrames(600);
    const long grown = residentKilobytes() - settled;

    EXPECT_LT(grown, 16 * 1024) << "resident memory grew by " << grown << " kB over 600 frames";
    EXPECT_THAT(pixelAtDesign(renderer->readFrame(), {700, 1000}), ColorNear(kBlue, 0));
}

}  // namespace
}  // namespace gltest
