#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// RGBA pixels with straight alpha, 4 bytes a pixel, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
    /// `w` x `h` pixels in `storage`, whose contents are kept (sized to fit): for a decoder
    /// that writes every pixel into a buffer used before.
    Image(int w, int h, std::vector<std::uint8_t> storage)
        : width(w), height(h), rgba(std::move(storage)) {
        rgba.resize(static_cast<std::size_t>(w) * h * 4);
    }

    bool empty() const { return width <= 0 || height <= 0; }
    /// (x, y) with y = 0 the top row.
    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, Color4B c);
};

/// Decodes a PNG file of any colour type (RGBA, RGB, grey, palette, with or without alpha)
/// into RGBA. Returns nothing when the file is missing or not a readable PNG.
std::optional<Image> decodePngFile(const std::string& path);

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// The size that a PNG file's header gives, reading only the header: nothing when the file is
/// missing, is not a PNG, or is larger than a picture may be. The pixels may still be broken.
std::optional<PictureSize> readPngSize(const std::string& path);
std::optional<Image> decodePngMemory(const std::uint8_t* data, std::size_t size);

/// Encodes RGBA with alpha, tuned for speed (low zlib level, cheap filter), in bands of rows
/// on as many threads as the processor has cores, up to eight.
std::vector<std::uint8_t> encodePng(const Image& image);
/// The same on at most `threads` threads, the calling one among them.
std::vector<std::uint8_t> encodePng(const Image& image, unsigned threads);

/// Writes the PNG to a temporary file beside `path`, syncs it to the disk and renames it into
/// place, so that a reader sees the old file or the whole new one, never half of one, even after
/// a crash. The temporary file is named "<path>.tmp-<process id>-<n>" with the first n whose name
/// is free. Waits for a background write of the same path first. False on failure (logged).
bool writePngFileAtomic(const Image& image, const std::string& path);

/// How a write in the background shares the processor with the game.
enum class WritePace {
    /// Encoded on every core: something waits for the file.
    Soon,
    /// Encoded on one thread of lower priority, so that the drawing thread and the rasterizer
    /// keep their cores: the file is awaited by nothing but a later frame's look.
    Unhurried,
};

/// As writePngFileAtomic, on the process's picture-writing thread, in the order the writes were
/// started; returns at once. The future says whether the file was written. Where no thread can
/// run, the picture is written before this returns.
std::shared_future<bool> writePngFileAtomicLater(Image image, std::string path);
/// The same for the picture that `picture` makes, which it calls on that thread (or, for an
/// unhurried write, on the thread that encodes it).
std::shared_future<bool> writePngFileAtomicLater(std::function<Image()> picture, std::string path,
                                                 WritePace pace = WritePace::Soon);

/// Waits until the last background write of `path` has ended; whether it wrote the file (true
/// when there was none). The picture readers here (decodePngFile, readPngSize) wait for it, so
/// that they read the whole new file. Any thread.
bool waitForPictureWrite(const std::string& path);

/// Removes the temporary files that writePngFileAtomic made beside the files named `fileNames`
/// in `folder` and that a process left when it ended between creating and renaming one: those
/// of this process and of processes that are gone. Only regular files whose names are exactly
/// such temporary names go, each with a log line; folders, links, other names and the files of
/// running processes stay. Waits for this process's background writes first.
void removeStaleTemporaryFiles(const std::string& folder,
                               const std::vector<std::string>& fileNames);

/// The 64 x 64 checkerboard that stands in for a picture that cannot be loaded.
Image placeholderImage();

}  // namespace engine
