#include "desktop/backends/win32/win32_backend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/controls/popup_menu.h"
#include "desktop/drawing/canvas.h"
#include "desktop/window/surface_geometry.h"
#include "desktop/window/window.h"
#include "desktop/window/window_system.h"
#include "window_system_pump.h"

#include <windows.h>
#include <imm.h>

namespace {

using desktop::Canvas;
using desktop::ColorRef;
using desktop::KeyEvent;
using desktop::Rect;
using desktop::Region;
using desktop::Win32Backend;
using desktop::WindowSystem;

// The main window's frame: fixed, captioned, with the system menu, the minimize button and the
// sunken client edge.
constexpr std::uint32_t kMainFrame = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN | WS_VISIBLE;
constexpr std::uint32_t kMainExStyle = WS_EX_CLIENTEDGE;
// "禾朗购物小助手v1.0"
constexpr char kTitleGbk[] = "\xBA\xCC\xC0\xCA\xB9\xBA\xCE\xEF\xD0\xA1\xD6\xFA\xCA\xD6v1.0";

class FilledWindow : public desktop::Window {
 public:
  explicit FilledWindow(ColorRef fill) : fill_(fill) {}
  void SetFill(ColorRef fill) { fill_ = fill; }
  void OnPaint(Canvas& canvas, const Region&) override { canvas.FillRect(ClientRect(), fill_); }
  bool OnKeyDown(const KeyEvent& e) override {
    keys.push_back(e.vk);
    return true;
  }
  void OnChar(std::string_view text) override { chars.emplace_back(text); }
  void OnTextEditing(std::string_view composition, int cursor) override {
    compositions.emplace_back(composition);
    cursors.push_back(cursor);
  }
  void OnDestroy() override { *destroyed = true; }

  std::vector<int> keys;
  std::vector<std::string> chars;
  std::vector<std::string> compositions;  // UTF-8
  std::vector<int> cursors;
  std::shared_ptr<bool> destroyed = std::make_shared<bool>(false);

 private:
  ColorRef fill_;
};

class Win32BackendTest : public testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<Win32Backend>();
    backend_ = backend.get();
    WindowSystem::Get().SetBackend(std::move(backend));
  }
  void TearDown() override { WindowSystem::Get().Reset(); }

  FilledWindow* MakeMain(ColorRef fill, Rect place = Rect::FromSize(100, 80, 640, 450)) {
    auto* w = desktop::Window::CreateAs(std::make_unique<FilledWindow>(fill), nullptr, place, kMainFrame, kMainExStyle,
                                        kTitleGbk, 0);
    WindowSystem::Get().SetFocus(w);
    WindowSystem::Get().UpdateAll();
    return w;
  }
  // A main window that Windows has made its active window.
  FilledWindow* MakeActiveMain() {
    FilledWindow* main = MakeMain(RGB(255, 255, 255));
    HWND hwnd = Handle(main);
    EXPECT_NE(hwnd, nullptr);
    SetForegroundWindow(hwnd);
    test_support::PumpWindowSystem();
    EXPECT_EQ(GetActiveWindow(), hwnd);
    return main;
  }
  // A menu of `main` with one item, "&A", which writes `id` into `chosen`; shown, with the focus.
  desktop::Window* OpenMenu(desktop::Window* main, int id, int* chosen) {
    auto* menu = desktop::Window::CreateAs(
        std::make_unique<desktop::PopupMenu>(std::vector<desktop::MenuItem>{{"&A", id, true}}, chosen), nullptr,
        Rect::FromSize(300, 200, 80, 30), WS_POPUP, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "", 0);
    menu->SetOwner(main);
    menu->ShowWindow(SW_SHOW);
    menu->SetFocus();
    test_support::PumpWindowSystem();
    return menu;
  }
  HWND Handle(const desktop::Window* w) const { return static_cast<HWND>(backend_->WindowHandleOf(w)); }

  Win32Backend* backend_ = nullptr;
};

