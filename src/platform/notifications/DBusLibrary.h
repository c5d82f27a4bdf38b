// libdbus's functions as the desktop notifier calls them, loaded when it first reaches for the
// session bus rather than at start-up (see platform/LoadedLibrary.h): most runs show no
// notification, and libdbus brings systemd's library and its own few with it. Desktop only;
// included by this folder's sources, never by a header.
#pragma once

#ifndef __EMSCRIPTEN__

#include <dbus/dbus.h>

#include <string>

namespace pn {

#define PN_DBUS_FUNCTIONS(X)                     \
    X(dbus_bus_get_id)                           \
    X(dbus_bus_get_private)                      \
    X(dbus_bus_register)                         \
    X(dbus_connection_close)                     \
    X(dbus_connection_flush)                     \
    X(dbus_connection_get_is_connected)          \
    X(dbus_connection_open_private)              \
    X(dbus_connection_send)                      \
    X(dbus_connection_send_with_reply_and_block) \
    X(dbus_connection_set_exit_on_disconnect)    \
    X(dbus_connection_unref)                     \
    X(dbus_error_free)                           \
    X(dbus_error_has_name)                       \
    X(dbus_error_init)                           \
    X(dbus_free)                                 \
    X(dbus_message_append_args)                  \
    X(dbus_message_get_args)                     \
    X(dbus_message_get_sender)                   \
    X(dbus_message_iter_append_basic)            \
    X(dbus_message_iter_close_container)         \
    X(dbus_message_iter_init_append)             \
    X(dbus_message_iter_open_container)          \
    X(dbus_message_new_method_call)              \
    X(dbus_message_set_no_reply)                 \
    X(dbus_message_unref)                        \
    X(dbus_validate_bus_name)

struct DBusLibrary {
#define PN_DBUS_POINTER(name) decltype(&::name) name = nullptr;
    PN_DBUS_FUNCTIONS(PN_DBUS_POINTER)
#undef PN_DBUS_POINTER
};

// libdbus, loaded once per process; null when it cannot be loaded, with WHY (when given)
// saying why.
const DBusLibrary* LoadDBus(std::string* why = nullptr);
// The loaded library, once LoadDBus has returned it.
const DBusLibrary& DBus();

}  // namespace pn

#endif
