/*
 * Hands out one picture per name, so that repeated requests share it. get() reads just the header
 * for the size and places the picture in the pool, or stores a placeholder when that fails, while
 * add() stores pixels the caller already has. The map's own hold counts as one holder, which is
 * how evictUnused() and removeUnused() find pictures that nothing else holds.
 */
#include "engine/texture_cache.h"

#include "engine/files.h"
#include "engine/log.h"
#include "engine/quoted_text.h"
#include "picture_reading.h"

namespace engine {

TextureCache::TextureCache(const Files& files, PicturePool& pictures)
    : files_(files), pool_(pictures) {}

HeldPicture TextureCache::get(const std::string& name) {
    if (const auto it = pictures_.find(name); it != pictures_.end()) {
        return it->second;
    }
    HeldPicture picture;
    // The size comes from the header at once; the pixels are decoded when the renderer is about
    // to draw the picture, so that a scene's pictures that nothing shows yet take no memory.
    const ResourceBytes start = files_.resources().read(name, kPngHeaderBytes, ReadPart::Start);
    const std::optional<PictureSize> size = start.ok() ? pngHeaderSize(start.bytes) : std::nullopt;
    if (size) {
        picture = pool_.place(name, files_.sharedResources(), *size);
    } else {
        // warned_ is not cleared with the pictures, so a name that fails again after removal is
        // not logged twice.
        if (warned_.insert(name).second) {
            logf(LogLevel::Warn, "engine", "cannot load picture %s (%s): showing a placeholder",
                 quotedForLog(name, kLoggedNameBytes).c_str(),
                 start.ok() ? "not a PNG picture" : start.problem.c_str());
        }
        picture = pool_.adopt(name, placeholderImage(), true);
    }
    // Placeholders are stored too, so a missing picture is not read again while its entry stays.
    pictures_.emplace(name, picture);
    return picture;
}

HeldPicture TextureCache::add(const std::string& name, Image pixels) {
    if (pixels.empty()) {
        logf(LogLevel::Warn, "engine", "empty picture %s: showing a placeholder",
             quotedForLog(name, kLoggedNameBytes).c_str());
        pixels = placeholderImage();
    }
    HeldPicture picture = pool_.adopt(name, std::move(pixels));
    pictures_.insert_or_assign(name, picture);
    return picture;
}

bool TextureCache::contains(const std::string& name) const {
    return pictures_.contains(name);
}

std::vector<std::string> TextureCache::names() const {
    std::vector<std::string> names;
    names.reserve(pictures_.size());
    for (const auto& entry : pictures_) {
        names.push_back(entry.first);
    }
    return names;
}

void TextureCache::removeAll() {
    pictures_.clear();
}

// Entries stay in the map, so get() still finds an evicted picture without reading its header; one
// held by the map and one other holder counts 2 and is skipped.
void TextureCache::evictUnused() {
    for (const auto& [name, picture] : pictures_) {
        if (pool_.holders(picture.picture()) == 1) {
            pool_.evict(picture.picture());
        }
    }
}

void TextureCache::removeUnused() {
    std::erase_if(pictures_,
                  [this](const auto& entry) { return pool_.holders(entry.second.picture()) == 1; });
}

}  // namespace engine