TEST_F(Win32BackendTest, TheFrameIsWindowsOwnAroundTheSurface) {
  FilledWindow* w = MakeMain(RGB(255, 0, 0));
  HWND hwnd = Handle(w);
  ASSERT_NE(hwnd, nullptr);
  RECT client;
  GetClientRect(hwnd, &client);
  const Rect surface = desktop::Backend::SurfaceRect(w);
  EXPECT_EQ(client.right, surface.Width());
  EXPECT_EQ(client.bottom, surface.Height());
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX) << "a fixed window cannot be maximized";
  EXPECT_FALSE(style & WS_THICKFRAME) << "a fixed window cannot be resized";
  wchar_t title[64] = {};
  GetWindowTextW(hwnd, title, 64);
  EXPECT_EQ(std::wstring(title), L"\x79BE\x6717\x8D2D\x7269\x5C0F\x52A9\x624Bv1.0");
}

// Under the tests' X server of 1024 x 768 the window centred on the screen lies at (192, 159).
// Windows' classic metrics: a fixed frame of 3 pixels, a caption of 19 and a client edge of 2
// leave a client area of 630 x 421 at (5, 24); the full-size tab control is cut off by it.
TEST_F(Win32BackendTest, TheWindowHasItsOuterSizeAndTheClientAreaIsWhatWindowsLeaves) {
  EXPECT_EQ(backend_->ScreenSize().width, 1024);
  EXPECT_EQ(backend_->ScreenSize().height, 768);
  FilledWindow* w = MakeMain(RGB(255, 255, 255), Rect::FromSize(192, 159, 640, 450));
  auto* tab = desktop::Window::CreateAs(std::make_unique<FilledWindow>(RGB(0, 160, 0)), w,
                                        Rect::FromSize(0, 0, 640, 450), WS_CHILD | WS_VISIBLE, 0, "", 1);
  ASSERT_NE(tab, nullptr);
  WindowSystem::Get().UpdateAll();
  HWND hwnd = Handle(w);
  ASSERT_NE(hwnd, nullptr);
  test_support::PumpWindowSystem();

  RECT outer;
  GetWindowRect(hwnd, &outer);
  EXPECT_EQ((Rect{outer.left, outer.top, outer.right, outer.bottom}), (Rect{192, 159, 832, 609}));
  EXPECT_TRUE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) << "the sunken client edge is Windows' own";
  RECT client;
  GetClientRect(hwnd, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  EXPECT_EQ((Rect{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom}),
            (Rect{197, 183, 827, 604}));

  // The surface is the client area, and our window's own client area is the same rectangle.
  EXPECT_EQ(desktop::Backend::SurfaceRect(w), (Rect{5, 24, 635, 445}));
  EXPECT_EQ(w->ClientInWindow(), desktop::Backend::SurfaceRect(w));
  EXPECT_EQ(desktop::WindowRectOnSurface(*tab), (Rect{0, 0, 640, 450}));
  EXPECT_EQ(desktop::ShowableAreaOnSurface(*tab), (Rect{0, 0, 630, 421}));

  // The tab control fills the client area to its last pixel.
  HDC dc = GetDC(hwnd);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 160, 0));
  EXPECT_EQ(GetPixel(dc, 629, 420), RGB(0, 160, 0));
  ReleaseDC(hwnd, dc);
}

TEST_F(Win32BackendTest, TheCanvasShowsInTheWindowAndEachChangeWhereItWasMade) {
  FilledWindow* w = MakeMain(RGB(0, 128, 255));
  HWND hwnd = Handle(w);
  ASSERT_NE(hwnd, nullptr);
  test_support::PumpWindowSystem();
  // The surface's top-left is our window's client origin.
  auto pixel = [&](int x, int y) {
    HDC dc = GetDC(hwnd);
    const COLORREF seen = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return seen;
  };
  EXPECT_EQ(pixel(40, 60), RGB(0, 128, 255));
  // A change of one part: that part is copied to the window, the rest stays as it was.
  w->SetFill(RGB(255, 0, 0));
  w->InvalidateRect(Rect::FromSize(10, 10, 50, 50));
  WindowSystem::Get().UpdateAll();
  test_support::PumpWindowSystem();
  EXPECT_EQ(pixel(30, 30), RGB(255, 0, 0));
  EXPECT_EQ(pixel(200, 200), RGB(0, 128, 255));
}

