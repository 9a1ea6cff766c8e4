// The desktop's file chooser through the portal, against a stand-in portal on a private session bus:
// the chooser is asked with the MIME filter and the title, and its answer becomes the picked path.

#include <dbus/dbus.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/device/DesktopFileChooser.h"
#include "platform/device/ImagePicker.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {
// A private bus: a dbus-daemon of the test's own, stopped at the end.
struct PrivateBus {
    // Stays -1 until the fork, so the destructor can tell that there is no daemon to stop.
    pid_t pid = -1;
    std::string address;
    // Returns true once the daemon has printed its address. If the program cannot be run, the
    // child exits, the pipe closes with nothing in it, the read gives 0 bytes and the empty
    // address makes this false.
    bool Start() {
        int out[2];
        if (::pipe(out) != 0) return false;
        pid = ::fork();
        // The child's standard output becomes the pipe, which is where --print-address=1 writes.
        // With --nofork the daemon stays in this very process, so pid is the one to signal later.
        if (pid == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1", nullptr);
            ::_exit(127);
        }
        ::close(out[1]);
        char buffer[512] = {};
        // Blocks until the daemon prints or exits. The parent closed its own write end first, as
        // otherwise an exit would never be seen as the end of the data.
        ssize_t n = ::read(out[0], buffer, sizeof buffer - 1);
        ::close(out[0]);
        address = n > 0 ? std::string(buffer, static_cast<size_t>(n)) : "";
        while (!address.empty() && address.back() == '\n') address.pop_back();
        return !address.empty();
    }
    ~PrivateBus() {
        // The guard matters because kill with -1 would signal every process the user may reach,
        // and with 0 the test's own process group.
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

// Answers OpenFile like a portal whose user picks `picked`, recording the title and filter it saw.
struct StandInPortal {
    // Set uri before Run; left empty, it means that the user cancels. The title and filter are
    // filled in by the serving thread before it sends its answer, so read them after the answer
    // has come.
    std::string title, filter, uri;
    // Atomic because they cross threads: Serve sets ready for Run, and the destructor sets stop
    // for Serve.
    std::atomic<bool> ready{false}, stop{false};
    std::thread thread;

    // Returns only after Serve has asked for the portal's name, so a pick started afterwards finds
    // somebody to call. The thread takes its own copy of the address.
    void Run(const std::string& address) {
        thread = std::thread([this, address] { Serve(address); });
        while (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Serve notices stop after at most one 20 ms wait, and then the join ends. A portal local to a
    // test body goes before the fixture's bus, so the daemon is still running here.
    ~StandInPortal() {
        stop = true;
        if (thread.joinable()) thread.join();
    }
    void Serve(const std::string& address) {
        DBusError error;
        dbus_error_init(&error);
        // A private connection belongs to this thread alone and may be closed below, which libdbus
        // forbids for shared ones.
        DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
        // A connection opened by address has to register before it may do anything else on the
        // bus; this gives it its unique name.
        dbus_bus_register(bus, &error);
        dbus_bus_request_name(bus, "org.freedesktop.portal.Desktop", 0, &error);
        ready = true;
        // Waits up to 20 ms for traffic and turns false when the connection is lost. It only moves
        // bytes, so the messages are taken off the queue by hand.
        while (!stop && dbus_connection_read_write(bus, 20)) {
            while (DBusMessage* m = dbus_connection_pop_message(bus)) {
                if (dbus_message_is_method_call(m, "org.freedesktop.portal.FileChooser", "OpenFile"))
                    Answer(bus, m);
                // A popped message belongs to the caller. Other traffic, such as the bus's own
                // signals, is dropped here unanswered.
                dbus_message_unref(m);
            }
        }
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        dbus_error_free(&error);
    }
    // Follows the portal's two steps: the method reply names a request object, then a Response
    // signal from that object carries the result. OpenFile's arguments are the parent window, the
    // title and a dictionary of options.
    void Answer(DBusConnection* bus, DBusMessage* call) {
        DBusMessageIter args;
        const char *parent = nullptr, *shown = nullptr;
        dbus_message_iter_init(call, &args);
        dbus_message_iter_get_basic(&args, &parent);
        dbus_message_iter_next(&args);
        dbus_message_iter_get_basic(&args, &shown);
        // Copied, because shown points into the message, which Serve releases after this call.
        title = shown;
        std::string token;
        // The iterator is passed by value and still stands on the title; FilterOf moves its own
        // copy on to the options.
        filter = FilterOf(args, token);
        // Named as portals name their requests: the caller's bus name and its token.
        std::string sender = dbus_message_get_sender(call) + 1;
        // Dots are not allowed in an object path. A sender ":1.42" has lost its colon above and
        // becomes "1_42", giving ".../request/1_42/" followed by the token.
        for (char& c : sender)
            if (c == '.') c = '_';
        std::string handle = "/org/freedesktop/portal/desktop/request/" + sender + "/" + token;
        const char* path = handle.c_str();
        DBusMessage* reply = dbus_message_new_method_return(call);
        dbus_message_append_args(reply, DBUS_TYPE_OBJECT_PATH, &path, DBUS_TYPE_INVALID);
        dbus_connection_send(bus, reply, nullptr);
        dbus_message_unref(reply);
        Respond(bus, handle);
    }
    // The MIME pattern of the first filter in the options, and the request's token.
    static std::string FilterOf(DBusMessageIter args, std::string& token) {
        std::string found;
        DBusMessageIter options, entry, variant, filters, one, patterns, pattern;
        dbus_message_iter_next(&args);
        // Each option is a dictionary entry of a string key and a variant. The loop ends when the
        // iterator no longer stands on an entry.
        for (dbus_message_iter_recurse(&args, &options);
             dbus_message_iter_get_arg_type(&options) == DBUS_TYPE_DICT_ENTRY;
             dbus_message_iter_next(&options)) {
            const char* key = nullptr;
            dbus_message_iter_recurse(&options, &entry);
            dbus_message_iter_get_basic(&entry, &key);
            dbus_message_iter_next(&entry);
            dbus_message_iter_recurse(&entry, &variant);
            if (std::string(key) == "handle_token") {
                const char* value = nullptr;
                dbus_message_iter_get_basic(&variant, &value);
                token = value;
            }
            // The filters are an array of pairs, each a name and an array of (kind, pattern)
            // pairs. The steps below enter the first filter, skip its name, enter its first
            // pattern, skip the kind and read the MIME string.
            if (std::string(key) != "filters") continue;
            dbus_message_iter_recurse(&variant, &filters);
            dbus_message_iter_recurse(&filters, &one);
            dbus_message_iter_next(&one);
            dbus_message_iter_recurse(&one, &patterns);
            dbus_message_iter_recurse(&patterns, &pattern);
            dbus_message_iter_next(&pattern);
            const char* mime = nullptr;
            dbus_message_iter_get_basic(&pattern, &mime);
            found = mime;
        }
        return found;
    }
    void Respond(DBusConnection* bus, const std::string& handle) {
        DBusMessage* signal =
            dbus_message_new_signal(handle.c_str(), "org.freedesktop.portal.Request", "Response");
        // Code 0 goes with a picked file and code 1 with a cancel.
        dbus_uint32_t code = uri.empty() ? 1 : 0;
        DBusMessageIter args, results, entry, variant, uris;
        dbus_message_iter_init_append(signal, &args);
        dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &code);
        // The results dictionary is opened and closed even on a cancel, because the signal carries
        // it either way. Containers must be closed from the innermost outwards.
        dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &results);
        if (!uri.empty()) {
            const char* key = "uris";
            const char* value = uri.c_str();
            dbus_message_iter_open_container(&results, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
            dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
            dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "as", &variant);
            dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "s", &uris);
            dbus_message_iter_append_basic(&uris, DBUS_TYPE_STRING, &value);
            dbus_message_iter_close_container(&variant, &uris);
            dbus_message_iter_close_container(&entry, &variant);
            dbus_message_iter_close_container(&results, &entry);
        }
        dbus_message_iter_close_container(&args, &results);
        dbus_connection_send(bus, signal, nullptr);
        // Sending only queues the messages; this pushes out the reply and the signal now.
        dbus_connection_flush(bus);
        dbus_message_unref(signal);
    }
};

class DesktopPortalTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ImagePicker::Reset();
        if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) saved = old;
        // Skipping leaves SetUp at once, with the environment untouched and the desktop chooser
        // still off. TearDown runs all the same.
        if (!bus.Start()) GTEST_SKIP() << "no dbus-daemon to run a stand-in portal on";
        ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.address.c_str(), 1);
        ImagePicker::desktopChooserEnabled = true;
    }
    void TearDown() override {
        ImagePicker::Reset();
        ImagePicker::desktopChooserEnabled = false;
        // An empty saved value means there was no address before, so the variable is removed and
        // not set to an empty string.
        if (saved.empty())
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
        EngineFixture::TearDown();
    }
    // Picks through the portal and runs frames until the answer comes.
    std::optional<fs::path> PickAnswer() {
        std::optional<fs::path> answer;
        // Fails the test if the pick takes the other route, which might otherwise look like a
        // missing answer.
        ImagePicker::showChooser = [](const std::string&) {
            ADD_FAILURE() << "fell back to the game's chooser";
        };
        ImagePicker::PickImage("image/*", "", [&](const fs::path& p) { answer = p; });
        // At most 300 rounds of 5 ms, so it gives up after roughly 1.5 seconds. No value then
        // means that no answer came, while an empty path is a cancel.
        for (int i = 0; i < 300 && !answer; ++i) {
            Engine::Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return answer;
    }
    PrivateBus bus;
    std::string saved;
};
}  // namespace

