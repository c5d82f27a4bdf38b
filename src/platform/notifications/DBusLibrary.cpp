// Loads libdbus for DBusLibrary.h.
#include "platform/notifications/DBusLibrary.h"

#ifndef __EMSCRIPTEN__

#include <optional>

#include "platform/LoadedLibrary.h"

namespace pn {
namespace {

// Looks up the libdbus functions at run time, once per process, and keeps either the complete
// table or the error text. LoadDBus reports which it was; DBus hands out the table.
struct DBusLoad {
    std::optional<DBusLibrary> functions;
    std::string error;
};

const DBusLoad& LoadOnce() {
    // A failure is kept too, so later calls do not try again.
    static const DBusLoad load = [] {
        LoadedLibrary library("libdbus-1.so.3");
        DBusLibrary functions;
// Uses one name for both symbol and field, so the two cannot drift apart.
#define PN_DBUS_FIND(name) library.Find(#name, functions.name);
        PN_DBUS_FUNCTIONS(PN_DBUS_FIND)
#undef PN_DBUS_FIND
        if (!library.Ok()) return DBusLoad{std::nullopt, library.Error()};
        return DBusLoad{functions, {}};
    }();
    return load;
}

}  // namespace

const DBusLibrary* LoadDBus(std::string* why) {
    const DBusLoad& load = LoadOnce();
    if (!load.functions && why) *why = load.error;
    return load.functions ? &*load.functions : nullptr;
}

const DBusLibrary& DBus() {
    // Call only after LoadDBus returned non-null; the optional is not checked here.
    return *LoadOnce().functions;
}

}  // namespace pn

#endif
