// Downloads in a browser with the limits of UrlDownload.h: a synchronous XMLHttpRequest made
// from the worker thread the download runs on (the page itself never waits; the browser's
// fetch has no synchronous form), so it goes through the browser's network stack with its
// certificate checks, same-origin rules and redirects. Only http(s) URLs: the browser has no
// files of the player's own to read.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/remoteconfig/UrlDownload.h"

namespace pn {
namespace {

// A malloc'd "1" + body, or "0" + one error line.
// clang-format off
EM_JS(char*, pn_web_download, (const char* urlText, int timeoutMs, int maxBytes), {
    var url = UTF8ToString(urlText);
    var answer;
    try {
        var request = new XMLHttpRequest();
        request.open("GET", url, false);
        if (typeof WorkerGlobalScope != "undefined") request.timeout = timeoutMs;
        request.send();
        var body = request.responseText || "";
        if (request.status < 200 || request.status > 299) {
            answer = "0HTTP status " + request.status;
        } else if (lengthBytesUTF8(body) > maxBytes) {
            answer = "0response larger than " + maxBytes + " bytes";
        } else {
            answer = "1" + body;
        }
    } catch (error) {
        var timedOut = error && error.name == "TimeoutError";
        answer = "0" + (timedOut ? "timed out" : "network error (" + (error && error.name || "unknown") + ")");
    }
    var size = lengthBytesUTF8(answer) + 1;
    var text = _malloc(size);
    stringToUTF8(answer, text, size);
    return text;
});
// clang-format on

bool IsHttp(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

DownloadResult Download(const std::string& url, const DownloadLimits& limits) {
    if (!IsHttp(url)) return {false, {}, "only http(s) URLs can be fetched in a browser"};
    std::unique_ptr<char, decltype(&std::free)> answer(
        pn_web_download(url.c_str(), static_cast<int>(limits.timeout.count()),
                        static_cast<int>(limits.maxBytes)),
        &std::free);
    std::string text(answer.get());
    if (text.empty() || text[0] != '1') return {false, {}, text.empty() ? "no answer" : text.substr(1)};
    return {true, text.substr(1), {}};
}

}  // namespace pn
#endif
