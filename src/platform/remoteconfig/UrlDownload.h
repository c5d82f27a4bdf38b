// Downloads one small document from a file:// or http(s):// URL with libcurl: server
// certificates are checked, the whole transfer has a deadline and the body a size limit,
// and redirects may lead only to http(s). A file:// URL must name a regular file: a FIFO or
// device would block in its open(), beyond the deadline.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace pn {

struct DownloadLimits {
    std::chrono::milliseconds timeout{10000};
    size_t maxBytes = 1 << 20;
};

struct DownloadResult {
    bool ok = false;
    std::string body;   // when ok
    std::string error;  // when not ok: one line, without the URL's query
};

DownloadResult Download(const std::string& url, const DownloadLimits& limits);

}  // namespace pn
