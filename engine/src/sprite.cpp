/*
 * Draws a held picture as a coloured quad the size of its node. A sprite takes its size from its
 * first picture, and drawPicture() turns any node's size, colour and opacity into the quad given
 * to the renderer.
 */
#include "engine/sprite.h"

#include "engine/engine.h"

namespace engine {

Sprite::Sprite(HeldPicture picture) : picture_(std::move(picture)) {
    setAnchorPoint({0.5f, 0.5f});
    if (picture_) {
        setContentSize(picture_.size());
    }
}

std::unique_ptr<Sprite> Sprite::create(const std::string& pictureName) {
    return std::make_unique<Sprite>(Engine::current().textures().get(pictureName));
}

void Sprite::setTexture(HeldPicture picture) {
    // A sprite made without a picture takes the size of its first one.
    if (!picture_ && picture && contentSize() == Size{}) {
        // Later pictures keep the existing size and are stretched to it, as is a first picture
        // when a size was already set.
        setContentSize(picture.size());
    }
    picture_ = std::move(picture);
}

void Sprite::setTexture(const std::string& pictureName) {
    setTexture(Engine::current().textures().get(pictureName));
}

void Sprite::draw(Renderer& renderer, const Affine& nodeToWorld) const {
    if (picture_) {
        drawPicture(renderer, *this, picture_.picture(), nodeToWorld, blend_);
    }
}

void drawPicture(Renderer& renderer, const Node& node, Picture picture, const Affine& nodeToWorld,
                 BlendMode blend) {
    const Size size = node.contentSize();
    const Color3B color = node.color();
    Quad quad;
    quad.picture = picture;
    // Corners go round the rectangle from the origin: a 10 by 20 node gives (0,0), (10,0),
    // (10,20), (0,20) before the transform.
    quad.corners[0] = nodeToWorld.apply({0.0f, 0.0f});
    quad.corners[1] = nodeToWorld.apply({size.width, 0.0f});
    quad.corners[2] = nodeToWorld.apply({size.width, size.height});
    quad.corners[3] = nodeToWorld.apply({0.0f, size.height});
    quad.color = {color.r, color.g, color.b, node.opacity()};
    quad.blend = blend;
    renderer.drawQuad(quad);
}

}  // namespace engine
