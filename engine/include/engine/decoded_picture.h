#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <optional>

#include "engine/image.h"

namespace engine {

/// The bytes a decode has reserved of the decoding workers' budget, given back when this is
/// dropped: once the pixels are collected, or with a decode that nobody collects.
class DecodeBudgetShare {
  public:
    DecodeBudgetShare() = default;
    explicit DecodeBudgetShare(std::size_t bytes) : bytes_(bytes) {}
    DecodeBudgetShare(DecodeBudgetShare&& other) noexcept : bytes_(other.bytes_) {
        other.bytes_ = 0;
    }
    DecodeBudgetShare& operator=(DecodeBudgetShare&& other) noexcept;
    DecodeBudgetShare(const DecodeBudgetShare&) = delete;
    DecodeBudgetShare& operator=(const DecodeBudgetShare&) = delete;
    ~DecodeBudgetShare();

  private:
    std::size_t bytes_ = 0;
};

/// What a decode delivers: the pixels, or nothing for a file that could not be read.
struct DecodedPicture {
    std::optional<Image> image;
    DecodeBudgetShare share;
    /// The size the file's header gives when it is not the size the picture was placed at: the
    /// file was replaced since, and it was not decoded.
    std::optional<PictureSize> otherSize;
};

/// A decode under way: its result, and its place in the workers' queue.
struct PictureDecoding {
    std::future<DecodedPicture> result;
    std::uint64_t task = 0;

    bool valid() const { return result.valid(); }
};

}  // namespace engine