TEST_F(Win32BackendTest, KeysAndCharactersReachTheFocus) {
  FilledWindow* w = MakeMain(RGB(255, 255, 255));
  HWND hwnd = Handle(w);
  ASSERT_NE(hwnd, nullptr);
  PostMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 1);
  PostMessageW(hwnd, WM_CHAR, 0x4E2D, 1);  // 中
  PostMessageW(hwnd, WM_CHAR, L'a', 1);
  test_support::PumpWindowSystem();
  EXPECT_EQ(w->keys, std::vector<int>{VK_RETURN});
  EXPECT_EQ(w->chars, (std::vector<std::string>{"\xD6\xD0", "a"}));
}

// Leaving the window is a move to where the pointer went, as on the other desktops, so that a
// link under the pointer stops being lit and a hint goes away.
TEST_F(Win32BackendTest, ThePointerLeavingTheWindowIsAMoveToWhereItWent) {
  FilledWindow* w = MakeMain(RGB(255, 255, 255));
  ASSERT_NE(Handle(w), nullptr);
  auto pointer_at = [](desktop::Point p) { return [p] { return WindowSystem::Get().CursorPos() == p; }; };
  const desktop::Point inside{300, 250};
  const desktop::Point outside{900, 700};
  SetCursorPos(inside.x, inside.y);
  ASSERT_TRUE(test_support::PumpWindowSystemUntil(pointer_at(inside)));
  SetCursorPos(outside.x, outside.y);
  EXPECT_TRUE(test_support::PumpWindowSystemUntil(pointer_at(outside)));
}

// Characters an input method sends one by one come as typed text.
TEST_F(Win32BackendTest, InputMethodCharactersAreTyped) {
  FilledWindow* w = MakeMain(RGB(255, 255, 255));
  HWND hwnd = Handle(w);
  ASSERT_NE(hwnd, nullptr);
  PostMessageW(hwnd, WM_IME_CHAR, 0x4E2D, 1);  // 中
  PostMessageW(hwnd, WM_IME_CHAR, 0x6587, 1);  // 文
  test_support::PumpWindowSystem();
  EXPECT_EQ(w->chars, (std::vector<std::string>{"\xD6\xD0", "\xCE\xC4"}));
}

// The composition is shown in the box (as our editing text, with its cursor); the result is typed
// once, and the composition ends with it.
TEST_F(Win32BackendTest, TheCompositionIsShownInTheBoxAndItsResultTyped) {
  FilledWindow* w = MakeMain(RGB(255, 255, 255));
  HWND hwnd = Handle(w);
  ASSERT_NE(hwnd, nullptr);
  backend_->StartTextInput(Rect::FromSize(300, 300, 1, 16));
  HIMC context = ImmGetContext(hwnd);
  ASSERT_NE(context, nullptr);
  const std::wstring composing = L"zhong";
  if (!ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t*>(composing.c_str()),
                                static_cast<DWORD>(composing.size() * sizeof(wchar_t)), nullptr, 0)) {
    ImmReleaseContext(hwnd, context);
    GTEST_SKIP() << "this input method keeps no composition string";
  }
  ImmReleaseContext(hwnd, context);
  test_support::PumpWindowSystem();
  w->compositions.clear();
  w->cursors.clear();
  SendMessageW(hwnd, WM_IME_COMPOSITION, 0, GCS_COMPSTR);
  test_support::PumpWindowSystem();
  EXPECT_EQ(w->compositions, std::vector<std::string>{"zhong"});
  EXPECT_EQ(w->cursors, std::vector<int>{5}) << "without a cursor position the cursor is at the end";
  EXPECT_TRUE(w->chars.empty()) << "a composition is not typed";

  // The input method completes it: typed once, and the box shows no composition any more.
  context = ImmGetContext(hwnd);
  ASSERT_NE(context, nullptr);
  const bool completed = ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
  ImmReleaseContext(hwnd, context);
  if (!completed) GTEST_SKIP() << "this input method cannot complete a composition";
  test_support::PumpWindowSystem();
  EXPECT_EQ(w->chars, std::vector<std::string>{"zhong"});
  ASSERT_FALSE(w->compositions.empty());
  EXPECT_EQ(w->compositions.back(), "");
}

