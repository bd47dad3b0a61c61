// Kept apart from the rest of the backend: Xlib's headers define names (None, Window, Status)
// that the window system uses too.
#include "desktop/backends/sdl/x11_selections.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace desktop {

namespace {

Atom Intern(Display* display, const char* name) { return XInternAtom(display, name, False); }

Atom SelectionAtom(Display* display, Selection selection) {
  return selection == Selection::Primary ? XA_PRIMARY : Intern(display, "CLIPBOARD");
}

// Writes the answer into the requestor's property; false when the text cannot be given as
// `target` (the request is then refused).
bool Convert(Display* display, const XSelectionRequestEvent& request, Atom property, const std::string& utf8) {
  const Atom utf8_string = Intern(display, "UTF8_STRING");
  const Atom targets = Intern(display, "TARGETS");
  const std::optional<std::string> latin1 = Utf8ToLatin1(utf8);
  if (request.target == targets) {
    std::vector<Atom> offered = {targets, utf8_string, Intern(display, "TEXT"),
                                 Intern(display, "text/plain;charset=utf-8")};
    if (latin1) offered.push_back(XA_STRING);
    XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(offered.data()), static_cast<int>(offered.size()));
    return true;
  }
  const std::string* bytes = &utf8;
  Atom type = utf8_string;
  if (request.target == XA_STRING) {
    if (!latin1) return false;
    bytes = &*latin1;
    type = XA_STRING;
  } else if (request.target == Intern(display, "text/plain;charset=utf-8")) {
    type = request.target;
  } else if (request.target != utf8_string && request.target != Intern(display, "TEXT")) {
    return false;
  }
  // One request must carry it all: a text too long for that is refused rather than sent in
  // increments; a keyword box holds far less.
  const long room = XExtendedMaxRequestSize(display) > 0 ? XExtendedMaxRequestSize(display) : XMaxRequestSize(display);
  if (static_cast<long>(bytes->size()) > room * 4 - 64) return false;
  XChangeProperty(display, request.requestor, property, type, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(bytes->data()), static_cast<int>(bytes->size()));
  return true;
}

}  // namespace

std::optional<std::string> Utf8ToLatin1(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      continue;
    }
    // U+0080 to U+00FF are the two-byte sequences led by C2 and C3.
    if ((b != 0xC2 && b != 0xC3) || i + 1 >= utf8.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(utf8[i + 1]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    out += static_cast<char>(((b & 0x03) << 6) | (next & 0x3F));
    ++i;
  }
  return out;
}

X11Selections::X11Selections(void* display) : display_(display) {
  auto* d = static_cast<Display*>(display_);
  XSetWindowAttributes attributes{};
  window_ = XCreateWindow(d, DefaultRootWindow(d), -10, -10, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent, 0,
                          &attributes);
  // SDL passes the events of a window it does not know on as window-system events.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

X11Selections::~X11Selections() {
  if (window_ != 0) XDestroyWindow(static_cast<Display*>(display_), window_);
}

bool X11Selections::Own(Selection selection, const std::string& utf8) {
  auto* d = static_cast<Display*>(display_);
  const Atom atom = SelectionAtom(d, selection);
  XSetSelectionOwner(d, atom, window_, CurrentTime);
  if (XGetSelectionOwner(d, atom) != window_) {
    text_[static_cast<int>(selection)].reset();
    return false;
  }
  text_[static_cast<int>(selection)] = utf8;
  return true;
}

std::optional<std::string> X11Selections::OwnText(Selection selection) const {
  return text_[static_cast<int>(selection)];
}

void X11Selections::Handle(const SDL_SysWMmsg* message) {
  if (message == nullptr || message->subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message->msg.x11.event;
  auto* d = static_cast<Display*>(display_);
  if (event.xany.window != window_) return;
  if (event.type == SelectionClear) {
    for (const Selection s : {Selection::Clipboard, Selection::Primary})
      if (event.xselectionclear.selection == SelectionAtom(d, s)) text_[static_cast<int>(s)].reset();
    return;
  }
  if (event.type != SelectionRequest) return;
  const XSelectionRequestEvent& request = event.xselectionrequest;
  XEvent answer{};
  answer.xselection.type = SelectionNotify;
  answer.xselection.requestor = request.requestor;
  answer.xselection.selection = request.selection;
  answer.xselection.target = request.target;
  answer.xselection.time = request.time;
  answer.xselection.property = None;  // refused unless converted below
  // A requestor of the oldest kind names no property: the target's name serves as one.
  const Atom property = request.property != None ? request.property : request.target;
  for (const Selection s : {Selection::Clipboard, Selection::Primary}) {
    const std::optional<std::string>& text = text_[static_cast<int>(s)];
    if (request.selection == SelectionAtom(d, s) && text && Convert(d, request, property, *text))
      answer.xselection.property = property;
  }
  XSendEvent(d, request.requestor, False, NoEventMask, &answer);
  XFlush(d);
}

}  // namespace desktop
