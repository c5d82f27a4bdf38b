// dlopen and dlsym behind LoadedLibrary.
#include "platform/LoadedLibrary.h"

#ifndef __EMSCRIPTEN__

#include <dlfcn.h>

namespace pn {

LoadedLibrary::LoadedLibrary(const char* soname) : _soname(soname) {
    // RTLD_LOCAL: its symbols serve only the lookups made here, not the whole program's.
    _handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!_handle) {
        const char* why = dlerror();
        _error = _soname + " cannot be loaded: " + (why ? why : "unknown error");
    }
}

void* LoadedLibrary::Symbol(const char* name) {
    if (!_handle) return nullptr;
    dlerror();
    void* symbol = dlsym(_handle, name);
    if (!symbol && _error.empty()) _error = _soname + " has no " + name;
    return symbol;
}

}  // namespace pn

#endif
