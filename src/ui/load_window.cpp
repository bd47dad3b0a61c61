#include "ui/load_window.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <stdexcept>
#include <string>

#include "desktop/pictures/picture.h"
#include "desktop/window/window_system.h"
#include "runtime/fatal_error.h"
#include "ui/control_events.h"
#include "ui/description/reader.h"
#include "ui/description/stored_form.h"
#include "ui/description/window_description.h"
#include "ui/kinds.h"
#include "ui/loaded_descriptions.h"
#include "ui/loaded_windows.h"
#include "ui/main_window.h"
#include "ui/stored_pictures.h"

namespace ui {

using namespace desktop;
using description::CommonPart;
using description::IsOn;
using description::WindowData;
namespace window_border = description::window_border;
namespace start_position = description::start_position;

namespace {

bool IsResizable(std::uint32_t border_style) {
  return border_style == window_border::kResizable || border_style == window_border::kResizableToolWindow ||
         border_style == window_border::kResizableSunkenClient;
}

// The window icon from the icon data; a window whose icon cannot be read keeps the default one.
void SetWindowIcon(Window& window, const description::Bytes& icon_data) {
  // Without a desktop there is nothing to show it on: no need to decode it.
  if (icon_data.empty() || !WindowSystem::Get().HasBackend()) return;
  const Picture icon = DecodeStoredPicture(icon_data, 32);
  if (!icon.IsValid()) return;
  WindowSystem::Get().SetIcon(&window, icon.image);
}

// Places and sizes from the description are bounded to what a screen can hold before anything is
// built from them, so that any description builds a window or none, and no sum of its numbers
// leaves the range of int:
// - a control's left and top are clamped to [-32768, 32767] and its width and height to
//   [0, 32767], the 16-bit range of the platform's window coordinates;
// - the window's stored left and top are clamped as a control's are, and its outer width and
//   height to [0, twice the screen's], so that it may run past the screen's edges (the centring
//   rule allows that) while its drawing surface never takes more than four screens of pixels:
//   100000 x 100000 stored on a 1024 x 768 screen becomes 2048 x 1536, not 40 GB.
constexpr int kLeastCoordinate = -32768;
constexpr int kMostCoordinate = 32767;

Rect BoundedControlPlace(const CommonPart& common) {
  return Rect::FromSize(std::clamp(common.left, kLeastCoordinate, kMostCoordinate),
                        std::clamp(common.top, kLeastCoordinate, kMostCoordinate),
                        std::clamp(common.width, 0, kMostCoordinate), std::clamp(common.height, 0, kMostCoordinate));
}

Size BoundedWindowSize(const CommonPart& common, Size screen) {
  return {std::clamp(common.width, 0, 2 * std::clamp(screen.width, 0, kMostCoordinate)),
          std::clamp(common.height, 0, 2 * std::clamp(screen.height, 0, kMostCoordinate))};
}

std::uint32_t CommonStyles(const CommonPart& common) {
  std::uint32_t style = 0;
  if ((common.flags & description::kFlagDisabled) != 0) style |= WS_DISABLED;
  if ((common.flags & description::kFlagTabStop) != 0) style |= WS_TABSTOP;
  return style;
}

// Every control by its kind, from the last record back to record 1, as a hidden child of the
// window.
bool CreateControls(MainWindow& window) {
  const auto& controls = window.Controls();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    Control& control = **it;
    const CommonPart& common = control.record->common;
    const KindOps* kind = FindKind(common.type);
    if (kind == nullptr || kind->create == nullptr) return false;
    CreateParams params;
    params.control = &control;
    params.parent = &window;
    params.rect = BoundedControlPlace(common);
    params.common_styles = CommonStyles(common);
    params.id = ControlIdentifier(control.creation_rank);
    params.kind_data = control.record->kind_data;
    control.window = kind->create(params);
    if (control.window == nullptr) return false;
  }
  return true;
}

// The parent of a control is the control its record names; the window parent (or the window's
// own record) is the window. The place keeps its numbers, now relative to the new parent.
Window* ParentWindowOf(MainWindow& window, const CommonPart& common, bool& ok) {
  ok = true;
  if (common.parent == description::kWindowParent || common.parent == window.WindowRecord().identity) return &window;
  Control* parent = window.FindControl(common.parent);
  if (parent == nullptr || parent->window == nullptr) {
    ok = false;
    return nullptr;
  }
  return parent->window;
}

bool ReparentControls(MainWindow& window) {
  for (const auto& control : window.Controls()) {
    bool ok = false;
    Window* parent = ParentWindowOf(window, control->record->common, ok);
    if (!ok || parent == control->window || parent->IsDescendantOf(control->window)) return false;
    if (parent != control->window->Parent()) control->window->SetParent(parent);
  }
  return true;
}

// From record 1 upward: the first control of each parent goes on top of its siblings, each later
// one directly below the previous control with the same parent.
void StackControls(MainWindow& window) {
  std::map<Window*, Window*> last_of_parent;
  for (const auto& control : window.Controls()) {
    Window* w = control->window;
    auto it = last_of_parent.find(w->Parent());
    if (it == last_of_parent.end()) {
      w->BringToTop();
      last_of_parent[w->Parent()] = w;
    } else {
      w->PlaceBelow(it->second);
      it->second = w;
    }
  }
}

// The children after the first page separator of every container start hidden; every other
// control with its visible flag is shown without activation.
void ShowFirstPages(MainWindow& window) {
  std::set<std::uint32_t> hidden;
  for (const auto& control : window.Controls()) {
    bool after_separator = false;
    for (std::uint32_t child : control->record->common.children) {
      if (child == description::kPageSeparator) after_separator = true;
      else if (after_separator) hidden.insert(child);
    }
  }
  for (const auto& control : window.Controls()) {
    const bool visible = (control->record->common.flags & description::kFlagVisible) != 0;
    if (visible && !hidden.contains(control->Identity())) control->window->ShowWindow(SW_SHOWNA);
  }
}

}  // namespace

