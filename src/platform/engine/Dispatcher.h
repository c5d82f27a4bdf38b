// The main-thread dispatcher: other threads post callbacks, which run on the main thread
// in posting order at the start of the next frame. Background work started through
// RunInBackground is counted, so a headless run can wait for it to post before the next
// frame and stay deterministic. Every wait is bounded: work that outlasts the limit is given
// up on with an error line naming it, later waits no longer count it, and at shutdown it is
// left to end on its own (its thread keeps what it needs alive).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace pn {

class MainThreadDispatcher {
public:
    // Longer than any transfer's own deadline (10 s), so only work that hangs is given up on.
    static constexpr std::chrono::milliseconds kDefaultWaitLimit{15000};

    MainThreadDispatcher();
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // Thread-safe.
    void Post(std::function<void()> callback);
    // Runs WORK on a worker thread; the dispatcher counts it until it returns. WHAT names it
    // in the line written if a wait gives up on it.
    void RunInBackground(std::function<void()> work, std::string what = "background work");
    // Blocks until no counted background work is running or LIMIT has passed; false when it
    // gave up (the work still running is then no longer counted).
    bool WaitForBackgroundWork(std::chrono::milliseconds limit = kDefaultWaitLimit);
    bool HasBackgroundWork() const;

    // Main thread: runs what was posted so far, in order.
    void Drain();

private:
    // Defined with the code: callers need neither threads nor locks.
    struct Worker;
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace pn
