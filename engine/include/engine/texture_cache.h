#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/image.h"
#include "engine/picture_pool.h"

namespace engine {

class Files;

/// Pictures of the pool by file name, placed once and shared with the sprites that show them.
/// The cache holds each of its pictures; sprites hold their own, so emptying the cache never
/// blanks a sprite.
class TextureCache {
  public:
    /// `files` and `pictures` must outlive the cache; a temporary would not.
    TextureCache(const Files& files, PicturePool& pictures);
    TextureCache(const Files&& files, PicturePool& pictures) = delete;

    /// The picture `name` of the resources (a name within the pack: an absolute one, or one
    /// that climbs out with "..", is refused). A missing or undecodable picture gives a 64 x 64
    /// checkerboard placeholder and one warning naming it and saying why.
    HeldPicture get(const std::string& name);
    /// Caches pixels made in memory under `name`, replacing an entry of that name.
    HeldPicture add(const std::string& name, Image pixels);
    bool contains(const std::string& name) const;
    /// The names of the cached pictures, in no particular order.
    std::vector<std::string> names() const;
    std::size_t size() const { return pictures_.size(); }
    PicturePool& pool() const { return pool_; }

    /// Forgets every picture; sprites keep showing theirs.
    void removeAll();
    /// Forgets the pictures that nothing but the cache holds.
    void removeUnused();
    /// The pictures that nothing but the cache holds stay cached but are evicted: drawn again,
    /// they are decoded afresh.
    void evictUnused();

  private:
    const Files& files_;
    PicturePool& pool_;
    std::unordered_map<std::string, HeldPicture> pictures_;
    std::unordered_set<std::string> warned_;
};

}  // namespace engine
