#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/picture_pool.h"
#include "engine/renderer.h"

namespace engine {

/// A node that draws one picture over its content rectangle. Its anchor point defaults to its
/// centre and its content size to the picture's size.
class Sprite : public Node {
  public:
    /// An empty picture draws nothing and has no size.
    explicit Sprite(HeldPicture picture);
    /// The picture through the installed engine's texture cache (a placeholder if it is missing).
    static std::unique_ptr<Sprite> create(const std::string& pictureName);

    Picture picture() const { return picture_.picture(); }
    /// Swaps the picture; the sprite keeps its size (the new picture is stretched to it).
    void setTexture(HeldPicture picture);
    void setTexture(const std::string& pictureName);

    BlendMode blendMode() const { return blend_; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }

  protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld) const override;

  private:
    HeldPicture picture_;
    BlendMode blend_ = BlendMode::normal();
};

/// Emits one quad of `picture` covering `node`'s content rectangle, coloured by its colour and
/// opacity.
void drawPicture(Renderer& renderer, const Node& node, Picture picture, const Affine& nodeToWorld,
                 BlendMode blend);

}  // namespace engine
