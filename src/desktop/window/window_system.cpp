// The window system's state: the backend, the top-level windows in z-order, focus, capture and
// activation, destruction bookkeeping, and the event loops.
#include "desktop/window/window_system.h"

#include <algorithm>

#include "desktop/backends/headless/headless_backend.h"
#include "desktop/text/gbk.h"
#include "desktop/window/surface_geometry.h"

namespace desktop {

namespace {

// Topmost windows form a band at the front of top_levels_; AddTopLevel and BringTopLevelToTop use
// this test to keep that band first.
bool IsTopmost(const Window* w) { return (w->ExStyle() & WS_EX_TOPMOST) != 0; }
// Windows with WS_EX_NOACTIVATE never become active; SetFocus, Activate and ActivateNextAfter all
// check this.
bool CanActivate(const Window* w) { return (w->ExStyle() & WS_EX_NOACTIVATE) == 0; }

// True for root itself or any window under it; a null w answers false, so DropFocusAndCapture can
// pass in a focus or capture that is unset.
bool IsInside(const Window* w, const Window* root) { return w != nullptr && (w == root || w->IsDescendantOf(root)); }

}  // namespace

// Function-local static: created on the first call and shared by every caller, including the frame
// code that asks whether a backend exists.
WindowSystem& WindowSystem::Get() {
  static WindowSystem instance;
  return instance;
}

void WindowSystem::SetBackend(std::unique_ptr<Backend> backend) { backend_ = std::move(backend); }

// Because this creates a backend on demand, HasBackend turns true after the first call;
// ScreenSize, SetIcon and PostQuit test backend_ directly so that they do not force one into
// existence.
Backend& WindowSystem::GetBackend() {
  // Without a backend of its own choosing the program draws offscreen.
  if (!backend_) backend_ = std::make_unique<HeadlessBackend>();
  return *backend_;
}

bool WindowSystem::HasBackend() const { return backend_ != nullptr; }

const std::vector<Window*>& WindowSystem::TopLevels() const { return top_levels_; }

Size WindowSystem::ScreenSize() { return backend_ != nullptr ? backend_->ScreenSize() : kScreenSizeWithoutBackend; }

void WindowSystem::SetIcon(Window* top, const Bitmap& icon) {
  if (backend_ != nullptr) backend_->SetIcon(top, icon);
}

// ----- top-level windows -----

void WindowSystem::AddTopLevel(std::unique_ptr<Window> window) {
  Window* w = window.get();
  // Topmost windows stay above all others; a new window goes to the top of its band.
  auto at = IsTopmost(w) ? top_levels_.begin()
                         : std::find_if(top_levels_.begin(), top_levels_.end(),
                                        [](const Window* t) { return !IsTopmost(t); });
  // When no non-topmost window exists, find_if yields end and the new window is appended after the
  // topmost band.
  top_levels_.insert(at, w);
  // top_levels_ holds raw pointers for ordering only; top_owned_ keeps ownership until
  // DetachTopLevel hands it back.
  top_owned_.push_back(std::move(window));
  Backend& backend = GetBackend();
  backend.CreateSurface(w);
  // Titles are held as GBK text and converted to UTF-8 for the backend; an empty title sets
  // nothing.
  if (!w->Text().empty()) backend.SetTitle(w, GbkToUtf8(w->Text()));
}

// If the window is active, activation moves on first, while it is still in the list;
// ActivateNextAfter skips it by name. Answers null for a window that top_owned_ does not hold, but
// z-order, surface and pending paint are cleared either way.
std::unique_ptr<Window> WindowSystem::DetachTopLevel(Window* window) {
  if (active_ == window) {
    Deactivate();
    ActivateNextAfter(window);
  }
  top_levels_.erase(std::remove(top_levels_.begin(), top_levels_.end(), window), top_levels_.end());
  GetBackend().DestroySurface(window);
  window->invalid_.Clear();
  window->erase_.Clear();
  auto it = std::find_if(top_owned_.begin(), top_owned_.end(), [&](const auto& p) { return p.get() == window; });
  if (it == top_owned_.end()) return nullptr;
  std::unique_ptr<Window> taken = std::move(*it);
  top_owned_.erase(it);
  return taken;
}

// Clearing active_ first keeps DetachTopLevel from calling Deactivate, so a dying window gets no
// OnActivate(false) and no remembered focus. Activation moves on only after the window has left
// the list.
void WindowSystem::RemoveTopLevel(Window* window) {
  if (active_ == window) active_ = nullptr;
  Bury(DetachTopLevel(window));
  if (active_ == nullptr) ActivateNextAfter(window);
  // Reset clears this callback before it destroys windows, so the callback does not fire during
  // Reset.
  if (top_levels_.empty() && on_last_window_destroyed) on_last_window_destroyed();
}

// Unknown windows are ignored; moving uses the same placement rule as AddTopLevel, the front of
// the window's own band.
void WindowSystem::BringTopLevelToTop(Window* top) {
  auto it = std::find(top_levels_.begin(), top_levels_.end(), top);
  if (it == top_levels_.end()) return;
  top_levels_.erase(it);
  auto at = IsTopmost(top) ? top_levels_.begin()
                           : std::find_if(top_levels_.begin(), top_levels_.end(),
                                          [](const Window* t) { return !IsTopmost(t); });
  top_levels_.insert(at, top);
}

// Puts top just below sibling; when sibling is not in the list, or is null, top goes to the end,
// the bottom of the z-order. The topmost band is not enforced here.
void WindowSystem::PlaceTopLevelBelow(Window* top, Window* sibling) {
  if (std::find(top_levels_.begin(), top_levels_.end(), top) == top_levels_.end()) return;
  top_levels_.erase(std::remove(top_levels_.begin(), top_levels_.end(), top), top_levels_.end());
  auto at = std::find(top_levels_.begin(), top_levels_.end(), sibling);
  top_levels_.insert(at == top_levels_.end() ? at : at + 1, top);
}

// Pending invalid and erase regions are dropped along with the shown surface; if the window was
// active, activation passes to the next window as on detach.
void WindowSystem::TopLevelHidden(Window* top) {
  top->invalid_.Clear();
  top->erase_.Clear();
  GetBackend().ShowSurface(top, false, false);
  if (active_ == top) {
    Deactivate();
    ActivateNextAfter(top);
  }
}

// ----- destruction -----

void WindowSystem::ForgetWindow(Window* window) {
  // Each reference the system keeps to the dying window is cleared. Focus and capture go through
  // their setters, so OnKillFocus and OnCaptureChanged still run; then its timers, any top-level's
  // remembered focus and the double-click record go.
  if (focus_ == window) SetFocus(nullptr);
  if (capture_ == window) ReleaseCapture();
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.window == window; }),
                timers_.end());
  for (Window* top : top_levels_)
    if (top->remembered_focus == window) top->remembered_focus = nullptr;
  if (last_press_ && last_press_->window == window) last_press_.reset();
}

