// libcurl transfer with the limits of UrlDownload.h (in a browser: UrlDownloadWeb.cpp); libcurl
// is loaded on the first download (CurlLibrary.h).
#include "platform/remoteconfig/UrlDownload.h"

#ifndef __EMSCRIPTEN__

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/remoteconfig/CurlLibrary.h"

namespace pn {
namespace {

struct BodySink {
    std::string body;
    size_t maxBytes;
    bool tooLarge = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    if (sink->body.size() + bytes > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;  // makes libcurl stop with a write error
    }
    sink->body.append(data, bytes);
    return bytes;
}

struct EasyDeleter {
    void operator()(CURL* curl) const { Curl()->curl_easy_cleanup(curl); }
};

// "" when URL is not file:// or names a regular file; otherwise why it is refused. A FIFO or
// device would block the transfer in its open(), where curl's deadline does not reach.
std::string CheckLocalFile(const CurlLibrary& curl, const std::string& url) {
    std::unique_ptr<CURLU, decltype(curl.curl_url_cleanup)> parsed(curl.curl_url(), curl.curl_url_cleanup);
    if (!parsed || curl.curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    char* scheme = nullptr;
    if (curl.curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return {};
    const bool isFile = std::string(scheme) == "file";
    curl.curl_free(scheme);
    if (!isFile) return {};
    char* path = nullptr;
    if (curl.curl_url_get(parsed.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK)
        return "not a readable file path";
    struct stat info {};
    const bool regular = ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
    const bool exists = ::access(path, F_OK) == 0;
    curl.curl_free(path);
    if (!exists) return {};  // curl reports a missing file the usual way
    return regular ? std::string() : "not a regular file";
}

}  // namespace

DownloadResult Download(const std::string& url, const DownloadLimits& limits) {
    std::string unavailable;
    const CurlLibrary* library = Curl(&unavailable);
    if (!library) return {false, {}, unavailable};
    const CurlLibrary& api = *library;
    if (std::string refused = CheckLocalFile(api, url); !refused.empty()) return {false, {}, refused};
    std::unique_ptr<CURL, EasyDeleter> curl(api.curl_easy_init());
    if (!curl) return {false, {}, "cannot start a transfer"};

    BodySink sink{{}, limits.maxBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    api.curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    api.curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,file");
    api.curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api.curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    api.curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    api.curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    api.curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    api.curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    api.curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    api.curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
    api.curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    api.curl_easy_setopt(c, CURLOPT_USERAGENT, "PaletteNest");
    api.curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
    api.curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    api.curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = api.curl_easy_perform(c);
    if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return {false, {}, "response larger than " + std::to_string(limits.maxBytes) + " bytes"};
    if (code != CURLE_OK)
        return {
            false,
            {},
            std::string(api.curl_easy_strerror(code)) + (errorText[0] ? std::string(": ") + errorText : "")};

    long status = 0;
    api.curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // file:// transfers report 0; HTTP must answer with a success code.
    if (status != 0 && (status < 200 || status > 299))
        return {false, {}, "HTTP status " + std::to_string(status)};
    return {true, std::move(sink.body), {}};
}

}  // namespace pn
#endif
