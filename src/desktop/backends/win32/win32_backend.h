#pragma once
// The Windows backend: each top-level window of ours is a real Windows window whose client area
// is its surface, drawn by our canvas into a DIB section and copied to the window by the changed
// rectangles; keys, characters, the mouse, closing and activation come from its window procedure;
// the loop waits with MsgWaitForMultipleObjects.
//
// On a screen of 192 dpi or more (the program is aware of the system's dpi, so Windows leaves its
// windows unstretched) every pixel of ours is shown as a square of whole screen pixels: the window
// system keeps working in its own pixels, and the backend turns its places, sizes and input into
// the screen's.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "desktop/window/backend.h"

namespace desktop {

class AccessibleServer;

class Win32Backend : public Backend {
 public:
  Win32Backend();
  ~Win32Backend() override;

  // Windows draws the frame, the title bar and the sunken client edge: the surface is the client
  // area Windows leaves inside them. At a scale each of Windows' frame lines is that many times
  // thinner in our pixels, its title bar's height too.
  Rect ManagedFrameInside(const Rect& whole, std::uint32_t style, std::uint32_t ex_style) override;
  bool DrawsClientEdge() const override { return true; }
  Size ScreenSize() override;
  std::uint64_t NowMs() override;
  bool WaitEvent(InputEvent& out, int timeout_ms) override;
  void Wake() override;
  void CreateSurface(Window* top) override;
  void DestroySurface(Window* top) override;
  void ShowSurface(Window* top, bool show, bool activate) override;
  void MoveSurface(Window* top) override;
  void FocusSurface(Window* top) override;
  void SetTitle(Window* top, const std::string& utf8) override;
  void SetIcon(Window* top, const Bitmap& icon) override;
  Canvas SurfaceCanvas(Window* top) override;
  void Present(Window* top, const Region& changed) override;
  void SetCursor(CursorShape shape) override;
  std::string GetClipboardText() override;
  void SetClipboardText(const std::string& utf8) override;
  // Windows has no primary selection: the text stays inside the program.
  std::string GetPrimarySelectionText() override { return primary_selection_; }
  void SetPrimarySelectionText(const std::string& utf8) override { primary_selection_ = utf8; }
  void StartTextInput(const Rect& caret_screen) override;
  void StopTextInput() override;

  // The Windows window that shows `top` (an HWND), null when it has none.
  void* WindowHandleOf(const Window* top) const;
  // Screen pixels per pixel of ours, from the system's dpi when the backend was made.
  int Scale() const { return scale_; }

  // Called by the window procedure: one message for the window that shows `top`.
  std::intptr_t HandleMessage(Window* top, void* hwnd, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

 private:
  struct Surface;
  Surface* Find(const Window* top) const;
  void Queue(const InputEvent& event) { queue_.push_back(event); }
  void PumpMessages();
  // Takes the activation from the window system's active window when that is a pop-up of ours
  // (which Windows never activates) and Windows deactivated `top` or had a press on its frame.
  void DeactivatePopupOver(Window* top);

  std::map<const Window*, std::unique_ptr<Surface>> surfaces_;
  // The windows' objects for screen readers.
  std::unique_ptr<AccessibleServer> accessible_;
  std::deque<InputEvent> queue_;
  void* wake_event_ = nullptr;
  void* icon_big_ = nullptr;
  void* icon_small_ = nullptr;
  int scale_ = 1;
  CursorShape cursor_ = CursorShape::Arrow;
  std::string primary_selection_;
  wchar_t pending_high_surrogate_ = 0;
  // While a key is held: the window system's focus when it was pressed, whose characters they are.
  bool key_held_ = false;
  const Window* key_focus_ = nullptr;  // only compared, never used
  Window* text_input_window_ = nullptr;
  Rect caret_client_;  // the caret of the edit box with text input, in its window's client area
};

}  // namespace desktop
