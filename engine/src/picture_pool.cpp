/*
 * Keeps the engine's pictures in numbered slots and hands them out as counted handles, so that a
 * slot is emptied for reuse when its last HeldPicture lets go. A picture that can be read from a
 * file may be placed with its size alone; its pixels are decoded on demand or ahead of time by the
 * workers, and are dropped again once uploaded. A picture made in memory keeps its pixels, as
 * there is nowhere to read them from again. The clock that advance moves decides which uploaded
 * copies have gone unused too long. Device copies to be freed are queued until takeEvicted
 * collects them.
 */
#include "engine/picture_pool.h"

#include <utility>

#include "engine/log.h"
#include "engine/premultiplied_alpha.h"
#include "engine/quoted_text.h"
#include "picture_decoding.h"
#include "pixel_buffers.h"
#include "time_tolerance.h"

namespace engine {

struct PicturePool::Slot {
    /// Never 0, so that the zero handle names no picture.
    std::uint32_t generation = 1;
    // Together with the generation this decides whether a handle still names the slot: a freed
    // slot stays in the list, unoccupied, until occupy fills it again.
    bool occupied = false;
    int holders = 0;
    std::string name;
    /// Where the picture is read again from: the name in `resources`, else a file's path;
    /// empty for pixels made in memory.
    std::string path;
    std::shared_ptr<const ResourceSource> resources;
    PictureSize size;
    Image pixels;
    // Also true after a failed decode, when `pixels` holds the placeholder, so that a broken file
    // is not read again at every request.
    bool havePixels = false;
    /// `pixels` were decoded premultiplied; `straight` is their straight copy once asked for.
    bool premultiplied = false;
    Image straight;
    bool placeholder = false;
    PictureDecoding decoding;
    /// The renderer holds a copy.
    bool resident = false;
    /// The scene that last took hold of it.
    std::uint64_t scene = 0;
    /// The game's clock when a frame last used it.
    double lastUsed = 0.0;
    /// The frames of a live animation that shows this picture or starts from it.
    std::weak_ptr<const std::vector<Picture>> prefetchedWith;

    bool canBeReadAgain() const { return !path.empty(); }
    PictureBytesRead bytesRead() const {
        return resources ? pictureBytesRead(resources, path) : pictureFileRead(path);
    }
};

// The pool is kept as a plain pointer and called again on destruction, so it must outlive its
// handles.
HeldPicture::HeldPicture(PicturePool& pool, Picture picture) : pool_(&pool), picture_(picture) {
    pool_->hold(picture_);
}

HeldPicture::HeldPicture(const HeldPicture& other) : pool_(other.pool_), picture_(other.picture_) {
    if (pool_ != nullptr) {
        pool_->hold(picture_);
    }
}

// The hold passes over without touching the count: the emptied handle has no pool, so its
// destructor releases nothing.
HeldPicture::HeldPicture(HeldPicture&& other) noexcept
    : pool_(std::exchange(other.pool_, nullptr)), picture_(std::exchange(other.picture_, {})) {}

HeldPicture& HeldPicture::operator=(const HeldPicture& other) {
    if (this != &other) {
        // The copy takes a hold of its own, and the move below releases the old picture and takes
        // that hold over. The new picture's count rises by exactly one.
        HeldPicture copy(other);
        *this = std::move(copy);
    }
    return *this;
}

HeldPicture& HeldPicture::operator=(HeldPicture&& other) noexcept {
    if (this != &other) {
        if (pool_ != nullptr) {
            pool_->release(picture_);
        }
        pool_ = std::exchange(other.pool_, nullptr);
        picture_ = std::exchange(other.picture_, {});
    }
    return *this;
}

HeldPicture::~HeldPicture() {
    if (pool_ != nullptr) {
        pool_->release(picture_);
    }
}

Size HeldPicture::size() const {
    return pool_ != nullptr ? pool_->size(picture_) : Size{};
}

// Slot 0 is made here and stays unused, so index 0 can mean "no picture".
PicturePool::PicturePool() : decoders_(std::make_unique<PictureDecoders>()), slots_(1) {}

PicturePool::~PicturePool() = default;

PicturePool::Slot* PicturePool::find(Picture picture) {
    if (picture.index == 0 || picture.index >= slots_.size()) {
        return nullptr;
    }
    Slot& slot = slots_[picture.index];
    // A handle kept past its picture's release fails here even when the slot is in use again,
    // because release moved the generation on.
    return slot.occupied && slot.generation == picture.generation ? &slot : nullptr;
}

const PicturePool::Slot* PicturePool::find(Picture picture) const {
    return const_cast<PicturePool*>(this)->find(picture);
}

HeldPicture PicturePool::occupy(Slot filled) {
    std::uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
        // The generation must be carried over before the assignment below overwrites it. The first
        // picture gets {1, 1}; once it is released, the next one in that slot gets {1, 2}, and {1,
        // 1} finds nothing.
        filled.generation = slots_[index].generation;
        slots_[index] = std::move(filled);
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(std::move(filled));
    }
    Slot& slot = slots_[index];
    slot.occupied = true;
    slot.lastUsed = now_;
    // The filled slot has no holders yet; this handle's constructor raises the count to one.
    return HeldPicture(*this, {index, slot.generation});
}

