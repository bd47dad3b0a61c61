#include "desktop/backends/sdl/sdl_backend.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "desktop/backends/sdl/desktop_scale.h"
#include "desktop/backends/sdl/end_requests.h"
#include "desktop/backends/sdl/inside_placement.h"
#include "desktop/backends/sdl/wayland_presenter.h"
#include "desktop/backends/sdl/x11_connection.h"
#include "desktop/backends/sdl/x11_display_loss.h"
#include "desktop/backends/sdl/x11_errors.h"
#include "desktop/cursors/hand_cursor.h"
#include "desktop/data_allocation.h"
#include "desktop/window/window_system.h"

namespace desktop {

namespace {

bool HasCaption(const Window* top) { return (top->Style() & WS_CAPTION) == WS_CAPTION; }

Uint32 SdlFlagsFor(const Window* top) {
  Uint32 flags = SDL_WINDOW_HIDDEN;
  const std::uint32_t ex = top->ExStyle();
  if (!HasCaption(top)) {
    flags |= SDL_WINDOW_BORDERLESS;
    // A hint that never takes the focus, and a menu: the window manager leaves both alone.
    if ((ex & WS_EX_NOACTIVATE) != 0) flags |= SDL_WINDOW_TOOLTIP | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
    else if ((ex & WS_EX_TOOLWINDOW) != 0) flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
  }
  if ((ex & WS_EX_TOPMOST) != 0) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  return flags;
}

// Where the SDL window's content goes on the screen: the surface's place.
Point SurfaceOrigin(const Window* top) { return top->WindowRect().TopLeft() + Backend::SurfaceRect(top).TopLeft(); }

Rect SurfaceOnScreen(const Window* top) {
  const Rect r = Backend::SurfaceRect(top);
  const Point at = SurfaceOrigin(top);
  return Rect::FromSize(at.x, at.y, r.Width(), r.Height());
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create() {
  // The software framebuffer without the OpenGL stack: a window opens faster and much smaller.
  // (On Wayland SDL has no such framebuffer; our own buffers are used there, wayland_presenter.h.)
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Closing a window is the program's decision, not SDL's.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // A click on a window of ours that was not active is a click as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, "shopassist");
  // An input method's composition arrives whole with its cursor, however long, rather than cut
  // into 32-byte pieces that each replace the one before.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // SIGINT and SIGTERM are ours (with SIGHUP): SDL's handlers would turn them into its quit
  // event only at its next look at the queue, and may sleep through one that arrives just
  // before its wait begins.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  CatchEndRequests();
  // In place before SDL opens its X connections, so that none of them can end in exit().
  EndWhenTheXConnectionIsLost();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  // Without a display SDL falls back to drivers that show nothing; a window nobody can see is no
  // window, unless such a driver was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const bool invisible = driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  if (invisible && (asked == nullptr || SDL_strstr(asked, driver) == nullptr)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetError("no display to show windows on");
    return nullptr;
  }
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  backend->on_x11_ = driver != nullptr && SDL_strcmp(driver, "x11") == 0;
  backend->on_wayland_ = driver != nullptr && SDL_strcmp(driver, "wayland") == 0;
  if (backend->on_x11_) {
    IgnoreEventsToVanishedWindows();
    backend->scale_ = AskedX11Scale();
  }
  backend->wake_event_ = SDL_RegisterEvents(1);
  return backend;
}

SdlBackend::~SdlBackend() {
  for (auto& [top, s] : surfaces_)
    if (s.sdl != nullptr) SDL_DestroyWindow(s.sdl);
  surfaces_.clear();
  for (SDL_Cursor* c : cursors_)
    if (c != nullptr) SDL_FreeCursor(c);
  // SDL's video stays up until the process ends. Quitting it closes SDL's second X connection,
  // which only then reports a wake-up sent to a window destroyed meanwhile; SDL's quit puts
  // Xlib's default handler back first, and that handler ends the process with exit code 1.
  if (on_x11_) IgnoreEventsToVanishedWindows();
}

Size SdlBackend::ScreenSize() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {1024, 768};
  return {mode.w / scale_, mode.h / scale_};
}

void SdlBackend::Wake() {
  SDL_Event e{};
  e.type = wake_event_;
  SDL_PushEvent(&e);
}

// ----- surfaces -----

SdlBackend::Surface* SdlBackend::Find(const Window* top) {
  auto it = surfaces_.find(top);
  return it == surfaces_.end() ? nullptr : &it->second;
}

SdlBackend::Surface* SdlBackend::FindBySdlId(Uint32 id) {
  for (auto& [top, s] : surfaces_)
    if (s.sdl != nullptr && SDL_GetWindowID(s.sdl) == id) return &s;
  return nullptr;
}

SDL_Window* SdlBackend::SdlWindowOf(const Window* top) const {
  auto it = surfaces_.find(top);
  return it == surfaces_.end() ? nullptr : it->second.sdl;
}

void SdlBackend::CreateSurface(Window* top) {
  Surface& s = surfaces_[top];
  s.top = top;
  const Rect r = SurfaceRect(top);
  s.width = std::max(r.Width(), 1);
  s.height = std::max(r.Height(), 1);
  AssignData(s.pixels, static_cast<size_t>(s.width) * s.height, ToPixel(syscolor::kButtonFace));
  s.inside = on_wayland_ && !HasCaption(top);
}

// The SDL window is made when the window is first shown: pop-ups that never show cost nothing.
bool SdlBackend::MakeSdlWindow(Surface& s) {
  if (s.sdl != nullptr || s.inside) return true;
  const Point at = SurfaceOrigin(s.top);
  // Made without SDL_WINDOW_RESIZABLE, the window tells the window manager that its least and
  // greatest sizes are its size: no maximize and no frame dragging.
  s.sdl = SDL_CreateWindow(s.title.c_str(), at.x * scale_, at.y * scale_, s.width * scale_, s.height * scale_,
                           SdlFlagsFor(s.top));
  if (s.sdl == nullptr) return false;
  ApplyIcon(s);
  if (on_x11_) {
    if (x_display_ == nullptr) x_display_ = XDisplayOf(s.sdl);
    if (HasCaption(s.top)) PrepareX11Frame(s);
  }
  return true;
}

void SdlBackend::PrepareX11Frame(Surface& s) {
  const std::uint32_t style = s.top->Style();
  FrameFunctions functions;
  functions.minimize = (style & WS_MINIMIZEBOX) != 0;
  functions.maximize = (style & WS_MAXIMIZEBOX) != 0;
  functions.resize = (style & WS_THICKFRAME) != 0;
  functions.menu = (style & WS_SYSMENU) != 0;
  DescribeFrame(s.sdl, functions);
  SetWindowNames(s.sdl, s.title);
  s.place = s.top->WindowRect();
  // Without a window manager nothing frames the window: its content stays where it is.
  if (const std::optional<FrameExtents> extents = RequestFrameExtents(s.sdl)) PlaceFrame(s, *extents);
  else s.frame_to_place = true;
}

void SdlBackend::PlaceFrame(Surface& s, const FrameExtents& extents) {
  // The frame extents are the screen's pixels; the window rectangle is the program's.
  const int frame_width = s.width * scale_ + extents.left + extents.right;
  const int frame_height = s.height * scale_ + extents.top + extents.bottom;
  PlaceFrameAt(s.sdl, s.place.left * scale_ + (s.place.Width() * scale_ - frame_width) / 2,
               s.place.top * scale_ + (s.place.Height() * scale_ - frame_height) / 2);
}

void SdlBackend::KeepFixedSize(Surface& s) {
  if (on_x11_ && s.sdl != nullptr && HasCaption(s.top) && (s.top->Style() & WS_THICKFRAME) == 0)
    KeepOutOfFullScreen(s.sdl);
}

void SdlBackend::PlaceFrameOnceKnown(Surface& s) {
  if (!s.frame_to_place || s.sdl == nullptr) return;
  const std::optional<FrameExtents> extents = FrameExtentsOf(s.sdl);
  if (!extents) return;
  s.frame_to_place = false;
  PlaceFrame(s, *extents);
}

bool SdlBackend::MakePresenter(Surface& s) {
  if (s.presenter != nullptr) return true;
  if (!on_wayland_) {
    s.presenter = MakeFramebufferPresenter(s.sdl, scale_);
    return true;
  }
  s.presenter = MakeWaylandPresenter(wayland_, s.sdl);
  return s.presenter != nullptr;
}

void SdlBackend::DestroySurface(Window* top) {
  Surface* s = Find(top);
  if (s == nullptr) return;
  if (focus_lost_ == top) focus_lost_ = nullptr;
  if (s->inside) ShowInside(*s, false);
  for (auto& [other_top, other] : surfaces_)
    if (other.host == top) {
      ShowInside(other, false);
      other.host = nullptr;
    }
  s->presenter.reset();
  if (s->sdl != nullptr) SDL_DestroyWindow(s->sdl);
  surfaces_.erase(top);
}

void SdlBackend::ShowSurface(Window* top, bool show, bool activate) {
  Surface* s = Find(top);
  if (s == nullptr) return;
  if (s->inside) {
    ShowInside(*s, show);
    return;
  }
  if (!show) {
    if (s->sdl != nullptr) SDL_HideWindow(s->sdl);
    return;
  }
  const bool made_now = s->sdl == nullptr;
  if (!MakeSdlWindow(*s)) return;
  const bool takes_focus = activate && TakesFocus(*s);
  SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, takes_focus ? "0" : "1");
  SDL_Window* had_focus = SDL_GetKeyboardFocus();
  // A window shown again goes back where it belongs, wherever the window manager had put it. A
  // window made just now is there already; on X11 placing it costs several round trips.
  if (!made_now) {
    const Point at = SurfaceOrigin(top);
    SDL_SetWindowPosition(s->sdl, at.x * scale_, at.y * scale_);
  }
  SDL_ShowWindow(s->sdl);
  if (on_wayland_) {
    // SDL tells a Wayland compositor no least and greatest size of a window that is not
    // resizable, and a tiling compositor then stretches it over the output. Equal ones make it a
    // floating window of its own size; they reach the compositor only for a window SDL has shown
    // (hiding it ends its role there), and before our first buffer maps it.
    SDL_SetWindowMinimumSize(s->sdl, s->width, s->height);
    SDL_SetWindowMaximumSize(s->sdl, s->width, s->height);
  }
  if (!MakePresenter(*s)) return;
  CopyToScreen(*s, Region(Rect{0, 0, s->width, s->height}));
  if (takes_focus) {
    SDL_RaiseWindow(s->sdl);
    SDL_SetWindowInputFocus(s->sdl);
  } else if (had_focus != nullptr && had_focus != s->sdl) {
    // Without a window manager SDL gave the new window the keyboard focus: give it back.
    SDL_SetWindowInputFocus(had_focus);
  }
}

