#include "desktop/controls/button_base.h"

#include <algorithm>

namespace desktop {

const WindowClass& ButtonBase::Class() const {
  // Double-clicks are on so that a quick second press reaches the button as a press again.
  static const WindowClass kClass{.name = "BUTTON", .cursor = CursorShape::Arrow, .double_clicks = true};
  return kClass;
}

void ButtonBase::GetControlColors(ColorRef& text, ColorRef& background) {
  text = syscolor::kButtonText;
  background = syscolor::kButtonFace;
}

void ButtonBase::SetCheckState(int state) {
  state = std::clamp(state, 0, MaxCheckState());
  if (state == check_) return;
  check_ = state;
  Invalidate(false);
}

void ButtonBase::SetPushed(bool pushed) {
  if (pushed == pushed_) return;
  pushed_ = pushed;
  Invalidate(false);
}

void ButtonBase::SetImage(const Picture* picture) {
  if (picture && picture->IsValid())
    image_ = *picture;
  else
    image_.reset();
  Invalidate(false);
}

int ButtonBase::ImageType() const {
  if (!image_) return -1;
  return image_->kind == Picture::Kind::Icon ? IMAGE_ICON : IMAGE_BITMAP;
}

bool ButtonBase::ShowsImage() const { return image_ && (Style() & (BS_BITMAP | BS_ICON)) != 0; }

void ButtonBase::Click() {
  if (!IsEnabled()) return;
  CancelPress();
  FinishClick();
}

void ButtonBase::SetButtonStyle(std::uint32_t button_style, bool redraw) {
  const std::uint32_t keep = Style() & ~0xFFFFu;
  SetStyle(keep | (button_style & 0xFFFFu));
  if (redraw) Invalidate(false);
}

unsigned ButtonBase::GetDialogCode(const KeyEvent* key) const {
  (void)key;
  return DLGC_BUTTON;
}

void ButtonBase::OnMouseDown(const MouseEvent& e) {
  if (e.button != MouseButton::Left || !IsEnabled()) return;
  SetFocus();
  mouse_pressing_ = true;
  SetCapture();
  SetPushed(true);
}

void ButtonBase::OnMouseMove(const MouseEvent& e) {
  if (!mouse_pressing_) return;
  SetPushed(ClientRect().Contains(e.pos));
}

void ButtonBase::OnMouseUp(const MouseEvent& e) {
  if (e.button != MouseButton::Left || !mouse_pressing_) return;
  mouse_pressing_ = false;
  const bool inside = ClientRect().Contains(e.pos);
  if (HasCapture()) ReleaseCapture();
  if (inside) {
    FinishClick();
  } else {
    SetPushed(false);
  }
}

bool ButtonBase::OnKeyDown(const KeyEvent& e) {
  if (e.vk != VK_SPACE) return false;
  if (!e.repeat && !e.mods.Any() && IsEnabled() && !mouse_pressing_) {
    space_pressing_ = true;
    SetPushed(true);
  }
  return true;
}

bool ButtonBase::OnKeyUp(const KeyEvent& e) {
  if (e.vk != VK_SPACE) return false;
  if (space_pressing_) {
    space_pressing_ = false;
    if (pushed_) FinishClick();
  }
  return true;
}

void ButtonBase::OnSetFocus(Window* previous) {
  (void)previous;
  Invalidate(false);
}

void ButtonBase::OnKillFocus(Window* next) {
  (void)next;
  CancelPress();
  Invalidate(false);
}

void ButtonBase::OnCaptureChanged() {
  // Someone else took the mouse while the button was held: the press ends without a click.
  if (mouse_pressing_ && !HasCapture()) CancelPress();
}

bool ButtonBase::OnEraseBackground(Canvas& canvas, const Region& update) {
  (void)canvas;
  (void)update;
  return true;  // the paint covers the whole client area
}

void ButtonBase::CancelPress() {
  const bool had_capture = mouse_pressing_;
  mouse_pressing_ = false;
  space_pressing_ = false;
  if (had_capture && HasCapture()) ReleaseCapture();
  SetPushed(false);
}

void ButtonBase::FinishClick() {
  SetPushed(false);
  ApplyClick();
  OnClicked();
}

void ButtonBase::OnClicked() {
  if (!click_handler_) {
    if (Window* parent = Parent()) parent->OnCommand(this, BN_CLICKED);
    return;
  }
  // The handler may destroy the button and with it the stored handler: it runs from a copy.
  const std::function<void()> handler = click_handler_;
  handler();
}

// The platform's button messages, each a call of the typed method of the same meaning.
std::intptr_t ButtonBase::OnMessage(std::uint32_t msg, std::uintptr_t wparam, std::intptr_t lparam) {
  switch (msg) {
    case BM_GETCHECK:
      return CheckState();
    case BM_SETCHECK:
      SetCheckState(static_cast<int>(wparam));
      return 0;
    case BM_GETSTATE:
      return CheckState() | (IsPushed() ? BST_PUSHED : 0) | (HasFocus() ? BST_FOCUS : 0);
    case BM_SETSTATE:
      SetPushed(wparam != 0);
      return 0;
    case BM_SETSTYLE:
      SetButtonStyle(static_cast<std::uint32_t>(wparam), lparam != 0);
      return 0;
    case BM_CLICK:
      Click();
      return 0;
    case BM_GETIMAGE:
      // The picture answers only to the type it is of.
      if (static_cast<int>(wparam) != ImageType()) return 0;
      return reinterpret_cast<std::intptr_t>(Image());
    case BM_SETIMAGE: {
      // The type the sender names is the picture's own kind, which the picture already carries.
      const bool had = Image() != nullptr;
      SetImage(reinterpret_cast<const Picture*>(lparam));
      return had ? 1 : 0;
    }
    default:
      return Window::OnMessage(msg, wparam, lparam);
  }
}

HAlign HorizontalAlignment(std::uint32_t style, HAlign fallback_h) {
  switch (style & BS_CENTER) {
    case BS_LEFT: return HAlign::Left;
    case BS_RIGHT: return HAlign::Right;
    case BS_CENTER: return HAlign::Center;
    default: return fallback_h;
  }
}

VAlign VerticalAlignment(std::uint32_t style) {
  switch (style & BS_VCENTER) {
    case BS_TOP: return VAlign::Top;
    case BS_BOTTOM: return VAlign::Bottom;
    default: return VAlign::Center;
  }
}

}  // namespace desktop
