/*
 * WatchAccessibilityStatus creates one StatusWatch for the life of the process and adds it to the
 * event loop's wait. The watch's Prepare waits out kSettle after the first wait, then opens a
 * private session-bus connection, subscribes to PropertiesChanged and sends an asynchronous
 * GetAll. Dispatch feeds both the signal and the reply to ReadProperties, which only raises
 * want_module_. After dispatching, LoadModule loads the shared module and hands it a ModuleHost
 * over the window tree; once the module has started, the watch closes. StopAccessibility closes
 * the connection and calls the module's stop entry when its start succeeded.
 */
#include "desktop/backends/sdl/accessibility_status.h"

#include <dbus/dbus.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "desktop/accessibility/window_tree_host.h"
#include "desktop/window/wait_sources.h"

namespace desktop {
namespace {

constexpr const char* kService = "org.a11y.Bus";
constexpr const char* kPath = "/org/a11y/bus";
constexpr const char* kStatus = "org.a11y.Status";
constexpr const char* kModuleFile = "libshopassist-a11y.so";

// The session bus's address, without autolaunching one: the environment's, or the per-user
// socket in the runtime folder when it is there.
std::string SessionBusAddress() {
  // A variable set to the empty string counts as unset.
  if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a != nullptr && *a != '\0') return a;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0') return {};
  const std::string socket = std::string(runtime) + "/bus";
  // Without read and write access to the socket, the empty address makes Connect give up.
  if (access(socket.c_str(), R_OK | W_OK) != 0) return {};
  return "unix:path=" + socket;
}

// The folder of the running program, which the module's place is found from.
std::string ProgramFolder() {
  char path[4096];
  // readlink writes no terminator, so the string is built from the count n.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (n <= 0) return {};
  std::string s(path, static_cast<size_t>(n));
  const size_t slash = s.rfind('/');
  // Keeps the trailing slash, so that /opt/app/bin/prog gives /opt/app/bin/ and folder names can
  // be appended directly.
  return slash == std::string::npos ? std::string() : s.substr(0, slash + 1);
}

// What the module is handed: the window tree, the program's wait and its name.
class ModuleHost final : public AccessibleHost {
 public:
  std::vector<AccessibleNode> Snapshot() override { return tree_.Snapshot(); }
  void Act(const void* id, AccessibleAction action) override { tree_.Act(id, action); }
  void Focus(const void* id) override { tree_.Focus(id); }
  void ReplaceText(const void* id, int start, int end, const std::string& utf8) override {
    tree_.ReplaceText(id, start, end, utf8);
  }
  void SelectPage(const void* id, int index) override { tree_.SelectPage(id, index); }
  // Wait sources the module adds join the same event loop as the watch.
  void AddWaitSource(WaitSource* source) override { desktop::AddWaitSource(source); }
  std::string ProgramName() override { return "shopassist"; }

 private:
  WindowTreeHost tree_;
};

// Moves from waiting out kSettle, to connected, to closed. It closes once the module starts, the
// bus hangs up or Connect fails; Close also removes it from the loop, so nothing is retried.
class StatusWatch : public WaitSource {
 public:
  // The connection is made a moment after the event loop's first wait, when the first frame is
  // on the screen: the bus's handshake (a few round trips, with the bus daemon needing the
  // processor too) then costs the start-up nothing.
  void Start() { AddWaitSource(this); }

  bool Connect() {
    const std::string address = SessionBusAddress();
    if (address.empty()) return false;
    DBusError error;
    dbus_error_init(&error);
    connection_ = dbus_connection_open_private(address.c_str(), &error);
    // dbus_bus_register sends the bus's Hello; without it, the match rule and the GetAll cannot be
    // sent.
    if (connection_ == nullptr || !dbus_bus_register(connection_, &error)) {
      dbus_error_free(&error);
      Close();
      return false;
    }
    // A disconnect then does not end the process; Dispatch closes the watch on a hang-up instead.
    dbus_connection_set_exit_on_disconnect(connection_, FALSE);
    const std::string rule = std::string("type='signal',sender='") + kService + "',path='" + kPath +
                             "',interface='org.freedesktop.DBus.Properties',member='PropertiesChanged'";
    dbus_bus_add_match(connection_, rule.c_str(), nullptr);  // no reply awaited
    dbus_connection_add_filter(connection_, &StatusWatch::Filter, this, nullptr);
    // The match is added before the question is sent, so a change announced after the answer is
    // still seen.
    AskStatus();
    return true;
  }

