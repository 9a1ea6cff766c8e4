/*
 * Shows the desktop's file dialog over D-Bus and brings back the chosen file. Open connects to the
 * session bus, subscribes to the answer, calls the portal and keeps the connection and request
 * path in one shared Chooser. Poll then reads the bus without waiting until the Response signal
 * arrives, and ends the session through Close. A non-null bus in that shared state is what counts
 * as active, and no lock guards it. Without GLOOP_HAS_DBUS, Open returns false and only
 * PathFromUri does real work.
 */
#include "platform/device/DesktopFileChooser.h"

#include <cstdlib>

#include "platform/core/Log.h"

#if defined(GLOOP_HAS_DBUS)
#include <dbus/dbus.h>
#endif

namespace fs = std::filesystem;

fs::path DesktopFileChooser::PathFromUri(const std::string& uri) {
    const std::string scheme = "file://";
    if (uri.rfind(scheme, 0) != 0) return {};
    size_t slash = uri.find('/', scheme.size());
    // With no slash the count becomes a huge number, which substr cuts to the end of the string;
    // the next line then refuses the address.
    std::string host = uri.substr(scheme.size(), slash - scheme.size());
    if (slash == std::string::npos || !(host.empty() || host == "localhost")) return {};
    std::string path;
    for (size_t i = slash; i < uri.size(); ++i) {
        if (uri[i] != '%') {
            path += uri[i];
            continue;
        }
        // Two characters must follow the percent sign. For an address ending in "%2", i + 2 equals
        // the size, so it is refused before substr can return a short piece.
        if (i + 2 >= uri.size()) return {};
        char* end = nullptr;
        std::string hex = uri.substr(i + 1, 2);
        long c = std::strtol(hex.c_str(), &end, 16);
        // For "%2g" strtol stops after one character, so end falls short and the address is
        // refused. "%00" is refused because a zero byte would cut the path short wherever it is
        // read as a C string.
        if (end != hex.c_str() + 2 || c == 0) return {};
        path += static_cast<char>(c);
        i += 2;
    }
    return path;
}

#if !defined(GLOOP_HAS_DBUS)

bool DesktopFileChooser::Open(const std::string&, const std::string&) {
    return false;
}
bool DesktopFileChooser::Active() {
    return false;
}
bool DesktopFileChooser::Poll(fs::path&) {
    return false;
}
void DesktopFileChooser::Close() {}

#else

namespace {
constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kRequest = "org.freedesktop.portal.Request";
constexpr int kCallTimeoutMs = 3000;

// The one dialog in flight. It owns its bus connection until Close releases it, and a null bus
// means there is no dialog.
struct Chooser {
    DBusConnection* bus = nullptr;
    std::string handle;  // the portal's request object for the open dialog
};

Chooser& TheChooser() {
    static Chooser chooser;
    return chooser;
}

// The session bus, but never an "autolaunch:" address: that would start programs on our behalf.
DBusConnection* ConnectToSessionBus() {
    std::string address;
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS")) address = a;
    std::error_code ec;
    // Used only when the environment gives no address: a runtime folder of /run/user/1000 holding
    // "bus" gives "unix:path=/run/user/1000/bus". The error code keeps exists from throwing.
    if (const char* run = std::getenv("XDG_RUNTIME_DIR");
        address.empty() && run && fs::exists(fs::path(run) / "bus", ec))
        address = "unix:path=" + (fs::path(run) / "bus").string();
    if (address.empty() || address.rfind("autolaunch:", 0) == 0) return nullptr;
    DBusError error;
    dbus_error_init(&error);
    // A private connection belongs to this code alone, so it may be closed here; a shared libdbus
    // connection must not be closed by one of its users. Giving it up takes both the close and the
    // unref.
    DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
    // Registering also obtains the unique name that ExpectedHandle needs, so it must come before
    // that call.
    if (bus && !dbus_bus_register(bus, &error)) {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        bus = nullptr;
    }
    dbus_error_free(&error);
    // With this flag on, libdbus would end the whole process when the bus goes away; Poll treats
    // that case as a cancelled dialog instead.
    if (bus) dbus_connection_set_exit_on_disconnect(bus, FALSE);
    return bus;
}

// Appends one key and variant pair to an open a{sv} dictionary. `value` is the address of the
// value, so for a string it is the address of a char pointer, as in &token. `type` and `signature`
// must name the same type, since the variant announces one and the append writes the other.
void AddEntry(DBusMessageIter* dict, const char* key, int type, const char* signature, const void* value) {
    DBusMessageIter entry, variant;
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
    dbus_message_iter_append_basic(&variant, type, value);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict, &entry);
}

