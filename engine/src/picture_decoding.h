#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>

#include "engine/image.h"
#include "picture_reading.h"

namespace engine {

struct DecodingState;

/// The bytes a decode has reserved of its workers' budget, given back when this is dropped:
/// once the pixels are collected, or with a decode that nobody collects.
class DecodeBudgetShare {
  public:
    DecodeBudgetShare() = default;
    DecodeBudgetShare(std::shared_ptr<DecodingState> state, std::size_t bytes)
        : state_(std::move(state)), bytes_(bytes) {}
    DecodeBudgetShare(DecodeBudgetShare&& other) noexcept
        : state_(std::move(other.state_)), bytes_(other.bytes_) {
        other.bytes_ = 0;
    }
    DecodeBudgetShare& operator=(DecodeBudgetShare&& other) noexcept;
    DecodeBudgetShare(const DecodeBudgetShare&) = delete;
    DecodeBudgetShare& operator=(const DecodeBudgetShare&) = delete;
    ~DecodeBudgetShare();

  private:
    void giveBack();

    std::shared_ptr<DecodingState> state_;
    std::size_t bytes_ = 0;
};

/// What a decode delivers: the pixels, or nothing for a file that could not be read.
struct DecodedPicture {
    std::optional<Image> image;
    /// The pixels are premultiplied, as asked.
    bool premultiplied = false;
    DecodeBudgetShare share;
    /// The size the file's header gives when it is not the size the picture was placed at: the
    /// file was replaced since, and it was not decoded.
    std::optional<PictureSize> otherSize;
};

/// A pending decode: its result, and its place in the workers' queue.
struct PictureDecoding {
    std::future<DecodedPicture> result;
    std::uint64_t task = 0;

    bool valid() const { return result.valid(); }
};

/// The pixels of what `read` gave for a picture placed (and budgeted) at `placed`. A PNG whose
/// header gives another size, a file replaced since its header was read, is not decoded: its
/// size is told instead, so that it neither passes the decode budget nor reaches the device at
/// a size that nothing was laid out for. With `premultiply`, the pixels come premultiplied, as
/// a device that draws premultiplied pixels takes them.
DecodedPicture decodePlacedPicture(const ResourceBytes& read, PictureSize placed, bool premultiply);

/// Decoding workers one fewer than the CPUs this process may run on (the drawing thread keeps
/// one), at least one and at most eight.
unsigned decodingWorkersFor(unsigned cpus);

/// A few worker threads that decode PNGs side by side while the drawing thread goes on.
/// Decoded pixels that nobody has collected are held to a budget: a worker starts no decode
/// that would pass it, so a scene's pictures are not all decoded long before their upload.
/// Where no worker can be started a file is decoded when its result is asked for.
class PictureDecoders {
  public:
    /// Sized from the CPUs the calling thread may run on.
    PictureDecoders();
    ~PictureDecoders();
    PictureDecoders(const PictureDecoders&) = delete;
    PictureDecoders& operator=(const PictureDecoders&) = delete;

    /// Decodes as decodePlacedPicture the PNG that `read` gives, on a worker.
    PictureDecoding decode(PictureBytesRead read, PictureSize placed, bool premultiply);
    /// The result of `decoding`: a decode that no worker has started yet runs on the calling
    /// thread at once, so that a caller never waits behind the budget or the queue.
    DecodedPicture collect(PictureDecoding& decoding);
    /// The worker threads running.
    std::size_t workers() const;

  private:
    struct Threads;
    std::shared_ptr<DecodingState> state_;
    std::unique_ptr<Threads> threads_;
};

}  // namespace engine