  void Close() {
    RemoveWaitSource(this);
    // Later calls stop here once the connection is gone.
    if (connection_ == nullptr) return;
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
    connection_ = nullptr;
  }

  void Prepare(std::vector<pollfd>& fds, int& timeout_ms) override {
    if (!connect_tried_) {
      const auto now = std::chrono::steady_clock::now();
      if (!first_wait_) first_wait_ = now;
      // Milliseconds left until kSettle after the first wait, measured from the first Prepare
      // call.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*first_wait_ + kSettle - now).count();
      if (left > 0) {
        // A negative timeout waits forever. Fifty milliseconds after the first wait, such a
        // timeout becomes 150, so the loop wakes in time to connect.
        if (timeout_ms < 0 || timeout_ms > left) timeout_ms = static_cast<int>(left);
        return;
      }
      // Set before connecting, so a failed Connect is never tried again.
      connect_tried_ = true;
      if (!Connect()) return;
    }
    int fd = -1;
    // The single entry pushed here is the one Dispatch reads as fds[0].
    if (connection_ != nullptr && dbus_connection_get_unix_fd(connection_, &fd)) fds.push_back({fd, POLLIN, 0});
  }

  void Dispatch(const pollfd* fds, int count) override {
    if (connection_ == nullptr) return;
    if (count > 0 && (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
      // The bus went away: nothing more will come from it.
      Close();
      return;
    }
    // A zero timeout reads what is waiting without blocking. The loop then runs Filter and
    // Answered for every queued message.
    if (count > 0 && (fds[0].revents & POLLIN) != 0) dbus_connection_read_write(connection_, 0);
    while (connection_ != nullptr && dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
    }
    // Loading happens after dispatching ends, so the Close in LoadModule never runs inside a
    // libdbus callback.
    if (want_module_) LoadModule();
  }

 private:
  void AskStatus() {
    DBusMessage* m = dbus_message_new_method_call(kService, kPath, "org.freedesktop.DBus.Properties", "GetAll");
    const char* iface = kStatus;
    dbus_message_append_args(m, DBUS_TYPE_STRING, &iface, DBUS_TYPE_INVALID);
    // With auto-start off, the question never launches the accessibility service.
    dbus_message_set_auto_start(m, FALSE);
    DBusPendingCall* pending = nullptr;
    if (dbus_connection_send_with_reply(connection_, m, &pending, DBUS_TIMEOUT_USE_DEFAULT) && pending != nullptr) {
      dbus_pending_call_set_notify(pending, &StatusWatch::Answered, this, nullptr);
      // Only our reference is dropped; the notify still fires when the answer or a timeout
      // arrives.
      dbus_pending_call_unref(pending);
    }
    dbus_message_unref(m);
    dbus_connection_flush(connection_);
  }

  static void Answered(DBusPendingCall* pending, void* self) {
    DBusMessage* reply = dbus_pending_call_steal_reply(pending);
    if (reply == nullptr) return;
    // An error reply, such as no service on the bus, is dropped and the module stays unloaded.
    if (dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN) {
      DBusMessageIter it;
      if (dbus_message_iter_init(reply, &it)) static_cast<StatusWatch*>(self)->ReadProperties(it);
    }
    dbus_message_unref(reply);
  }

  static DBusHandlerResult Filter(DBusConnection*, DBusMessage* m, void* self) {
    if (!dbus_message_is_signal(m, "org.freedesktop.DBus.Properties", "PropertiesChanged"))
      return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    DBusMessageIter it;
    const char* iface = nullptr;
    if (!dbus_message_iter_init(m, &it) || dbus_message_iter_get_arg_type(&it) != DBUS_TYPE_STRING)
      return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    dbus_message_iter_get_basic(&it, &iface);
    // The first argument names the interface that changed; the dict of changed values follows it.
    if (std::strcmp(iface, kStatus) != 0 || !dbus_message_iter_next(&it)) return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    static_cast<StatusWatch*>(self)->ReadProperties(it);
    return DBUS_HANDLER_RESULT_HANDLED;
  }

  // An a{sv} of the status properties: either flag true asks for the module.
  void ReadProperties(DBusMessageIter& it) {
    if (dbus_message_iter_get_arg_type(&it) != DBUS_TYPE_ARRAY) return;
    DBusMessageIter entries;
    dbus_message_iter_recurse(&it, &entries);
    for (; dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&entries)) {
      DBusMessageIter entry;
      dbus_message_iter_recurse(&entries, &entry);
      const char* key = nullptr;
      dbus_message_iter_get_basic(&entry, &key);
      if (!dbus_message_iter_next(&entry) || dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_VARIANT) continue;
      DBusMessageIter value;
      dbus_message_iter_recurse(&entry, &value);
      if (dbus_message_iter_get_arg_type(&value) != DBUS_TYPE_BOOLEAN) continue;
      dbus_bool_t on = FALSE;
      dbus_message_iter_get_basic(&value, &on);
      // Nothing here clears the flag, so IsEnabled false with ScreenReaderEnabled true still asks
      // for the module.
      if (on && (std::strcmp(key, "IsEnabled") == 0 || std::strcmp(key, "ScreenReaderEnabled") == 0))
        want_module_ = true;
    }
  }