// filters: one named filter holding one MIME pattern, as a(sa(us)).
void AddFilter(DBusMessageIter* dict, const char* mimeType) {
    const char* key = "filters";
    const char* name = "Pictures";
    dbus_uint32_t byMime = 1;
    DBusMessageIter entry, variant, filters, filter, patterns, pattern;
    // Each container is opened inside the one before it and must be closed in reverse order,
    // innermost first; the signatures given on the way down have to match what is appended.
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "a(sa(us))", &variant);
    dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "(sa(us))", &filters);
    dbus_message_iter_open_container(&filters, DBUS_TYPE_STRUCT, nullptr, &filter);
    dbus_message_iter_append_basic(&filter, DBUS_TYPE_STRING, &name);
    dbus_message_iter_open_container(&filter, DBUS_TYPE_ARRAY, "(us)", &patterns);
    dbus_message_iter_open_container(&patterns, DBUS_TYPE_STRUCT, nullptr, &pattern);
    dbus_message_iter_append_basic(&pattern, DBUS_TYPE_UINT32, &byMime);
    dbus_message_iter_append_basic(&pattern, DBUS_TYPE_STRING, &mimeType);
    dbus_message_iter_close_container(&patterns, &pattern);
    dbus_message_iter_close_container(&filter, &patterns);
    dbus_message_iter_close_container(&filters, &filter);
    dbus_message_iter_close_container(&variant, &filters);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict, &entry);
}

// Builds the call in the order the portal expects: parent window, title, options. The caller owns
// the returned message and must unref it.
DBusMessage* OpenFileCall(const std::string& title, const std::string& mimeType, const char* token) {
    DBusMessage* call =
        dbus_message_new_method_call(kPortal, kPortalPath, "org.freedesktop.portal.FileChooser", "OpenFile");
    const char* parent = "";
    const char* shownTitle = title.c_str();
    dbus_bool_t modal = TRUE;
    DBusMessageIter args, options;
    dbus_message_iter_init_append(call, &args);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &parent);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &shownTitle);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &options);
    AddEntry(&options, "handle_token", DBUS_TYPE_STRING, "s", &token);
    AddEntry(&options, "modal", DBUS_TYPE_BOOLEAN, "b", &modal);
    AddFilter(&options, mimeType.c_str());
    dbus_message_iter_close_container(&args, &options);
    return call;
}

// Listens for the answer of the request object at `path`.
void WatchRequest(DBusConnection* bus, const std::string& path) {
    std::string rule =
        "type='signal',interface='" + std::string(kRequest) + "',member='Response',path='" + path + "'";
    // The null error makes libdbus send the rule without waiting for a reply; a refused rule is
    // therefore not reported here.
    dbus_bus_add_match(bus, rule.c_str(), nullptr);
}

// The portal names the request object after our bus name and the token; listening before the
// call means an answer that comes quickly is not missed.
std::string ExpectedHandle(DBusConnection* bus, const std::string& token) {
    // The name ":1.42" with token "gloop1" becomes
    // "/org/freedesktop/portal/desktop/request/1_42/gloop1"; the colon and dots have to go because
    // object paths do not allow them.
    std::string sender = dbus_bus_get_unique_name(bus);
    if (!sender.empty() && sender[0] == ':') sender.erase(0, 1);
    for (char& c : sender)
        if (c == '.') c = '_';
    return std::string(kPortalPath) + "/request/" + sender + "/" + token;
}

