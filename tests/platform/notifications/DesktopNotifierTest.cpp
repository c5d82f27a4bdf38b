// Desktop delivery over a private session bus: a stand-in notification server records
// what the notifier sends; without a server or a bus each notification is one warning.
#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/notifications/DesktopNotifier.h"
#include "platform/notifications/NotificationDelivery.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

// POSIX leaves this declaration to the program. It is passed to each spawned process, so variables
// set with setenv before the spawn, such as the bus address, reach the child.
extern char** environ;

namespace pn {
namespace {

// A dbus-daemon of our own on a socket in a temporary folder, set as the session bus.
class PrivateBus {
public:
    // Writes the configuration, starts the daemon, waits for it to answer, and then points the
    // session bus variable at it. A notifier or game started after this constructor therefore
    // finds this bus and not the user's own.
    PrivateBus() {
        const std::string socket = (_dir.Path() / "bus").string();
        _address = "unix:path=" + socket;
        // No service folders, so nothing installed on this machine is started on demand.
        const auto config = _dir.Path() / "bus.conf";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the daemon reads it.
        std::ofstream(config)
            << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
               "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>"
            << _address
            << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
               "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/><allow own=\"*\"/>"
               "</policy></busconfig>\n";
        // Kept in a named string because the argument array holds a bare pointer into it.
        const std::string configArg = "--config-file=" + config.string();
        // Without --nofork the daemon could move to another process, and the destructor would
        // signal and wait for the wrong one.
        const char* argv[] = {"dbus-daemon", configArg.c_str(), "--nofork", "--nopidfile", nullptr};
        // A failed spawn leaves the pid at 0, which skips the wait below and the kill in the
        // destructor, and makes Running false.
        if (posix_spawnp(&_pid, "dbus-daemon", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            _pid = 0;
        // The socket file appears before the daemon listens: wait until a client gets in.
        for (int i = 0; i < 500 && _pid && !Accepts(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::setenv("DBUS_SESSION_BUS_ADDRESS", _address.c_str(), 1);
    }
    // The daemon is ended and reaped here, before the members go, so its folder is removed after
    // it has stopped using the socket.
    ~PrivateBus() {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (_pid) {
            ::kill(_pid, SIGTERM);
            ::waitpid(_pid, nullptr, 0);
        }
    }
    // Tells whether the daemon was spawned; Accepts tells whether it answers.
    bool Running() const { return _pid != 0; }
    bool Accepts() const {
        // A private connection is not shared with the notifier under test, so closing it affects
        // nobody else. libdbus requires a private connection to be closed before its last
        // reference is dropped.
        DBusConnection* probe = dbus_connection_open_private(_address.c_str(), nullptr);
        if (!probe) return false;
        // Registering is a round trip to the daemon, so success means that it is serving clients
        // and not merely that the socket exists.
        const bool registered = dbus_bus_register(probe, nullptr);
        dbus_connection_close(probe);
        dbus_connection_unref(probe);
        return registered;
    }
    const std::string& Address() const { return _address; }

private:
    testing::TempDir _dir;
    pid_t _pid = 0;
    std::string _address;
};

// The parts of one Notify call that the tests check, copied out because the message's own strings
// are gone once it is released.
struct Received {
    std::string appIcon, summary, body, imagePath;
};

// Owns org.freedesktop.Notifications on the bus and answers Notify with ids from 7 up.
class StandInServer {
public:
    // The name is requested before the thread starts, so a notifier created after the server finds
    // a service. If connecting or registering fails there is no thread, and a WaitFor that expects
    // something returns false after its timeout.
    explicit StandInServer(const std::string& address) {
        _connection = dbus_connection_open_private(address.c_str(), nullptr);
        if (!_connection || !dbus_bus_register(_connection, nullptr)) return;
        dbus_bus_request_name(_connection, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE,
                              nullptr);
        _thread = std::thread([this] { Serve(); });
    }
    ~StandInServer() {
        // The order matters: the thread uses the connection, so it is told to stop and joined
        // before the connection is closed. It is not joinable when the constructor gave up early.
        _stop = true;
        if (_thread.joinable()) _thread.join();
        if (_connection) {
            dbus_connection_close(_connection);
            dbus_connection_unref(_connection);
        }
    }
    // Waits (up to five seconds) until COUNT notifications and CLOSES closes arrived.
    bool WaitFor(size_t count, size_t closes = 0) {
        for (int i = 0; i < 500; ++i) {
            {
                // The lock ends with this block, so the serving thread can record messages during
                // the sleep. The counts are minimums; a test that needs an exact number checks it
                // afterwards.
                std::lock_guard lock(_mutex);
                if (received.size() >= count && closed.size() >= closes) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // Guards the two lists below, which the serving thread fills. It is public so that a test can
    // hold it while reading them.
    std::mutex _mutex;
    std::vector<Received> received;
    std::vector<uint32_t> closed;

private:
    void Serve() {
        while (!_stop) {
            // Waits at most 20 ms for traffic, so a stop request is noticed soon even on a silent
            // bus. It also sends out the replies queued by Handle.
            dbus_connection_read_write(_connection, 20);
            // One read can bring in several messages, so the queue is emptied before the next
            // wait. Each popped message belongs to this loop and is released after handling.
            while (DBusMessage* message = dbus_connection_pop_message(_connection)) {
                Handle(message);
                dbus_message_unref(message);
            }
        }
    }
    // Records Notify and CloseNotification calls; other messages, such as the bus's own signals,
    // fall through. Notify's arguments have fixed positions, so the iterator is moved over the
    // unneeded ones too: name, replaced id, icon, summary, body, actions, hints.
    void Handle(DBusMessage* message) {
        const char* iface = "org.freedesktop.Notifications";
        if (dbus_message_is_method_call(message, iface, "Notify")) {
            Received r;
            DBusMessageIter args;
            dbus_message_iter_init(message, &args);
            const char* text = nullptr;
            dbus_message_iter_next(&args);  // app name
            dbus_message_iter_next(&args);  // replaces id
            // The pointer received here leads into the message, so each text is copied into the
            // record before the next one is read.
            dbus_message_iter_get_basic(&args, &text);
            r.appIcon = text;
            dbus_message_iter_next(&args);
            dbus_message_iter_get_basic(&args, &text);
            r.summary = text;
            dbus_message_iter_next(&args);
            dbus_message_iter_get_basic(&args, &text);
            r.body = text;
            dbus_message_iter_next(&args);  // actions
            dbus_message_iter_next(&args);
            DBusMessageIter hints, entry, variant;
            // Hints are an array of key and variant pairs. The iterator steps into the array, then
            // into each entry, then into the variant; the loop ends when no entry is left, at once
            // for an empty array.
            for (dbus_message_iter_recurse(&args, &hints);
                 dbus_message_iter_get_arg_type(&hints) == DBUS_TYPE_DICT_ENTRY;
                 dbus_message_iter_next(&hints)) {
                dbus_message_iter_recurse(&hints, &entry);
                const char* key = nullptr;
                dbus_message_iter_get_basic(&entry, &key);
                dbus_message_iter_next(&entry);
                dbus_message_iter_recurse(&entry, &variant);
                if (std::string(key) == "image-path") {
                    dbus_message_iter_get_basic(&variant, &text);
                    r.imagePath = text;
                }
            }
            DBusMessage* reply = dbus_message_new_method_return(message);
            // The first notification gets 7 and the next 8. A close that arrives with 7 therefore
            // shows that the notifier kept the id from the reply and did not make up its own.
            const dbus_uint32_t id = _nextId++;
            dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
            dbus_connection_send(_connection, reply, nullptr);
            dbus_message_unref(reply);
            // Locked just for the append, after the reply has been queued.
            std::lock_guard lock(_mutex);
            received.push_back(r);
        } else if (dbus_message_is_method_call(message, iface, "CloseNotification")) {
            dbus_uint32_t id = 0;
            dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
            std::lock_guard lock(_mutex);
            closed.push_back(id);
        }
    }

    DBusConnection* _connection = nullptr;
    // Set by the thread that destroys the server and read by the serving thread, hence atomic.
    std::atomic<bool> _stop{false};
    std::thread _thread;
    // Used by the serving thread alone, so it needs no lock.
    dbus_uint32_t _nextId = 7;
};

// A complete notification with a fixed fire time in December 2026. Present shows it whatever the
// time; the tests that go through a service depend on that date or replace it.
ScheduledNotification Due(const std::string& title, const std::string& text) {
    ScheduledNotification s;
    s.id = 1;
    s.channelId = "regularly";
    s.notification.title = title;
    s.notification.text = text;
    s.notification.smallIcon = "icon_s";
    s.notification.largeIcon = "icon_l";
    s.notification.fireTime = *LocalDateTime::Parse("2026-12-21T21:54:00");
    return s;
}

const std::filesystem::path kIcons = std::filesystem::path(PN_SOURCE_DIR) / "assets" / "icons";

TEST(DesktopNotifier, ShowsTitleBodyAndOurIconsThenClosesWhatItShowed) {
    PrivateBus bus;
    ASSERT_TRUE(bus.Running());
    StandInServer server(bus.Address());
    // Created after the bus and the server, and so destroyed before them: the notifier goes first,
    // then the server, and the daemon last.
    DesktopNotifier notifier(kIcons);
    ASSERT_TRUE(notifier.Present(Due("Let's make happy\u2757\uFE0F", "Tom & <Jerry>")));
    ASSERT_TRUE(server.WaitFor(1));
    {
        std::lock_guard lock(server._mutex);
        const Received& r = server.received[0];
        EXPECT_EQ(r.summary, "Let's make happy\u2757\uFE0F");
        // The body is escaped because notification servers may read it as markup; the title is
        // plain text and arrives unchanged, emoji included.
        EXPECT_EQ(r.body, "Tom &amp; &lt;Jerry&gt;");
        EXPECT_EQ(r.appIcon, "file://" + (kIcons / "icon_s.svg").string());
        EXPECT_EQ(r.imagePath, "file://" + (kIcons / "icon_l.svg").string());
    }
    notifier.CloseAll();
    ASSERT_TRUE(server.WaitFor(1, 1));
    // Declared after the server, so it is released before the server's destructor joins a thread
    // that may want the same mutex.
    std::lock_guard lock(server._mutex);
    EXPECT_EQ(server.closed, std::vector<uint32_t>{7});
}

TEST(DesktopNotifier, TheDeliveryThreadShowsWhatFallsDue) {
    PrivateBus bus;
    ASSERT_TRUE(bus.Running());
    StandInServer server(bus.Address());
    auto service = std::make_shared<LocalNotificationService>();
    service->SetPresenter(std::make_shared<DesktopNotifier>(kIcons));
    NotificationChannel channel;
    channel.id = "regularly";
    service->RegisterChannel(channel);
    service->SendNotification(Due("now", "due").notification, "regularly");
    LocalNotification later = Due("later", "not yet").notification;
    later.fireTime = *LocalDateTime::Parse("2030-01-01T00:00:00");
    service->SendNotification(later, "regularly");
    {
        // The given clock stands at the start of 2027, between the two fire times of December 2026
        // and 2030, so one notification is due and the other stays scheduled. The block ends the
        // delivery before the results are counted.
        NotificationDelivery delivery(
            service, [] { return *WallClock::ParseIso8601("2027-01-01T00:00:00Z"); },
            std::chrono::milliseconds(10));
        ASSERT_TRUE(server.WaitFor(1));
    }
    std::lock_guard lock(server._mutex);
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received[0].summary, "now");
    EXPECT_EQ(service->Scheduled().size(), 1u);
}

// The real game in a window, launched after a run that was killed while minimised: what that
// run left scheduled is not shown (neither what fell due while it was gone nor what falls due
// during the loading scene), and what it had shown is closed.
TEST(DesktopNotifier, ALaunchShowsNoLeftoversAndClosesWhatAKilledRunShowed) {
    PrivateBus bus;
    ASSERT_TRUE(bus.Running());
    StandInServer server(bus.Address());
    testing::TempDir data;
    const auto folder = data.Path() / "notifications";
    {
        // This service gets no presenter, so it stores the two notifications in its file without
        // showing them.
        LocalNotificationService service(folder / "notifications.json");
        NotificationChannel channel;
        channel.id = "regularly";
        service.RegisterChannel(channel);
        // The real time is needed here, since the launched game runs on the real clock: one
        // notification fell due 45 s ago and the other falls due in 1 s.
        const LocalDateTime now = LocalDateTime::FromUtc(std::chrono::system_clock::now());
        for (const auto& [title, seconds] : {std::pair{"due while away", -45}, {"due during loading", 1}}) {
            LocalNotification stale = Due(title, "stale").notification;
            stale.fireTime = now.PlusSeconds(seconds);
            service.SendNotification(stale, "regularly");
        }
        // The second argument names the file in which the notifier remembers what it has shown, so
        // that a later run can close it. The one shown here gets id 7 from the server.
        DesktopNotifier killed(kIcons, folder / "shown.json");
        ASSERT_TRUE(killed.Present(Due("shown before the kill", "still open")));
    }  // gone without closing anything, as a kill leaves it
    ASSERT_TRUE(server.WaitFor(1));

    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string dataDir = data.Path().string();
    // The game gets the temporary folder as its data folder, so it meets the files left above and
    // leaves the user's own data alone.
    const char* argv[] = {testing::ProgramPath(), "--data-dir", dataDir.c_str(), nullptr};
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    // The loading scene, then the stage screen, whose start takes back what was left; a loaded
    // two-core machine may take a good while to draw its way there.
    bool closed = false;
    // Each WaitFor lasts up to five seconds, so this allows two minutes in all and ends as soon as
    // the close arrives.
    for (int i = 0; i < 24 && !closed; ++i) closed = server.WaitFor(1, 1);
    // Time for a wrongly kept notification to show up after the close; it would make the received
    // count 2 below.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);

    std::lock_guard lock(server._mutex);
    EXPECT_TRUE(closed);
    EXPECT_EQ(server.closed, std::vector<uint32_t>{7});
    // The one entry is what the killed run showed, so the launch itself has added nothing. The
    // list cannot be empty here, since the first WaitFor saw that entry.
    ASSERT_EQ(server.received.size(), 1u) << "the launch showed " << server.received.back().summary;
    EXPECT_FALSE(std::filesystem::exists(folder / "shown.json")) << "nothing is left to close";
}

// Two ways to fail with different reasons: a bus on which nobody owns the notification name, and
// an address where no bus listens.
TEST(DesktopNotifier, WithoutAServiceOrABusEachNotificationIsOneWarning) {
    struct Case {
        bool bus;
        const char* reason;
    };
    for (const Case c : {Case{true, "no notification service is running"}, Case{false, "no session bus"}}) {
        SCOPED_TRACE(c.reason);
        // Optional, so the daemon runs just for the case that needs it and ends with that pass of
        // the loop. Both branches set the bus address before the notifier is created.
        std::optional<PrivateBus> bus;
        if (c.bus)
            bus.emplace();
        else
            ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
        DesktopNotifier notifier(kIcons);
        LogCapture log;
        EXPECT_FALSE(notifier.Present(Due("lost", "body")));
        // Nothing was shown, so closing must add no line of its own; the count below covers both
        // calls.
        notifier.CloseAll();
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

}  // namespace
}  // namespace pn
