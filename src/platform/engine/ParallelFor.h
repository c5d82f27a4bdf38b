// Spreading independent pieces of work over the cores this process may run on. Each piece
// writes only its own result, so what the caller prints afterwards is the same whatever the
// order the pieces ran in.
#pragma once

#include <cstddef>
#include <functional>

namespace pn {

// The cores this process may run on (its CPU affinity where the system reports one), at least 1.
int UsableCoreCount();

// Runs WORK(0) .. WORK(COUNT - 1), each once, on up to THREADS threads (UsableCoreCount()
// when 0), and returns when all have finished. The first exception a piece throws is
// rethrown here once every thread has stopped; pieces not yet started are then skipped.
// AT_THREAD_END runs on each thread started here just before it ends (not on the calling
// thread), for libraries that keep state per thread and free it only when asked.
void ParallelFor(size_t count, const std::function<void(size_t)>& work, int threads = 0,
                 const std::function<void()>& atThreadEnd = {});

}  // namespace pn