// The first entry of "uris" in a Response's results; empty when the player cancelled.
fs::path PickedFile(DBusMessage* response) {
    DBusMessageIter args, results;
    dbus_uint32_t code = 2;
    if (!dbus_message_iter_init(response, &args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_UINT32)
        return {};
    dbus_message_iter_get_basic(&args, &code);
    // Code 0 means the user made a choice; any other code ends here with an empty path, which
    // Poll's caller sees as cancelled.
    if (code != 0 || !dbus_message_iter_next(&args) ||
        dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_ARRAY)
        return {};
    for (dbus_message_iter_recurse(&args, &results);
         dbus_message_iter_get_arg_type(&results) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&results)) {
        DBusMessageIter entry, variant, uris;
        const char* key = nullptr;
        dbus_message_iter_recurse(&results, &entry);
        dbus_message_iter_get_basic(&entry, &key);
        if (std::string(key) != "uris" || !dbus_message_iter_next(&entry)) continue;
        dbus_message_iter_recurse(&entry, &variant);
        if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY) return {};
        dbus_message_iter_recurse(&variant, &uris);
        if (dbus_message_iter_get_arg_type(&uris) != DBUS_TYPE_STRING) return {};
        const char* uri = nullptr;
        dbus_message_iter_get_basic(&uris, &uri);
        // `uri` points into the message, so it is turned into a path of its own before Poll
        // releases the message.
        return DesktopFileChooser::PathFromUri(uri);
    }
    return {};
}
}  // namespace

bool DesktopFileChooser::Open(const std::string& title, const std::string& mimeType) {
    // Takes down a dialog that is still open, since the shared state has room for only one.
    Close();
    DBusConnection* bus = ConnectToSessionBus();
    if (!bus) return false;
    static int count = 0;
    // Counting up gives each call its own token, "gloop1", then "gloop2", and so its own request
    // path.
    std::string token = "gloop" + std::to_string(++count);
    std::string handle = ExpectedHandle(bus, token);
    WatchRequest(bus, handle);
    DBusMessage* call = OpenFileCall(title, mimeType, token.c_str());
    DBusError error;
    dbus_error_init(&error);
    // Holds the caller for at most kCallTimeoutMs. The reply carries only the request path; the
    // chosen file comes later as a signal that Poll picks up.
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, kCallTimeoutMs, &error);
    dbus_message_unref(call);
    const char* path = nullptr;
    if (reply && dbus_message_get_args(reply, &error, DBUS_TYPE_OBJECT_PATH, &path, DBUS_TYPE_INVALID)) {
        // The assignment inside the call also updates `handle`, so the Chooser stored next holds
        // the path the portal really uses.
        if (handle != path) WatchRequest(bus, handle = path);  // an older portal names it itself
        // From here the shared Chooser owns the connection; the failure branch has to release it
        // itself.
        TheChooser() = {bus, handle};
    } else {
        Log::Debug("no desktop file chooser: ", dbus_error_is_set(&error) ? error.message : "no answer");
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }
    if (reply) dbus_message_unref(reply);
    dbus_error_free(&error);
    return Active();
}

bool DesktopFileChooser::Active() {
    return TheChooser().bus != nullptr;
}

// Returns true once per dialog, because Close empties the shared state and later calls then return
// false. `picked` is written only when the result is true.
bool DesktopFileChooser::Poll(fs::path& picked) {
    auto& c = TheChooser();
    if (!c.bus) return false;
    // A timeout of 0 moves whatever bytes are ready and returns at once, so a frame is not held
    // up.
    if (!dbus_connection_read_write(c.bus, 0)) {  // the bus went away: count it as cancelled
        picked.clear();
        Close();
        return true;
    }
    // Other bus traffic arrives in the same queue; it is popped and released, and only a Response
    // on our own request path ends the dialog.
    while (DBusMessage* message = dbus_connection_pop_message(c.bus)) {
        bool answer = dbus_message_is_signal(message, kRequest, "Response") &&
                      c.handle == (dbus_message_get_path(message) ? dbus_message_get_path(message) : "");
        if (answer) picked = PickedFile(message);
        dbus_message_unref(message);
        if (answer) {
            // An empty handle tells Close that the dialog is already gone, so it sends no Close
            // call to the finished request.
            c.handle.clear();
            Close();
            return true;
        }
    }
    return false;
}

void DesktopFileChooser::Close() {
    auto& c = TheChooser();
    if (!c.bus) return;
    if (!c.handle.empty()) {  // still open: ask the portal to take the dialog down
        DBusMessage* close = dbus_message_new_method_call(kPortal, c.handle.c_str(), kRequest, "Close");
        dbus_connection_send(c.bus, close, nullptr);
        // Sending only queues the message; without the flush, closing the connection right after
        // could drop it.
        dbus_connection_flush(c.bus);
        dbus_message_unref(close);
    }
    dbus_connection_close(c.bus);
    dbus_connection_unref(c.bus);
    // The null bus makes Active false and turns a repeated Close into a no-op.
    c = {};
}

#endif
