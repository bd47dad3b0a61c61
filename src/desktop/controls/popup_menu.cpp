/*
 * Draws and runs a popup menu window. MeasureItems sizes it from the widest item text and the
 * height of each item. ItemRect stacks the items from the top frame, and hit-testing, painting and
 * highlighting all go through it. Keys and the pointer move highlighted_. Choosing, Esc, a press
 * outside, losing activation or capture, and closing all end in Finish, which writes the chosen id
 * through chosen_ and destroys the window. TrackPopupMenu creates the window where PlaceMenu puts
 * it, gives it focus and capture, and runs a modal loop.
 */
#include "desktop/controls/popup_menu.h"

#include <algorithm>
#include <cctype>

#include "desktop/window/window_system.h"

namespace desktop {

namespace {

constexpr int kFrame = 3;        // raised frame edge and one pixel of face
constexpr int kTextInset = 18;   // room on both sides of the text
constexpr int kSeparatorHeight = 8;
constexpr unsigned kItemTextFlags = DT_SINGLELINE | DT_VCENTER | DT_LEFT;

// The font's height plus 5 pixels, but never less than 17.
int ItemHeight(const Font& font) { return std::max(17, font.Height() + 5); }

int HeightOf(const MenuItem& item, const Font& font) {
  return item.IsSeparator() ? kSeparatorHeight : ItemHeight(font);
}

// The character after a single "&", upper-cased; 0 when there is none.
int MnemonicOf(const std::string& text) {
  // The bound i + 1 < size means a trailing "&" has no mnemonic.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return std::toupper(static_cast<unsigned char>(text[i + 1]));
    // Skips the second "&" of a literal "&&". For example, "A&&&B" gives 'B'.
    ++i;
  }
  return 0;
}

// One axis of PlaceMenu: the menu's start for the point `at`.
int PlaceAlong(int at, int extent, int screen_extent) {
  const int start = at + extent > screen_extent ? at - extent : at;
  return std::max(0, std::min(start, screen_extent - extent));
}

}  // namespace

PopupMenu::PopupMenu(std::vector<MenuItem> items, int* chosen) : items_(std::move(items)), chosen_(chosen) {}

const WindowClass& PopupMenu::Class() const {
  static const WindowClass kClass{.name = "#32768", .cursor = CursorShape::Arrow};
  return kClass;
}

Size PopupMenu::MeasureItems(const std::vector<MenuItem>& items, const Font& font) {
  int width = 0;
  int height = 0;
  for (const MenuItem& item : items) {
    height += HeightOf(item, font);
    if (item.IsSeparator()) continue;
    Rect calc{0, 0, 0, 0};
    // DT_CALCRECT with no canvas only measures: it widens calc to fit the text.
    DrawTextLayout(nullptr, font, item.text_gbk, calc, kItemTextFlags | DT_CALCRECT, 0);
    width = std::max(width, calc.Width());
  }
  return {width + 2 * kTextInset + 2 * kFrame, height + 2 * kFrame};
}

Rect PopupMenu::ItemRect(int index) const {
  // An index out of range gives an empty rectangle, so Highlight(-1) invalidates nothing.
  if (index < 0 || index >= static_cast<int>(items_.size())) return {};
  const Font& font = *GetFont();
  int top = kFrame;
  for (int i = 0; i < index; ++i) top += HeightOf(items_[i], font);
  return {kFrame, top, ClientRect().right - kFrame, top + HeightOf(items_[index], font)};
}

int PopupMenu::ItemAt(Point client) const {
  for (int i = 0; i < static_cast<int>(items_.size()); ++i)
    if (!items_[i].IsSeparator() && ItemRect(i).Contains(client)) return i;
  return -1;
}

void PopupMenu::OnPaint(Canvas& canvas, const Region& update) {
  (void)update;
  const Rect client = ClientRect();
  canvas.FillRect(client, syscolor::kButtonFace);
  canvas.DrawEdge(client, Edge::FrameRaised);  // a menu is framed like a window
  const Font& font = *GetFont();
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    const MenuItem& item = items_[i];
    const Rect r = ItemRect(i);
    if (item.IsSeparator()) {
      // A shadow line with a highlight line just below it gives an etched groove.
      const int y = r.top + r.Height() / 2 - 1;
      canvas.HLine(r.left + 1, r.right - 1, y, syscolor::kButtonShadow);
      canvas.HLine(r.left + 1, r.right - 1, y + 1, syscolor::kButtonHighlight);
      continue;
    }
    Rect text{r.left + kTextInset, r.top, r.right - kTextInset, r.bottom};
    if (i == highlighted_) {
      canvas.FillRect(r, syscolor::kHighlight);
      DrawTextLayout(&canvas, font, item.text_gbk, text, kItemTextFlags,
                     item.enabled ? syscolor::kHighlightText : syscolor::kGrayText);
    } else if (item.enabled) {
      DrawTextLayout(&canvas, font, item.text_gbk, text, kItemTextFlags, syscolor::kButtonText);
    } else {
      // A light copy offset by one pixel under the gray text makes disabled items look embossed.
      Rect light = text.Offset(1, 1);
      DrawTextLayout(&canvas, font, item.text_gbk, light, kItemTextFlags, syscolor::kButtonHighlight);
      DrawTextLayout(&canvas, font, item.text_gbk, text, kItemTextFlags, syscolor::kGrayText);
    }
  }
}

