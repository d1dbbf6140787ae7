#include "engine/texture_cache.h"

#include "engine/files.h"
#include "engine/log.h"

namespace engine {

TextureCache::TextureCache(const Files& files) : files_(files) {}

TexturePtr TextureCache::get(const std::string& name) {
    if (const auto it = textures_.find(name); it != textures_.end()) {
        return it->second;
    }
    std::optional<Image> image = decodePngFile(files_.fullPath(name));
    TexturePtr texture;
    if (image && !image->empty()) {
        texture = std::make_shared<const Texture>(name, std::move(*image));
    } else {
        if (warned_.insert(name).second) {
            logf(LogLevel::Warn, "engine", "cannot load picture \"%s\": showing a placeholder",
                 name.c_str());
        }
        texture = std::make_shared<const Texture>(name, placeholderImage(), true);
    }
    textures_.emplace(name, texture);
    return texture;
}

TexturePtr TextureCache::add(const std::string& name, Image pixels) {
    if (pixels.empty()) {
        logf(LogLevel::Warn, "engine", "empty picture \"%s\": showing a placeholder", name.c_str());
        pixels = placeholderImage();
    }
    auto texture = std::make_shared<const Texture>(name, std::move(pixels));
    textures_.insert_or_assign(name, texture);
    return texture;
}

bool TextureCache::contains(const std::string& name) const {
    return textures_.contains(name);
}

void TextureCache::removeAll() {
    textures_.clear();
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
