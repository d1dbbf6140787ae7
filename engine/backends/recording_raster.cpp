/*
 * Draws textured, tinted quads into a premultiplied image on the CPU, following the blending rules
 * of OpenGL. A canvas is cleared, then draw() paints the quads in list order, so later ones blend
 * over earlier ones. For each quad it walks the pixels of the bounding box, maps each pixel centre
 * back into the picture and blends the texel found there. straight() finally undoes the
 * premultiplication in a copy and leaves the canvas as it was.
 */
#include "recording_raster.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Channels in the range 0 to 1. It holds premultiplied colours for source and destination, but the
// tint is straight.
struct Rgba {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

// The weight for one channel, 0 to 3 for r, g, b, a. Colour factors follow the channel, alpha
// factors are the same for all four, and an unknown value counts as one.
float factor(std::uint32_t blend, const Rgba& src, const Rgba& dst, int channel) {
    const float srcC = channel == 0 ? src.r : channel == 1 ? src.g : channel == 2 ? src.b : src.a;
    const float dstC = channel == 0 ? dst.r : channel == 1 ? dst.g : channel == 2 ? dst.b : dst.a;
    switch (blend) {
        case BlendMode::kZero:
            return 0.0f;
        case BlendMode::kOne:
            return 1.0f;
        case BlendMode::kSrcColor:
            return srcC;
        case BlendMode::kOneMinusSrcColor:
            return 1.0f - srcC;
        case BlendMode::kSrcAlpha:
            return src.a;
        case BlendMode::kOneMinusSrcAlpha:
            return 1.0f - src.a;
        case BlendMode::kDstAlpha:
            return dst.a;
        case BlendMode::kOneMinusDstAlpha:
            return 1.0f - dst.a;
        case BlendMode::kDstColor:
            return dstC;
        case BlendMode::kOneMinusDstColor:
            return 1.0f - dstC;
        default:
            return 1.0f;
    }
}

// Clamps before rounding, because additive blending can pass 1: 1.3 gives 255, and 0.5 gives
// 127.5, rounded to 128.
std::uint8_t toByte(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

void drawQuad(Image& canvas, const Quad& quad, const Image& picture, float scaleX, float scaleY) {
    if (picture.empty()) {
        return;
    }
    double cx[4], cy[4];
    for (int i = 0; i < 4; ++i) {
        cx[i] = static_cast<double>(quad.corners[i].x) * static_cast<double>(scaleX);
        cy[i] = static_cast<double>(quad.corners[i].y) * static_cast<double>(scaleY);
    }
    // The quad as a parallelogram: bottom-left corner plus its two edges.
    const double ex = cx[1] - cx[0], ey = cy[1] - cy[0];
    // Corner 1 ends the u edge and corner 3 the v edge. Corner 2 is not read, so a quad that is no
    // parallelogram is drawn as one.
    const double fx = cx[3] - cx[0], fy = cy[3] - cy[0];
    const double det = ex * fy - ey * fx;
    // The determinant is the signed area. A flat quad covers nothing and would divide by zero
    // below.
    if (std::abs(det) < 1e-12) {
        return;
    }
    // The bounding box is cut to the canvas, which also keeps the row and column indices below in
    // range.
    const double minX = std::max(0.0, std::floor(*std::min_element(cx, cx + 4)));
    const double maxX = std::min<double>(canvas.width, std::ceil(*std::max_element(cx, cx + 4)));
    const double minY = std::max(0.0, std::floor(*std::min_element(cy, cy + 4)));
    const double maxY = std::min<double>(canvas.height, std::ceil(*std::max_element(cy, cy + 4)));
    if (minX >= maxX || minY >= maxY) {
        return;
    }
    const Rgba tint{quad.color.r / 255.0f, quad.color.g / 255.0f, quad.color.b / 255.0f,
                    quad.color.a / 255.0f};
    for (int y = static_cast<int>(minY); y < static_cast<int>(maxY); ++y) {
        for (int x = static_cast<int>(minX); x < static_cast<int>(maxX); ++x) {
            const double px = x + 0.5 - cx[0];
            const double py = y + 0.5 - cy[0];
            // Solves p = u * e + v * f by Cramer's rule. With e = (10, 0), f = (0, 20) and p =
            // (2.5, 5.5) the determinant is 200, u is 0.25 and v is 0.275. A mirrored quad has a
            // negative determinant, which cancels out.
            const double u = (px * fy - py * fx) / det;
            const double v = (ex * py - ey * px) / det;
            // The far edges are excluded, so two quads sharing an edge do not both paint a pixel
            // centre lying on it.
            if (u < 0.0 || u >= 1.0 || v < 0.0 || v >= 1.0) {
                continue;
            }
            // v runs up the picture; texture rows run down from its top.
            const double tu =
                static_cast<double>(quad.uv.origin.x) + u * static_cast<double>(quad.uv.size.width);
            const double tv = static_cast<double>(quad.uv.origin.y) +
                              (1.0 - v) * static_cast<double>(quad.uv.size.height);
            // Coordinates outside the picture repeat its edge texel.
            const int tx = std::clamp(static_cast<int>(tu * picture.width), 0, picture.width - 1);
            const int ty = std::clamp(static_cast<int>(tv * picture.height), 0, picture.height - 1);
            const std::uint8_t* s =
                &picture.rgba[(static_cast<std::size_t>(ty) * picture.width + tx) * 4];
            const float sa = s[3] / 255.0f * tint.a;
            // Texel and tint are straight, so the colour is multiplied by the combined alpha here
            // to match the canvas.
            const Rgba src{s[0] / 255.0f * tint.r * sa, s[1] / 255.0f * tint.g * sa,
                           s[2] / 255.0f * tint.b * sa, sa};
            // y counts from the bottom and rows from the top: on a canvas 100 high, y = 0 is row
            // 99.
            const int row = canvas.height - 1 - y;
            std::uint8_t* d = &canvas.rgba[(static_cast<std::size_t>(row) * canvas.width + x) * 4];
            // Copied before the channel loop writes to d, so every channel blends against the old
            // pixel.
            const Rgba dst{d[0] / 255.0f, d[1] / 255.0f, d[2] / 255.0f, d[3] / 255.0f};
            const float srcC[4] = {src.r, src.g, src.b, src.a};
            const float dstC[4] = {dst.r, dst.g, dst.b, dst.a};
            for (int c = 0; c < 4; ++c) {
                // With factors one and one-minus-source-alpha, half-transparent white (0.5
                // premultiplied) over opaque black gives 0.5 in colour and 1 in alpha.
                const float out = srcC[c] * factor(quad.blend.src, src, dst, c) +
                                  dstC[c] * factor(quad.blend.dst, src, dst, c);
                d[c] = toByte(out);
            }
        }
    }
}

}  // namespace

void PremultipliedCanvas::clear(Color4B straight) {
    const float a = straight.a / 255.0f;
    const std::uint8_t value[4] = {toByte(straight.r / 255.0f * a), toByte(straight.g / 255.0f * a),
                                   toByte(straight.b / 255.0f * a), straight.a};
    for (std::size_t i = 0; i + 3 < pixels.rgba.size(); i += 4) {
        std::copy(value, value + 4, &pixels.rgba[i]);
    }
}

void PremultipliedCanvas::draw(const std::vector<Quad>& quads, PicturePool& pictures, float scaleX,
                               float scaleY) {
    for (const Quad& quad : quads) {
        if (quad.picture) {
            drawQuad(pixels, quad, pictures.pixels(quad.picture), scaleX, scaleY);
        }
    }
}

Image PremultipliedCanvas::straight() const {
    Image out(pixels.width, pixels.height);
    for (std::size_t i = 0; i + 3 < pixels.rgba.size(); i += 4) {
        const std::uint8_t a = pixels.rgba[i + 3];
        out.rgba[i + 3] = a;
        // Colour cannot be recovered from zero alpha, and dividing would fail.
        if (a == 0) {
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            // Adding a / 2 rounds to nearest: 64 at alpha 128 gives 128. Additive blending can
            // leave a colour above its alpha, such as 200 at alpha 100, which would give 510 and
            // is capped.
            const int value = (pixels.rgba[i + c] * 255 + a / 2) / a;
            out.rgba[i + c] = static_cast<std::uint8_t>(std::min(255, value));
        }
    }
    return out;
}

}  // namespace engine
