// Durable files in a browser: the data folder lives in memory, mounted over IndexedDB, and a
// write lasts only once it is copied there. The page does the copying, one copy at a time
// with one more queued when asked meanwhile, so every write is followed by a copy that holds
// it. Elsewhere files are durable when written and this does nothing.
#pragma once

namespace pn {

// Asks for the data folder to be copied to durable storage soon. Any thread; does not wait.
void PersistFiles();

}  // namespace pn
