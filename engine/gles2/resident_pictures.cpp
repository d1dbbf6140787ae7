/*
 * Tracks when each file-backed picture was last wanted and drops device copies that have gone
 * stale. wanted records or refreshes an entry; letGoOfUnwanted first finds the latest use of each
 * atlas page, then judges every picture on a page by that shared frame.
 */
#include "resident_pictures.h"

#include <algorithm>
#include <vector>

#include "device_texture.h"

namespace engine {

void ResidentPictures::wanted(const Texture& picture, const std::shared_ptr<DeviceState>& state,
                              std::uint64_t frame) {
    if (!picture.canBeReadAgain() || currentDeviceCopy(picture, state) == nullptr) {
        return;
    }
    Resident& resident = pictures_[&picture];
    resident.picture = &picture;
    resident.copy = picture.device;
    resident.lastWanted = frame;
}

void ResidentPictures::letGoOfUnwanted(std::uint64_t frame) {
    // The frame numbers are unsigned, so subtracting too early would wrap to a huge value and make
    // every copy look stale.
    if (frame < kFramesKept) {
        return;
    }
    const std::uint64_t oldest = frame - kFramesKept;
    // A page stays while any of its pictures is wanted.
    std::unordered_map<const AtlasPage*, std::uint64_t> pageLastWanted;
    // Must come before the loops below, which follow the picture pointers to their device copies.
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.copy.expired(); });
    for (const auto& [picture, resident] : pictures_) {
        const auto* copy = static_cast<const DeviceTexture*>(picture->device.get());
        if (copy->page) {
            std::uint64_t& last = pageLastWanted[copy->page.get()];
            last = std::max(last, resident.lastWanted);
        }
    }
    std::erase_if(pictures_, [&](const auto& entry) {
        const Resident& resident = entry.second;
        const auto* copy = static_cast<const DeviceTexture*>(resident.picture->device.get());
        const std::uint64_t last =
            copy->page ? pageLastWanted[copy->page.get()] : resident.lastWanted;
        // At frame 500 the limit is 380: a page with pictures last wanted at 300 and 450 keeps
        // both.
        if (last >= oldest) {
            return false;
        }
        resident.picture->device.reset();
        return true;
    });
}

}  // namespace engine
