// Main-thread dispatcher and counted background work.
#include "platform/engine/Dispatcher.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/log/Log.h"

namespace pn {

struct MainThreadDispatcher::Worker {
    std::thread thread;
    std::string what;
    bool finished = false;   // guarded by the mutex; its thread may then be joined at once
    bool abandoned = false;  // a wait gave up on it: no longer counted
    bool orphaned = false;   // detached at shutdown: its thread deletes this record
};
struct MainThreadDispatcher::State {
    std::mutex mutex;
    std::condition_variable idle;
    std::vector<std::function<void()>> queue;
    int running = 0;  // counted work: started, not finished, not abandoned
    std::vector<std::unique_ptr<Worker>> workers;
};

MainThreadDispatcher::MainThreadDispatcher() : _state(std::make_shared<State>()) {}

MainThreadDispatcher::~MainThreadDispatcher() {
    // Work may start more work as it ends, so wait until nothing runs, then join; work that
    // hangs past the limit is detached, holding the shared state until it ends.
    WaitForBackgroundWork();
    std::vector<std::unique_ptr<Worker>> workers;
    {
        std::lock_guard lock(_state->mutex);
        for (auto& worker : _state->workers) {
            if (worker->abandoned && !worker->finished) {
                worker->thread.detach();
                worker->orphaned = true;
                worker.release();  // the thread deletes its own record when its work ends
            } else {
                workers.push_back(std::move(worker));
            }
        }
        _state->workers.clear();
    }
    for (auto& worker : workers) worker->thread.join();
}

void MainThreadDispatcher::Post(std::function<void()> callback) {
    std::lock_guard lock(_state->mutex);
    _state->queue.push_back(std::move(callback));
}

void MainThreadDispatcher::RunInBackground(std::function<void()> work, std::string what) {
    std::vector<std::unique_ptr<Worker>> finished;
    State& state = *_state;
    std::lock_guard lock(state.mutex);
    // Threads whose work is done are joined here, so a long run does not collect them.
    for (auto it = state.workers.begin(); it != state.workers.end();) {
        if ((*it)->finished) {
            finished.push_back(std::move(*it));
            it = state.workers.erase(it);
        } else {
            ++it;
        }
    }
    ++state.running;
    auto worker = std::make_unique<Worker>();
    Worker* self = worker.get();
    self->what = std::move(what);
    state.workers.push_back(std::move(worker));
    self->thread = std::thread([shared = _state, self, work = std::move(work)] {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Background work failed: ") + e.what());
        } catch (...) {
            Log::Error("Background work failed");
        }
        std::lock_guard done(shared->mutex);
        if (self->orphaned) {
            delete self;
            return;
        }
        if (!self->abandoned) --shared->running;
        self->finished = true;
        shared->idle.notify_all();
    });
    for (auto& done : finished) done->thread.join();
}

bool MainThreadDispatcher::WaitForBackgroundWork(std::chrono::milliseconds limit) {
    State& state = *_state;
    std::unique_lock lock(state.mutex);
    if (state.idle.wait_for(lock, limit, [&state] { return state.running == 0; })) return true;
    for (auto& worker : state.workers) {
        if (worker->finished || worker->abandoned) continue;
        worker->abandoned = true;
        --state.running;
        Log::Error("Gave up waiting for background work after " + std::to_string(limit.count()) +
                   " ms: " + worker->what);
    }
    return false;
}

bool MainThreadDispatcher::HasBackgroundWork() const {
    std::lock_guard lock(_state->mutex);
    return _state->running > 0;
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_state->mutex);
        batch.swap(_state->queue);
    }
    for (auto& callback : batch) callback();
}

}  // namespace pn
