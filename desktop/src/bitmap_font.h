#pragma once

#include <string_view>

#include "engine/geometry.h"
#include "engine/image.h"

namespace desktop {

/// Labels in stb's easy font, a small proportional bitmap font of printable ASCII; any other
/// byte is drawn as '?'. Sizes are in font pixels, before scaling.
///
/// From the top of a capital to the foot of a descender.
inline constexpr int kTextHeight = 10;

/// How far `text` reaches to the right, with the spacing after its last character.
int textWidth(std::string_view text);

/// Draws `text` with its top-left corner at (x, y), each font pixel `scale` x `scale` image
/// pixels. Pixels outside the image are skipped.
void drawText(engine::Image& image, int x, int y, std::string_view text, int scale,
              engine::Color4B color);

}  // namespace desktop
