// The page's copy of the data folder to IndexedDB (index.html's persistData).
#include "platform/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace pn {

void PersistFiles() {
#ifdef __EMSCRIPTEN__
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.persistData) Module.persistData();
    });
#endif
}

}  // namespace pn
