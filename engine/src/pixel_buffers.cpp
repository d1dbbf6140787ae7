#include "pixel_buffers.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Kept {
    std::mutex mutex;
    std::vector<std::vector<std::uint8_t>> buffers;
    std::size_t bytes = 0;
};

Kept& kept() {
    static Kept all;
    return all;
}

}  // namespace

std::vector<std::uint8_t> takePixelBuffer(std::size_t bytes) {
    std::vector<std::uint8_t> buffer;
    {
        Kept& k = kept();
        std::lock_guard lock(k.mutex);
        // The smallest that holds the picture, and none far larger: a small picture pending in
        // a large buffer would hold more memory than the decode budget counts.
        auto best = k.buffers.end();
        for (auto it = k.buffers.begin(); it != k.buffers.end(); ++it) {
            if (it->size() >= bytes && it->size() - bytes <= bytes / 2 &&
                (best == k.buffers.end() || it->size() < best->size())) {
                best = it;
            }
        }
        if (best != k.buffers.end()) {
            buffer = std::move(*best);
            k.buffers.erase(best);
            k.bytes -= buffer.size();
        }
    }
    // Shrinking the size fills nothing; a new buffer is zeroed once, as any would be.
    buffer.resize(bytes);
    return buffer;
}

void giveBackPixelBuffer(std::vector<std::uint8_t>&& buffer) {
    std::vector<std::uint8_t> freed = std::move(buffer);
    // Its whole capacity counts as written, so that a later take fills nothing of it.
    freed.resize(freed.capacity());
    if (freed.empty()) {
        return;
    }
    Kept& k = kept();
    std::lock_guard lock(k.mutex);
    if (k.bytes + freed.size() <= kKeptPixelBufferBytes) {
        k.bytes += freed.size();
        k.buffers.push_back(std::move(freed));
    }
    // Otherwise it is freed as this returns.
}

void releasePixelBuffers() {
    std::vector<std::vector<std::uint8_t>> freed;
    Kept& k = kept();
    std::lock_guard lock(k.mutex);
    freed.swap(k.buffers);
    k.bytes = 0;
}

std::size_t keptPixelBufferBytes() {
    Kept& k = kept();
    std::lock_guard lock(k.mutex);
    return k.bytes;
}

}  // namespace engine
