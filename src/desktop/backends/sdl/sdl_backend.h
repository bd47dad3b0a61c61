#pragma once
// The real window: one SDL window per shown top-level window. The window manager draws captions and
// frames; the program draws the rest into a pixel buffer of its own, which a presenter copies to the
// window where it changed: SDL's software framebuffer on X11, our own shared-memory buffers on
// Wayland. On Wayland, where a program cannot place a window of its own, pop-ups without a caption
// (hints, menus) are drawn inside the window they appear over. Where the desktop asks for a scale
// of 2 or more, every pixel is shown as a square of that many.
#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/backends/sdl/presenter.h"
#include "desktop/backends/sdl/wayland_connection.h"
#include "desktop/backends/sdl/x11_selections.h"
#include "desktop/backends/sdl/x11_window_manager.h"
#include "desktop/window/backend.h"

namespace desktop {

class SdlBackend : public Backend {
 public:
  // Starts SDL's video subsystem; null when there is no display to show windows on.
  static std::unique_ptr<SdlBackend> Create();
  ~SdlBackend() override;

  Size ScreenSize() override;
  std::uint64_t NowMs() override { return SDL_GetTicks64(); }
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
  std::string GetPrimarySelectionText() override;
  void SetPrimarySelectionText(const std::string& utf8) override;
  void StartTextInput(const Rect& caret_screen) override;
  void StopTextInput() override;

  // The SDL window showing a top-level window (null while it has never been shown). Tests use it.
  SDL_Window* SdlWindowOf(const Window* top) const;

 private:
  SdlBackend() = default;

  struct Surface {
    Window* top = nullptr;
    SDL_Window* sdl = nullptr;
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    std::string title;
    std::optional<Bitmap> icon;
    Rect place;                  // the window rectangle its frame is to take the place of
    bool frame_to_place = false;  // its frame extents were not known when it was mapped
    std::unique_ptr<Presenter> presenter;
    // Drawn inside the surface of `host` instead of a window of its own (pop-ups on Wayland).
    bool inside = false;
    bool shown = false;
    Window* host = nullptr;
  };
  Surface* Find(const Window* top);
  Surface* FindBySdlId(Uint32 id);
  bool MakeSdlWindow(Surface& s);
  // On X11, before a window with a title bar is first mapped: its frame's functions, its names
  // in a proper encoding, and its frame placed where the window rectangle is, centre on centre.
  void PrepareX11Frame(Surface& s);
  // A window manager that had not yet answered before the window was mapped (one that is
  // itself still starting) gives the frame extents later: the frame is placed then, once.
  void PlaceFrameOnceKnown(Surface& s);
  void PlaceFrame(Surface& s, const FrameExtents& extents);
  // A window that is not resizable leaves the full-screen or maximized state a window manager
  // put it in.
  void KeepFixedSize(Surface& s);
  // SDL's next event, waiting at most `wait_ms` (-1: no limit); 0 when none came. A request to
  // end the program wakes the wait.
  int WaitSdlEvent(SDL_Event& e, int wait_ms);
  // The program's own X selections, made when first needed; null when not on X11.
  X11Selections* Selections();
  // The selection we own when we own it (X11), else what SDL reads or writes for it.
  std::string GetSelectionText(Selection which, char* (*sdl_get)());
  void SetSelectionText(Selection which, const std::string& utf8, int (*sdl_set)(const char*));
  void ApplyIcon(Surface& s);
  bool MakePresenter(Surface& s);
  // Puts `changed` of `s` on its window, with the pop-ups drawn inside it over its own pixels.
  void CopyToScreen(Surface& s, const Region& changed);
  void ShowInside(Surface& s, bool show);
  Surface* HostFor(const Surface& popup);
  // Keeps a pop-up drawn inside wholly inside its host; false when it is not shown.
  bool PlaceInside(Surface& s);
  // Where a pop-up drawn inside lies on its host's surface.
  Point OffsetInHost(const Surface& s) const;
  // The pop-up drawn inside `host` at `pos` (host surface coordinates), topmost first, or `host`.
  Surface& SurfaceAt(Surface& host, Point& pos);
  // Screen coordinates of the SDL window's top-left corner, in the program's pixels.
  Point SdlOrigin(const Window* top) const;
  // On Wayland: every window drawn again when the outputs' scale changed since it was drawn. SDL
  // does not wake its wait for that; the next input or timer of any kind does it.
  void FollowOutputScale();
  // An SDL event as input for the window system; false for events it has no use for.
  bool Translate(const SDL_Event& e, InputEvent& out);
  // A composition (SDL's short or long editing event) as input for the window system.
  void TranslateEditing(Uint32 window_id, const char* text, int cursor, InputEvent& out);
  // A window of ours that lost the keyboard focus is deactivated only once it is clear the focus
  // went elsewhere: without a window manager, SDL hands the focus to every window it shows, a hint
  // included, and we hand it straight back.
  bool ResolveFocusLoss(InputEvent& out);
  bool TakesFocus(const Surface& s) const;

  std::map<const Window*, Surface> surfaces_;
  std::array<SDL_Cursor*, 4> cursors_{};
  std::optional<CursorShape> cursor_;
  Uint32 wake_event_ = 0;
  bool on_x11_ = false;  // SDL's video driver is X11
  void* x_display_ = nullptr;  // the X connection of SDL's windows, once a window was made
  std::unique_ptr<X11Selections> selections_;
  bool on_wayland_ = false;
  // Screen pixels per pixel of ours: on X11 windows, places and the pointer are scaled by it (on
  // Wayland the compositor does that, and the presenter draws at the output's scale).
  int scale_ = 1;
  std::unique_ptr<WaylandConnection> wayland_;  // made with the first window on Wayland
  int output_scale_ = 0;                         // the outputs' scale the windows were drawn at
  std::vector<Window*> inside_order_;             // shown pop-ups drawn inside, bottom first
  Window* focus_lost_ = nullptr;  // lost the keyboard focus; not yet deactivated
};

// Installs an SDL backend as the window system's backend; false (nothing installed) when SDL
// cannot show windows here.
bool InstallSdlBackend();

}  // namespace desktop
