// Durable files in a browser: the data folder lives in memory, mounted over IndexedDB, and a
// write lasts only once it is copied there. The page does the copying, one copy at a time
// with one more queued when asked meanwhile, so every write is followed by a copy that holds
// it. IndexedDB is asynchronous: a page reloaded at once after a write may go before the copy
// is done, so a small file that must outlive that (the settings) is also kept, synchronously,
// in the page's localStorage, and put back over the IndexedDB copy when the page starts.
// Elsewhere files are durable when written and this does nothing.
#pragma once

#include <filesystem>

namespace pn {

// Asks for the data folder to be copied to durable storage soon; a non-empty URGENT (a file
// in it, at most 2 MB) is also saved at once. Any thread; does not wait for the copy.
void PersistFiles(const std::filesystem::path& urgent = {});

}  // namespace pn