TEST_F(DesktopPortalTest, ThePortalsChoiceIsThePickedFile) {
    StandInPortal portal;
    portal.uri = "file:///home/ann/Pictures/Beach%20day.jpg";
    portal.Run(bus.address);
    auto answer = PickAnswer();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, fs::path("/home/ann/Pictures/Beach day.jpg"));
    // PickAnswer passes an empty title, so this is the default wording as it reached the portal.
    EXPECT_EQ(portal.title, "Choose a photo");
    EXPECT_EQ(portal.filter, "image/*");
}

TEST_F(DesktopPortalTest, CancelledInThePortalAnswersWithNothing) {
    StandInPortal portal;
    portal.Run(bus.address);
    auto answer = PickAnswer();
    // A cancel must still call back, so the answer has to be present and empty.
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->empty());
}

// The private bus is running but nobody owns the portal's name on it. The fallback happens inside
// PickImage, so it is checked without running a frame.
TEST_F(DesktopPortalTest, WithoutAPortalTheGameChooserShows) {
    bool shown = false;
    ImagePicker::showChooser = [&](const std::string&) { shown = true; };
    ImagePicker::PickImage("image/*", "", [](const fs::path&) {});
    EXPECT_TRUE(shown);
    EXPECT_FALSE(DesktopFileChooser::Active());
}