struct PopupCase {
  const char* name;
  std::uint32_t style;
  std::uint32_t ex_style;
};

class Win32PopupTest : public Win32BackendTest, public testing::WithParamInterface<PopupCase> {};

// The hint and the menus: above every window, without a taskbar button, and shown or clicked
// without taking the focus from the main window.
TEST_P(Win32PopupTest, StaysOnTopWithoutTakingTheFocus) {
  FilledWindow* main = MakeActiveMain();
  ASSERT_FALSE(HasFatalFailure());
  HWND main_hwnd = Handle(main);

  const Rect place = Rect::FromSize(300, 200, 120, 40);
  auto* popup = desktop::Window::CreateAs(std::make_unique<FilledWindow>(RGB(255, 255, 225)), nullptr, place,
                                          GetParam().style | WS_VISIBLE, GetParam().ex_style, "", 0);
  ASSERT_NE(popup, nullptr);
  WindowSystem::Get().UpdateAll();
  test_support::PumpWindowSystem();
  HWND hwnd = Handle(popup);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_FALSE(style & WS_CAPTION);
  const LONG ex = GetWindowLongW(hwnd, GWL_EXSTYLE);
  EXPECT_EQ(ex & (WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW),
            WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW);
  RECT outer;
  GetWindowRect(hwnd, &outer);
  EXPECT_EQ((Rect{outer.left, outer.top, outer.right, outer.bottom}), place) << "a pop-up draws its own border";
  EXPECT_EQ(GetActiveWindow(), main_hwnd);
  EXPECT_EQ(GetForegroundWindow(), main_hwnd);
  EXPECT_EQ(SendMessageW(hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(main_hwnd), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
}

INSTANTIATE_TEST_SUITE_P(
    Win32, Win32PopupTest,
    testing::Values(PopupCase{"Hint", WS_POPUP | WS_BORDER, WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW},
                    PopupCase{"Menu", WS_POPUP, WS_EX_TOPMOST | WS_EX_TOOLWINDOW}),
    [](const auto& info) { return std::string(info.param.name); });

// What ends a menu that Windows tells the window the menu was opened over, not the menu.
struct MenuEndCase {
  const char* name;
  HWND (*act)(HWND main);  // answers a window of its own to destroy afterwards, or null
  bool main_stays_active;
};

class Win32MenuEndTest : public Win32BackendTest, public testing::WithParamInterface<MenuEndCase> {};

// A menu takes the keys of the window it belongs to, so the window system makes it its active
// window, though Windows never activates it. When Windows takes the activation from the window
// the menu belongs to (the user turns to another program), or the user presses on that window's
// frame, the menu closes with nothing chosen, as a menu does; the window system's activation then
// agrees with Windows'.
TEST_P(Win32MenuEndTest, TheMenuClosesWithNothingChosen) {
  FilledWindow* main = MakeActiveMain();
  ASSERT_FALSE(HasFatalFailure());
  HWND main_hwnd = Handle(main);

  int chosen = 0;
  desktop::Window* menu = OpenMenu(main, 1, &chosen);
  menu->SetCapture();
  test_support::PumpWindowSystem();
  HWND menu_hwnd = Handle(menu);
  ASSERT_NE(menu_hwnd, nullptr);
  ASSERT_EQ(WindowSystem::Get().ActiveWindow(), menu);
  ASSERT_EQ(GetActiveWindow(), main_hwnd);

  HWND made = GetParam().act(main_hwnd);
  test_support::PumpWindowSystem();
  EXPECT_FALSE(IsWindow(menu_hwnd)) << "the menu is still shown";
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(GetActiveWindow() == main_hwnd, GetParam().main_stays_active);
  EXPECT_EQ(WindowSystem::Get().ActiveWindow(), GetParam().main_stays_active ? main : nullptr);
  if (made != nullptr) DestroyWindow(made);
}

INSTANTIATE_TEST_SUITE_P(
    Win32, Win32MenuEndTest,
    testing::Values(
        // Another program's window, as far as the backend can tell: not one of ours.
        MenuEndCase{"AnotherProgramActivated",
                    [](HWND) {
                      HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                                   50, 50, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
                      SetForegroundWindow(other);
                      return other;
                    },
                    false},
        // Presses whose own handling by Windows does nothing, so that the test sees only ours.
        MenuEndCase{"LeftPressOnTheBorder",
                    [](HWND main) {
                      PostMessageW(main, WM_NCLBUTTONDOWN, HTBORDER, MAKELPARAM(101, 81));
                      return HWND{};
                    },
                    true},
        MenuEndCase{"MiddlePressOnTheTitleBar",
                    [](HWND main) {
                      PostMessageW(main, WM_NCMBUTTONDOWN, HTCAPTION, MAKELPARAM(300, 90));
                      return HWND{};
                    },
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeyCharCase {
  const char* name;
  bool menu_open;
  std::vector<std::string> typed;
};

class Win32KeyCharTest : public Win32BackendTest, public testing::WithParamInterface<KeyCharCase> {};

// Windows makes a character of a key press (TranslateMessage) for the window that took the press.
// A menu's letter chooses its item and closes the menu; the character of that press went with the
// menu and is typed nowhere. Without a menu the same press types its character.
TEST_P(Win32KeyCharTest, TheCharacterOfAKeyGoesOnlyWhereTheKeyWent) {
  FilledWindow* main = MakeActiveMain();
  ASSERT_FALSE(HasFatalFailure());
  HWND main_hwnd = Handle(main);
  int chosen = 0;
  if (GetParam().menu_open) {
    desktop::Window* menu = OpenMenu(main, 7, &chosen);
    ASSERT_EQ(WindowSystem::Get().Focus(), menu);
  }
  // The A key as the keyboard sends it (scan code 0x1E); the character comes of its translation.
  PostMessageW(main_hwnd, WM_KEYDOWN, 'A', MAKELPARAM(1, 0x1E));
  test_support::PumpWindowSystem();
  EXPECT_EQ(chosen, GetParam().menu_open ? 7 : 0);
  EXPECT_EQ(main->chars, GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(Win32, Win32KeyCharTest,
                         testing::Values(KeyCharCase{"MenuOpen", true, {}}, KeyCharCase{"NoMenu", false, {"a"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CloseCase {
  const char* name;
  UINT message;
  WPARAM wparam;
};

class Win32CloseTest : public Win32BackendTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(Win32CloseTest, EndsTheWindowAsTheCloseButtonDoes) {
  FilledWindow* w = MakeMain(RGB(255, 255, 255));
  std::shared_ptr<bool> destroyed = w->destroyed;
  HWND hwnd = Handle(w);
  ASSERT_NE(hwnd, nullptr);
  PostMessageW(hwnd, GetParam().message, GetParam().wparam, 0);
  test_support::PumpWindowSystem();
  EXPECT_TRUE(*destroyed);
  EXPECT_FALSE(IsWindow(hwnd)) << "the Windows window goes with ours";
}

INSTANTIATE_TEST_SUITE_P(Win32, Win32CloseTest,
                         testing::Values(CloseCase{"CloseButton", WM_CLOSE, 0},
                                         CloseCase{"SystemMenuClose", WM_SYSCOMMAND, SC_CLOSE}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
