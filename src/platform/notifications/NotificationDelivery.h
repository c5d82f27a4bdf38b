// Delivers what falls due while the game runs, including while it is in the background
// (when the frame loop sleeps): a thread that asks the service for due notifications once
// an interval. Destroying it stops the thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/notifications/LocalNotificationService.h"

namespace pn {

class NotificationDelivery {
public:
    using Clock = std::function<LocalNotificationService::TimePoint()>;

    NotificationDelivery(std::shared_ptr<LocalNotificationService> service, Clock now,
                         std::chrono::milliseconds interval = std::chrono::seconds(1));
    ~NotificationDelivery();
    NotificationDelivery(const NotificationDelivery&) = delete;
    NotificationDelivery& operator=(const NotificationDelivery&) = delete;

private:
    void Run();

    std::shared_ptr<LocalNotificationService> _service;
    Clock _now;
    std::chrono::milliseconds _interval;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stop = false;
    std::thread _thread;  // last: starts once everything above is set
};

}  // namespace pn
