/*
 * Turns the live window tree into the flat node list of AccessibleTree, and carries out the
 * server's requests. Snapshot walks each live top-level window, oldest first, through
 * SnapshotBuilder. For each window the builder takes the description, converts its texts from GBK
 * to UTF-8 and computes its state bits. It also puts a page-tab node beneath a tab control for
 * each described page, with that page's controls beneath the page node. Each request method only
 * posts a task; the task resolves the id again with LiveWindow, so a window destroyed in between
 * is skipped.
 */
#include "desktop/accessibility/window_tree_host.h"

#include <algorithm>
#include <set>

#include "desktop/accessibility/accessible_description.h"
#include "desktop/controls/button_base.h"
#include "desktop/controls/edit_control.h"
#include "desktop/text/gbk.h"
#include "desktop/window/win_defs.h"
#include "desktop/window/window_system.h"

namespace desktop {
namespace {

// A top-level window's rectangle is taken as it is. A child's top-left corner is mapped through
// its parent's client-to-screen conversion, and its width and height are kept.
Rect ScreenRectOf(const Window* w) {
  const Rect r = w->WindowRect();
  if (w->IsTopLevel()) return r;
  const Point at = w->Parent()->ClientToScreen({r.left, r.top});
  return {at.x, at.y, at.x + r.Width(), at.y + r.Height()};
}

// Characters before byte `bytes` of a GBK text, and the byte where character `chars` begins.
int CharsBefore(const std::string& gbk, size_t bytes) {
  // Counts characters by stepping from boundary to boundary. A byte offset falling inside a
  // multi-byte character therefore counts that character too.
  int n = 0;
  for (size_t pos = 0; pos < bytes && pos < gbk.size(); pos = GbkNextBoundary(gbk, pos)) ++n;
  return n;
}
size_t ByteOfChar(const std::string& gbk, int chars) {
  // Stops at the end of the text, so a character count past the end gives the text's size in
  // bytes.
  size_t pos = 0;
  for (int i = 0; i < chars && pos < gbk.size(); ++i) pos = GbkNextBoundary(gbk, pos);
  return pos;
}

class SnapshotBuilder {
 public:
  std::vector<AccessibleNode> nodes;

  void AddTree(Window* w, const void* parent) {
    const AccessibleDescription d = DescribeAccessible(w);
    AccessibleNode& n = nodes.emplace_back();
    n.id = w;
    n.parent = parent;
    // DescribeAccessible always sets the role, so it can be read directly here.
    n.role = *d.role;
    n.name = GbkToUtf8(d.name_gbk);
    n.screen = ScreenRectOf(w);
    n.actions = d.actions;
    n.label_for = d.label_for;
    n.states = StatesOf(w, n.role, parent);
    if (n.role == AccessibleRole::kEntry) {
      n.text = GbkToUtf8(w->Text());
      // The edit reports its caret in bytes, while nodes count characters.
      if (const auto* edit = dynamic_cast<const EditControl*>(w)) n.caret = CharsBefore(w->Text(), edit->Caret());
    }
    // Radio buttons are grouped by their parent node. For those on a tab page that parent is the
    // page node, so each page forms its own group.
    if (n.role == AccessibleRole::kRadioButton) n.group = parent;
    // Holds the windows already placed under a page node, so the plain child walk below does not
    // list them a second time.
    std::set<const Window*> on_pages;
    // References into `nodes` do not outlive the next node added.
    for (size_t p = 0; p < d.pages.size(); ++p) {
      const void* page_id = PageNodeId(w, static_cast<int>(p));
      AccessibleNode& page = nodes.emplace_back();
      page.id = page_id;
      page.parent = w;
      page.role = AccessibleRole::kPageTab;
      page.name = GbkToUtf8(d.pages[p].name_gbk);
      // A page has no window of its own, so it reports its tab control's rectangle, enabled state
      // and shown state.
      page.screen = ScreenRectOf(w);
      page.states = kStateSelectable | (w->IsEnabledInTree() ? kStateEnabled : 0u) |
                    (w->IsShown() ? kStateShowing | kStateVisible : 0u) |
                    (static_cast<int>(p) == d.current_page ? kStateSelected : 0u);
      for (Window* c : d.pages[p].windows) {
        // A listed control that is dead, or is not a direct child of the tab control, is not
        // placed under the page. If it is a live window, the ordinary walk of its real parent adds
        // it instead.
        if (!c->IsAlive() || c->Parent() != w) continue;
        on_pages.insert(c);
        AddTree(c, page_id);
      }
    }
    // Children in reading order: the window system keeps them topmost first, which for controls
    // created in order is the last created first.
    const std::vector<Window*> children = w->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if ((*it)->IsAlive() && !on_pages.contains(*it)) AddTree(*it, w);
  }

