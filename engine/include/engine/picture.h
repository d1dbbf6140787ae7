#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// A picture of a `PicturePool`, as a small value: the slot it lives in and that slot's
/// generation, so that a handle to a picture that has gone never reaches the slot's next one.
/// The zero handle stands for no picture.
struct Picture {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(Picture a, Picture b) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Picture> {
    std::size_t operator()(engine::Picture picture) const noexcept {
        return (std::uint64_t{picture.generation} << 32) | picture.index;
    }
};