// Accepts the null that DetachTopLevel answers for an unowned window, so its result can be passed
// straight in.
void WindowSystem::Bury(std::unique_ptr<Window> window) {
  // Callers up the stack may still hold the window; it is deleted once no event is being handled.
  if (window) destroyed_.push_back(std::move(window));
}

// Nested dispatches and modal loops keep buried windows alive; only when both counters are zero
// are they deleted.
void WindowSystem::CollectDestroyed() {
  if (dispatch_depth_ == 0 && modal_depth_ == 0) destroyed_.clear();
}

// Tests the window and all its descendants, since focus or capture may sit on a child.
void WindowSystem::DropFocusAndCapture(Window* window) {
  if (IsInside(focus_, window)) SetFocus(nullptr);
  if (IsInside(capture_, window)) ReleaseCapture();
}

// ----- focus, capture, activation -----

Window* WindowSystem::Focus() const { return focus_; }

// Focusing a window in an inactive top-level activates that top-level first. Activate may itself
// set focus (to the remembered window) or run handlers that change state, so the checks after it
// stop when the focus already arrived, activation went elsewhere, or the target died.
void WindowSystem::SetFocus(Window* window) {
  if (window == focus_) return;
  if (window != nullptr) {
    // Dead or destroying windows, and windows under a no-activate top-level, never take focus; the
    // call is silently ignored.
    if (!window->IsAlive() || window->destroying_) return;
    Window* top = window->TopLevel();
    if (!CanActivate(top)) return;
    if (top != active_) {
      Activate(top);
      if (focus_ == window || active_ != top || !window->IsAlive()) return;
    }
  }
  Window* previous = focus_;
  // focus_ changes before OnKillFocus so a handler reading Focus() sees the new window; OnSetFocus
  // gets null for a previous window that died in between.
  focus_ = window;
  if (previous != nullptr && previous->IsAlive()) previous->OnKillFocus(window);
  // The window losing the focus may have passed it on already.
  if (focus_ != window || window == nullptr) return;
  window->OnSetFocus(previous != nullptr && previous->IsAlive() ? previous : nullptr);
}

