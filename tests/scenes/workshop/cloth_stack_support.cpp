/*
 * Works out in plain arithmetic what a stack of cloth pictures should look like and compares a
 * finished picture with it. showsClothStack() samples the picture on a grid, gets each expected
 * pixel from stackedClothPixel() and leaves the verdict to nearColour(). Decoded pack pictures are
 * kept for the whole run, as each sample needs every layer again.
 */
#include "workshop/cloth_stack_support.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

namespace tinselfit::testing {
namespace {

/// The finished cloth's centre in a picture whose first row is the top.
constexpr float kClothCentreX = 384.0f;
// Design y runs up from the bottom and rows run down from the top, so 578 becomes row 446.
constexpr float kClothCentreFromTop = 1024.0f - 578.0f;

// The returned reference stays valid while more pictures are added, because a std::map does not
// move its elements. A picture that cannot be decoded is stored as a default image, so its failure
// is reported once and not for every sample.
const engine::Image& packPicture(const std::string& name) {
    static std::map<std::string, engine::Image> decoded;
    auto found = decoded.find(name);
    if (found == decoded.end()) {
        std::optional<engine::Image> image =
            engine::decodePngFile(std::string(TINSELFIT_RESOURCES_DIR) + "/" + name);
        EXPECT_TRUE(image.has_value()) << name << " is not in the resource pack";
        found = decoded.emplace(name, image.value_or(engine::Image{})).first;
    }
    return found->second;
}

}  // namespace

engine::Color4B stackedClothPixel(const std::vector<ClothLayer>& layers, int x, int y) {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    for (const ClothLayer& layer : layers) {
        const engine::Image& picture = packPicture(layer.picture);
        const float left = kClothCentreX - static_cast<float>(picture.width) * 0.5f;
        const float top = kClothCentreFromTop - static_cast<float>(picture.height) * 0.5f;
        // Samples at the pixel's centre. It must be floor: with a picture 300 wide, `left` is 234
        // and x = 233 gives -0.5, which a plain cast would turn into column 0 instead of -1,
        // outside.
        const int px = static_cast<int>(std::floor(static_cast<float>(x) + 0.5f - left));
        const int py = static_cast<int>(std::floor(static_cast<float>(y) + 0.5f - top));
        if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) {
            // A layer that does not reach this point leaves the colour below as it is.
            continue;
        }
        const engine::Color4B source = picture.pixel(px, py);
        const float sa = source.a / 255.0f;
        // The layer's colour tints the channels only; the alpha stays the picture's own.
        const float sr = source.r / 255.0f * (layer.colour.r / 255.0f);
        const float sg = source.g / 255.0f * (layer.colour.g / 255.0f);
        const float sb = source.b / 255.0f * (layer.colour.b / 255.0f);
        // Half opaque over half opaque gives 0.5 + 0.5 x 0.5 = 0.75.
        const float outA = sa + a * (1.0f - sa);
        // Colours are kept unmultiplied, hence the division, which full transparency would make a
        // division by zero.
        if (outA > 0.0f) {
            r = (sr * sa + r * a * (1.0f - sa)) / outA;
            g = (sg * sa + g * a * (1.0f - sa)) / outA;
            b = (sb * sa + b * a * (1.0f - sa)) / outA;
        }
        // Set last, since the three lines above still need the alpha from below this layer.
        a = outA;
    }
    const auto byte = [](float unit) { return static_cast<std::uint8_t>(std::lround(unit * 255)); };
    return a > 0.0f ? engine::Color4B{byte(r), byte(g), byte(b), byte(a)}
                    : engine::Color4B{0, 0, 0, 0};
}

::testing::AssertionResult showsClothStack(const engine::Image& picture,
                                           const std::vector<ClothLayer>& layers, int tolerance) {
    // Comes first because the sampling and the cloth's centre assume this size.
    if (picture.width != 768 || picture.height != 1024) {
        return ::testing::AssertionFailure()
               << "the picture is " << picture.width << " x " << picture.height;
    }
    // 96 columns by 128 rows, 12288 samples.
    constexpr int kStep = 8;
    constexpr int kNamed = 3;
    int misfits = 0;
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    for (int y = 0; y < picture.height; y += kStep) {
        for (int x = 0; x < picture.width; x += kStep) {
            const ::testing::AssertionResult near =
                nearColour(picture.pixel(x, y), stackedClothPixel(layers, x, y), tolerance);
            // Every misfit is counted, but only the first three are described.
            if (!near && ++misfits <= kNamed) {
                result << "at (" << x << ", " << y << ") " << near.message() << "; ";
            }
        }
    }
    if (misfits == 0) {
        return ::testing::AssertionSuccess();
    }
    return result << misfits << " sampled pixels differ";
}

::testing::AssertionResult nearColour(engine::Color4B actual, engine::Color4B expected,
                                      int tolerance) {
    const auto premultiplied = [](std::uint8_t channel, std::uint8_t alpha) {
        // Adding 127 rounds to the nearest value. At alpha 2, reds of 255 and 100 become 2 and 1,
        // so a difference nobody could see stays within the tolerance.
        return (channel * alpha + 127) / 255;
    };
    const int channels[4][2] = {
        {premultiplied(actual.r, actual.a), premultiplied(expected.r, expected.a)},
        {premultiplied(actual.g, actual.a), premultiplied(expected.g, expected.a)},
        {premultiplied(actual.b, actual.a), premultiplied(expected.b, expected.a)},
        {actual.a, expected.a}};
    for (const auto& channel : channels) {
        if (std::abs(channel[0] - channel[1]) > tolerance) {
            // Prints the colours as given, not the premultiplied values that were compared.
            return ::testing::AssertionFailure()
                   << "rgba(" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b}
                   << ", " << int{actual.a} << ") is not near rgba(" << int{expected.r} << ", "
                   << int{expected.g} << ", " << int{expected.b} << ", " << int{expected.a} << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tinselfit::testing
