#include "desktop/backends/win32/win32_backend.h"

#include <string_view>
#include <vector>

#include "desktop/backends/pixel_layers.h"
#include "desktop/backends/pixel_scale.h"
#include "desktop/backends/win32/wide_text.h"
#include "desktop/drawing/canvas.h"
#include "desktop/window/window.h"
#include "desktop/window/window_system.h"

// After our own headers: the desktop layer names the platform's constants itself (WS_CAPTION,
// DT_LEFT, ...), and windows.h turns those names into macros of the same values.
#include <windows.h>
#include <imm.h>

#include "desktop/backends/win32/accessible_objects.h"

namespace desktop {

namespace {

constexpr wchar_t kClassName[] = L"ShopassistTopLevel";

bool HasCaption(std::uint32_t style) { return (style & WS_CAPTION) == WS_CAPTION; }

// The frame Windows draws around the surface: ours without the child and visibility bits, and
// never resizable or maximizable (a fixed frame, as the main window has). A window without a
// caption is a pop-up of ours (the hint, a menu), whose border the window system draws.
DWORD FrameStyle(std::uint32_t style) {
  if (!HasCaption(style)) return WS_POPUP;
  return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | (style & WS_MINIMIZEBOX);
}

// A captioned window keeps its sunken client edge, drawn by Windows. A pop-up stays above every
// other window, never takes the focus from the window it belongs to, and has no taskbar button.
DWORD FrameExStyle(std::uint32_t style, std::uint32_t ex_style) {
  if (!HasCaption(style)) return WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;
  return ex_style & (WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE);
}

bool IsPopup(const Window* top) { return !HasCaption(top->Style()); }

// The Windows window's client area shows the surface, each pixel of ours `scale` screen pixels
// across and down; Windows' frame lies around it. At scale 1 the Windows window covers exactly
// our window's rectangle on the screen (Win32Backend::ManagedFrameInside); at a greater scale
// Windows' frame lines are not that many times as thick, so it may be a little smaller.
RECT OuterRect(const Window* top, int scale) {
  const Rect surface = Backend::SurfaceRect(top);
  const Point at = top->WindowRect().TopLeft() + surface.TopLeft();
  RECT outer{at.x * scale, at.y * scale, (at.x + surface.Width()) * scale, (at.y + surface.Height()) * scale};
  AdjustWindowRectEx(&outer, FrameStyle(top->Style()), FALSE, FrameExStyle(top->Style(), top->ExStyle()));
  return outer;
}

// One of the input method's strings (GCS_COMPSTR, GCS_RESULTSTR), empty when it has none.
std::wstring CompositionString(HIMC context, DWORD which) {
  const LONG bytes = ImmGetCompositionStringW(context, which, nullptr, 0);
  if (bytes <= 0) return std::wstring();
  std::wstring text(static_cast<size_t>(bytes) / sizeof(wchar_t), L'\0');
  ImmGetCompositionStringW(context, which, text.data(), static_cast<DWORD>(bytes));
  return text;
}

// Characters (not UTF-16 units) in the first `units` units of `text`.
int CharactersIn(std::wstring_view text, size_t units) {
  int characters = 0;
  for (size_t i = 0; i < units && i < text.size(); ++i) {
    if (text[i] < 0xDC00 || text[i] > 0xDFFF) ++characters;
  }
  return characters;
}

// The input method's composition and candidate windows at the caret (client coordinates, screen
// pixels).
void PlaceInputMethodWindows(HIMC context, const Rect& caret_client) {
  COMPOSITIONFORM composition = {};
  composition.dwStyle = CFS_POINT;
  composition.ptCurrentPos = POINT{caret_client.left, caret_client.top};
  ImmSetCompositionWindow(context, &composition);
  CANDIDATEFORM candidates = {};
  candidates.dwIndex = 0;
  candidates.dwStyle = CFS_CANDIDATEPOS;
  candidates.ptCurrentPos = POINT{caret_client.left, caret_client.bottom};
  ImmSetCandidateWindow(context, &candidates);
}

Modifiers CurrentModifiers() {
  Modifiers m;
  m.ctrl = GetKeyState(VK_CONTROL) < 0;
  m.shift = GetKeyState(VK_SHIFT) < 0;
  m.alt = GetKeyState(VK_MENU) < 0;
  return m;
}

POINT PointOf(LPARAM lparam) {
  return {static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
}

// A point in screen pixels (of the screen, or of a client area) in our pixels.
Point OurPoint(POINT screen_pixels, int scale) {
  return {Unscale(screen_pixels.x, scale), Unscale(screen_pixels.y, scale)};
}

// `event` as a pointer event at a point of the client area in screen pixels, with the keyboard's
// modifiers as they are now.
InputEvent PointerEvent(InputEvent event, InputEvent::Type type, POINT client_pixels, int scale) {
  event.type = type;
  event.pos = OurPoint(client_pixels, scale);
  event.key.mods = CurrentModifiers();
  return event;
}

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* backend = reinterpret_cast<Win32Backend*>(GetWindowLongPtrW(hwnd, 0));
  auto* top = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (backend == nullptr || top == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  return backend->HandleMessage(top, hwnd, message, wparam, lparam);
}

void RegisterWindowClassOnce() {
  static const bool registered = [] {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProcedure;
    wc.cbWndExtra = sizeof(LONG_PTR);  // the backend
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = nullptr;               // ours, set on WM_SETCURSOR
    wc.hbrBackground = nullptr;         // the surface covers the whole client area
    wc.lpszClassName = kClassName;
    return RegisterClassExW(&wc) != 0;
  }();
  (void)registered;
}

HCURSOR CursorOf(CursorShape shape) {
  switch (shape) {
    case CursorShape::Hand: return LoadCursorA(nullptr, IDC_HAND);
    case CursorShape::IBeam: return LoadCursorA(nullptr, IDC_IBEAM);
    case CursorShape::Wait: return LoadCursorA(nullptr, IDC_WAIT);
    case CursorShape::Arrow: break;
  }
  return LoadCursorA(nullptr, IDC_ARROW);
}

// An icon of the desktop's own from our decoded picture: colour with its alpha, and a mask.
HICON IconFromBitmap(const Bitmap& picture) {
  if (picture.width <= 0 || picture.height <= 0) return nullptr;
  BITMAPV5HEADER header = {};
  header.bV5Size = sizeof header;
  header.bV5Width = picture.width;
  header.bV5Height = -picture.height;  // top-down
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (colour == nullptr) return nullptr;
  std::copy(picture.pixels.begin(), picture.pixels.end(), static_cast<Pixel*>(bits));
  HBITMAP mask = CreateBitmap(picture.width, picture.height, 1, 1, nullptr);
  ICONINFO info = {};
  info.fIcon = TRUE;
  info.hbmMask = mask;
  info.hbmColor = colour;
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(mask);
  DeleteObject(colour);
  return icon;
}

}  // namespace

struct Win32Backend::Surface {
  HWND hwnd = nullptr;
  HDC memory = nullptr;
  HBITMAP dib = nullptr;  // the client area's screen pixels
  HGDIOBJ old_bitmap = nullptr;
  Pixel* bits = nullptr;
  // At a scale above 1 our canvas draws into these, and each change is copied into the section
  // with every pixel made a square when it is presented; at scale 1 it draws into the section.
  std::vector<Pixel> pixels;
  int width = 0;  // of the surface, in our pixels
  int height = 0;
  HICON icon = nullptr;
  // Windows tells of the pointer leaving only when asked to, once per stay of the pointer.
  bool leave_asked = false;

