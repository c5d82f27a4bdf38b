// The page's copies of the data folder (index.html's persistData and keepAtOnce).
#include "platform/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/threading.h>

#include <string>
#endif

namespace pn {

void PersistFiles(const std::filesystem::path& urgent) {
#ifdef __EMSCRIPTEN__
    // The synchronous copy needs the page's thread; the settings store writes only there.
    if (!urgent.empty() && emscripten_is_main_runtime_thread()) {
        const std::string file = urgent.string();
        EM_ASM(
            {
                if (Module.keepAtOnce) Module.keepAtOnce(UTF8ToString($0));
            },
            file.c_str());
    }
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.persistData) Module.persistData();
    });
#else
    (void)urgent;
#endif
}

}  // namespace pn
