#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/image.h"
#include "engine/texture.h"

namespace engine {

class Files;

/// Pictures by file name, decoded once and shared with the sprites that show them. The cache
/// holds one reference; sprites hold their own, so emptying the cache never blanks a sprite.
class TextureCache {
  public:
    /// `files` must outlive the cache; a temporary would not.
    explicit TextureCache(const Files& files);
    explicit TextureCache(const Files&& files) = delete;

    /// The picture `name` of the resources (a name within the pack: an absolute one, or one
    /// that climbs out with "..", is refused). A missing or undecodable picture gives a 64 x 64
    /// checkerboard placeholder and one warning naming it and saying why.
    TexturePtr get(const std::string& name);
    /// Caches pixels made in memory under `name`, replacing an entry of that name.
    TexturePtr add(const std::string& name, Image pixels);
    bool contains(const std::string& name) const;
    /// The names of the cached pictures, in no particular order.
    std::vector<std::string> names() const;
    std::size_t size() const { return textures_.size(); }

    /// Forgets every picture; sprites keep showing theirs.
    void removeAll();
    /// Forgets the pictures that nothing but the cache holds.
    void removeUnused();
    /// The pictures that nothing but the cache holds stay cached but let go of their pixels and
    /// device copies; drawn again, they are decoded afresh.
    void letGoOfUnused();

  private:
    const Files& files_;
    std::unordered_map<std::string, TexturePtr> textures_;
    std::unordered_set<std::string> warned_;
};

}  // namespace engine
