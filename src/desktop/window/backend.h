#pragma once
// What the window system needs of the screen it draws on: one surface per shown top-level window,
// input, a clock, the pointer shape, the clipboard and text input. Three backends: sdl (a real
// window on Linux), win32 (a real window on Windows) and headless (offscreen, virtual clock,
// scripted input).
#include <cstdint>
#include <string>

#include "desktop/bitmap.h"
#include "desktop/geometry.h"
#include "desktop/window/window.h"

namespace desktop {

struct InputEvent {
  enum class Type {
    None,
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
    KeyDown,
    KeyUp,
    Text,      // committed text, UTF-8
    Editing,   // input-method composition, UTF-8
    Close,     // the window manager asks the window to close
    Activate,  // the window manager gave the window the focus
    Deactivate,
    Expose,    // the surface must be presented again
    Quit,      // the desktop session ends
    Moved,     // the window manager moved the window: `pos` is the surface's new top-left on the screen
  };
  Type type = Type::None;
  Window* window = nullptr;  // the top-level window the event is for
  Point pos;                 // surface coordinates of `window` (see Backend::SurfaceRect)
  MouseButton button = MouseButton::Left;
  int clicks = 1;  // as the backend counted them; the window system applies its own double-click rule
  int wheel = 0;
  KeyEvent key;      // key events; for mouse events only `key.mods` is used
  std::string text;  // UTF-8
  int cursor = 0;    // editing: cursor position in characters
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual Size ScreenSize() = 0;
  // Milliseconds since some start; the headless backend's clock moves only when told to.
  virtual std::uint64_t NowMs() = 0;
  // Waits for the next input event at most `timeout_ms` (-1: no limit, 0: poll). False when none.
  virtual bool WaitEvent(InputEvent& out, int timeout_ms) = 0;
  // Wakes a WaitEvent that is sleeping (something was posted).
  virtual void Wake() {}

  // A top-level window's surface, in window coordinates: the part of the window rectangle the
  // program draws, as the current backend answers (the headless backend's rule without one).
  // Without a caption it is the whole window rectangle. A captioned window (WS_CAPTION) loses the
  // desktop's own frame (ManagedFrameInside), and its sunken client edge too where the desktop
  // draws that (DrawsClientEdge): 634 x 425 at (3, 22) of the main window's 640 x 450 on Linux,
  // 630 x 421 at (5, 24) on Windows with classic metrics.
  static Rect SurfaceRect(const Window* top);

  // What the desktop's title bar and outer frame leave of a captioned top-level window's rectangle
  // `whole` (in window coordinates). The default: classic metrics, a frame of 3 pixels (4 when
  // resizable) on every side and a caption of 19 pixels (16 for a tool window) at the top.
  virtual Rect ManagedFrameInside(const Rect& whole, std::uint32_t style, std::uint32_t ex_style) {
    return ClassicFrameInside(whole, style, ex_style);
  }
  // Whether the desktop draws a captioned top-level window's sunken client edge
  // (WS_EX_CLIENTEDGE) itself, so that the surface is only what lies inside it.
  virtual bool DrawsClientEdge() const { return false; }

  virtual void CreateSurface(Window* top) = 0;
  virtual void DestroySurface(Window* top) = 0;
  virtual void ShowSurface(Window* top, bool show, bool activate) = 0;
  virtual void MoveSurface(Window* top) = 0;
  // A click made `top` the active window: bring its surface to the front with the keyboard
  // focus, as a window manager does on a click (and as nothing else would without one).
  virtual void FocusSurface(Window* top) { (void)top; }
  virtual void SetTitle(Window* top, const std::string& utf8) = 0;
  virtual void SetIcon(Window* top, const Bitmap& icon) = 0;
  // The pixels of the surface, kept by the backend; the window system draws into them.
  virtual Canvas SurfaceCanvas(Window* top) = 0;
  // Puts the changed parts of the surface on the screen.
  virtual void Present(Window* top, const Region& changed) = 0;

  virtual void SetCursor(CursorShape shape) = 0;
  virtual std::string GetClipboardText() = 0;  // UTF-8
  virtual void SetClipboardText(const std::string& utf8) = 0;
  // The primary selection, as Linux desktops keep it: the text last selected anywhere, pasted
  // with the middle button. UTF-8.
  virtual std::string GetPrimarySelectionText() = 0;
  virtual void SetPrimarySelectionText(const std::string& utf8) = 0;
  // Text input is on while an edit control has the focus; `caret_screen` places the candidate window.
  virtual void StartTextInput(const Rect& caret_screen) = 0;
  virtual void StopTextInput() = 0;

  // The default of ManagedFrameInside.
  static Rect ClassicFrameInside(const Rect& whole, std::uint32_t style, std::uint32_t ex_style);
};

}  // namespace desktop