 private:
  static std::uint32_t StatesOf(Window* w, AccessibleRole role, const void* parent) {
    WindowSystem& ws = WindowSystem::Get();
    std::uint32_t s = 0;
    if (w->IsShown()) s |= kStateShowing | kStateVisible;
    if (w->IsEnabledInTree()) s |= kStateEnabled;
    const bool control = role == AccessibleRole::kPushButton || role == AccessibleRole::kCheckBox ||
                         role == AccessibleRole::kRadioButton || role == AccessibleRole::kEntry;
    // Buttons and entries are focusable by their role, other windows only with WS_TABSTOP, and no
    // window is focusable while it is disabled in the tree.
    if ((control || (w->Style() & WS_TABSTOP) != 0) && w->IsEnabledInTree()) s |= kStateFocusable;
    if (ws.Focus() == w) s |= kStateFocused;
    if (const auto* b = dynamic_cast<const ButtonBase*>(w)) {
      if ((role == AccessibleRole::kCheckBox || role == AccessibleRole::kRadioButton) && b->CheckState() == BST_CHECKED)
        s |= kStateChecked;
      if (role == AccessibleRole::kPushButton && b->ButtonType() == BS_DEFPUSHBUTTON) s |= kStateDefault;
    }
    if (role == AccessibleRole::kEntry) {
      if ((w->Style() & ES_READONLY) == 0) s |= kStateEditable;
      if ((w->Style() & ES_MULTILINE) == 0) s |= kStateSingleLine;
    }
    // Only top-level nodes are ever marked active.
    if (parent == nullptr && ws.ActiveWindow() == w) s |= kStateActive;
    return s;
  }
};

// Compares addresses only and never dereferences `target`, so it can be given the id of a window
// that has already been freed.
bool IsLive(const Window* target, const Window* w) {
  if (w == target) return true;
  for (const Window* c : w->Children())
    if (IsLive(target, c)) return true;
  return false;
}

}  // namespace

const void* PageNodeId(const Window* tab_control, int page) {
  // Inside the tab control's own object, so no window starts there.
  return reinterpret_cast<const char*>(tab_control) + 1 + page;
}

// An id is dereferenced only after it has been found in the live tree. A page id points inside its
// tab control and matches no window, so it gives null.
Window* WindowTreeHost::LiveWindow(const void* id) {
  for (Window* top : WindowSystem::Get().TopLevels()) {
    if (IsLive(static_cast<const Window*>(id), top)) {
      Window* w = const_cast<Window*>(static_cast<const Window*>(id));
      return w->IsAlive() ? w : nullptr;
    }
  }
  return nullptr;
}

std::vector<AccessibleNode> WindowTreeHost::Snapshot() {
  SnapshotBuilder b;
  const std::vector<Window*> tops = WindowSystem::Get().TopLevels();
  // Top-level windows oldest first: the main window, then its pop-ups.
  for (auto it = tops.rbegin(); it != tops.rend(); ++it)
    if ((*it)->IsAlive()) b.AddTree(*it, nullptr);
  return std::move(b.nodes);
}

void WindowTreeHost::Act(const void* id, AccessibleAction action) {
  // The task captures only the id and the action, and looks the window up again when it runs.
  WindowSystem::Get().PostTask([id, action] {
    Window* w = LiveWindow(id);
    if (w == nullptr || !w->IsEnabledInTree()) return;
    if (action == AccessibleAction::kClick) {
      if (auto* b = dynamic_cast<ButtonBase*>(w)) b->Click();
      return;
    }
    // Any action other than a click runs the describer's jump, if the describer supplies one.
    const AccessibleDescription d = DescribeAccessible(w);
    if (d.jump != nullptr) d.jump(w);
  });
}

void WindowTreeHost::Focus(const void* id) {
  WindowSystem::Get().PostTask([id] {
    if (Window* w = LiveWindow(id); w != nullptr && w->IsShown() && w->IsEnabledInTree()) w->SetFocus();
  });
}

void WindowTreeHost::ReplaceText(const void* id, int start, int end, const std::string& utf8) {
  WindowSystem::Get().PostTask([id, start, end, utf8] {
    Window* w = LiveWindow(id);
    auto* edit = dynamic_cast<EditControl*>(w);
    if (edit == nullptr || (edit->Style() & ES_READONLY) != 0) return;
    const std::string old = edit->Text();
    // A negative start counts as 0 and a negative end means the end of the text. An end before the
    // start is raised to the start, so the replacement only inserts. For example, old "abc" with
    // start 1, end -1 and "X" gives from 1, to 3, new text "aX" and caret 2.
    const size_t from = ByteOfChar(old, std::max(start, 0));
    const size_t to = std::max(from, end < 0 ? old.size() : ByteOfChar(old, end));
    std::string inserted = Utf8ToGbk(utf8);
    std::string now = old.substr(0, from) + inserted + old.substr(to);
    // Text longer than the edit's limit is cut at a character boundary at or before the limit.
    if (now.size() > edit->Limit()) now.resize(GbkBoundaryBefore(now, edit->Limit()));
    edit->SetText(now);
    // The caret goes just after the inserted text, pulled back to the end if the limit cut into
    // it.
    const long caret = static_cast<long>(std::min(from + inserted.size(), now.size()));
    edit->SetSelection(caret, caret);
  });
}

void WindowTreeHost::SelectPage(const void* id, int index) {
  WindowSystem::Get().PostTask([id, index] {
    Window* w = LiveWindow(id);
    if (w == nullptr) return;
    const AccessibleDescription d = DescribeAccessible(w);
    // The index is checked against the pages the describer lists now, not those of the server's
    // copy.
    if (d.select_page != nullptr && index >= 0 && index < static_cast<int>(d.pages.size())) d.select_page(w, index);
  });
}

}  // namespace desktop
