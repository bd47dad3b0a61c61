#pragma once
// What every control of the "BUTTON" class shares: the press held with the mouse (capture; a
// release outside cancels) or with the space bar, the check state, the picture shown in place of
// the caption (the button keeps a copy), the click handed to its handler or told to the parent,
// and the painting, whose look the style chooses (ButtonLookOf). The BM_* messages are a thin
// adapter over the typed methods. The kinds (push button, check box, radio button) add what a
// click does to their state and the keys they take.
#include <cstdint>
#include <functional>
#include <optional>

#include "desktop/bitmap.h"
#include "desktop/window/window.h"

namespace desktop {

struct MarkLook;

class ButtonBase : public Window {
 public:
  const WindowClass& Class() const override;

  // The click, after the state changed: the click handler when one is set, else the parent hears
  // BN_CLICKED. Either may destroy the button, so nothing touches the button after this call.
  virtual void OnClicked();
  // What a click does for the code that made the button, in place of telling the parent.
  void SetClickHandler(std::function<void()> handler) { click_handler_ = std::move(handler); }
  // Caption and background colours (check boxes and radio buttons ask; the ui layer overrides).
  virtual void GetControlColors(ColorRef& text, ColorRef& background);

  unsigned ButtonType() const { return Style() & BS_TYPEMASK; }
  int CheckState() const { return check_; }
  // Values above what the kind holds are cut to its highest state.
  void SetCheckState(int state);
  // The pushed look.
  bool IsPushed() const { return pushed_; }
  void SetPushed(bool pushed);
  // The picture shown instead of the caption when the style has BS_BITMAP or BS_ICON. The button
  // keeps its own copy; null or an invalid picture removes it.
  void SetImage(const Picture* picture);
  const Picture* Image() const { return image_ ? &*image_ : nullptr; }
  // IMAGE_ICON for an icon or cursor picture, IMAGE_BITMAP for any other; -1 without a picture.
  int ImageType() const;
  // True when the picture is drawn rather than the caption.
  bool ShowsImage() const;
  // As a press and release of the left button over it; nothing when disabled.
  void Click();
  // Replaces the button styles (the low 16 bits of the style) and keeps the window styles.
  void SetButtonStyle(std::uint32_t button_style, bool redraw);

  // Where the mark and the caption go in the client area, for the looks with a mark beside the
  // caption (on the right with BS_LEFTTEXT).
  Rect MarkRect() const;
  Rect CaptionArea() const;

  unsigned GetDialogCode(const KeyEvent* key) const override;

  void OnMouseDown(const MouseEvent& e) override;
  void OnMouseMove(const MouseEvent& e) override;
  void OnMouseUp(const MouseEvent& e) override;
  bool OnKeyDown(const KeyEvent& e) override;
  bool OnKeyUp(const KeyEvent& e) override;
  void OnSetFocus(Window* previous) override;
  void OnKillFocus(Window* next) override;
  void OnCaptureChanged() override;
  bool OnEraseBackground(Canvas& canvas, const Region& update) override;
  void OnPaint(Canvas& canvas, const Region& update) override;
  std::intptr_t OnMessage(std::uint32_t msg, std::uintptr_t wparam, std::intptr_t lparam) override;

 protected:
  // What a click does to the state before the parent hears of it.
  virtual void ApplyClick() {}
  // The highest check state the kind holds (0: none, a push button).
  virtual int MaxCheckState() const { return 0; }

 private:
  // Ends a press without a click (capture lost, focus lost, release outside).
  void CancelPress();
  // Clears the pushed look, applies the click and hands it on.
  void FinishClick();
  // The looks (button_looks.cpp).
  void PaintPushFace(Canvas& canvas);
  using DrawMarkFunction = void (*)(Canvas& canvas, Point at, const MarkLook& look);
  void PaintMarkBeside(Canvas& canvas, DrawMarkFunction draw_mark);

  int check_ = BST_UNCHECKED;
  bool pushed_ = false;
  bool mouse_pressing_ = false;  // the left button went down on the button and is still held
  bool space_pressing_ = false;  // the space bar went down while it had the focus
  std::optional<Picture> image_;
  std::function<void()> click_handler_;
};

// How a button is painted; the style chooses (every button type the layer has is an entry of its
// table, and BS_PUSHLIKE turns a mark look into the face).
enum class ButtonLook {
  kPushFace,   // a raised face with the caption or picture on it, pushed or checked when so
  kCheckMark,  // the square check mark beside the caption
  kRadioMark,  // the round radio mark beside the caption
};
ButtonLook ButtonLookOf(std::uint32_t style);

// The alignment styles, decoded; `fallback_h` applies when the style names no horizontal alignment
// (push buttons centre, check boxes and radio buttons start on the left).
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
HAlign HorizontalAlignment(std::uint32_t style, HAlign fallback_h);
VAlign VerticalAlignment(std::uint32_t style);

}  // namespace desktop
