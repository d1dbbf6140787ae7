#include "desktop/memory_policy.h"

#include <malloc.h>

namespace desktop {
namespace {

/// Blocks from this size up get pages of their own, returned at once when freed: the game's
/// pictures are at least this large, its small objects far smaller.
constexpr int kLargeBlockBytes = 128 * 1024;

}  // namespace

void returnFreedPicturesToTheSystem() {
    // Setting the threshold also stops the library from moving it.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

}  // namespace desktop
