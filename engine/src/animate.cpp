/*
 * Plays a list of pictures on a sprite over an interval: the elapsed fraction of the duration
 * picks a frame, and the sprite's texture changes only when that frame does. The pictures are
 * prefetched at the start through the pool of the first one.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/sprite.h"

namespace engine {

Animate::Animate(std::vector<HeldPicture> frames, float secondsPerFrame)
    : IntervalAction(secondsPerFrame * static_cast<float>(frames.size())),
      frames_(std::move(frames)) {}

void Animate::onStart(Node& target) {
    sprite_ = dynamic_cast<Sprite*>(&target);
    // No frame has index -1, so the first update after each start sets a texture, also when the
    // action is repeated.
    shown_ = -1;
    if (sprite_ == nullptr || frames_.empty() || frames_.front().pool() == nullptr) {
        return;
    }
    std::vector<Picture> frames;
    frames.reserve(frames_.size());
    for (const HeldPicture& frame : frames_) {
        frames.push_back(frame.picture());
    }
    prefetched_ = frames_.front().pool()->prefetch(std::move(frames), sprite_->picture());
}

void Animate::update(float t) {
    if (sprite_ == nullptr || frames_.empty()) {
        return;
    }
    const int count = static_cast<int>(frames_.size());
    // A hair of tolerance so that a frame shows on the step its time is reached.
    int index = static_cast<int>(std::floor(t * static_cast<float>(count) + 1e-4f));
    // With 4 frames, t = 0.5 gives index 2, while t = 1 gives 4, one past the end, which becomes
    // 3.
    index = std::clamp(index, 0, count - 1);
    if (index != shown_) {
        shown_ = index;
        sprite_->setTexture(frames_[static_cast<std::size_t>(index)]);
    }
}

std::unique_ptr<Animate> animate(const std::vector<std::string>& pictureNames,
                                 float secondsPerFrame) {
    TextureCache& textures = Engine::current().textures();
    std::vector<HeldPicture> frames;
    frames.reserve(pictureNames.size());
    for (const std::string& name : pictureNames) {
        frames.push_back(textures.get(name));
    }
    return std::make_unique<Animate>(std::move(frames), secondsPerFrame);
}

}  // namespace engine
