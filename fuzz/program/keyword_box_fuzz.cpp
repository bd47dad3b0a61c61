// Fuzzed keys, typed text, pastes, clicks and compositions for the keyword box 编辑框1 of the main
// window built from the built-in description. After every step the caret and the selection lie
// on character boundaries and the text stays within the box's limit; a crash or a sanitizer
// report is a finding too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "desktop/controls/edit_control.h"
#include "desktop/window/win_defs.h"
#include "desktop/window/window_system.h"
#include "program_harness.h"

namespace {

using desktop::Modifiers;

// The keys an edit box acts on, and those that move the focus or start a search. Esc is left out:
// it closes the window.
constexpr int kKeys[] = {desktop::VK_LEFT,  desktop::VK_RIGHT,  desktop::VK_UP,     desktop::VK_DOWN,
                         desktop::VK_HOME,  desktop::VK_END,    desktop::VK_BACK,   desktop::VK_DELETE,
                         desktop::VK_INSERT, desktop::VK_RETURN, desktop::VK_TAB,   'A', 'C', 'V', 'X', 'Z'};

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return pos_ >= size_; }
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::string Bytes(std::size_t n) {
    n = std::min(n, size_ - pos_);
    std::string out(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

Modifiers ModifiersOf(std::uint8_t bits) { return {.ctrl = (bits & 2) != 0, .shift = (bits & 1) != 0}; }

void Check(const desktop::EditControl& box) {
  const desktop::EditModel& model = box.Model();
  if (model.Snap(model.Caret()) != model.Caret() || model.Snap(model.Anchor()) != model.Anchor()) std::abort();
  if (model.Text().size() > model.Limit()) std::abort();
}

// The program is started once: building the window costs a hundred times what an input's steps
// do. Each input then starts from an empty box with the focus, an empty clipboard and no button
// held, the state the keys can reach being the box's own and the focus.
desktop::EditControl& KeywordBox() {
  static desktop::EditControl* box = [] {
    ui::MainWindow* window = fuzz::StartProgram({});
    ui::Control* control = window != nullptr ? window->FindControlByName("\xb1\xe0\xbc\xad\xbf\xf2" "1") : nullptr;  // 编辑框1
    auto* found = control != nullptr ? dynamic_cast<desktop::EditControl*>(control->window) : nullptr;
    if (found == nullptr) std::abort();
    // The window goes before the window system and the registry of loaded windows do at exit.
    std::atexit(fuzz::StopProgram);
    return found;
  }();
  return *box;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  desktop::EditControl* box = &KeywordBox();
  desktop::HeadlessBackend& backend = fuzz::Backend();
  desktop::WindowSystem& system = desktop::WindowSystem::Get();
  backend.MouseUp(box, {0, 0});
  backend.SetClipboardText("");
  system.PumpPending();
  box->SetText("");
  box->SetFocus();
  fuzz::ForgetHandOvers();

  Input in(data, size);
  while (!in.AtEnd()) {
    if (system.Focus() != box) box->SetFocus();
    const std::uint8_t op = in.Byte();
    switch (op % 6) {
      case 0:
        backend.PressKey(kKeys[in.Byte() % std::size(kKeys)], ModifiersOf(op >> 3));
        break;
      case 1:
        backend.TypeText(in.Bytes(in.Byte()));
        break;
      case 2: {
        // A paste of a piece of the input repeated, so that long pastes are reached too.
        const std::string piece = in.Bytes(in.Byte());
        const int times = 1 + in.Byte() * 64;
        std::string clipboard;
        for (int i = 0; i < times && clipboard.size() < 256 * 1024; ++i) clipboard += piece;
        backend.SetClipboardText(clipboard);
        backend.PressKey('V', {.ctrl = true});
        break;
      }
      case 3: {
        const desktop::Point at{in.Byte() % (box->ClientRect().Width() + 1), in.Byte() % (box->ClientRect().Height() + 1)};
        if ((op & 8) != 0) backend.MouseDown(box, at, desktop::MouseButton::Left, ModifiersOf(op >> 4));
        else if ((op & 16) != 0) backend.MoveMouse(box, at);
        else backend.MouseUp(box, at);
        break;
      }
      case 4: {
        const std::string composition = in.Bytes(in.Byte());
        backend.Compose(composition, in.Byte());
        break;
      }
      default:
        backend.AdvanceClock(in.Byte() * 4);
        break;
    }
    system.PumpPending();
    system.UpdateAll();
    Check(*box);
  }
  return 0;
}
