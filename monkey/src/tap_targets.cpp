/*
 * Walks the scene tree from the root and turns each visible, sized node into a box a finger could
 * hit. Boxes are clipped in design coordinates, whose origin is at the bottom left, and only then
 * scaled and flipped to the view's top-left origin.
 */
#include "tap_targets.h"

#include <algorithm>

#include "engine/menu.h"

namespace monkey {
namespace {

constexpr float kDesignWidth = 768.0f;
constexpr float kDesignHeight = 1024.0f;
constexpr int kButtonWeight = 4;

/// The node's content rectangle through every transform above it, in design coordinates.
engine::Rect worldBox(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    const engine::Affine toWorld = node.nodeToWorldTransform();
    // All four corners are needed because a rotated node's extremes can lie at any of them.
    const engine::Vec2 corners[4] = {toWorld.apply({0.0f, 0.0f}), toWorld.apply({size.width, 0.0f}),
                                     toWorld.apply({size.width, size.height}),
                                     toWorld.apply({0.0f, size.height})};
    return engine::boundingRect(corners);
}

void collect(const engine::Node& node, float viewWidth, float viewHeight,
             std::vector<TapTarget>& targets) {
    // A hidden node hides its whole subtree, so its children are not visited.
    if (!node.isVisible()) {
        return;
    }
    const engine::Size size = node.contentSize();
    if (size.width > 0.0f && size.height > 0.0f) {
        const engine::Rect box = worldBox(node);
        const float left = std::max(box.minX(), 0.0f);
        const float right = std::min(box.maxX(), kDesignWidth);
        const float bottom = std::max(box.minY(), 0.0f);
        const float top = std::min(box.maxY(), kDesignHeight);
        const bool onScreen = left < right && bottom < top;
        // A box covering over 60 percent of the design is left out, or it would draw taps away
        // from smaller things. Its children are still collected below.
        const bool backdrop = (right - left) * (top - bottom) > 0.6f * kDesignWidth * kDesignHeight;
        if (onScreen && !backdrop) {
            const float sx = viewWidth / kDesignWidth;
            const float sy = viewHeight / kDesignHeight;
            const auto* item = dynamic_cast<const engine::MenuItemImage*>(&node);
            // On a view 2048 high, a top edge at 1000 becomes (1024 - 1000) * 2 = 48 from the top.
            targets.push_back({{{left * sx, (kDesignHeight - top) * sy},
                                {(right - left) * sx, (top - bottom) * sy}},
                               item != nullptr && item->isEnabled() ? kButtonWeight : 1});
        }
    }
    for (const auto& child : node.children()) {
        collect(*child, viewWidth, viewHeight, targets);
    }
}

}  // namespace

std::vector<TapTarget> tapTargets(const engine::Node& scene, float viewWidth, float viewHeight) {
    std::vector<TapTarget> targets;
    collect(scene, viewWidth, viewHeight, targets);
    return targets;
}

}  // namespace monkey
