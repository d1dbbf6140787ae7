// Every C++ allocation of the test program goes through these, which count the bytes held.
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game_heap.h"

namespace {

// Constant initialisation makes the count ready before any static object's constructor can
// allocate. It is atomic because any thread may allocate or free.
std::atomic<long> heldBytes{0};

// Counts the size the allocator reports for the block, not the size asked for, so that release()
// can subtract the same amount from the pointer alone. Null adds nothing and is passed on for the
// caller to handle.
void* counted(void* block) {
    if (block != nullptr) {
        heldBytes += static_cast<long>(malloc_usable_size(block));
    }
    return block;
}

void* allocate(std::size_t size) {
    // A request for 0 bytes becomes 1, because malloc may answer 0 with null and operator new must
    // return a real pointer.
    void* const block = counted(std::malloc(size == 0 ? 1 : size));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    // With alignment 64, a size of 100 rounds up to 128. A size of 0 rounds to 0, so one full
    // alignment unit is taken instead.
    void* const block = counted(std::aligned_alloc(align, rounded == 0 ? align : rounded));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void release(void* block) noexcept {
    if (block != nullptr) {
        // The size has to be read before the free; afterwards the block may no longer be
        // inspected.
        heldBytes -= static_cast<long>(malloc_usable_size(block));
        std::free(block);
    }
}

}  // namespace

namespace gltest {

long gameHeldKilobytes() {
    // Whole kilobytes, rounded down: 2047 held bytes give 1.
    return heldBytes.load() / 1024;
}

}  // namespace gltest

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
// Takes malloc's null as its result instead of going through allocate(), which would throw.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    // allocateAligned() reports failure by throwing, which in a noexcept function would end the
    // program, so the exception is turned into null here.
    try {
        return allocateAligned(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return allocateAligned(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* block) noexcept {
    release(block);
}
void operator delete[](void* block) noexcept {
    release(block);
}
// The size given by the caller is ignored, since release() asks the allocator for it.
void operator delete(void* block, std::size_t) noexcept {
    release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    release(block);
}
// Memory from aligned_alloc is returned with plain free, so aligned blocks need no path of their
// own.
void operator delete(void* block, std::align_val_t) noexcept {
    release(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    release(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    release(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    release(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    release(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    release(block);
}