// Nothing is read here: the caller gives the size, and the first prefetch or request for pixels
// starts the decode. That decode is checked against this size.
HeldPicture PicturePool::place(std::string name, std::shared_ptr<const ResourceSource> resources,
                               PictureSize size) {
    Slot slot;
    slot.path = name;
    slot.name = std::move(name);
    slot.resources = std::move(resources);
    slot.size = size;
    return occupy(std::move(slot));
}

// The path stays empty, which makes canBeReadAgain false, so neither upload nor eviction drops
// these pixels.
HeldPicture PicturePool::adopt(std::string name, Image pixels, bool placeholder) {
    Slot slot;
    slot.name = std::move(name);
    slot.size = {pixels.width, pixels.height};
    slot.pixels = std::move(pixels);
    slot.havePixels = true;
    slot.placeholder = placeholder;
    return occupy(std::move(slot));
}

// Unlike a placed picture, a file that cannot be decoded gives an empty handle here, not a
// placeholder.
HeldPicture PicturePool::readFile(const std::string& path) {
    std::optional<Image> decoded = decodePngFile(path);
    if (!decoded || decoded->empty()) {
        return {};
    }
    Slot slot;
    slot.name = path;
    slot.path = path;
    slot.size = {decoded->width, decoded->height};
    slot.pixels = std::move(*decoded);
    slot.havePixels = true;
    if (decodePremultiplied_) {
        premultiplyInPlace(slot.pixels);
        slot.premultiplied = true;
    }
    return occupy(std::move(slot));
}

bool PicturePool::contains(Picture picture) const {
    return find(picture) != nullptr;
}

const std::string& PicturePool::name(Picture picture) const {
    static const std::string none;
    const Slot* slot = find(picture);
    return slot != nullptr ? slot->name : none;
}

PictureSize PicturePool::pixelSize(Picture picture) const {
    const Slot* slot = find(picture);
    return slot != nullptr ? slot->size : PictureSize{};
}

