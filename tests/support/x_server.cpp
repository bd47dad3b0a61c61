/*
 * Runs an Xvfb server for tests and reads windows on it back through one Xlib connection. Start
 * launches the server and opens the connection, stopping the server again when connecting fails.
 * Stop closes the connection and stops the server. Each reader ignores X errors only while it
 * runs. Xdotool runs xdotool against the server's display with its output discarded.
 */
#include "x_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>

#include "child_process.h"

namespace test_support {

namespace {

// display_ is held as a void* and cast back to an Xlib Display here.
Display* AsDisplay(void* d) { return static_cast<Display*>(d); }

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// A window read back may be gone already: its errors are ignored while the read lasts, and only
// then, so that the errors of code under test in this process reach its own handler.
class IgnoringXErrors {
 public:
  // The replaced handler is saved and put back on destruction, so nested guards unwind in reverse
  // order.
  IgnoringXErrors() : previous_(XSetErrorHandler(IgnoreXErrors)) {}
  ~IgnoringXErrors() { XSetErrorHandler(previous_); }
  IgnoringXErrors(const IgnoringXErrors&) = delete;
  IgnoringXErrors& operator=(const IgnoringXErrors&) = delete;

 private:
  XErrorHandler previous_;
};

}  // namespace

bool XServer::Start() {
  server_ = StartXvfb();
  // An empty display name means Xvfb did not start.
  if (server_.display.empty()) return false;
  name_ = server_.display;
  display_ = XOpenDisplay(name_.c_str());
  if (display_ == nullptr) {
    Stop();
    return false;
  }
  return true;
}

bool XServer::StartAsThisProcessDisplay() {
  if (!Start()) return false;
  // Overwriting DISPLAY makes code in this process that reads it connect to this server; Stop does
  // not restore the variable.
  setenv("DISPLAY", name_.c_str(), 1);
  return true;
}

void XServer::Stop() {
  // display_ is cleared, so a second Stop does not close the connection twice.
  if (display_ != nullptr) XCloseDisplay(AsDisplay(display_));
  display_ = nullptr;
  StopXvfb(server_);
}

std::vector<unsigned long> XServer::WindowsOf(pid_t pid) {
  IgnoringXErrors ignoring;
  std::vector<unsigned long> found;
  Display* d = AsDisplay(display_);
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  // Only direct children of the root window are examined.
  if (d == nullptr || !XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return found;
  const Atom net_wm_pid = XInternAtom(d, "_NET_WM_PID", False);
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    // Windows that are unreadable or not viewable are skipped.
    if (!XGetWindowAttributes(d, children[i], &attributes) || attributes.map_state != IsViewable) continue;
    Atom type = None;
    int format = 0;
    unsigned long n = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The request asks for one CARDINAL item. Xlib hands format-32 data back as longs, which is
    // why the value is read through a long*.
    if (XGetWindowProperty(d, children[i], net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) ==
            Success &&
        data != nullptr) {
      if (format == 32 && n == 1 && *reinterpret_cast<long*>(data) == pid) found.push_back(children[i]);
      XFree(data);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

std::string XServer::Title(unsigned long window) {
  IgnoringXErrors ignoring;
  Display* d = AsDisplay(display_);
  const Atom net_wm_name = XInternAtom(d, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long n = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string title;
  // The request asks for up to 1024 32-bit units of UTF8_STRING. For 8-bit data, n is the byte
  // count, and the title stays empty when the property is missing or of another type.
  if (XGetWindowProperty(d, window, net_wm_name, 0, 1024, False, utf8, &type, &format, &n, &after, &data) == Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<char*>(data), n);
    XFree(data);
  }
  return title;
}

XServer::Geometry XServer::GeometryOf(unsigned long window) {
  IgnoringXErrors ignoring;
  Display* d = AsDisplay(display_);
  Geometry g;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(d, window, &attributes)) return g;
  Window child = 0;
  // Client origin (0,0) is translated to root coordinates to get the screen position. If the
  // attributes cannot be read, a default Geometry is returned.
  XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &g.x, &g.y, &child);
  g.width = attributes.width;
  g.height = attributes.height;
  return g;
}

std::optional<unsigned long> XServer::Pixel(unsigned long window, int x, int y) {
  IgnoringXErrors ignoring;
  XImage* image = XGetImage(AsDisplay(display_), window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return std::nullopt;
  // Only the low 24 bits are kept; for example, 0xFF00FF00 becomes 0x00FF00.
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

int XServer::Xdotool(const std::vector<std::string>& args) const {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  // quiet sends xdotool's standard output and standard error to /dev/null.
  return RunChild(argv, {.display = name_, .quiet = true});
}

}  // namespace test_support
