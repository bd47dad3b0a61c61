/*
 * Moves the check and the focus among sibling radio buttons with the arrow keys.
 * HandleRadioArrowKey finds the focused button's Control and collects the shown, enabled, tab-stop
 * radio buttons under the same parent. StepFrom then picks the next or previous one in Tab order,
 * wrapping at the ends. The shown radio buttons under that parent are unchecked, the target is
 * checked and its click event raised, and the target is looked up again by identity before it gets
 * the focus.
 */
#include "ui/radio_keys.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "ui/check_radio_kinds.h"
#include "ui/control_events.h"
#include "ui/description/stored_form.h"
#include "ui/loaded_windows.h"
#include "ui/main_window.h"

namespace ui {

using namespace desktop;

namespace {

std::tuple<std::int32_t, int> TabOrderOf(const Control& control) {
  // The creation rank breaks ties between equal tab-order keys.
  return {control.record->common.tab_order_key, control.creation_rank};
}

bool IsRadioButton(const Window* w) { return dynamic_cast<const ChoiceRadioButton*>(w) != nullptr; }

// The radio buttons beside `focused` that the arrow keys step through, in Tab order.
std::vector<Control*> ArrowCandidates(const MainWindow& main, const Window* parent) {
  std::vector<Control*> candidates;
  for (const auto& control : main.Controls()) {
    const Window* w = control->window;
    if (w == nullptr || !w->IsAlive() || w->Parent() != parent || !IsRadioButton(w)) continue;
    if (!w->IsShown() || !w->IsEnabledInTree()) continue;
    if ((control->record->common.flags & description::kFlagTabStop) == 0) continue;
    candidates.push_back(control.get());
  }
  // A stable sort keeps the control list's order for entries whose keys compare equal.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Control* a, const Control* b) { return TabOrderOf(*a) < TabOrderOf(*b); });
  return candidates;
}

// The candidate after (or before) `focused` in Tab order, wrapping around at the ends.
Control* StepFrom(const std::vector<Control*>& candidates, const Control& focused, bool backwards) {
  if (!backwards) {
    // Compares by key, not by position, so it works even when the focused control is not a
    // candidate. Example: with keys 1, 3 and 5, forward from 3 gives 5, and forward from 5 wraps
    // to 1. The caller must pass a non-empty list.
    auto it = std::find_if(candidates.begin(), candidates.end(),
                           [&](const Control* c) { return TabOrderOf(*c) > TabOrderOf(focused); });
    return it != candidates.end() ? *it : candidates.front();
  }
  auto it = std::find_if(candidates.rbegin(), candidates.rend(),
                         [&](const Control* c) { return TabOrderOf(*c) < TabOrderOf(focused); });
  return it != candidates.rend() ? *it : candidates.back();
}

}  // namespace

bool HandleRadioArrowKey(Window* focused, const KeyEvent& key) {
  bool backwards = false;
  switch (key.vk) {
    case VK_LEFT:
    case VK_UP: backwards = true; break;
    case VK_RIGHT:
    case VK_DOWN: backwards = false; break;
    default: return false;
  }
  // With any modifier held, the key is left for other handling.
  if (key.mods.Any() || focused == nullptr || !IsRadioButton(focused)) return false;
  auto* main = dynamic_cast<MainWindow*>(focused->TopLevel());
  if (main == nullptr) return false;
  const Control* self = main->FindControlByWindow(focused);
  if (self == nullptr) return false;

  Window* parent = focused->Parent();
  if (parent == nullptr) return false;
  const std::vector<Control*> candidates = ArrowCandidates(*main, parent);
  // The key counts as handled even when there is nothing to move to.
  if (candidates.empty()) return true;
  Control* target = StepFrom(candidates, *self, backwards);
  // The focused button is the only candidate, so nothing changes.
  if (target->window == focused) return true;

  // Only the radio buttons that are shown lose their check: a hidden page keeps its own choice.
  for (Window* sibling : parent->Children()) {
    auto* radio = dynamic_cast<ButtonBase*>(sibling);
    // This matches any button that reports itself as a radio button through its dialog code, not
    // only ChoiceRadioButton.
    if (radio != nullptr && radio->IsShown() && (radio->GetDialogCode(nullptr) & DLGC_RADIOBUTTON) != 0)
      radio->SetCheckState(BST_UNCHECKED);
  }
  if (auto* radio = dynamic_cast<ButtonBase*>(target->window)) radio->SetCheckState(BST_CHECKED);

  // Only identities are kept across the event, so the lookup below does not use `main` or `target`
  // after the handler has run.
  const std::uint32_t window_identity = main->Identity();
  const std::uint32_t target_identity = target->Identity();
  RaiseControlEvent(window_identity, target_identity, description::kClickEvent);
  // The handler may have changed anything; find the target afresh before giving it the focus.
  if (MainWindow* still = FindLoadedWindow(window_identity)) {
    if (Control* c = still->FindControl(target_identity); c != nullptr && c->window != nullptr && c->window->IsAlive())
      c->window->SetFocus();
  }
  return true;
}

}  // namespace ui
