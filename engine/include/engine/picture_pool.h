#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/picture.h"
#include "engine/resource_source.h"

namespace engine {

class PicturePool;
class PictureDecoders;
struct DecodedPicture;

/// A picture kept in its pool while this lives: sprites, menu items, particle systems,
/// animations and the cache each hold theirs, so that emptying the cache never blanks a sprite.
/// The picture goes when its last holder does. Empty, it holds nothing.
class HeldPicture {
  public:
    HeldPicture() = default;
    /// Holds `picture` of `pool`, which must outlive this.
    HeldPicture(PicturePool& pool, Picture picture);
    HeldPicture(const HeldPicture& other);
    HeldPicture(HeldPicture&& other) noexcept;
    HeldPicture& operator=(const HeldPicture& other);
    HeldPicture& operator=(HeldPicture&& other) noexcept;
    ~HeldPicture();

    Picture picture() const { return picture_; }
    PicturePool* pool() const { return pool_; }
    explicit operator bool() const { return static_cast<bool>(picture_); }
    /// Its size in pixels; nothing held has none.
    Size size() const;

  private:
    PicturePool* pool_ = nullptr;
    Picture picture_;
};

/// Every picture's life: its size from its file's header at once, its pixels decoded on worker
/// threads within a budget when a frame is about to draw it (or an animation that starts will),
/// evicted once the renderer has its own copy, read again from the file whenever they are
/// needed (after a context loss, or when a copy unused for seconds of the game's clock has been
/// evicted), or the placeholder's when the file cannot be read. Everyone else sees a picture
/// through its handle and cannot change it. Used from the drawing thread only.
///
/// Words: a picture is *placed* when its size is known and nothing decoded, *pending* while a
/// worker decodes it, *resident* while the renderer holds a device copy; it is *evicted* when
/// the device copy and decoded pixels go (it stays, and is read again when drawn); it is
/// *prefetched* when its decode starts before a frame draws it.
class PicturePool {
  public:
    /// Seconds of the game's clock that a resident copy unused by every frame stays.
    static constexpr double kSecondsResidentUnused = 2.0;
    /// How often the resident copies are looked over, in seconds of the game's clock.
    static constexpr double kSecondsBetweenEvictions = 1.0;

    /// Its decoding workers are one fewer than the CPUs the calling thread may run on (the
    /// drawing thread keeps one), at least one and at most eight.
    PicturePool();
    ~PicturePool();
    PicturePool(const PicturePool&) = delete;
    PicturePool& operator=(const PicturePool&) = delete;

    /// The picture `name` of `resources`, `size` as its header says, not decoded yet. A decode
    /// that fails shows the placeholder's pixels, with one warning; so does a file whose header
    /// gives another size by then, which is not decoded.
    HeldPicture place(std::string name, std::shared_ptr<const ResourceSource> resources,
                      PictureSize size);
    /// Pixels made in memory, kept for the picture's life.
    HeldPicture adopt(std::string name, Image pixels, bool placeholder = false);
    /// The picture file `path` (one the game wrote), decoded now: nothing when it cannot be
    /// read. Once uploaded its pixels go like a pack picture's, read from the file again if
    /// ever needed (at their size).
    HeldPicture readFile(const std::string& path);

    /// False for the zero handle and for a picture that has gone.
    bool contains(Picture picture) const;
    /// Empty for a picture that is not here.
    const std::string& name(Picture picture) const;
    PictureSize pixelSize(Picture picture) const;
    Size size(Picture picture) const;
    /// True for the checkerboard standing in for a picture that could not be loaded, as far as
    /// is known: a picture not decoded yet is not one until its decode fails.
    bool isPlaceholder(Picture picture) const;
    /// True for a picture read from a file, which can be read from it again.
    bool canBeReadAgain(Picture picture) const;
    /// The worker threads that decode its pictures.
    std::size_t decodingWorkers() const;
    /// True while the renderer holds a device copy.
    bool isResident(Picture picture) const;
    /// How many holders keep the picture.
    int holders(Picture picture) const;

    /// Straight-alpha pixels, rows top to bottom: waits for a pending decode, reads the file
    /// when the pixels were evicted, gives the placeholder's for a picture that is not here.
    const Image& pixels(Picture picture);
    /// From now on pictures read from files are decoded premultiplied, on the workers, for a
    /// device that draws premultiplied pixels: the drawing thread then only uploads them.
    void decodePremultiplied();
    /// The pixels as the device takes them, as `pixels` finds them: premultiplied where
    /// `decodePremultiplied` asked it and the picture was decoded so, straight otherwise.
    struct DevicePixels {
        const Image& image;
        bool premultiplied;
    };
    DevicePixels devicePixels(Picture picture);
    /// Starts decoding, on a worker, a picture that holds neither its pixels nor a pending
    /// decode, so that pictures about to be drawn together decode side by side.
    void prefetch(Picture picture);
    /// An animation that starts: the first frame that draws `shown` or one of the frames
    /// prefetches and uploads them all, and frames that draw one keep them all resident, for as
    /// long as the returned group lives. Nothing is decoded before then, so that an animation
    /// on a sprite out of sight takes no memory.
    std::shared_ptr<const std::vector<Picture>> prefetch(std::vector<Picture> frames,
                                                         Picture shown);
    /// The frames prefetched with `picture` by a live animation, or null.
    const std::vector<Picture>* prefetchedWith(Picture picture) const;

    /// A scene is being built: the pictures its nodes take hold of from now on are its own,
    /// which the renderer packs together apart from earlier scenes' pictures.
    void beginScene();
    /// The scene being built or shown last, counted from 0 (before any).
    std::uint64_t scene() const { return scene_; }
    /// The scene that last took hold of `picture`.
    std::uint64_t sceneOf(Picture picture) const;

    /// The renderer has its own copy of `picture`: one that can be read again drops its decoded
    /// pixels.
    void uploaded(Picture picture);
    /// A frame uses `picture` now: its resident copy stays.
    void use(Picture picture);
    /// The pictures whose device copies are to go: evicted, or gone. Taken once each.
    std::vector<Picture> takeEvicted();
    /// The graphics context has gone, and every device copy with it.
    void deviceLost();

    /// Evicts `picture` now: its device copy goes, and for one that can be read again its
    /// pixels and any pending decode. For a cache holding a picture that nothing shows.
    void evict(Picture picture);
    /// The game's clock moved on by `seconds`: resident copies of pictures read from files that
    /// no frame has used for kSecondsResidentUnused are evicted.
    void advance(float seconds);

    void hold(Picture picture);
    void release(Picture picture);

  private:
    struct Slot;

    Slot* find(Picture picture);
    const Slot* find(Picture picture) const;
    HeldPicture occupy(Slot filled);
    /// The slot's pixels as decoded, waiting for or running a decode that is still to come.
    Slot* decoded(Picture picture);
    void settle(Slot& slot, DecodedPicture decoded);
    void evictUnused();
    void dropPixels(Slot& slot);

    std::unique_ptr<PictureDecoders> decoders_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<Picture> evicted_;
    bool decodePremultiplied_ = false;
    double now_ = 0.0;
    std::uint64_t scene_ = 0;
    double nextEviction_ = kSecondsBetweenEvictions;
};

}  // namespace engine