  ~Surface() {
    if (memory != nullptr) {
      SelectObject(memory, old_bitmap);
      DeleteDC(memory);
    }
    if (dib != nullptr) DeleteObject(dib);
    if (hwnd != nullptr) DestroyWindow(hwnd);
    if (icon != nullptr) DestroyIcon(icon);
  }
};

Win32Backend::Win32Backend() : accessible_(std::make_unique<AccessibleServer>()) {
  wake_event_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  // The screen's dpi as Windows tells it to a program aware of the system's dpi (to any other it
  // says 96, and stretches its windows itself).
  HDC screen = GetDC(nullptr);
  scale_ = WholeScaleFromDpi(GetDeviceCaps(screen, LOGPIXELSX));
  ReleaseDC(nullptr, screen);
  accessible_->SetScale(scale_);
}

Win32Backend::~Win32Backend() {
  surfaces_.clear();
  if (wake_event_ != nullptr) CloseHandle(wake_event_);
}

Rect Win32Backend::ManagedFrameInside(const Rect& whole, std::uint32_t style, std::uint32_t ex_style) {
  // What Windows' own frame takes with the system's metrics, in screen pixels; the client edge is
  // counted apart.
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, FrameStyle(style), FALSE, FrameExStyle(style, ex_style) & ~DWORD{WS_EX_CLIENTEDGE});
  return {whole.left - frame.left / scale_, whole.top - frame.top / scale_, whole.right - frame.right / scale_,
          whole.bottom - frame.bottom / scale_};
}

Size Win32Backend::ScreenSize() {
  return {GetSystemMetrics(SM_CXSCREEN) / scale_, GetSystemMetrics(SM_CYSCREEN) / scale_};
}

std::uint64_t Win32Backend::NowMs() { return GetTickCount64(); }

void Win32Backend::PumpMessages() {
  MSG msg;
  while (queue_.empty() && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      InputEvent quit;
      quit.type = InputEvent::Type::Quit;
      Queue(quit);
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

bool Win32Backend::WaitEvent(InputEvent& out, int timeout_ms) {
  // What the events handled so far changed, for the screen reader, before the next ones come.
  accessible_->TellChanges([this](const void* top) {
    const Surface* s = Find(static_cast<const Window*>(top));
    return s != nullptr ? s->hwnd : nullptr;
  });
  PumpMessages();
  if (queue_.empty() && timeout_ms != 0) {
    HANDLE wake = wake_event_;
    MsgWaitForMultipleObjects(1, &wake, FALSE, timeout_ms < 0 ? INFINITE : static_cast<DWORD>(timeout_ms),
                              QS_ALLINPUT);
    PumpMessages();
  }
  if (queue_.empty()) return false;
  out = queue_.front();
  queue_.pop_front();
  return true;
}

void Win32Backend::Wake() { SetEvent(wake_event_); }

Win32Backend::Surface* Win32Backend::Find(const Window* top) const {
  const auto it = surfaces_.find(top);
  return it == surfaces_.end() ? nullptr : it->second.get();
}

void* Win32Backend::WindowHandleOf(const Window* top) const {
  const Surface* s = Find(top);
  return s != nullptr ? s->hwnd : nullptr;
}

void Win32Backend::CreateSurface(Window* top) {
  RegisterWindowClassOnce();
  auto surface = std::make_unique<Surface>();
  const Rect rect = SurfaceRect(top);
  surface->width = rect.Width();
  surface->height = rect.Height();
  if (scale_ > 1) surface->pixels.assign(static_cast<size_t>(surface->width) * surface->height, Pixel{0});
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = surface->width * scale_;
  info.bmiHeader.biHeight = -surface->height * scale_;  // top-down, as our canvas is
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  surface->dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  surface->bits = static_cast<Pixel*>(bits);
  surface->memory = CreateCompatibleDC(nullptr);
  surface->old_bitmap = SelectObject(surface->memory, surface->dib);
  const RECT outer = OuterRect(top, scale_);
  surface->hwnd = CreateWindowExW(FrameExStyle(top->Style(), top->ExStyle()), kClassName, L"",
                                  FrameStyle(top->Style()), outer.left, outer.top,
                                  outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), top);
  if (surface->hwnd != nullptr) SetWindowLongPtrW(surface->hwnd, 0, reinterpret_cast<LONG_PTR>(this));
  surfaces_[top] = std::move(surface);
}

void Win32Backend::DestroySurface(Window* top) {
  if (text_input_window_ == top) text_input_window_ = nullptr;
  surfaces_.erase(top);
}

void Win32Backend::ShowSurface(Window* top, bool show, bool activate) {
  Surface* s = Find(top);
  if (s == nullptr || s->hwnd == nullptr) return;
  if (show && IsPopup(top)) {
    // Above everything, shown without a change of the active window.
    SetWindowPos(s->hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return;
  }
  ShowWindow(s->hwnd, !show ? SW_HIDE : activate ? SW_SHOW : SW_SHOWNOACTIVATE);
}

void Win32Backend::MoveSurface(Window* top) {
  Surface* s = Find(top);
  if (s == nullptr || s->hwnd == nullptr) return;
  const RECT outer = OuterRect(top, scale_);
  SetWindowPos(s->hwnd, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Backend::FocusSurface(Window* top) {
  Surface* s = Find(top);
  if (s != nullptr && s->hwnd != nullptr) SetForegroundWindow(s->hwnd);
}

void Win32Backend::SetTitle(Window* top, const std::string& utf8) {
  Surface* s = Find(top);
  if (s != nullptr && s->hwnd != nullptr) SetWindowTextW(s->hwnd, WideFromUtf8(utf8).c_str());
}

void Win32Backend::SetIcon(Window* top, const Bitmap& icon) {
  Surface* s = Find(top);
  if (s == nullptr || s->hwnd == nullptr) return;
  HICON made = IconFromBitmap(icon);
  if (made == nullptr) return;
  SendMessageW(s->hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(made));
  SendMessageW(s->hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(made));
  if (s->icon != nullptr) DestroyIcon(s->icon);
  s->icon = made;
}

Canvas Win32Backend::SurfaceCanvas(Window* top) {
  Surface* s = Find(top);
  if (s == nullptr || s->bits == nullptr) return Canvas(nullptr, 0, 0, 0);
  if (!s->pixels.empty()) return Canvas(s->pixels.data(), s->width, s->height, s->width);
  GdiFlush();  // GDI may still be reading the section
  return Canvas(s->bits, s->width, s->height, s->width);
}

void Win32Backend::Present(Window* top, const Region& changed) {
  Surface* s = Find(top);
  if (s == nullptr || s->hwnd == nullptr) return;
  if (!s->pixels.empty()) GdiFlush();  // GDI may still be reading the section
  for (const Rect& r : changed.Rects()) {
    if (!s->pixels.empty()) {
      DrawLayers({PixelLayer{s->pixels.data(), s->width, s->height, {0, 0}}}, r, scale_, s->bits,
                 s->width * scale_);
    }
    const RECT rect{r.left * scale_, r.top * scale_, r.right * scale_, r.bottom * scale_};
    InvalidateRect(s->hwnd, &rect, FALSE);
  }
  UpdateWindow(s->hwnd);
}

void Win32Backend::SetCursor(CursorShape shape) {
  cursor_ = shape;
  ::SetCursor(CursorOf(shape));
}

std::string Win32Backend::GetClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = Utf8FromWide(wide);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void Win32Backend::SetClipboardText(const std::string& utf8) {
  const std::wstring wide = WideFromUtf8(utf8);
  HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
  if (data == nullptr) return;
  auto* target = static_cast<wchar_t*>(GlobalLock(data));
  std::copy(wide.c_str(), wide.c_str() + wide.size() + 1, target);
  GlobalUnlock(data);
  HWND owner = surfaces_.empty() ? nullptr : surfaces_.begin()->second->hwnd;
  if (!OpenClipboard(owner)) {
    GlobalFree(data);
    return;
  }
  EmptyClipboard();
  if (SetClipboardData(CF_UNICODETEXT, data) == nullptr) GlobalFree(data);
  CloseClipboard();
}

void Win32Backend::StartTextInput(const Rect& caret_screen) {
  // The input method follows the focus: the window that shows the edit box gets its context back,
  // and the candidate window opens at the caret.
  Window* top = nullptr;
  POINT caret{caret_screen.left * scale_, caret_screen.top * scale_};
  for (const auto& [window, surface] : surfaces_) {
    if (surface->hwnd != nullptr && GetForegroundWindow() == surface->hwnd) top = const_cast<Window*>(window);
  }
  Surface* s = top != nullptr ? Find(top) : nullptr;
  if (s == nullptr) return;
  text_input_window_ = top;
  ImmAssociateContextEx(s->hwnd, nullptr, IACE_DEFAULT);
  POINT bottom{caret_screen.left * scale_, caret_screen.bottom * scale_};
  ScreenToClient(s->hwnd, &caret);
  ScreenToClient(s->hwnd, &bottom);
  caret_client_ = Rect{caret.x, caret.y, bottom.x, bottom.y};  // in screen pixels, as Windows takes it
  if (HIMC context = ImmGetContext(s->hwnd)) {
    PlaceInputMethodWindows(context, caret_client_);
    ImmReleaseContext(s->hwnd, context);
  }
}

void Win32Backend::StopTextInput() {
  Surface* s = text_input_window_ != nullptr ? Find(text_input_window_) : nullptr;
  if (s != nullptr && s->hwnd != nullptr) ImmAssociateContext(s->hwnd, nullptr);
  text_input_window_ = nullptr;
}

void Win32Backend::DeactivatePopupOver(Window* top) {
  // A pop-up of ours that the window system made active (a menu, to take the keys) is never
  // active in Windows: what Windows does to the window under it, the pop-up has to be told of.
  Window* active = WindowSystem::Get().ActiveWindow();
  if (active == nullptr || active == top || !IsPopup(active)) return;
  InputEvent event;
  event.type = InputEvent::Type::Deactivate;
  event.window = active;
  Queue(event);
}

std::intptr_t Win32Backend::HandleMessage(Window* top, void* handle, unsigned message, std::uintptr_t wparam,
                                          std::intptr_t lparam) {
  HWND hwnd = static_cast<HWND>(handle);
  InputEvent event;
  event.window = top;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      Surface* s = Find(top);
      if (s != nullptr && s->memory != nullptr) {
        const RECT& r = paint.rcPaint;
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, s->memory, r.left, r.top, SRCCOPY);
      }
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_GETOBJECT:
      if (const LRESULT object = accessible_->Answer(hwnd, top, wparam, lparam)) return object;
      break;  // the window's own objects, which Windows makes
    case WM_ERASEBKGND:
      return 1;  // the surface paints every pixel
    case WM_MOUSEACTIVATE:
      // A click on a pop-up leaves the active window as it is, as a click on a menu does.
      if (IsPopup(top)) return MA_NOACTIVATE;
      break;
    case WM_CLOSE:
      // Close button, system menu or Alt+F4: the window system decides, as for a window manager's close.
      event.type = InputEvent::Type::Close;
      Queue(event);
      return 0;
    case WM_ACTIVATE:
      // Windows deactivates the window a menu was opened over: the menu loses the activation first.
      if (LOWORD(wparam) == WA_INACTIVE) DeactivatePopupOver(top);
      event.type = LOWORD(wparam) == WA_INACTIVE ? InputEvent::Type::Deactivate : InputEvent::Type::Activate;
      Queue(event);
      return 0;
    case WM_MOVE: {
      POINT origin{0, 0};
      ClientToScreen(hwnd, &origin);
      event.type = InputEvent::Type::Moved;
      event.pos = OurPoint(origin, scale_);
      Queue(event);
      return 0;
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
      // A press on the frame (title bar, its buttons, the border) is Windows' own and never comes
      // to the window system; an open menu closes on it as on any press outside the menu.
      DeactivatePopupOver(top);
      break;
    case WM_SETCURSOR:
      if (LOWORD(lparam) == HTCLIENT) {
        ::SetCursor(CursorOf(cursor_));
        return TRUE;
      }
      break;
    case WM_MOUSEMOVE:
      if (Surface* s = Find(top); s != nullptr && !s->leave_asked) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, hwnd, HOVER_DEFAULT};
        s->leave_asked = TrackMouseEvent(&track) != FALSE;
      }
      Queue(PointerEvent(event, InputEvent::Type::MouseMove, PointOf(lparam), scale_));
      return 0;
    case WM_MOUSELEAVE: {
      // The pointer left the window: a move to where it is now, outside, so that hovering ends
      // and hints go away.
      if (Surface* s = Find(top)) s->leave_asked = false;
      POINT p;
      if (!GetCursorPos(&p)) return 0;
      ScreenToClient(hwnd, &p);
      Queue(PointerEvent(event, InputEvent::Type::MouseMove, p, scale_));
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      const bool down = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
      event.button = (message == WM_RBUTTONDOWN || message == WM_RBUTTONUP)   ? MouseButton::Right
                     : (message == WM_MBUTTONDOWN || message == WM_MBUTTONUP) ? MouseButton::Middle
                                                                              : MouseButton::Left;
      // Presses keep the pointer, so that a drag that leaves the window still ends in it.
      if (down) {
        SetCapture(hwnd);
      } else if ((wparam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
        ReleaseCapture();
      }
      const auto type = down ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
      Queue(PointerEvent(event, type, PointOf(lparam), scale_));
      return 0;
    }
    case WM_MOUSEWHEEL: {
      POINT p = PointOf(lparam);  // on the screen, unlike the other pointer messages' points
      ScreenToClient(hwnd, &p);
      event.wheel = GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA;
      Queue(PointerEvent(event, InputEvent::Type::MouseWheel, p, scale_));
      return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
      // Windows makes the press's character (TranslateMessage) for the window the press went to.
      key_focus_ = down ? WindowSystem::Get().Focus() : nullptr;
      key_held_ = down;
      event.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
      event.key.vk = static_cast<int>(wparam);
      event.key.mods = CurrentModifiers();
      event.key.repeat = down && (lparam & (1 << 30)) != 0;
      Queue(event);
      // Alt+F4 goes on to Windows, which turns it into the system menu's Close.
      if (message == WM_SYSKEYDOWN && wparam == VK_F4) break;
      return 0;
    }
    case WM_IME_STARTCOMPOSITION:
      if (HIMC context = ImmGetContext(hwnd)) {
        PlaceInputMethodWindows(context, caret_client_);
        ImmReleaseContext(hwnd, context);
      }
      return 0;  // no composition window of the input method's own: the edit box shows it
    case WM_IME_COMPOSITION: {
      HIMC context = ImmGetContext(hwnd);
      if (context == nullptr) break;
      const auto flags = static_cast<DWORD>(lparam);
      if (flags & GCS_RESULTSTR) {
        const std::wstring result = CompositionString(context, GCS_RESULTSTR);
        if (!result.empty()) {
          event.type = InputEvent::Type::Text;
          event.text = Utf8FromWide(result);
          Queue(event);
        }
      }
      // The composition as it now stands; after a result without one it is over.
      if ((flags & (GCS_COMPSTR | GCS_RESULTSTR)) != 0) {
        const std::wstring composition = (flags & GCS_COMPSTR) ? CompositionString(context, GCS_COMPSTR) : L"";
        const LONG cursor = (flags & GCS_CURSORPOS) ? ImmGetCompositionStringW(context, GCS_CURSORPOS, nullptr, 0)
                                                    : static_cast<LONG>(composition.size());
        InputEvent editing;
        editing.window = top;
        editing.type = InputEvent::Type::Editing;
        editing.text = Utf8FromWide(composition);
        editing.cursor = CharactersIn(composition, cursor > 0 ? static_cast<size_t>(cursor) : 0);
        Queue(editing);
      }
      ImmReleaseContext(hwnd, context);
      return 0;  // the result came here as text, not again as WM_IME_CHAR
    }
    case WM_IME_ENDCOMPOSITION:
      event.type = InputEvent::Type::Editing;
      Queue(event);
      return 0;
    case WM_IME_CHAR:
      // An input method that sends its characters one by one: the same as typed ones, for the
      // focus as it is now.
      key_held_ = false;
      return HandleMessage(top, hwnd, WM_CHAR, wparam, lparam);
    case WM_CHAR: {
      // The press moved the focus on its way (a menu's letter chose its item and closed the menu):
      // its character went with the window that took the press and is typed nowhere else.
      if (key_held_ && WindowSystem::Get().Focus() != key_focus_) return 0;
      const auto unit = static_cast<wchar_t>(wparam);
      if (unit >= 0xD800 && unit <= 0xDBFF) {
        pending_high_surrogate_ = unit;
        return 0;
      }
      // Control characters come as keys.
      if (unit < 0x20 || unit == 0x7F) return 0;
      std::wstring text;
      if (unit >= 0xDC00 && unit <= 0xDFFF && pending_high_surrogate_ != 0) text += pending_high_surrogate_;
      pending_high_surrogate_ = 0;
      text += unit;
      event.type = InputEvent::Type::Text;
      event.text = Utf8FromWide(text);
      Queue(event);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace desktop
