// Worker threads that take the next index until none is left.
#include "platform/engine/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace pn {

int UsableCoreCount() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void ParallelFor(size_t count, const std::function<void(size_t)>& work, int threads,
                 const std::function<void()>& atThreadEnd) {
    if (threads <= 0) threads = UsableCoreCount();
    const size_t workers = std::min(count, static_cast<size_t>(threads));
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr firstError;
    std::mutex errorMutex;
    const auto run = [&] {
        for (size_t i = next++; i < count && !failed; i = next++) {
            try {
                work(i);
            } catch (...) {
                std::lock_guard lock(errorMutex);
                if (!firstError) firstError = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    // The calling thread is one of the workers.
    for (size_t t = 1; t < workers; ++t)
        pool.emplace_back([&] {
            run();
            if (atThreadEnd) atThreadEnd();
        });
    if (workers > 0) run();
    for (std::thread& thread : pool) thread.join();
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace pn
