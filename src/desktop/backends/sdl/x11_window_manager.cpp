// Kept apart from the rest of the backend: Xlib's headers define names (None, Window, Status)
// that the window system uses too.
#include "desktop/backends/sdl/x11_window_manager.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <time.h>

#include <algorithm>
#include <vector>

namespace desktop {

namespace {

struct XWindowRef {
  Display* display = nullptr;
  ::Window window = 0;
};

XWindowRef XWindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

Atom Intern(Display* display, const char* name) { return XInternAtom(display, name, False); }

// A property of 32-bit items (longs in Xlib's terms); empty when it is missing or of another type.
std::vector<unsigned long> LongProperty(Display* display, ::Window window, Atom property, Atom type) {
  Atom actual = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual, &format, &count, &after, &data) ==
          Success &&
      actual == type && format == 32 && data != nullptr) {
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    values.assign(items, items + count);
  }
  if (data != nullptr) XFree(data);
  return values;
}

// An EWMH window manager runs, and it answers _NET_REQUEST_FRAME_EXTENTS.
bool WindowManagerGivesFrameExtents(Display* display) {
  const ::Window root = DefaultRootWindow(display);
  const Atom check = Intern(display, "_NET_SUPPORTING_WM_CHECK");
  const std::vector<unsigned long> child = LongProperty(display, root, check, XA_WINDOW);
  if (child.empty()) return false;
  // The check window names itself, or it is a stale one left by a window manager that ended.
  const std::vector<unsigned long> self = LongProperty(display, child[0], check, XA_WINDOW);
  if (self.empty() || self[0] != child[0]) return false;
  const std::vector<unsigned long> supported = LongProperty(display, root, Intern(display, "_NET_SUPPORTED"), XA_ATOM);
  return std::find(supported.begin(), supported.end(), Intern(display, "_NET_REQUEST_FRAME_EXTENTS")) !=
         supported.end();
}

void SetUtf8Property(Display* display, ::Window window, const char* name, const std::string& utf8) {
  XChangeProperty(display, window, Intern(display, name), Intern(display, "UTF8_STRING"), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
}

// How long a window manager may take to answer the request for frame extents. It answers in a
// few milliseconds; one that does not answer costs the window this much delay once, at start.
constexpr int kFrameExtentsWaitMs = 300;
constexpr long kFrameExtentsPollNs = 1'000'000;

}  // namespace

void DescribeFrame(SDL_Window* window, const FrameFunctions& functions) {
  const XWindowRef x = XWindowOf(window);
  if (x.display == nullptr) return;
  // The Motif window manager hints: flags, functions, decorations, input mode, status.
  constexpr unsigned long kFunctionsGiven = 1UL << 0, kDecorationsGiven = 1UL << 1;
  constexpr unsigned long kFuncResize = 1UL << 1, kFuncMove = 1UL << 2, kFuncMinimize = 1UL << 3,
                          kFuncMaximize = 1UL << 4, kFuncClose = 1UL << 5;
  constexpr unsigned long kDecorBorder = 1UL << 1, kDecorResizeHandle = 1UL << 2, kDecorTitle = 1UL << 3,
                          kDecorMenu = 1UL << 4, kDecorMinimize = 1UL << 5, kDecorMaximize = 1UL << 6;
  unsigned long hints[5] = {kFunctionsGiven | kDecorationsGiven, kFuncMove | kFuncClose, kDecorBorder | kDecorTitle,
                            0, 0};
  if (functions.minimize) {
    hints[1] |= kFuncMinimize;
    hints[2] |= kDecorMinimize;
  }
  if (functions.maximize) {
    hints[1] |= kFuncMaximize;
    hints[2] |= kDecorMaximize;
  }
  if (functions.resize) {
    hints[1] |= kFuncResize;
    hints[2] |= kDecorResizeHandle;
  }
  if (functions.menu) hints[2] |= kDecorMenu;
  const Atom motif = Intern(x.display, "_MOTIF_WM_HINTS");
  XChangeProperty(x.display, x.window, motif, motif, 32, PropModeReplace, reinterpret_cast<unsigned char*>(hints), 5);
}

