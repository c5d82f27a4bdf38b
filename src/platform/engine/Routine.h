// Routines: work spread over frames, written as C++20 coroutines.
//
//   Routine ShowLater() {
//       co_await WaitForSeconds(1.0);   // seconds of game time
//       co_await NextFrame();
//       co_await EndOfFrame();          // after rendering, this frame
//       co_await FadeOut();             // a nested routine, run to its end
//   }
//   StartCoroutine(ShowLater());
//
// The engine resumes routines in its routine step (end-of-frame waits after rendering).
// A routine belongs to a component and stops for good when that component's object is
// deactivated or destroyed, or when stopped by its handle; a stopped routine never resumes.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace pn {

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ResumeAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ResumeAwaiter{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }
    std::coroutine_handle<promise_type> Handle() const { return _handle; }

    // Awaiting a routine runs it at once, up to its first wait, and resumes the awaiter
    // when it ends.
    auto operator co_await() & noexcept { return NestedAwaiter{_handle}; }
    auto operator co_await() && noexcept { return NestedAwaiter{_handle}; }

private:
    struct NestedAwaiter {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    std::coroutine_handle<promise_type> _handle;
};

enum class RoutineWait { None, NextFrame, Seconds, EndOfFrame };

// What the running routine waits for; the awaitables below fill it in.
struct RoutineWaitSlot {
    RoutineWait wait = RoutineWait::None;
    double untilTime = 0;
    std::coroutine_handle<> resumePoint;
};

namespace routine_detail {
// Set by the engine while it resumes a routine.
RoutineWaitSlot* CurrentSlot();
void SetCurrentSlot(RoutineWaitSlot* slot);
double GameTimeNow();
}  // namespace routine_detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const noexcept {
        if (auto* slot = routine_detail::CurrentSlot()) *slot = {RoutineWait::NextFrame, 0, h};
    }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const noexcept {
        if (auto* slot = routine_detail::CurrentSlot())
            *slot = {RoutineWait::Seconds, routine_detail::GameTimeNow() + seconds, h};
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const noexcept {
        if (auto* slot = routine_detail::CurrentSlot()) *slot = {RoutineWait::EndOfFrame, 0, h};
    }
    void await_resume() const noexcept {}
};

// Names one started routine, for StopCoroutine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace pn