  // Once, and for good: the bridge cannot be taken down cleanly while a client may hold objects.
  void LoadModule() {
    // Cleared first, so a failed load is not repeated on every dispatch.
    want_module_ = false;
    if (module_ != nullptr || load_failed_) return;
    // Beside the program in the build, in the private library folder once installed.
    for (const char* folder : {"", "../lib/shopassist/"}) {
      // The first try uses the program's own folder, the second ../lib/shopassist/ relative to it.
      const std::string file = ProgramFolder() + folder + kModuleFile;
      if (access(file.c_str(), R_OK) != 0) continue;
      // Only the first readable file is opened. RTLD_NOW resolves every symbol at once, so a
      // module with an unresolved symbol fails here.
      module_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
      break;
    }
    if (module_ == nullptr) {
      load_failed_ = true;
      // When neither file was readable, dlopen never ran and dlerror may be null, so the module's
      // file name is printed instead.
      const char* why = dlerror();
      std::fprintf(stderr, "shopassist: no accessibility module: %s\n", why != nullptr ? why : kModuleFile);
      return;
    }
    using Start = bool (*)(AccessibleHost*);
    auto start = reinterpret_cast<Start>(dlsym(module_, kAccessibilityModuleEntry));
    // A module whose start fails stays loaded, and load_failed_ makes Stop skip its stop entry.
    if (start == nullptr || !start(&host_)) {
      load_failed_ = true;
      std::fprintf(stderr, "shopassist: the accessibility bridge did not start\n");
      return;
    }
    // The watch has done its part.
    Close();
  }

 public:
  void Stop() {
    Close();
    // The stop entry is called only for a module that started.
    if (module_ == nullptr || load_failed_) return;
    using StopFn = void (*)();
    if (auto stop = reinterpret_cast<StopFn>(dlsym(module_, kAccessibilityModuleStop))) stop();
  }

 private:
  static constexpr std::chrono::milliseconds kSettle{200};

  DBusConnection* connection_ = nullptr;
  // Empty until the first Prepare.
  std::optional<std::chrono::steady_clock::time_point> first_wait_;
  bool connect_tried_ = false;
  bool want_module_ = false;
  void* module_ = nullptr;
  bool load_failed_ = false;
  ModuleHost host_;
};

StatusWatch* watch = nullptr;

}  // namespace

void WatchAccessibilityStatus() {
  if (watch != nullptr) return;
  // Only the exact value "1" turns the watch off.
  if (const char* off = std::getenv("NO_AT_BRIDGE"); off != nullptr && std::strcmp(off, "1") == 0) return;
  watch = new StatusWatch;  // lives to the end of the process
  watch->Start();
}

void StopAccessibility() {
  // Does nothing when the watch was never started.
  if (watch != nullptr) watch->Stop();
}

}  // namespace desktop
