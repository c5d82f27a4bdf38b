// libcurl's functions as this folder calls them, loaded on the first download or dependency
// check rather than at start-up (see platform/LoadedLibrary.h): libcurl and the thirty
// libraries it pulls in (TLS, HTTP/2, LDAP, Kerberos, ...) cost every start a few dozen
// milliseconds. Desktop only; included by this folder's sources, never by a header.
#pragma once

#ifndef __EMSCRIPTEN__

// The type-checking macros would stand in for the function names below.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <string>

namespace pn {

#define PN_CURL_FUNCTIONS(X) \
    X(curl_global_init)      \
    X(curl_version_info)     \
    X(curl_easy_init)        \
    X(curl_easy_setopt)      \
    X(curl_easy_perform)     \
    X(curl_easy_getinfo)     \
    X(curl_easy_strerror)    \
    X(curl_easy_cleanup)     \
    X(curl_url)              \
    X(curl_url_set)          \
    X(curl_url_get)          \
    X(curl_url_cleanup)      \
    X(curl_free)

struct CurlLibrary {
#define PN_CURL_POINTER(name) decltype(&::name) name = nullptr;
    PN_CURL_FUNCTIONS(PN_CURL_POINTER)
#undef PN_CURL_POINTER
};

// libcurl, loaded once per process with curl_global_init done; null when it cannot be loaded,
// with WHY (when given) saying why.
const CurlLibrary* Curl(std::string* why = nullptr);

}  // namespace pn

#endif
