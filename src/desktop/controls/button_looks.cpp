// The painting of every "BUTTON" control, chosen by its style: the face of push buttons and of
// push-like check boxes and radio buttons, and the mark beside the caption of the others.
#include "desktop/controls/button_base.h"
#include "desktop/controls/button_painting.h"

namespace desktop {

namespace {

struct TypeLook {
  std::uint32_t type;  // BS_TYPEMASK bits
  ButtonLook look;
};

constexpr TypeLook kLookOfType[] = {
    {BS_PUSHBUTTON, ButtonLook::kPushFace},
    {BS_DEFPUSHBUTTON, ButtonLook::kPushFace},
    {BS_AUTOCHECKBOX, ButtonLook::kCheckMark},
    {BS_AUTORADIOBUTTON, ButtonLook::kRadioMark},
};

}  // namespace

ButtonLook ButtonLookOf(std::uint32_t style) {
  if (style & BS_PUSHLIKE) return ButtonLook::kPushFace;
  for (const TypeLook& entry : kLookOfType)
    if (entry.type == (style & BS_TYPEMASK)) return entry.look;
  return ButtonLook::kPushFace;
}

void ButtonBase::OnPaint(Canvas& canvas, const Region& update) {
  (void)update;
  switch (ButtonLookOf(Style())) {
    case ButtonLook::kPushFace:
      PaintPushFace(canvas);
      return;
    case ButtonLook::kCheckMark:
      PaintMarkBeside(canvas, &DrawCheckMark);
      return;
    case ButtonLook::kRadioMark:
      PaintMarkBeside(canvas, &DrawRadioMark);
      return;
  }
}

Rect ButtonBase::MarkRect() const {
  const Rect client = ClientRect();
  const int x = (Style() & BS_LEFTTEXT) ? client.right - kCheckMarkSize : 0;
  return AlignIn({x, 0, x + kCheckMarkSize, client.bottom}, {kCheckMarkSize, kCheckMarkSize}, HAlign::Left,
                 VerticalAlignment(Style()));
}

Rect ButtonBase::CaptionArea() const {
  const Rect client = ClientRect();
  if (Style() & BS_LEFTTEXT) return {0, 0, client.right - kCheckMarkSize - kMarkGap, client.bottom};
  return {kCheckMarkSize + kMarkGap, 0, client.right, client.bottom};
}

// Pushed while held, else checked when checked (only check boxes and radio buttons hold a check),
// else raised; the content moves one pixel down and right when the face is not raised.
void ButtonBase::PaintPushFace(Canvas& canvas) {
  const Rect client = ClientRect();
  FaceState state = FaceState::Raised;
  if (CheckState() == BST_CHECKED) state = FaceState::Checked;
  if (IsPushed()) state = FaceState::Pushed;
  const FaceLook look{.state = state,
                      .is_default = ButtonType() == BS_DEFPUSHBUTTON,
                      .flat = (Style() & BS_FLAT) != 0};
  Rect content = DrawButtonFace(canvas, client, look);
  if (state != FaceState::Raised) content = content.Offset(1, 1);
  const HAlign h = HorizontalAlignment(Style(), HAlign::Center);
  const VAlign v = VerticalAlignment(Style());
  if (ShowsImage())
    DrawButtonImage(canvas, *Image(), content, h, v, IsEnabled());
  else
    DrawButtonCaption(canvas, *GetFont(), Text(), content, Style(), h, v, syscolor::kButtonText, IsEnabled());
  if (HasFocus()) canvas.DrawFocusRect(FaceFocusRect(client, look));
}

// The control's colours over the whole client area, the mark, then the caption or picture with the
// focus rectangle around what was drawn.
void ButtonBase::PaintMarkBeside(Canvas& canvas, DrawMarkFunction draw_mark) {
  ColorRef text = syscolor::kButtonText;
  ColorRef background = syscolor::kButtonFace;
  GetControlColors(text, background);
  const Rect client = ClientRect();
  canvas.FillRect(client, background);

  const MarkLook mark{.checked = CheckState() == BST_CHECKED,
                      .pushed = IsPushed(),
                      .enabled = IsEnabled(),
                      .flat = (Style() & BS_FLAT) != 0};
  draw_mark(canvas, MarkRect().TopLeft(), mark);

  const Rect area = CaptionArea();
  const HAlign h = HorizontalAlignment(Style(), HAlign::Left);
  const VAlign v = VerticalAlignment(Style());
  Rect extent;
  if (ShowsImage())
    extent = DrawButtonImage(canvas, *Image(), area, h, v, IsEnabled());
  else if (!Text().empty())
    extent = DrawButtonCaption(canvas, *GetFont(), Text(), area, Style(), h, v, text, IsEnabled());
  if (HasFocus() && !extent.IsEmpty()) canvas.DrawFocusRect(extent.Inflate(1, 1).Intersect(client));
}

}  // namespace desktop