void PopupMenu::Highlight(int index) {
  if (index == highlighted_) return;
  // Both the old and the new item are repainted; -1 on either side gives an empty rectangle.
  InvalidateRect(ItemRect(highlighted_), false);
  highlighted_ = index;
  InvalidateRect(ItemRect(highlighted_), false);
}

void PopupMenu::Step(int direction) {
  const int count = static_cast<int>(items_.size());
  int index = highlighted_;
  for (int tries = 0; tries < count; ++tries) {
    // With no highlight, the start is placed so that the first step lands on item 0 going down, or
    // on the last item going up.
    if (index < 0) index = direction > 0 ? -1 : count;
    // Adding count keeps the modulo non-negative when going up from 0. The try limit ends the loop
    // when every item is a separator.
    index = (index + direction + count) % count;
    if (!items_[index].IsSeparator()) {
      Highlight(index);
      return;
    }
  }
}

bool PopupMenu::OnKeyDown(const KeyEvent& e) {
  switch (e.vk) {
    case VK_UP: Step(-1); return true;
    case VK_DOWN: Step(1); return true;
    case VK_RETURN:
      if (highlighted_ >= 0 && items_[highlighted_].enabled) Finish(highlighted_);
      return true;
    case VK_ESCAPE:
    case VK_MENU:
    case VK_F10:
      Finish(-1);
      return true;
    default: break;
  }
  const bool letter = (e.vk >= 'A' && e.vk <= 'Z') || (e.vk >= '0' && e.vk <= '9');
  // Other keys, and letters with Ctrl or Alt, are swallowed: every path returns true.
  if (!letter || e.mods.ctrl || e.mods.alt) return true;
  // One item with that mnemonic is chosen at once; several take turns at the highlight.
  std::vector<int> matches;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i)
    if (!items_[i].IsSeparator() && MnemonicOf(items_[i].text_gbk) == e.vk) matches.push_back(i);
  if (matches.empty()) return true;
  if (matches.size() == 1) {
    if (items_[matches[0]].enabled) {
      Finish(matches[0]);
    } else {
      // A lone disabled match is only highlighted, and the menu stays open.
      Highlight(matches[0]);
    }
    return true;
  }
  // The matches are in ascending order, so upper_bound finds the first match after the current
  // highlight. With no highlight (-1), this is the first match.
  auto next = std::upper_bound(matches.begin(), matches.end(), highlighted_);
  Highlight(next == matches.end() ? matches.front() : *next);
  return true;
}

void PopupMenu::OnMouseMove(const MouseEvent& e) { Highlight(ItemAt(e.pos)); }

void PopupMenu::OnMouseDown(const MouseEvent& e) {
  // A press outside the client area dismisses the menu.
  if (!ClientRect().Contains(e.pos)) Finish(-1);
}

void PopupMenu::OnMouseUp(const MouseEvent& e) {
  const int index = ItemAt(e.pos);
  // A release over a separator or a disabled item leaves the menu open.
  if (index >= 0 && items_[index].enabled) Finish(index);
}

void PopupMenu::OnActivate(bool active) {
  if (!active) Finish(-1);
}

void PopupMenu::OnCaptureChanged() {
  if (!HasCapture()) Finish(-1);
}

void PopupMenu::OnClose() { Finish(-1); }

void PopupMenu::Finish(int index) {
  // ReleaseCapture and Destroy can lead back here through OnCaptureChanged or OnActivate; the flag
  // makes those later calls do nothing.
  if (finished_) return;
  finished_ = true;
  // chosen_ is written only for an enabled item in range; dismissal leaves the caller's value
  // alone.
  if (index >= 0 && index < static_cast<int>(items_.size()) && items_[index].enabled && chosen_)
    *chosen_ = items_[index].id;
  if (HasCapture()) ReleaseCapture();
  Destroy();
}

Point PlaceMenu(Point at, Size menu, Size screen) {
  return {PlaceAlong(at.x, menu.width, screen.width), PlaceAlong(at.y, menu.height, screen.height)};
}

int TrackPopupMenu(const std::vector<MenuItem>& items, Point screen, Window* owner) {
  WindowSystem& system = WindowSystem::Get();
  if (!system.HasBackend() || items.empty()) return 0;
  const Size size = PopupMenu::MeasureItems(items, *Font::DefaultGui());
  const Point place = PlaceMenu(screen, size, system.GetBackend().ScreenSize());
  // chosen starts at 0, so a dismissed menu answers 0. The menu keeps a pointer to this local,
  // which is why the menu must be finished before the function returns.
  int chosen = 0;
  PopupMenu* menu = Window::CreateAs(std::make_unique<PopupMenu>(items, &chosen), nullptr,
                                     Rect::FromSize(place.x, place.y, size.width, size.height), WS_POPUP,
                                     WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "", 0);
  if (!menu) return 0;
  if (owner) menu->SetOwner(owner);
  menu->ShowWindow(SW_SHOW);
  // Focus brings the keys to the menu, and capture brings it presses made outside it.
  menu->SetFocus();
  menu->SetCapture();
  system.RunModal(menu);
  // The loop also ends when the program is quitting; the menu does not outlive it.
  if (menu->IsAlive()) menu->Finish(-1);
  return chosen;
}

}  // namespace desktop
