#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace engine {

/// A node that draws one picture over its content rectangle. Its anchor point defaults to its
/// centre and its content size to the picture's size.
class Sprite : public Node {
  public:
    /// A null texture draws nothing and has no size.
    explicit Sprite(TexturePtr texture);
    /// The picture through the installed engine's texture cache (a placeholder if it is missing).
    static std::unique_ptr<Sprite> create(const std::string& pictureName);

    const TexturePtr& texture() const { return texture_; }
    /// Swaps the picture; the sprite keeps its size (the new picture is stretched to it).
    void setTexture(TexturePtr texture);
    void setTexture(const std::string& pictureName);

    BlendMode blendMode() const { return blend_; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }

  protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld) const override;

  private:
    TexturePtr texture_;
    BlendMode blend_ = BlendMode::normal();
};

/// Emits one quad covering `node`'s content rectangle, coloured by its colour and opacity.
void drawPicture(Renderer& renderer, const Node& node, const Texture& texture,
                 const Affine& nodeToWorld, BlendMode blend);

}  // namespace engine
