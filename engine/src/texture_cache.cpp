#include "engine/texture_cache.h"

#include "engine/files.h"
#include "engine/log.h"
#include "engine/quoted_text.h"
#include "picture_reading.h"

namespace engine {

TextureCache::TextureCache(const Files& files) : files_(files) {}

TexturePtr TextureCache::get(const std::string& name) {
    if (const auto it = textures_.find(name); it != textures_.end()) {
        return it->second;
    }
    TexturePtr texture;
    // The size comes from the header at once; the pixels are decoded when the renderer is about
    // to draw the picture, so that a scene's pictures that nothing shows yet take no memory.
    const ResourceBytes start = files_.resources().read(name, kPngHeaderBytes, ReadPart::Start);
    const std::optional<PictureSize> size = start.ok() ? pngHeaderSize(start.bytes) : std::nullopt;
    if (size) {
        texture = std::make_shared<const Texture>(name, files_.sharedResources(), size->width,
                                                  size->height);
    } else {
        if (warned_.insert(name).second) {
            logf(LogLevel::Warn, "engine", "cannot load picture %s (%s): showing a placeholder",
                 quotedForLog(name, kLoggedNameBytes).c_str(),
                 start.ok() ? "not a PNG picture" : start.problem.c_str());
        }
        texture = std::make_shared<const Texture>(name, placeholderImage(), true);
    }
    textures_.emplace(name, texture);
    return texture;
}

TexturePtr TextureCache::add(const std::string& name, Image pixels) {
    if (pixels.empty()) {
        logf(LogLevel::Warn, "engine", "empty picture %s: showing a placeholder",
             quotedForLog(name, kLoggedNameBytes).c_str());
        pixels = placeholderImage();
    }
    auto texture = std::make_shared<const Texture>(name, std::move(pixels));
    textures_.insert_or_assign(name, texture);
    return texture;
}

bool TextureCache::contains(const std::string& name) const {
    return textures_.contains(name);
}

std::vector<std::string> TextureCache::names() const {
    std::vector<std::string> names;
    names.reserve(textures_.size());
    for (const auto& entry : textures_) {
        names.push_back(entry.first);
    }
    return names;
}

void TextureCache::removeAll() {
    textures_.clear();
}

void TextureCache::letGoOfUnused() {
    for (const auto& entry : textures_) {
        if (entry.second.use_count() == 1) {
            entry.second->letGo();
        }
    }
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
