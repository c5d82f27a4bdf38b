// The installed remote-config service and the printable dependency statuses.
#include "platform/remoteconfig/RemoteConfigService.h"

#include <mutex>

namespace pn {
namespace {

// Holds the process-wide service pointer behind a mutex, and separately maps dependency statuses
// to their names. SetDefaultInstance fills the slot and DefaultInstance reads it, each locking the
// same mutex for the whole access.
struct Slot {
    std::mutex mutex;
    std::shared_ptr<RemoteConfigService> service;
};

// A local static is built on first use, even with several threads calling, so the slot is ready
// for callers that run during static initialization.
Slot& TheSlot() {
    static Slot slot;
    return slot;
}

}  // namespace

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators.
    return "UnavailableOther";
}

// The returned shared_ptr is a copy, so a caller keeps its service alive even if another is
// installed meanwhile.
std::shared_ptr<RemoteConfigService> RemoteConfigService::DefaultInstance() {
    std::lock_guard lock(TheSlot().mutex);
    return TheSlot().service;
}

void RemoteConfigService::SetDefaultInstance(std::shared_ptr<RemoteConfigService> service) {
    std::lock_guard lock(TheSlot().mutex);
    // If the slot was the last owner, the old service is destroyed under the lock, so its
    // destructor must not call either accessor.
    TheSlot().service = std::move(service);
}

}  // namespace pn