TopLevelStyles WindowStylesOf(const WindowData& data, bool has_title) {
  TopLevelStyles s;
  s.style = WS_CLIPCHILDREN;
  const std::uint32_t border = data.border_style;
  if (border == window_border::kNone || border > window_border::kLast) {
    s.style |= WS_POPUP;
  } else {
    s.style |= IsResizable(border) ? WS_THICKFRAME : WS_DLGFRAME;
    if (border == window_border::kResizableToolWindow || border == window_border::kFixedToolWindow)
      s.ex_style |= WS_EX_TOOLWINDOW;
    if (border == window_border::kResizableSunkenClient || border == window_border::kFixedSunkenClient)
      s.ex_style |= WS_EX_CLIENTEDGE;
    if (has_title || IsOn(data.control_button)) {
      s.style |= WS_CAPTION;
      if (IsOn(data.control_button)) s.style |= WS_SYSMENU;
      if (IsOn(data.minimize_button)) s.style |= WS_MINIMIZEBOX;
      if (IsOn(data.maximize_button)) s.style |= WS_MAXIMIZEBOX;
    }
  }
  if (data.version >= description::kWindowTaskbarSince && IsOn(data.shown_in_taskbar)) s.ex_style |= WS_EX_APPWINDOW;
  if (data.version >= description::kWindowOnTopSince && IsOn(data.always_on_top)) s.ex_style |= WS_EX_TOPMOST;
  if (data.start_position == start_position::kMinimized) s.style |= WS_MINIMIZE;
  if (data.start_position == start_position::kMaximized && IsResizable(border)) s.style |= WS_MAXIMIZE;
  return s;
}

Rect StartPlace(const WindowData& data, const CommonPart& common, Size screen) {
  const Size size = BoundedWindowSize(common, screen);
  int left = std::clamp(common.left, kLeastCoordinate, kMostCoordinate);
  int top = std::clamp(common.top, kLeastCoordinate, kMostCoordinate);
  if (data.start_position == start_position::kCentred) {
    // Halved toward zero, as integer division does.
    left = (screen.width - size.width) / 2;
    top = (screen.height - size.height) / 2;
  }
  return Rect::FromSize(left, top, size.width, size.height);
}

MainWindow* BuildWindow(std::uint32_t window_identity) {
  RenewPictureAllowance();
  const description::WindowEntry* entry = FindWindowDescription(window_identity);
  if (entry == nullptr || entry->records.empty()) return nullptr;
  const description::Record& record = entry->records.front();
  if (record.common.type != static_cast<std::uint32_t>(description::RecordType::kWindow)) return nullptr;
  std::optional<WindowData> data = description::ParseWindowData(record.kind_data);
  if (!data) return nullptr;

  const TopLevelStyles styles = WindowStylesOf(*data, !data->title.empty());
  const Rect place = StartPlace(*data, record.common, WindowSystem::Get().ScreenSize());
  std::string title = data->title;
  const description::Bytes icon = data->icon;
  MainWindow* window = Window::CreateAs(std::make_unique<MainWindow>(window_identity, *entry, std::move(*data)),
                                        nullptr, place, styles.style, styles.ex_style, std::move(title), 0);
  if (window == nullptr) return nullptr;
  if (window->WindowRect().GetSize() != place.GetSize()) window->Move(place);
  SetWindowIcon(*window, icon);

  if (!CreateControls(*window) || !ReparentControls(*window)) {
    window->Destroy();
    return nullptr;
  }
  StackControls(*window);
  ShowFirstPages(*window);
  RegisterLoadedWindow(window);
  window->ShowWindow(SW_SHOW);
  WindowSystem::Get().Activate(window);
  window->FocusFirstCandidate();
  return window;
}

void LoadWindow(std::uint32_t window_identity) {
  MainWindow* window = nullptr;
  try {
    window = BuildWindow(window_identity);
  } catch (const std::bad_alloc&) {
    // The blocks sized by the data fail with their byte count before this; whatever else could
    // not be had means no more than that the window could not be created.
  } catch (const std::length_error&) {
  }
  if (window == nullptr) {
    const std::string message(description::DescriptionErrorMessage(description::DescriptionError::kWindowNotBuilt));
    runtime::FatalError(message.c_str(), 0);
  }
  RaiseControlEvent(window_identity, window->WindowRecord().identity, description::kWindowCreatedEvent);
}

}  // namespace ui
