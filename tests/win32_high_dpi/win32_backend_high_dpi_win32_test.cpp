// The Win32 backend on a screen of 192 dpi: every pixel of ours a square of 2 x 2 screen pixels,
// the windows twice their size, the pointer and the input method's windows in our pixels.
#include "desktop/backends/win32/win32_backend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "desktop/drawing/canvas.h"
#include "desktop/window/window.h"
#include "desktop/window/window_system.h"
#include "window_system_pump.h"

#include <windows.h>
#include <imm.h>

namespace {

using desktop::Canvas;
using desktop::ColorRef;
using desktop::MouseEvent;
using desktop::Point;
using desktop::Rect;
using desktop::Region;
using desktop::Win32Backend;
using desktop::WindowSystem;

constexpr int kScale = 2;
constexpr std::uint32_t kMainFrame = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN | WS_VISIBLE;
constexpr std::uint32_t kMainExStyle = WS_EX_CLIENTEDGE;
const Rect kMainPlace = Rect::FromSize(80, 60, 640, 450);

// Colours as the screen's pixels read back hold them: 0xRRGGBB.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kNavy = 0x000080;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kYellow = 0xFFFF00;

ColorRef ColorRefOf(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// A checkerboard of one-pixel squares: each pixel differs from all four neighbours, so a pixel
// shown one screen pixel off, or a line shown one pixel thick, is seen.
struct Checkerboard {
  std::uint32_t even;
  std::uint32_t odd;
  std::uint32_t At(int x, int y) const { return (x + y) % 2 == 0 ? even : odd; }
};

class CheckeredWindow : public desktop::Window {
 public:
  void SetPattern(Checkerboard pattern) { pattern_ = pattern; }
  void OnPaint(Canvas& canvas, const Region&) override {
    const Rect client = ClientRect();
    for (int y = client.top; y < client.bottom; ++y) {
      for (int x = client.left; x < client.right; ++x) canvas.SetPixel({x, y}, ColorRefOf(pattern_.At(x, y)));
    }
  }
  void OnMouseDown(const MouseEvent& e) override { presses.push_back(e.pos); }

  std::vector<Point> presses;

 private:
  Checkerboard pattern_{kNavy, kWhite};
};

// The client area's screen pixels as the screen shows them, row by row.
struct ScreenPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;
  std::uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
};

ScreenPixels ReadClientArea(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  ScreenPixels seen;
  seen.width = client.right;
  seen.height = client.bottom;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = seen.width;
  info.bmiHeader.biHeight = -seen.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC window_dc = GetDC(hwnd);
  HBITMAP dib = CreateDIBSection(window_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC memory = CreateCompatibleDC(window_dc);
  HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, seen.width, seen.height, window_dc, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  seen.rgb.assign(pixels, pixels + static_cast<size_t>(seen.width) * seen.height);
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(dib);
  ReleaseDC(hwnd, window_dc);
  return seen;
}

// The first screen pixel that is not what `expected` says of it (in our pixels), as a message.
template <typename Expected>
std::string FirstDifference(const ScreenPixels& seen, Expected expected) {
  for (int y = 0; y < seen.height; ++y) {
    for (int x = 0; x < seen.width; ++x) {
      const std::uint32_t want = expected(x / kScale, y / kScale);
      if (seen.At(x, y) != want) {
        char text[96];
        snprintf(text, sizeof text, "screen pixel (%d, %d) is %06X, not %06X", x, y, seen.At(x, y), want);
        return text;
      }
    }
  }
  return "";
}

Rect Scaled(const Rect& r) { return {r.left * kScale, r.top * kScale, r.right * kScale, r.bottom * kScale}; }

class Win32HighDpiTest : public testing::Test {
 protected:
  void SetUp() override {
    // As shopassist.exe's manifest says of it: aware of the system's dpi.
    SetProcessDPIAware();
    auto backend = std::make_unique<Win32Backend>();
    backend_ = backend.get();
    WindowSystem::Get().SetBackend(std::move(backend));
    ASSERT_EQ(backend_->Scale(), kScale) << "the desktop of this test's wine prefix is at 192 dpi";
  }
  void TearDown() override { WindowSystem::Get().Reset(); }

  CheckeredWindow* MakeMain() {
    auto* w = desktop::Window::CreateAs(std::make_unique<CheckeredWindow>(), nullptr, kMainPlace, kMainFrame,
                                        kMainExStyle, "main", 0);
    WindowSystem::Get().SetFocus(w);
    WindowSystem::Get().UpdateAll();
    test_support::PumpWindowSystem();
    return w;
  }
  HWND Handle(const desktop::Window* w) const { return static_cast<HWND>(backend_->WindowHandleOf(w)); }
  // The surface's top-left on the screen, in our pixels.
  static Point SurfaceOrigin(const desktop::Window* w) {
    return w->WindowRect().TopLeft() + desktop::Backend::SurfaceRect(w).TopLeft();
  }

  Win32Backend* backend_ = nullptr;
};

// The X server's 1600 x 1200 screen pixels are 800 x 600 of ours: windows are centred and kept
// on it in our pixels.
TEST_F(Win32HighDpiTest, TheScreenIsMeasuredInOurPixels) {
  EXPECT_EQ(backend_->ScreenSize().width, 800);
  EXPECT_EQ(backend_->ScreenSize().height, 600);
}

// The client area is the surface twice over, where the surface lies on the screen twice over;
// Windows' own frame at 192 dpi lies around it, within the window's rectangle twice over.
TEST_F(Win32HighDpiTest, TheWindowIsTwiceItsSizeWithWindowsFrameAroundIt) {
  CheckeredWindow* w = MakeMain();
  HWND hwnd = Handle(w);
  ASSERT_NE(hwnd, nullptr);
  const Rect surface = desktop::Backend::SurfaceRect(w);
  EXPECT_EQ(w->ClientInWindow(), surface);
  RECT client;
  GetClientRect(hwnd, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  const Rect client_on_screen{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
  EXPECT_EQ(client_on_screen, Scaled(Rect::FromSize(SurfaceOrigin(w).x, SurfaceOrigin(w).y, surface.Width(),
                                                    surface.Height())));
  RECT outer;
  GetWindowRect(hwnd, &outer);
  const Rect outer_rect{outer.left, outer.top, outer.right, outer.bottom};
  EXPECT_EQ(outer_rect.Intersect(client_on_screen), client_on_screen) << "the frame lies around the client area";
  EXPECT_EQ(Scaled(kMainPlace).Intersect(outer_rect), outer_rect) << "the frame lies within the window twice over";
}

// Each pixel of ours is a square of 2 x 2 screen pixels, one-pixel lines two pixels thick; a
// change of one part shows there, doubled, and the rest stays as it was.
TEST_F(Win32HighDpiTest, EachPixelIsASquareOfTwoByTwoScreenPixels) {
  CheckeredWindow* w = MakeMain();
  HWND hwnd = Handle(w);
  ASSERT_NE(hwnd, nullptr);
  const Checkerboard first{kNavy, kWhite};
  ScreenPixels seen = ReadClientArea(hwnd);
  ASSERT_EQ(seen.width, desktop::Backend::SurfaceRect(w).Width() * kScale);
  ASSERT_EQ(seen.height, desktop::Backend::SurfaceRect(w).Height() * kScale);
  EXPECT_EQ(FirstDifference(seen, [&](int x, int y) { return first.At(x, y); }), "");

  const Checkerboard second{kRed, kYellow};
  const Rect changed = Rect::FromSize(11, 7, 50, 31);
  w->SetPattern(second);
  w->InvalidateRect(changed);
  WindowSystem::Get().UpdateAll();
  test_support::PumpWindowSystem();
  seen = ReadClientArea(hwnd);
  const auto now = [&](int x, int y) { return changed.Contains({x, y}) ? second.At(x, y) : first.At(x, y); };
  EXPECT_EQ(FirstDifference(seen, now), "");
}

// Every screen pixel of one of ours leads to it: a press on any of the four reaches that pixel.
TEST_F(Win32HighDpiTest, APressReachesThePixelUnderIt) {
  CheckeredWindow* w = MakeMain();
  HWND hwnd = Handle(w);
  ASSERT_NE(hwnd, nullptr);
  const Rect surface = desktop::Backend::SurfaceRect(w);
  const Point ours[] = {{0, 0}, {1, 0}, {0, 1}, {313, 207}, {surface.Width() - 1, surface.Height() - 1}};
  const Point corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (const Point p : ours) {
    for (const Point corner : corners) {
      w->presses.clear();
      const int x = p.x * kScale + corner.x;
      const int y = p.y * kScale + corner.y;
      PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
      PostMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
      test_support::PumpWindowSystem();
      EXPECT_EQ(w->presses, std::vector<Point>{p}) << "screen pixel (" << x << ", " << y << ")";
    }
  }
}

// The real pointer over the window and leaving it, both in our pixels.
TEST_F(Win32HighDpiTest, ThePointerMovesAndLeavesInOurPixels) {
  CheckeredWindow* w = MakeMain();
  ASSERT_NE(Handle(w), nullptr);
  auto pointer_at = [](Point p) { return [p] { return WindowSystem::Get().CursorPos() == p; }; };
  const Point inside{300, 250};
  const Point outside{750, 550};
  SetCursorPos(inside.x * kScale + 1, inside.y * kScale + 1);
  ASSERT_TRUE(test_support::PumpWindowSystemUntil(pointer_at(inside))) << "now at " << WindowSystem::Get().CursorPos().x << ", "
                                             << WindowSystem::Get().CursorPos().y;
  SetCursorPos(outside.x * kScale + 1, outside.y * kScale + 1);
  EXPECT_TRUE(test_support::PumpWindowSystemUntil(pointer_at(outside))) << "now at " << WindowSystem::Get().CursorPos().x << ", "
                                              << WindowSystem::Get().CursorPos().y;
}

// The hint and the menus are windows of their own: placed and sized twice over.
TEST_F(Win32HighDpiTest, APopUpIsPlacedAndSizedTwiceOver) {
  MakeMain();
  const Rect place = Rect::FromSize(301, 203, 121, 41);
  auto* popup = desktop::Window::CreateAs(std::make_unique<CheckeredWindow>(), nullptr, place,
                                          WS_POPUP | WS_BORDER | WS_VISIBLE,
                                          WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, "", 0);
  ASSERT_NE(popup, nullptr);
  WindowSystem::Get().UpdateAll();
  test_support::PumpWindowSystem();
  HWND hwnd = Handle(popup);
  ASSERT_NE(hwnd, nullptr);
  RECT outer;
  GetWindowRect(hwnd, &outer);
  EXPECT_EQ((Rect{outer.left, outer.top, outer.right, outer.bottom}), Scaled(place));
  // Its one-pixel border as well as its pixels inside: the border two screen pixels thick.
  const ScreenPixels seen = ReadClientArea(hwnd);
  const Rect inside = popup->ClientInWindow();
  const Checkerboard pattern{kNavy, kWhite};
  const auto expected = [&](int x, int y) { return inside.Contains({x, y}) ? pattern.At(x, y) : kBlack; };
  EXPECT_EQ(FirstDifference(seen, expected), "");
}

// The input method's composition and candidate windows open at the caret on the screen.
TEST_F(Win32HighDpiTest, TheInputMethodsWindowsAreAtTheCaret) {
  CheckeredWindow* w = MakeMain();
  HWND hwnd = Handle(w);
  ASSERT_NE(hwnd, nullptr);
  const Point origin = SurfaceOrigin(w);
  const Rect caret_in_surface = Rect::FromSize(123, 45, 1, 16);
  backend_->StartTextInput(Rect::FromSize(origin.x + caret_in_surface.left, origin.y + caret_in_surface.top, 1, 16));
  HIMC context = ImmGetContext(hwnd);
  ASSERT_NE(context, nullptr);
  COMPOSITIONFORM composition = {};
  CANDIDATEFORM candidates = {};
  const bool known = ImmGetCompositionWindow(context, &composition) && ImmGetCandidateWindow(context, 0, &candidates);
  ImmReleaseContext(hwnd, context);
  ASSERT_TRUE(known);
  EXPECT_EQ((Point{composition.ptCurrentPos.x, composition.ptCurrentPos.y}),
            (Point{caret_in_surface.left * kScale, caret_in_surface.top * kScale}));
  EXPECT_EQ((Point{candidates.ptCurrentPos.x, candidates.ptCurrentPos.y}),
            (Point{caret_in_surface.left * kScale, caret_in_surface.bottom * kScale}));
}

}  // namespace
