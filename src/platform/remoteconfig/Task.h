// Asynchronous results of the remote-config service: a Task completes once (with a result,
// an error or a cancellation) and runs its continuations either on a worker thread or on
// the main thread, both through the engine's dispatcher so headless runs can wait for them.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Dispatcher.h"

namespace pn {

struct NoResult {};

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

template <class T = NoResult>
class Task {
public:
    using Continuation = std::function<void(const Task&)>;

    bool IsCompleted() const { return Status() != TaskStatus::Running; }  // in any way
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    TaskStatus Status() const {
        std::lock_guard lock(_state->mutex);
        return _state->status;
    }
    std::string Error() const {
        std::lock_guard lock(_state->mutex);
        return _state->error;
    }
    // Only for a task that succeeded.
    T Result() const {
        std::lock_guard lock(_state->mutex);
        if (_state->status != TaskStatus::Succeeded) throw std::logic_error("task has no result");
        return *_state->result;
    }

    // CONTINUATION runs on a worker thread once the task is complete.
    void ContinueWith(Continuation continuation) const { Attach(std::move(continuation), false); }
    // CONTINUATION runs on the main thread, at its next turn after the task is complete.
    void ContinueWithOnMainThread(Continuation continuation) const { Attach(std::move(continuation), true); }

private:
    template <class>
    friend class TaskSource;

    struct Pending {
        Continuation continuation;
        bool onMainThread;
    };
    struct State {
        explicit State(MainThreadDispatcher& d) : dispatcher(d) {}
        MainThreadDispatcher& dispatcher;
        mutable std::mutex mutex;
        TaskStatus status = TaskStatus::Running;
        std::optional<T> result;
        std::string error;
        std::vector<Pending> pending;
    };

    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    void Attach(Continuation continuation, bool onMainThread) const {
        {
            std::lock_guard lock(_state->mutex);
            if (_state->status == TaskStatus::Running) {
                _state->pending.push_back({std::move(continuation), onMainThread});
                return;
            }
        }
        Schedule({std::move(continuation), onMainThread});
    }

    void Schedule(Pending p) const {
        auto run = [task = *this, continuation = std::move(p.continuation)] { continuation(task); };
        if (p.onMainThread)
            _state->dispatcher.Post(std::move(run));
        else
            _state->dispatcher.RunInBackground(std::move(run));
    }

    std::shared_ptr<State> _state;
};

// The producing side of a Task.
template <class T = NoResult>
class TaskSource {
public:
    explicit TaskSource(MainThreadDispatcher& dispatcher)
        : _state(std::make_shared<typename Task<T>::State>(dispatcher)) {}

    Task<T> GetTask() const { return Task<T>(_state); }

    void SetResult(T result) const {
        Complete(TaskStatus::Succeeded, [&] { _state->result = std::move(result); });
    }
    void SetError(std::string error) const {
        Complete(TaskStatus::Faulted, [&] { _state->error = std::move(error); });
    }
    void SetCanceled() const {
        Complete(TaskStatus::Canceled, [] {});
    }

private:
    template <class Fill>
    void Complete(TaskStatus status, Fill fill) const {
        std::vector<typename Task<T>::Pending> pending;
        {
            std::lock_guard lock(_state->mutex);
            if (_state->status != TaskStatus::Running) return;  // completes once
            fill();
            _state->status = status;
            pending.swap(_state->pending);
        }
        Task<T> task(_state);
        for (auto& p : pending) task.Schedule(std::move(p));
    }

    std::shared_ptr<typename Task<T>::State> _state;
};

// A task that is complete already.
template <class T>
Task<T> CompletedTask(MainThreadDispatcher& dispatcher, T result) {
    TaskSource<T> source(dispatcher);
    source.SetResult(std::move(result));
    return source.GetTask();
}

}  // namespace pn
