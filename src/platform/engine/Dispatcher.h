// The main-thread dispatcher: other threads post callbacks, which run on the main thread
// in posting order at the start of the next frame. Background work started through
// RunInBackground is counted, so a headless run can wait for it to post before the next
// frame and stay deterministic.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pn {

class MainThreadDispatcher {
public:
    MainThreadDispatcher() = default;
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // Thread-safe.
    void Post(std::function<void()> callback);
    // Runs WORK on a worker thread; the dispatcher counts it until it returns.
    void RunInBackground(std::function<void()> work);
    // Blocks until no background work is running (headless frame loop).
    void WaitForBackgroundWork();
    bool HasBackgroundWork() const;

    // Main thread: runs what was posted so far, in order.
    void Drain();

private:
    mutable std::mutex _mutex;
    std::condition_variable _idle;
    std::vector<std::function<void()>> _queue;
    int _running = 0;
    struct Worker {
        std::thread thread;
        bool finished = false;  // guarded by _mutex; its thread may then be joined at once
    };
    std::vector<std::unique_ptr<Worker>> _workers;
};

}  // namespace pn
