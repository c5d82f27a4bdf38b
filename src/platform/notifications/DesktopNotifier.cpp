// Desktop notifications over D-Bus (libdbus, loaded at the first notification: DBusLibrary.h);
// in a browser, DesktopNotifierWeb.cpp.
#include "platform/notifications/DesktopNotifier.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <stdexcept>

#include "platform/FileRead.h"
#include "platform/FileWrite.h"
#include "platform/log/Log.h"
#include "platform/notifications/DBusLibrary.h"

namespace pn {
#ifndef __EMSCRIPTEN__
namespace {

// Sends each notification as a blocking Notify call over a private session-bus connection and
// keeps the id the server answers with, so that CloseAll can later ask for it to be closed. Two
// records drive the closing: _shown holds this run's ids, and _earlier holds what the constructor
// read from the note file. A successful Present rewrites the note from both, and CloseAll empties
// both, which removes it. Present and CloseAll take the mutex, then go through Connection, which
// loads libdbus; the helpers call DBus() and so rely on that having happened first.
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
// Present holds the lock while it waits for the reply, so this also bounds how long that wait can
// keep CloseAll on another thread blocked.
constexpr int kReplyTimeoutMs = 3000;
constexpr uintmax_t kMaxShownFileBytes = 64 * 1024;  // a note of a bus, a server and a few ids

// Appends one a{sv} entry whose value is VALUE of dbus type TYPE.
void AppendHint(DBusMessageIter& dict, const char* key, int type, const void* value) {
    // A variant states its content's signature as a string; libdbus type codes are single ASCII
    // characters, so DBUS_TYPE_STRING gives "s" and DBUS_TYPE_BYTE gives "y".
    const char signature[2] = {static_cast<char>(type), '\0'};
    DBusMessageIter entry, variant;
    // A dict entry takes a null signature: libdbus works it out from what is appended.
    DBus().dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    DBus().dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    DBus().dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
    // VALUE is the address of the value, as libdbus wants for basic types: for a string, a pointer
    // to the char pointer, not the characters.
    DBus().dbus_message_iter_append_basic(&variant, type, value);
    // Containers close innermost first; the parent iterator may not be used while a child is open.
    DBus().dbus_message_iter_close_container(&entry, &variant);
    DBus().dbus_message_iter_close_container(&dict, &entry);
}

// The bus's own id: a restarted bus (a new login) gives out the same server ids again.
std::string BusId(DBusConnection* connection) {
    char* id = DBus().dbus_bus_get_id(connection, nullptr);
    if (!id) return {};
    // The id is libdbus's allocation, so it is copied before dbus_free; a failed lookup has
    // already returned an empty string.
    std::string text(id);
    DBus().dbus_free(id);
    return text;
}

// Only queues the request: no answer is awaited, and CloseAll flushes once after the last one.
// DESTINATION is the well-known name for this run's ids and the server's unique name for an
// earlier run's.
void SendClose(DBusConnection* connection, const char* destination, dbus_uint32_t id) {
    if (!DBus().dbus_validate_bus_name(destination, nullptr)) return;  // a note edited by hand
    DBusMessage* call =
        DBus().dbus_message_new_method_call(destination, kPath, kService, "CloseNotification");
    if (!call) return;
    DBus().dbus_message_append_args(call, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
    DBus().dbus_message_set_no_reply(call, true);
    // The connection takes its own reference to the queued message, so ours is released right
    // after.
    DBus().dbus_connection_send(connection, call, nullptr);
    DBus().dbus_message_unref(call);
}

}  // namespace

DesktopNotifier::DesktopNotifier(std::filesystem::path iconDir, std::filesystem::path shownFile)
    : _iconDir(std::move(iconDir)), _shownFile(std::move(shownFile)) {
    LoadEarlier();
}

// Runs from the constructor only, before another thread can have the object, so it takes no lock.
void DesktopNotifier::LoadEarlier() {
    std::error_code ec;
    if (_shownFile.empty() || !std::filesystem::exists(_shownFile, ec)) return;
    try {
        std::string problem;
        const std::optional<std::string> text = ReadFileText(_shownFile, kMaxShownFileBytes, problem);
        if (!text) throw std::runtime_error(problem);
        const nlohmann::json json = nlohmann::json::parse(*text);
        // The fields are filled one by one and at() throws on a missing key, so a failure can
        // leave a half-filled record; the handler resets it.
        _earlier.bus = json.at("bus").get<std::string>();
        _earlier.server = json.at("server").get<std::string>();
        _earlier.ids = json.at("ids").get<std::vector<uint32_t>>();
    } catch (const std::exception& error) {
        // Only a note of what to close: nothing is lost by dropping it.
        Log::Warning("Desktop notifications: " + _shownFile.string() + " cannot be read (" + error.what() +
                     "); what an earlier run showed stays on the desktop");
        _earlier = {};
        // With the file gone, the next start does not stumble over it and warn again.
        std::filesystem::remove(_shownFile, ec);
    }
}

void DesktopNotifier::SaveShown(DBusConnection* connection) {
    if (_shownFile.empty()) return;
    std::error_code ec;
    // Nothing is left to close, so there is no note to keep; CloseAll ends here after clearing
    // both records.
    if (_shown.ids.empty() && _earlier.ids.empty()) {
        std::filesystem::remove(_shownFile, ec);
        return;
    }
    // An earlier run's ids still open are kept with ours only when they share the server.
    ShownRecord record = _shown;
    // The bus id goes into the copy only; _shown.bus is not filled.
    record.bus = BusId(connection);
    // With earlier ids 4 and 5 and our id 6 from the same server, the note lists 4, 5, 6.
    // Otherwise it lists only ours, while _earlier stays in memory until CloseAll.
    if (_earlier.bus == record.bus && _earlier.server == record.server)
        record.ids.insert(record.ids.begin(), _earlier.ids.begin(), _earlier.ids.end());
    const nlohmann::json json{{"bus", record.bus}, {"server", record.server}, {"ids", record.ids}};
    std::string error;
    if (!WriteFileAtomically(_shownFile, json.dump() + "\n", error))
        Log::Warning("Desktop notifications: cannot write " + _shownFile.string() + ": " + error);
}

DesktopNotifier::~DesktopNotifier() {
    if (_connection) {
        // libdbus requires a private connection to be closed before its last reference goes. A
        // non-null _connection also means the library was loaded, so DBus() can be used.
        DBus().dbus_connection_close(_connection);
        DBus().dbus_connection_unref(_connection);
    }
}

#endif

std::string DesktopNotifier::EscapeMarkup(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    // Each input character is looked at once, so the ampersands added here are not escaped again,
    // while text already reading "&lt;" becomes "&amp;lt;" and shows literally. Bytes of
    // multi-byte UTF-8 characters never equal these three.
    for (char c : text) {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else
            escaped += c;
    }
    return escaped;
}

#ifndef __EMSCRIPTEN__
std::string DesktopNotifier::IconUri(const std::string& name) const {
    std::error_code ec;
    // The notification server is another process with its own working directory, so a relative
    // path would mean nothing to it.
    const std::filesystem::path file = std::filesystem::absolute(_iconDir / (name + ".svg"), ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) return {};
    return "file://" + file.string();
}

DBusConnection* DesktopNotifier::Connection(std::string& error) {
    if (_connection && DBus().dbus_connection_get_is_connected(_connection)) return _connection;
    // A dropped connection is already disconnected, so it needs only the unref, not a close.
    if (_connection) {
        DBus().dbus_connection_unref(_connection);
        _connection = nullptr;
    }
    std::string unavailable;
    if (!LoadDBus(&unavailable)) {
        error = unavailable;
        return nullptr;
    }
    DBusError dbusError;
    DBus().dbus_error_init(&dbusError);
    // A private connection: ours to close, and it never takes the process down on a drop.
    // The address is read at each connect (libdbus remembers the first one it saw).
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        _connection = DBus().dbus_connection_open_private(address, &dbusError);
        // Opening an address only sets up the transport; registering gets the unique name the bus
        // requires before other calls. dbus_bus_get_private below does both.
        if (_connection && !DBus().dbus_bus_register(_connection, &dbusError)) {
            DBus().dbus_connection_close(_connection);
            DBus().dbus_connection_unref(_connection);
            _connection = nullptr;
        }
    } else {
        _connection = DBus().dbus_bus_get_private(DBUS_BUS_SESSION, &dbusError);
    }
    if (!_connection) {
        // The message belongs to dbusError, so it is copied out before the error is freed.
        error = dbusError.message ? dbusError.message : "no session bus";
        DBus().dbus_error_free(&dbusError);
        return nullptr;
    }
    // A connection from dbus_bus_get_private would by default end the process when the bus goes
    // away, so this is set before the connection is handed out.
    DBus().dbus_connection_set_exit_on_disconnect(_connection, false);
    return _connection;
}

bool DesktopNotifier::Present(const ScheduledNotification& notification) {
    std::lock_guard lock(_mutex);
    const LocalNotification& n = notification.notification;
    std::string error;
    DBusConnection* connection = Connection(error);
    if (!connection) {
        Log::Warning("Desktop notifications: no session bus (" + error + "); \"" + n.title +
                     "\" was not shown");
        return false;
    }
    DBusMessage* call = DBus().dbus_message_new_method_call(kService, kPath, kService, "Notify");
    const char* appName = "PaletteNest";
    // Zero asks for a new notification instead of replacing one on screen.
    const dbus_uint32_t replacesId = 0;
    const std::string appIcon = IconUri(n.smallIcon);
    const std::string largeIcon = IconUri(n.largeIcon);
    const std::string body = EscapeMarkup(n.text);
    const char* appIconText = appIcon.c_str();
    const char* summary = n.title.c_str();
    const char* bodyText = body.c_str();
    const dbus_int32_t expireTimeout = -1;  // the server's default

    DBusMessageIter args, actions, hints;
    // Notify's arguments go by position, so the appends below must keep this order: name, replaced
    // id, icon, summary, body, actions, hints, timeout.
    DBus().dbus_message_iter_init_append(call, &args);
    DBus().dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &appName);
    DBus().dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replacesId);
    DBus().dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &appIconText);
    DBus().dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary);
    DBus().dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &bodyText);
    // We offer no actions, but the empty array must still be sent, or the arguments would not
    // match the method's signature.
    DBus().dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions);
    DBus().dbus_message_iter_close_container(&args, &actions);
    DBus().dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
    if (!largeIcon.empty()) {
        const char* imagePath = largeIcon.c_str();
        AppendHint(hints, "image-path", DBUS_TYPE_STRING, &imagePath);
    }
    const char* category = "im.received";
    AppendHint(hints, "category", DBUS_TYPE_STRING, &category);
    const unsigned char urgency = 1;  // normal: a high-importance channel still times out
    AppendHint(hints, "urgency", DBUS_TYPE_BYTE, &urgency);
    DBus().dbus_message_iter_close_container(&args, &hints);
    DBus().dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expireTimeout);

    DBusError dbusError;
    DBus().dbus_error_init(&dbusError);
    DBusMessage* reply =
        DBus().dbus_connection_send_with_reply_and_block(connection, call, kReplyTimeoutMs, &dbusError);
    DBus().dbus_message_unref(call);
    if (!reply) {
        const bool noService = DBus().dbus_error_has_name(&dbusError, DBUS_ERROR_SERVICE_UNKNOWN) ||
                               DBus().dbus_error_has_name(&dbusError, DBUS_ERROR_NAME_HAS_NO_OWNER);
        Log::Warning(std::string("Desktop notifications: ") +
                     (noService ? "no notification service is running"
                                : std::string("the notification service failed (") +
                                      (dbusError.message ? dbusError.message : "no reply") + ")") +
                     "; \"" + n.title + "\" was not shown");
        DBus().dbus_error_free(&dbusError);
        return false;
    }
    dbus_uint32_t id = 0;
    if (DBus().dbus_message_get_args(reply, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
        // The reply's sender is the server's unique name, not kService, so a change shows that
        // another server process now answers.
        if (const char* server = DBus().dbus_message_get_sender(reply); server && _shown.server != server) {
            _shown.server = server;  // a restarted server: ids from before are not its own
            _shown.ids.clear();
        }
        _shown.ids.push_back(id);
        SaveShown(connection);
    }
    DBus().dbus_message_unref(reply);
    Log::Info("Desktop notifications: showed \"" + n.title + "\"");
    return true;
}

void DesktopNotifier::CloseAll() {
    std::lock_guard lock(_mutex);
    // Returning here avoids loading libdbus and connecting when there is nothing to close.
    if (_shown.ids.empty() && _earlier.ids.empty()) return;
    std::string error;
    DBusConnection* connection = Connection(error);
    if (!connection) {
        // _earlier and the note file stay as they are, so a later run can still try to close what
        // the note lists.
        _shown.ids.clear();
        return;
    }
    for (dbus_uint32_t id : _shown.ids) SendClose(connection, kService, id);
    // Sent to the server that showed them: another one (after a restart) has other ids.
    if (!_earlier.ids.empty() && _earlier.bus == BusId(connection))
        for (dbus_uint32_t id : _earlier.ids) SendClose(connection, _earlier.server.c_str(), id);
    // The close calls are only queued so far; this writes them out before the ids are forgotten.
    DBus().dbus_connection_flush(connection);
    _shown.ids.clear();
    _earlier = {};
    SaveShown(connection);
}

#endif

}  // namespace pn
