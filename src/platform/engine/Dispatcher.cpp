// Main-thread dispatcher and counted background work.
#include "platform/engine/Dispatcher.h"

#include <exception>

#include "platform/log/Log.h"

namespace pn {

MainThreadDispatcher::~MainThreadDispatcher() {
    // Work may start more work as it ends, so wait until nothing runs, then join.
    WaitForBackgroundWork();
    std::vector<std::unique_ptr<Worker>> workers;
    {
        std::lock_guard lock(_mutex);
        workers.swap(_workers);
    }
    for (auto& worker : workers) worker->thread.join();
}

void MainThreadDispatcher::Post(std::function<void()> callback) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(callback));
}

void MainThreadDispatcher::RunInBackground(std::function<void()> work) {
    std::vector<std::unique_ptr<Worker>> finished;
    std::lock_guard lock(_mutex);
    // Threads whose work is done are joined here, so a long run does not collect them.
    for (auto it = _workers.begin(); it != _workers.end();) {
        if ((*it)->finished) {
            finished.push_back(std::move(*it));
            it = _workers.erase(it);
        } else {
            ++it;
        }
    }
    ++_running;
    auto worker = std::make_unique<Worker>();
    Worker* self = worker.get();
    _workers.push_back(std::move(worker));
    self->thread = std::thread([this, self, work = std::move(work)] {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Background work failed: ") + e.what());
        } catch (...) {
            Log::Error("Background work failed");
        }
        std::lock_guard done(_mutex);
        --_running;
        self->finished = true;
        _idle.notify_all();
    });
    for (auto& done : finished) done->thread.join();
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
