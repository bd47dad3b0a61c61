#pragma once
// What a top-level window with a title bar tells an X window manager before it is first mapped,
// and the frame the window manager will put around it.
#include <optional>
#include <string>

struct SDL_Window;

namespace desktop {

// The title bar's buttons and the frame's behaviour, as the window's styles give them.
struct FrameFunctions {
  bool minimize = false;
  bool maximize = false;
  bool resize = false;
  bool menu = false;  // the window menu with its close item
};

// How far the window manager's frame reaches beyond the window on each side.
struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// _MOTIF_WM_HINTS: the functions and decorations the window has, move and close always, the
// rest as `functions` says. Without maximize and resize, EWMH window managers (openbox, xfwm4,
// mutter) offer no maximize button and neither maximizing, full screen nor resizing.
void DescribeFrame(SDL_Window* window, const FrameFunctions& functions);

// WM_NAME and WM_ICON_NAME as UTF8_STRING, and _NET_WM_ICON_NAME. SDL writes WM_NAME in the
// locale's terms, which in the C locale are the UTF-8 bytes typed as Latin-1 STRING.
void SetWindowNames(SDL_Window* window, const std::string& utf8);

// The frame a window manager will put around the window, asked for before it is mapped
// (_NET_REQUEST_FRAME_EXTENTS); none when no window manager runs or none answers in time.
std::optional<FrameExtents> RequestFrameExtents(SDL_Window* window);

// The frame extents the window manager has given the window so far; none before it did.
std::optional<FrameExtents> FrameExtentsOf(SDL_Window* window);

// Takes the window out of the full-screen and maximized states when the window manager put it
// there. EWMH window managers offer full screen to every normal window, whatever its hints say
// (openbox and xfwm4 alike); a window of fixed size asks to leave it again.
void KeepOutOfFullScreen(SDL_Window* window);

// Asks for the frame's top-left corner at (x, y) on the screen: a window manager puts a window
// of the default north-west gravity with its frame's corner where the window asks to be.
void PlaceFrameAt(SDL_Window* window, int x, int y);

}  // namespace desktop