Window* WindowSystem::Capture() const { return capture_; }

// Capture changes before the old holder's OnCaptureChanged; the new holder gets no notice.
void WindowSystem::SetCapture(Window* window) {
  if (window == capture_) return;
  if (window != nullptr && !window->IsAlive()) return;
  Window* previous = capture_;
  capture_ = window;
  if (previous != nullptr && previous->IsAlive()) previous->OnCaptureChanged();
}

void WindowSystem::ReleaseCapture() {
  if (capture_ == nullptr) return;
  Window* previous = capture_;
  capture_ = nullptr;
  if (previous->IsAlive()) previous->OnCaptureChanged();
}

Window* WindowSystem::ActiveWindow() const { return active_; }

// Stores the focus inside the leaving top-level in remembered_focus for Activate to restore.
// active_ is cleared before OnActivate(false); if that handler activates another window, focus is
// left alone, otherwise focus within the old window is removed.
void WindowSystem::Deactivate() {
  Window* old = active_;
  if (old == nullptr) return;
  if (focus_ != nullptr && focus_->TopLevel() == old) old->remembered_focus = focus_;
  active_ = nullptr;
  if (old->IsAlive()) old->OnActivate(false);
  if (active_ == nullptr && focus_ != nullptr && focus_->TopLevel() == old) SetFocus(nullptr);
}

// Null only deactivates. If Deactivate's handler activated something else, this call gives up. The
// window is raised before its remembered focus is restored, and OnActivate(true) runs only if that
// focus change left it active.
void WindowSystem::Activate(Window* top) {
  if (top == active_) return;
  if (top != nullptr && (!top->IsAlive() || !top->IsTopLevel() || !CanActivate(top))) return;
  Deactivate();
  if (top == nullptr || active_ != nullptr) return;
  active_ = top;
  BringTopLevelToTop(top);
  Window* remembered = top->remembered_focus;
  if (remembered != nullptr && remembered->IsAlive() && remembered->TopLevel() == top) SetFocus(remembered);
  if (active_ == top) top->OnActivate(true);
}

// Walks the z-order from the top and activates the first shown, enabled, activatable window other
// than leaving; with none, nothing stays active.
void WindowSystem::ActivateNextAfter(Window* leaving) {
  for (Window* t : top_levels_) {
    if (t == leaving || !t->IsAlive() || t->destroying_) continue;
    if (t->IsVisibleFlag() && t->IsEnabled() && CanActivate(t)) {
      Activate(t);
      return;
    }
  }
}

Point WindowSystem::CursorPos() const { return cursor_pos_; }

// ----- observers -----

int WindowSystem::AddInputObserver(std::function<void(const InputEvent&)> observer) {
  // Ids start at 1 and only grow, so a removed id is never handed out again.
  const int id = next_observer_id_++;
  observers_.emplace_back(id, std::move(observer));
  return id;
}

void WindowSystem::RemoveInputObserver(int id) {
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(), [&](const auto& o) { return o.first == id; }),
                   observers_.end());
}

// ----- loops -----

