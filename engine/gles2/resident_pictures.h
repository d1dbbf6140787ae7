#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "device_state.h"
#include "engine/texture.h"

namespace engine {

/// The pictures read from files that have device copies, with the last frame that wanted each:
/// a copy that no frame has wanted for a while is let go, and the picture is read from its file
/// again when a frame wants it. A page of an atlas goes only with all of its pictures, since
/// one picture's place gives no memory back. Pictures made in memory are never let go here.
class ResidentPictures {
  public:
    /// Frames (two seconds at 60 a second) that a copy stays after the last frame wanting it.
    static constexpr std::uint64_t kFramesKept = 120;

    /// `picture`, which has a device copy in `state`'s context, is wanted in frame `frame`.
    void wanted(const Texture& picture, const std::shared_ptr<DeviceState>& state,
                std::uint64_t frame);
    /// Lets go of the copies that no frame has wanted since `frame` - kFramesKept, pages whole.
    void letGoOfUnwanted(std::uint64_t frame);
    /// The context has gone, and every copy with it.
    void clear() { pictures_.clear(); }

  private:
    struct Resident {
        const Texture* picture = nullptr;
        /// The copy seen last; expired once the picture or its copy has gone.
        std::weak_ptr<void> copy;
        std::uint64_t lastWanted = 0;
    };
    std::unordered_map<const Texture*, Resident> pictures_;
};

}  // namespace engine
