// The delivery thread.
#include "platform/notifications/NotificationDelivery.h"

namespace pn {

// Starts a thread that delivers at once and then after each interval, until the destructor sets
// _stop under the lock, wakes the thread and joins it.
NotificationDelivery::NotificationDelivery(std::shared_ptr<LocalNotificationService> service, Clock now,
                                           std::chrono::milliseconds interval)
    : _service(std::move(service)), _now(std::move(now)), _interval(interval), _thread([this] { Run(); }) {}

NotificationDelivery::~NotificationDelivery() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _thread.join();
}

void NotificationDelivery::Run() {
    std::unique_lock lock(_mutex);
    while (!_stop) {
        // Released during delivery, so the destructor can set _stop without waiting for a
        // presenter.
        lock.unlock();
        _service->DeliverDue(_now());
        lock.lock();
        _wake.wait_for(lock, _interval, [this] { return _stop; });
    }
}

}  // namespace pn