int WindowSystem::RunLoop(const std::function<bool(int)>& idle) {
  // Each pass deletes buried windows, drains all waiting input without blocking, fires due timers,
  // paints, and clears an expired RequestIdleAfter deadline. Any of these counts as handled work
  // and restarts idle at pass 0.
  Backend& backend = GetBackend();
  int idle_pass = 0;
  bool idle_left = true;
  while (!quit_posted_) {
    CollectDestroyed();
    bool handled = false;
    InputEvent event;
    while (!quit_posted_ && backend.WaitEvent(event, 0)) {
      Dispatch(event);
      handled = true;
    }
    if (quit_posted_) break;
    const std::optional<std::uint64_t> due = NextTimerDue();
    if (due && *due <= Now()) {
      FireDueTimers();
      handled = true;
    }
    UpdateAll();
    if (quit_posted_) break;
    if (idle_wake_at_ && *idle_wake_at_ <= Now()) {
      idle_wake_at_.reset();
      handled = true;
    }
    if (handled) {
      idle_pass = 0;
      idle_left = true;
    }
    // While idle answers true, the loop goes round without sleeping and polls input between
    // passes. Once idle answers false, it is not called again until something is handled. Example:
    // answers true, true, false give passes 0, 1 and 2, then a paint and a sleep.
    if (idle && idle_left) {
      idle_left = idle(idle_pass++);
      if (idle_left) continue;
      UpdateAll();
      if (quit_posted_) break;
    }
    // Sleeps until input comes or the next timer is due.
    if (backend.WaitEvent(event, TimeToNextTimer())) Dispatch(event);
  }
  CollectDestroyed();
  return quit_code_;
}

void WindowSystem::RequestIdleAfter(int ms) {
  // A negative ms counts as 0; an earlier deadline replaces a later one, never the reverse.
  const std::uint64_t at = Now() + static_cast<std::uint64_t>(std::max(ms, 0));
  if (!idle_wake_at_ || at < *idle_wake_at_) idle_wake_at_ = at;
}

// Unlike RunLoop, this runs no idle work and never sleeps; buried windows are deleted before and
// after, unless a dispatch or modal loop is under way.
bool WindowSystem::PumpPending() {
  CollectDestroyed();
  Backend& backend = GetBackend();
  InputEvent event;
  while (!quit_posted_ && backend.WaitEvent(event, 0)) Dispatch(event);
  if (!quit_posted_) FireDueTimers();
  UpdateAll();
  CollectDestroyed();
  return quit_posted_;
}

void WindowSystem::RunModal(Window* dialog) {
  if (dialog == nullptr || !dialog->IsAlive()) return;
  Backend& backend = GetBackend();
  // The raised depth keeps windows buried during the loop, the dialog included, alive until an
  // outer level collects them. A quit ends this loop too and stays posted for the outer one.
  ++modal_depth_;
  while (dialog->IsAlive() && !quit_posted_) {
    InputEvent event;
    while (dialog->IsAlive() && !quit_posted_ && backend.WaitEvent(event, 0)) Dispatch(event);
    if (!dialog->IsAlive() || quit_posted_) break;
    FireDueTimers();
    UpdateAll();
    if (!dialog->IsAlive() || quit_posted_) break;
    if (backend.WaitEvent(event, TimeToNextTimer())) Dispatch(event);
  }
  --modal_depth_;
  UpdateAll();
}

void WindowSystem::PostQuit(int code) {
  // Only the first code posted counts; later calls keep it until Reset.
  if (!quit_posted_) quit_code_ = code;
  quit_posted_ = true;
  if (backend_) backend_->Wake();
}

bool WindowSystem::QuitPosted() const { return quit_posted_; }
int WindowSystem::QuitCode() const { return quit_code_; }

// Callbacks and observers are cleared first so that tearing windows down calls none of them.
void WindowSystem::Reset() {
  on_last_window_destroyed = nullptr;
  key_hook = nullptr;
  observers_.clear();
  while (!top_levels_.empty()) {
    Window* top = top_levels_.front();
    top->Destroy();
    // A window that refuses to go is dropped all the same.
    if (!top_levels_.empty() && top_levels_.front() == top) Bury(DetachTopLevel(top));
  }
  // Both depths are zeroed only for this collection, so buried windows are deleted even when Reset
  // runs inside a dispatch; the dispatch depth is then restored so the unwinding dispatch stays
  // balanced.
  const int saved_depth = dispatch_depth_;
  dispatch_depth_ = 0;
  modal_depth_ = 0;
  CollectDestroyed();
  dispatch_depth_ = saved_depth;
  timers_.clear();
  focus_ = nullptr;
  capture_ = nullptr;
  active_ = nullptr;
  cursor_pos_ = {};
  last_move_ms_ = 0;
  left_down_ = false;
  last_press_.reset();
  quit_posted_ = false;
  quit_code_ = 0;
  idle_wake_at_.reset();
  // The backend is dropped last; the next GetBackend makes a new headless one.
  backend_.reset();
}

}  // namespace desktop
