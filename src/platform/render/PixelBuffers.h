// Where the big pixel buffers live. The software renderer's textures, the pictures' decoded
// pixels and captured frames are allocations of a megabyte or more that come and go as the
// caches turn over. glibc gives such blocks their own mappings, until one is freed: then it
// raises its threshold for a mapping to that size, and from there on they are carved from
// the heap, where the holes they leave are never given back. Over a long session the peak
// resident size then climbs with the turnover, not with what is alive. A fixed threshold
// keeps every big block in a mapping of its own, returned to the system when freed.
#pragma once

namespace pn {

// Before the first big buffer is freed (the renderer does it when made); calling it again
// changes nothing. Does nothing off glibc.
void KeepLargePixelBuffersOffTheHeap();

}  // namespace pn