Size PicturePool::size(Picture picture) const {
    const PictureSize pixels = pixelSize(picture);
    return {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
}

bool PicturePool::isPlaceholder(Picture picture) const {
    const Slot* slot = find(picture);
    return slot != nullptr && slot->placeholder;
}

bool PicturePool::canBeReadAgain(Picture picture) const {
    const Slot* slot = find(picture);
    return slot != nullptr && slot->canBeReadAgain();
}

std::size_t PicturePool::decodingWorkers() const {
    return decoders_->workers();
}

bool PicturePool::isResident(Picture picture) const {
    const Slot* slot = find(picture);
    return slot != nullptr && slot->resident;
}

int PicturePool::holders(Picture picture) const {
    const Slot* slot = find(picture);
    return slot != nullptr ? slot->holders : 0;
}

// Returns null for an unknown handle alone; otherwise the slot has pixels afterwards, be they the
// picture's or the placeholder's. A pending decode is collected, which runs it on this thread if
// no worker has taken it.
PicturePool::Slot* PicturePool::decoded(Picture picture) {
    Slot* slot = find(picture);
    if (slot == nullptr || slot->havePixels) {
        return slot;
    }
    if (slot->decoding.valid()) {
        DecodedPicture decoded;
        try {
            decoded = decoders_->collect(slot->decoding);
        } catch (const std::future_error&) {
            // The decoding worker went away with the process's end.
        }
        slot->decoding = {};
        // After a future_error `decoded` is still empty, and settle turns that into a placeholder.
        // The result's share of the decode budget goes back once settle is done with it, so a
        // waiting worker may start.
        settle(*slot, std::move(decoded));
    } else {
        // The first call builds the reader and the second reads the bytes, on this thread;
        // prefetch passes the reader on uncalled, so that a worker does the reading.
        settle(*slot, decodePlacedPicture(slot->bytesRead()(), slot->size, decodePremultiplied_));
    }
    return slot;
}

const Image& PicturePool::pixels(Picture picture) {
    Slot* slot = decoded(picture);
    if (slot == nullptr) {
        static const Image placeholder = placeholderImage();
        return placeholder;
    }
    if (!slot->premultiplied) {
        return slot->pixels;
    }
    // The straight copy is made at the first request and kept until dropPixels clears it with the
    // pixels it came from.
    if (slot->straight.empty()) {
        slot->straight = straightCopy(slot->pixels);
    }
    return slot->straight;
}

// Affects decodes requested from now on. Pixels already decoded or queued keep the form they were
// asked for in, which each slot records for itself.
void PicturePool::decodePremultiplied() {
    decodePremultiplied_ = true;
}

PicturePool::DevicePixels PicturePool::devicePixels(Picture picture) {
    if (Slot* slot = decoded(picture)) {
        return {slot->pixels, slot->premultiplied};
    }
    // The handle is unknown here, so pixels returns the shared placeholder, which is straight.
    return {pixels(picture), false};
}

void PicturePool::settle(Slot& slot, DecodedPicture decoded) {
    slot.havePixels = true;
    giveBackPixelBuffer(std::move(slot.pixels.rgba));
    if (decoded.image && !decoded.image->empty()) {
        slot.pixels = std::move(*decoded.image);
        slot.premultiplied = decoded.premultiplied;
        return;
    }
    if (!slot.placeholder && decoded.otherSize) {
        logf(LogLevel::Warn, "engine",
             "picture %s is %d x %d now, not the %d x %d it was placed at: showing a placeholder",
             quotedForLog(slot.name, kLoggedNameBytes).c_str(), decoded.otherSize->width,
             decoded.otherSize->height, slot.size.width, slot.size.height);
    } else if (!slot.placeholder) {
        logf(LogLevel::Warn, "engine", "cannot load picture %s: showing a placeholder",
             quotedForLog(slot.name, kLoggedNameBytes).c_str());
    }
    slot.pixels = placeholderImage();
    slot.premultiplied = false;
    // This flag makes uploaded and evict keep the placeholder's pixels, so the file is not tried
    // again while the slot is held. The slot's size stays the placed one, whatever the placeholder
    // measures.
    slot.placeholder = true;
}

void PicturePool::prefetch(Picture picture) {
    Slot* slot = find(picture);
    if (slot == nullptr || !slot->canBeReadAgain() || slot->resident || slot->havePixels ||
        slot->decoding.valid()) {
        return;
    }
    slot->decoding = decoders_->decode(slot->bytesRead(), slot->size, decodePremultiplied_);
}

// Starts no decode: it only links the pictures to their group. The slots hold the group weakly, so
// the caller must keep the returned pointer for the link to last. A picture put in a second group
// points to the later one.
std::shared_ptr<const std::vector<Picture>> PicturePool::prefetch(std::vector<Picture> frames,
                                                                  Picture shown) {
    auto group = std::make_shared<const std::vector<Picture>>(std::move(frames));
    for (const Picture frame : *group) {
        if (Slot* slot = find(frame)) {
            slot->prefetchedWith = group;
        }
    }
    if (Slot* slot = find(shown)) {
        slot->prefetchedWith = group;
    }
    return group;
}

const std::vector<Picture>* PicturePool::prefetchedWith(Picture picture) const {
    const Slot* slot = find(picture);
    if (slot == nullptr) {
        return nullptr;
    }
    // Held by the animation while it lives.
    const std::shared_ptr<const std::vector<Picture>> group = slot->prefetchedWith.lock();
    return group.get();
}

void PicturePool::dropPixels(Slot& slot) {
    // A decode still pending is abandoned, not cancelled: a worker may yet run it, and its budget
    // share is returned when the unclaimed result is destroyed.
    slot.decoding = {};
    giveBackPixelBuffer(std::move(slot.pixels.rgba));
    slot.pixels = Image{};
    slot.straight = Image{};
    slot.premultiplied = false;
    slot.havePixels = false;
}

void PicturePool::beginScene() {
    ++scene_;
}

std::uint64_t PicturePool::sceneOf(Picture picture) const {
    const Slot* slot = find(picture);
    return slot != nullptr ? slot->scene : 0;
}

void PicturePool::uploaded(Picture picture) {
    Slot* slot = find(picture);
    if (slot == nullptr) {
        return;
    }
    slot->resident = true;
    slot->lastUsed = now_;
    // The device holds the picture now; one read from a file is read again if the context is
    // ever lost, so its decoded pixels need not stay beside the device's copy.
    if (slot->canBeReadAgain() && !slot->placeholder && slot->havePixels) {
        dropPixels(*slot);
    }
}

void PicturePool::use(Picture picture) {
    if (Slot* slot = find(picture)) {
        slot->lastUsed = now_;
    }
}

// The list is emptied as it is handed over. It may name a picture twice, once evicted and then
// released, or one that was never uploaded, and its handles may no longer be found in the pool.
std::vector<Picture> PicturePool::takeEvicted() {
    return std::exchange(evicted_, {});
}

void PicturePool::deviceLost() {
    for (Slot& slot : slots_) {
        slot.resident = false;
    }
    // The queued copies went with the device, so there is nothing left to free.
    evicted_.clear();
}

void PicturePool::evict(Picture picture) {
    Slot* slot = find(picture);
    if (slot == nullptr) {
        return;
    }
    evicted_.push_back(picture);
    slot->resident = false;
    if (slot->canBeReadAgain() && !slot->placeholder) {
        dropPixels(*slot);
    }
}

void PicturePool::advance(float seconds) {
    now_ += static_cast<double>(seconds);
    // The buffers kept for decodes go back to the system once none is pending: they serve the
    // decodes that a scene starts together, and would only add to the memory between scenes.
    if (keptPixelBufferBytes() != 0 &&
        std::none_of(slots_.begin(), slots_.end(),
                     [](const Slot& slot) { return slot.decoding.valid(); })) {
        releasePixelBuffers();
    }
    if (now_ + kTimeTolerance < nextEviction_) {
        return;
    }
    // Skips the intervals that a long frame ran past: a frame lasting three of them still causes
    // one eviction pass, not three.
    while (now_ + kTimeTolerance >= nextEviction_) {
        nextEviction_ += kSecondsBetweenEvictions;
    }
    evictUnused();
}

void PicturePool::evictUnused() {
    if (now_ + kTimeTolerance < kSecondsResidentUnused) {
        return;
    }
    const double oldest = now_ - kSecondsResidentUnused - kTimeTolerance;
    // One by one: the place a picture leaves on its page is taken by a later picture of its
    // scene, and a page goes with its last picture.
    for (std::uint32_t index = 1; index < slots_.size(); ++index) {
        Slot& slot = slots_[index];
        // Pictures made in memory stay resident however long they go unused. For the others only
        // the device copy goes: handles stay valid, and the pixels are decoded again when next
        // asked for.
        if (slot.occupied && slot.resident && slot.canBeReadAgain() && slot.lastUsed < oldest) {
            evicted_.push_back({index, slot.generation});
            slot.resident = false;
        }
    }
}

void PicturePool::hold(Picture picture) {
    if (Slot* slot = find(picture)) {
        ++slot->holders;
        // Copying a handle also counts as taking hold and moves the picture to the current scene;
        // moving a handle does not.
        slot->scene = scene_;
    }
}

void PicturePool::release(Picture picture) {
    Slot* slot = find(picture);
    if (slot == nullptr || --slot->holders > 0) {
        return;
    }
    // Queued with the old generation, under which the device copy was known, before the slot is
    // reset.
    evicted_.push_back(picture);
    giveBackPixelBuffer(std::move(slot->pixels.rgba));
    const std::uint32_t next = slot->generation + 1;
    *slot = Slot{};
    // The reset put the generation back to 1, so the successor worked out above is restored. After
    // 4294967295 the sum wraps to 0, which is replaced by 1.
    slot->generation = next == 0 ? 1 : next;
    free_.push_back(picture.index);
}

}  // namespace engine