void SdlBackend::FocusSurface(Window* top) {
  Surface* s = Find(top);
  if (s == nullptr || s->sdl == nullptr || SDL_GetKeyboardFocus() == s->sdl) return;
  SDL_RaiseWindow(s->sdl);
  SDL_SetWindowInputFocus(s->sdl);
}

bool SdlBackend::TakesFocus(const Surface& s) const { return (s.top->ExStyle() & WS_EX_NOACTIVATE) == 0; }

void SdlBackend::MoveSurface(Window* top) {
  Surface* s = Find(top);
  if (s == nullptr) return;
  const Rect r = SurfaceRect(top);
  const int width = std::max(r.Width(), 1);
  const int height = std::max(r.Height(), 1);
  if (width != s->width || height != s->height) {
    std::vector<Pixel> pixels;
    AssignData(pixels, static_cast<size_t>(width) * height, ToPixel(syscolor::kButtonFace));
    for (int y = 0; y < std::min(height, s->height); ++y)
      std::copy_n(s->pixels.begin() + static_cast<std::ptrdiff_t>(y) * s->width, std::min(width, s->width),
                  pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    s->pixels = std::move(pixels);
    s->width = width;
    s->height = height;
    if (s->sdl != nullptr) {
      SDL_SetWindowMinimumSize(s->sdl, width * scale_, height * scale_);
      SDL_SetWindowMaximumSize(s->sdl, width * scale_, height * scale_);
      SDL_SetWindowSize(s->sdl, width * scale_, height * scale_);
    }
  }
  if (s->sdl != nullptr) {
    const Point at = SurfaceOrigin(top);
    SDL_SetWindowPosition(s->sdl, at.x * scale_, at.y * scale_);
  }
  if (s->inside && s->shown && s->host != nullptr) {
    // Drawn again where it is now, and its old place shows the host's own pixels again.
    PlaceInside(*s);
    if (Surface* host = Find(s->host)) CopyToScreen(*host, Region(Rect{0, 0, host->width, host->height}));
  }
}

void SdlBackend::SetTitle(Window* top, const std::string& utf8) {
  Surface* s = Find(top);
  if (s == nullptr) return;
  s->title = utf8;
  if (s->sdl == nullptr) return;
  SDL_SetWindowTitle(s->sdl, utf8.c_str());
  if (on_x11_) SetWindowNames(s->sdl, utf8);
}

void SdlBackend::SetIcon(Window* top, const Bitmap& icon) {
  Surface* s = Find(top);
  if (s == nullptr || icon.IsEmpty()) return;
  s->icon = icon;
  ApplyIcon(*s);
}

void SdlBackend::ApplyIcon(Surface& s) {
  if (s.sdl == nullptr || !s.icon) return;
  Bitmap& icon = *s.icon;
  SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4,
                                                  0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(s.sdl, surface);
  SDL_FreeSurface(surface);
}

Canvas SdlBackend::SurfaceCanvas(Window* top) {
  Surface* s = Find(top);
  if (s == nullptr) return Canvas(nullptr, 0, 0, 0);
  return Canvas(s->pixels.data(), s->width, s->height, s->width);
}

void SdlBackend::Present(Window* top, const Region& changed) {
  Surface* s = Find(top);
  if (s == nullptr || !top->IsVisibleFlag()) return;
  if (s->inside) {
    Surface* host = s->shown && s->host != nullptr ? Find(s->host) : nullptr;
    if (host == nullptr) return;
    Region on_host = changed;
    const Point offset = OffsetInHost(*s);
    on_host.Offset(offset.x, offset.y);
    CopyToScreen(*host, on_host);
    return;
  }
  if (s->sdl == nullptr) return;
  CopyToScreen(*s, changed);
}

void SdlBackend::CopyToScreen(Surface& s, const Region& changed) {
  if (s.sdl == nullptr || s.presenter == nullptr || !s.top->IsVisibleFlag()) return;
  std::vector<PixelLayer> layers{PixelLayer{s.pixels.data(), s.width, s.height, {0, 0}}};
  for (Window* popup_top : inside_order_) {
    const Surface* popup = Find(popup_top);
    if (popup != nullptr && popup->host == s.top)
      layers.push_back(PixelLayer{popup->pixels.data(), popup->width, popup->height, OffsetInHost(*popup)});
  }
  s.presenter->Present(layers, changed.Rects());
}

// ----- pop-ups drawn inside another window -----

SdlBackend::Surface* SdlBackend::HostFor(const Surface& popup) {
  // The window it belongs to; otherwise the active window; otherwise any window on the screen.
  std::vector<const Window*> candidates;
  if (popup.top->Owner() != nullptr) candidates.push_back(popup.top->Owner()->TopLevel());
  candidates.push_back(WindowSystem::Get().ActiveWindow());
  for (const Window* candidate : candidates) {
    Surface* host = candidate != nullptr ? Find(candidate) : nullptr;
    if (host != nullptr && host->sdl != nullptr && candidate->IsVisibleFlag()) return host;
  }
  for (auto& [top, s] : surfaces_)
    if (s.sdl != nullptr && top->IsVisibleFlag()) return &s;
  return nullptr;
}

Point SdlBackend::OffsetInHost(const Surface& s) const {
  return s.host == nullptr ? Point{} : SurfaceOrigin(s.top) - SurfaceOrigin(s.host);
}

bool SdlBackend::PlaceInside(Surface& s) {
  if (s.host == nullptr) return false;
  const Rect place = SurfaceOnScreen(s.top);
  const Rect kept = KeepInside(place, SurfaceOnScreen(s.host));
  // Moving the window itself keeps its pixels, the pointer and what the program knows in step.
  if (kept != place) s.top->Move(s.top->WindowRect().Offset(kept.TopLeft() - place.TopLeft()), false);
  return s.shown;
}

void SdlBackend::ShowInside(Surface& s, bool show) {
  Window* const old_host = s.shown ? s.host : nullptr;
  inside_order_.erase(std::remove(inside_order_.begin(), inside_order_.end(), s.top), inside_order_.end());
  s.shown = false;
  if (show) {
    Surface* host = HostFor(s);
    s.host = host != nullptr ? host->top : nullptr;
    if (host != nullptr) {
      s.shown = true;
      inside_order_.push_back(s.top);
      PlaceInside(s);
      const Point at = OffsetInHost(s);
      CopyToScreen(*host, Region(Rect::FromSize(at.x, at.y, s.width, s.height)));
    }
  }
  if (old_host != nullptr && (!s.shown || old_host != s.host)) {
    // Where it was, the host's own pixels again.
    if (Surface* host = Find(old_host)) CopyToScreen(*host, Region(Rect{0, 0, host->width, host->height}));
  }
}

SdlBackend::Surface& SdlBackend::SurfaceAt(Surface& host, Point& pos) {
  for (auto it = inside_order_.rbegin(); it != inside_order_.rend(); ++it) {
    Surface* popup = Find(*it);
    if (popup == nullptr || popup->host != host.top) continue;
    const Point offset = OffsetInHost(*popup);
    if (Rect::FromSize(offset.x, offset.y, popup->width, popup->height).Contains(pos)) {
      pos = pos - offset;
      return *popup;
    }
  }
  return host;
}

Point SdlBackend::SdlOrigin(const Window* top) const {
  auto it = surfaces_.find(top);
  if (it != surfaces_.end() && it->second.inside && it->second.host != nullptr) return SurfaceOrigin(it->second.host);
  return SurfaceOrigin(top);
}

// ----- pointer, clipboard, text input -----

namespace {

// The hyperlink hand is ours, with its hot spot on the fingertip; the system hand if that fails.
SDL_Cursor* CreateHandCursor() {
  const Bitmap& image = HandCursorImage();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(image.pixels.data()), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Cursor* cursor = nullptr;
  if (surface != nullptr) {
    cursor = SDL_CreateColorCursor(surface, kHandCursorHotSpot.x, kHandCursorHotSpot.y);
    SDL_FreeSurface(surface);
  }
  return cursor != nullptr ? cursor : SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

}  // namespace

void SdlBackend::SetCursor(CursorShape shape) {
  if (cursor_ == shape) return;
  const int i = static_cast<int>(shape);
  if (cursors_[i] == nullptr) {
    SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
    switch (shape) {
      case CursorShape::Arrow: id = SDL_SYSTEM_CURSOR_ARROW; break;
      case CursorShape::Hand: id = SDL_SYSTEM_CURSOR_HAND; break;
      case CursorShape::IBeam: id = SDL_SYSTEM_CURSOR_IBEAM; break;
      case CursorShape::Wait: id = SDL_SYSTEM_CURSOR_WAIT; break;
    }
    cursors_[i] = shape == CursorShape::Hand ? CreateHandCursor() : SDL_CreateSystemCursor(id);
  }
  if (cursors_[i] != nullptr) SDL_SetCursor(cursors_[i]);
  cursor_ = shape;
}

namespace {

std::string TakeSdlText(char* text) {
  if (text == nullptr) return {};
  std::string out(text);
  SDL_free(text);
  return out;
}

}  // namespace

X11Selections* SdlBackend::Selections() {
  if (!selections_ && x_display_ != nullptr) selections_ = std::make_unique<X11Selections>(x_display_);
  return selections_.get();
}

std::string SdlBackend::GetSelectionText(Selection which, char* (*sdl_get)()) {
  if (selections_)
    if (std::optional<std::string> own = selections_->OwnText(which)) return *own;
  return TakeSdlText(sdl_get());
}

void SdlBackend::SetSelectionText(Selection which, const std::string& utf8, int (*sdl_set)(const char*)) {
  if (X11Selections* x = Selections(); x != nullptr && x->Own(which, utf8)) return;
  sdl_set(utf8.c_str());
}

std::string SdlBackend::GetClipboardText() { return GetSelectionText(Selection::Clipboard, SDL_GetClipboardText); }

void SdlBackend::SetClipboardText(const std::string& utf8) {
  SetSelectionText(Selection::Clipboard, utf8, SDL_SetClipboardText);
}

std::string SdlBackend::GetPrimarySelectionText() {
  return GetSelectionText(Selection::Primary, SDL_GetPrimarySelectionText);
}

void SdlBackend::SetPrimarySelectionText(const std::string& utf8) {
  SetSelectionText(Selection::Primary, utf8, SDL_SetPrimarySelectionText);
}

void SdlBackend::StartTextInput(const Rect& caret_screen) {
  // The input method places its candidate window by the caret, given relative to our window.
  Point origin;
  if (Window* active = WindowSystem::Get().ActiveWindow()) origin = SdlOrigin(active);
  SDL_Rect r{(caret_screen.left - origin.x) * scale_, (caret_screen.top - origin.y) * scale_,
             std::max(caret_screen.Width(), 1) * scale_, std::max(caret_screen.Height(), 1) * scale_};
  SDL_SetTextInputRect(&r);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void SdlBackend::StopTextInput() {
  if (SDL_IsTextInputActive()) SDL_StopTextInput();
}

void SdlBackend::FollowOutputScale() {
  if (wayland_ == nullptr) return;
  wayland_->DispatchPending();
  const int scale = wayland_->Scale();
  if (output_scale_ != 0 && scale != output_scale_) {
    for (auto& [top, s] : surfaces_)
      if (s.sdl != nullptr) CopyToScreen(s, Region(Rect{0, 0, s.width, s.height}));
  }
  output_scale_ = scale;
}

bool InstallSdlBackend() {
  std::unique_ptr<SdlBackend> backend = SdlBackend::Create();
  if (!backend) return false;
  WindowSystem::Get().SetBackend(std::move(backend));
  return true;
}

}  // namespace desktop
