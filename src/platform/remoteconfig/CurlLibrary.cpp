// Loads libcurl for CurlLibrary.h.
#include "platform/remoteconfig/CurlLibrary.h"

#ifndef __EMSCRIPTEN__

#include <optional>

#include "platform/LoadedLibrary.h"

namespace pn {
namespace {

struct CurlLoad {
    std::optional<CurlLibrary> functions;
    std::string error;
};

CurlLoad LoadCurlOnce() {
    LoadedLibrary library("libcurl.so.4");
    CurlLibrary functions;
#define PN_CURL_FIND(name) library.Find(#name, functions.name);
    PN_CURL_FUNCTIONS(PN_CURL_FIND)
#undef PN_CURL_FIND
    if (!library.Ok()) return {std::nullopt, library.Error()};
    // Once, before any transfer: libcurl's global set-up is not thread-safe, and the loading
    // here runs once however many threads ask (a function-local static).
    if (functions.curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return {std::nullopt, "libcurl cannot be initialised"};
    return {functions, {}};
}

}  // namespace

const CurlLibrary* Curl(std::string* why) {
    static const CurlLoad load = LoadCurlOnce();
    if (!load.functions && why) *why = load.error;
    return load.functions ? &*load.functions : nullptr;
}

}  // namespace pn

#endif
