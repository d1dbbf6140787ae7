#pragma once

#include <string_view>

#include "engine/geometry.h"
#include "engine/image.h"

namespace desktop {

/// A 5 x 7 pixel font for labels: digits, letters (small ones drawn as capitals), ' ', '-', '_',
/// '.'; any other character is drawn as '?'.
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
/// Glyph width plus one pixel of spacing, before scaling.
inline constexpr int kGlyphAdvance = kGlyphWidth + 1;

/// Draws `text` with its top-left corner at (x, y), each font pixel `scale` x `scale` image
/// pixels. Pixels outside the image are skipped.
void drawText(engine::Image& image, int x, int y, std::string_view text, int scale,
              engine::Color4B color);

}  // namespace desktop
