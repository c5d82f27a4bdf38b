// A real HTTP server for tests: 127.0.0.1 only, a port the OS picks, serving one document
// at /config.json whose body, status and delay a test sets. Requests are small and bounded.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace pn::testing {

// Runs an HTTP server on its own thread for as long as the object lives, so client code can be
// tested over real sockets. The constructor registers the handlers, binds and then starts
// listening, while the destructor stops the server and joins the thread. Serve and Redirect change
// what later requests get. Handlers run on the server's threads, so they read those settings under
// the same mutex.
class LoopbackServer {
public:
    LoopbackServer() {
        _server.set_payload_max_length(4096);
        _server.set_read_timeout(std::chrono::seconds(2));
        _server.set_keep_alive_max_count(4);
        _server.Get("/config.json", [this](const httplib::Request&, httplib::Response& response) {
            // Counted before the delay, so a request whose client gives up waiting still shows in
            // Requests().
            ++_requests;
            std::string body;
            int status;
            std::chrono::milliseconds delay;
            {
                std::lock_guard lock(_mutex);
                body = _body;
                status = _status;
                delay = _delay;
            }
            // The lock is already released here, so Serve can set the next answer while this one,
            // copied earlier, is still waiting.
            if (delay.count() > 0) std::this_thread::sleep_for(delay);
            response.status = status;
            response.set_content(body, "application/json");
        });
        _server.Get("/redirect", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(_mutex);
            response.set_redirect(_redirect);
        });
        // Binding happens before the thread starts, so the port is known to Url() once the
        // constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~LoopbackServer() {
        _server.stop();
        _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Serve(std::string body, int status = 200, std::chrono::milliseconds delay = {}) {
        std::lock_guard lock(_mutex);
        _body = std::move(body);
        _status = status;
        _delay = delay;
    }
    // /redirect answers with a redirect to LOCATION.
    void Redirect(std::string location) {
        std::lock_guard lock(_mutex);
        _redirect = std::move(location);
    }
    std::string RedirectUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/redirect"; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/config.json"; }
    // Requests to /redirect are not included, only those that reach /config.json.
    int Requests() const { return _requests; }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<int> _requests{0};
    std::mutex _mutex;
    std::string _body = "{}";
    int _status = 200;
    std::chrono::milliseconds _delay{0};
    std::string _redirect;
};

// A loopback URL nobody listens on: a port the OS handed out and that was closed again.
inline std::string ClosedPortUrl() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks the OS to choose a free one; getsockname then writes the choice back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port is held in network byte order: without ntohs, 8080 (0x1F90) would read as 36895
    // (0x901F) on a little-endian machine.
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/config.json";
}

}  // namespace pn::testing
