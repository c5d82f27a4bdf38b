// The allocator setting for big pixel buffers.
#include "platform/render/PixelBuffers.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pn {

void KeepLargePixelBuffersOffTheHeap() {
#if defined(__GLIBC__)
    // glibc's own starting threshold; setting it at all stops it from sliding upward.
    constexpr int kMapThresholdBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMapThresholdBytes);
#endif
}

}  // namespace pn