void SetWindowNames(SDL_Window* window, const std::string& utf8) {
  const XWindowRef x = XWindowOf(window);
  if (x.display == nullptr) return;
  SetUtf8Property(x.display, x.window, "WM_NAME", utf8);
  SetUtf8Property(x.display, x.window, "WM_ICON_NAME", utf8);
  SetUtf8Property(x.display, x.window, "_NET_WM_ICON_NAME", utf8);
  XFlush(x.display);
}

std::optional<FrameExtents> RequestFrameExtents(SDL_Window* window) {
  const XWindowRef x = XWindowOf(window);
  if (x.display == nullptr || !WindowManagerGivesFrameExtents(x.display)) return std::nullopt;
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = x.window;
  request.xclient.message_type = Intern(x.display, "_NET_REQUEST_FRAME_EXTENTS");
  request.xclient.format = 32;
  XSendEvent(x.display, DefaultRootWindow(x.display), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &request);
  XFlush(x.display);
  // The answer is a property on the window. Its change event is SDL's to see (SDL keeps the
  // frame extents for placing the window later), so the property itself is read again.
  for (int waited = 0; waited <= kFrameExtentsWaitMs * 1'000'000L / kFrameExtentsPollNs; ++waited) {
    if (std::optional<FrameExtents> known = FrameExtentsOf(window)) return known;
    const timespec pause{0, kFrameExtentsPollNs};
    nanosleep(&pause, nullptr);
  }
  return std::nullopt;
}

std::optional<FrameExtents> FrameExtentsOf(SDL_Window* window) {
  const XWindowRef x = XWindowOf(window);
  if (x.display == nullptr) return std::nullopt;
  const std::vector<unsigned long> v =
      LongProperty(x.display, x.window, Intern(x.display, "_NET_FRAME_EXTENTS"), XA_CARDINAL);
  if (v.size() != 4) return std::nullopt;
  return FrameExtents{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
}

void KeepOutOfFullScreen(SDL_Window* window) {
  const XWindowRef x = XWindowOf(window);
  if (x.display == nullptr) return;
  constexpr long kRemove = 0, kFromApplication = 1;
  const Atom pairs[2][2] = {{Intern(x.display, "_NET_WM_STATE_FULLSCREEN"), 0},
                            {Intern(x.display, "_NET_WM_STATE_MAXIMIZED_VERT"),
                             Intern(x.display, "_NET_WM_STATE_MAXIMIZED_HORZ")}};
  const std::vector<unsigned long> states =
      LongProperty(x.display, x.window, Intern(x.display, "_NET_WM_STATE"), XA_ATOM);
  const auto in = [&](Atom state) {
    return state != 0 && std::find(states.begin(), states.end(), state) != states.end();
  };
  for (const auto& pair : pairs) {
    if (!in(pair[0]) && !in(pair[1])) continue;
    XEvent change{};
    change.xclient.type = ClientMessage;
    change.xclient.window = x.window;
    change.xclient.message_type = Intern(x.display, "_NET_WM_STATE");
    change.xclient.format = 32;
    change.xclient.data.l[0] = kRemove;
    change.xclient.data.l[1] = static_cast<long>(pair[0]);
    change.xclient.data.l[2] = static_cast<long>(pair[1]);
    change.xclient.data.l[3] = kFromApplication;
    XSendEvent(x.display, DefaultRootWindow(x.display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &change);
  }
  XFlush(x.display);
}

void PlaceFrameAt(SDL_Window* window, int x_pos, int y_pos) {
  const XWindowRef x = XWindowOf(window);
  if (x.display == nullptr) return;
  XMoveWindow(x.display, x.window, x_pos, y_pos);
  // The place asked for at mapping time is also read from the size hints.
  XSizeHints* hints = XAllocSizeHints();
  if (hints != nullptr) {
    long supplied = 0;
    XGetWMNormalHints(x.display, x.window, hints, &supplied);
    hints->x = x_pos;
    hints->y = y_pos;
    hints->flags |= USPosition;
    XSetWMNormalHints(x.display, x.window, hints);
    XFree(hints);
  }
  XFlush(x.display);
}

}  // namespace desktop
