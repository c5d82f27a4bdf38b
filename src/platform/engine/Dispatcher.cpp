// Main-thread dispatcher and counted background work.
#include "platform/engine/Dispatcher.h"

#include <exception>

#include "platform/log/Log.h"

namespace pn {

MainThreadDispatcher::~MainThreadDispatcher() {
    for (std::thread& t : _threads)
        if (t.joinable()) t.join();
}

void MainThreadDispatcher::Post(std::function<void()> callback) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(callback));
}

void MainThreadDispatcher::RunInBackground(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    ++_running;
    _threads.emplace_back([this, work = std::move(work)] {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Background work failed: ") + e.what());
        } catch (...) {
            Log::Error("Background work failed");
        }
        std::lock_guard done(_mutex);
        --_running;
        _idle.notify_all();
    });
}

void MainThreadDispatcher::WaitForBackgroundWork() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _running == 0; });
}

bool MainThreadDispatcher::HasBackgroundWork() const {
    std::lock_guard lock(_mutex);
    return _running > 0;
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_queue);
    }
    for (auto& callback : batch) callback();
}

}  // namespace pn
