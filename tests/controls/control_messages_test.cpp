// The platform's messages to the controls: each is the typed method of the same meaning, seen
// through the typed getters afterwards. A window given a font by its address shares the font.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/controls/check_box.h"
#include "desktop/controls/edit_control.h"
#include "desktop/controls/tab_control_base.h"
#include "desktop/text/blank_font.h"

#include "controls_fixture.h"

namespace controls_test {
namespace {

// A tab control that only knows its current selection.
class FixedTab : public TabControlBase {
 public:
  int selection = 2;
  int CurrentSelection() const override { return selection; }
};

Picture OnePixel(Picture::Kind kind) {
  Picture p;
  p.kind = kind;
  p.image.width = p.image.height = 1;
  p.image.pixels.assign(1, ToPixel(Rgb(1, 2, 3)));
  return p;
}

enum class Target { kCheckBox, kEdit, kTab };
// What the message carries by address: lparam points at a picture or a text, wparam at a font.
enum class Arg { kNone, kIcon, kText, kFont };

struct MessageCase {
  const char* name;
  Target target;
  std::uint32_t msg;
  std::uintptr_t wparam;
  std::intptr_t lparam;
  Arg arg;
  std::intptr_t answer;
  // What the typed getters report differently afterwards, as "name value" pairs; empty for a
  // message that changes nothing.
  const char* changes;
};

// The state each control starts in: the check box checked, with a bitmap, in the default font,
// never clicked; the edit control holding "abcdef" with nothing selected; the tab on page 2.
constexpr char kButtonStart[] = "check 1 pushed 0 image 0 clicks 0 style 0003 font default";
constexpr char kEditStart[] = "text abcdef sel 0-0 limit 32766 password 0 read-only 0";
constexpr char kTabStart[] = "selection 2 text tabs";

// `start` with the values of the pairs in `changes` put in place of its own.
std::string WithChanges(std::string_view start, std::string_view changes) {
  std::istringstream in{std::string(start)};
  std::vector<std::pair<std::string, std::string>> pairs;
  for (std::string name, value; in >> name >> value;) pairs.emplace_back(name, value);
  std::istringstream changed{std::string(changes)};
  for (std::string name, value; changed >> name >> value;) {
    auto it = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == name; });
    EXPECT_NE(it, pairs.end()) << "no " << name << " in the state";
    if (it != pairs.end()) it->second = value;
  }
  std::string out;
  for (const auto& [name, value] : pairs) out += (out.empty() ? "" : " ") + name + " " + value;
  return out;
}

const MessageCase kCases[] = {
    {"BM_GETCHECK", Target::kCheckBox, BM_GETCHECK, 0, 0, Arg::kNone, BST_CHECKED, ""},
    {"BM_SETCHECK", Target::kCheckBox, BM_SETCHECK, BST_UNCHECKED, 0, Arg::kNone, 0, "check 0"},
    {"BM_SETCHECK cut to the highest state", Target::kCheckBox, BM_SETCHECK, BST_INDETERMINATE, 0, Arg::kNone, 0, ""},
    {"BM_SETSTATE", Target::kCheckBox, BM_SETSTATE, 1, 0, Arg::kNone, 0, "pushed 1"},
    {"BM_GETSTATE", Target::kCheckBox, BM_GETSTATE, 0, 0, Arg::kNone, BST_CHECKED, ""},
    {"BM_SETSTYLE keeps the window styles", Target::kCheckBox, BM_SETSTYLE, BS_AUTOCHECKBOX | BS_FLAT, 0, Arg::kNone, 0,
     "style 8003"},
    {"BM_CLICK", Target::kCheckBox, BM_CLICK, 0, 0, Arg::kNone, 0, "check 0 clicks 1"},
    {"BM_SETIMAGE an icon", Target::kCheckBox, BM_SETIMAGE, IMAGE_ICON, 0, Arg::kIcon, 1, "image 1"},
    {"BM_SETIMAGE none", Target::kCheckBox, BM_SETIMAGE, IMAGE_BITMAP, 0, Arg::kNone, 1, "image -1"},
    {"BM_GETIMAGE of another type", Target::kCheckBox, BM_GETIMAGE, IMAGE_ICON, 0, Arg::kNone, 0, ""},
    {"WM_SETFONT", Target::kCheckBox, WM_SETFONT, 0, 0, Arg::kFont, 0, "font given"},
    {"WM_SETTEXT", Target::kEdit, WM_SETTEXT, 0, 0, Arg::kText, 1, "text xyz"},
    {"WM_GETTEXTLENGTH", Target::kEdit, WM_GETTEXTLENGTH, 0, 0, Arg::kNone, 6, ""},
    {"EM_SETSEL", Target::kEdit, EM_SETSEL, 4, 1, Arg::kNone, 0, "sel 1-4"},
    {"EM_LIMITTEXT", Target::kEdit, EM_LIMITTEXT, 5, 0, Arg::kNone, 0, "limit 5"},
    {"EM_SETPASSWORDCHAR", Target::kEdit, EM_SETPASSWORDCHAR, '#', 0, Arg::kNone, 0, "password #"},
    {"EM_SETREADONLY", Target::kEdit, EM_SETREADONLY, 1, 0, Arg::kNone, 1, "read-only 1"},
    {"TCM_GETCURSEL", Target::kTab, TCM_GETCURSEL, 0, 0, Arg::kNone, 2, ""},
    {"WM_GETTEXTLENGTH to a tab control", Target::kTab, WM_GETTEXTLENGTH, 0, 0, Arg::kNone, 4, ""},
};

class ControlMessages : public ControlsTest {
 protected:
  std::string ButtonState(const ButtonBase& b) const {
    char s[128];
    std::snprintf(s, sizeof s, "check %d pushed %d image %d clicks %d style %04x font %s", b.CheckState(),
                  b.IsPushed() ? 1 : 0, b.ImageType(), host_->Count(&b, BN_CLICKED), b.Style() & 0xFFFFu,
                  b.GetFont() == font_.get() ? "given" : b.GetFont() == Font::DefaultGui().get() ? "default" : "other");
    return s;
  }
  static std::string EditState(const EditControl& e) {
    const char password = e.PasswordChar();
    return "text " + e.Text() + " sel " + std::to_string(e.SelStart()) + "-" + std::to_string(e.SelEnd()) +
           " limit " + std::to_string(e.Limit()) + " password " + (password ? std::string(1, password) : "0") +
           " read-only " + (e.ReadOnly() ? "1" : "0");
  }

  std::shared_ptr<Font> font_ = std::make_shared<BlankFont>(9);
};

TEST_F(ControlMessages, EachMessageIsTheTypedCallOfTheSameMeaning) {
  const Picture bitmap = OnePixel(Picture::Kind::Bitmap);
  const Picture icon = OnePixel(Picture::Kind::Icon);
  for (const MessageCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::intptr_t lparam = c.lparam;
    std::uintptr_t wparam = c.wparam;
    switch (c.arg) {
      case Arg::kNone: break;
      case Arg::kIcon: lparam = reinterpret_cast<std::intptr_t>(&icon); break;
      case Arg::kText: lparam = reinterpret_cast<std::intptr_t>("xyz"); break;
      case Arg::kFont: wparam = reinterpret_cast<std::uintptr_t>(font_.get()); break;
    }
    switch (c.target) {
      case Target::kCheckBox: {
        CheckBox* box = Make<CheckBox>(BS_AUTOCHECKBOX, Rect::FromSize(10, 10, 100, 20), "box");
        box->SetCheckState(BST_CHECKED);
        box->SetImage(&bitmap);
        EXPECT_EQ(box->SendMessage(c.msg, wparam, lparam), c.answer);
        EXPECT_EQ(ButtonState(*box), WithChanges(kButtonStart, c.changes));
        box->Destroy();
        break;
      }
      case Target::kEdit: {
        EditControl* edit = Make<EditControl>(ES_AUTOHSCROLL, Rect::FromSize(10, 40, 100, 20), "abcdef");
        EXPECT_EQ(edit->SendMessage(c.msg, wparam, lparam), c.answer);
        EXPECT_EQ(EditState(*edit), WithChanges(kEditStart, c.changes));
        edit->Destroy();
        break;
      }
      case Target::kTab: {
        FixedTab* tab = Make<FixedTab>(0, Rect::FromSize(10, 70, 100, 50), "tabs");
        EXPECT_EQ(tab->SendMessage(c.msg, wparam, lparam), c.answer);
        EXPECT_EQ("selection " + std::to_string(tab->CurrentSelection()) + " text " + tab->Text(),
                  WithChanges(kTabStart, c.changes));
        tab->Destroy();
        break;
      }
    }
  }
}

TEST_F(ControlMessages, BitmapAnswersToItsOwnTypeOnly) {
  CheckBox* box = Make<CheckBox>(BS_AUTOCHECKBOX, Rect::FromSize(10, 10, 100, 20), "box");
  const Picture bitmap = OnePixel(Picture::Kind::Bitmap);
  EXPECT_EQ(box->SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<std::intptr_t>(&bitmap)), 0) << "none before";
  EXPECT_EQ(box->SendMessage(BM_GETIMAGE, IMAGE_BITMAP), reinterpret_cast<std::intptr_t>(box->Image()));
  EXPECT_NE(box->Image(), &bitmap) << "the button keeps its own copy";
}

// The sender may let its font go at once: the window keeps what it was given.
TEST_F(ControlMessages, WindowSharesTheFontItIsGiven) {
  CheckBox* box = Make<CheckBox>(BS_AUTOCHECKBOX, Rect::FromSize(10, 10, 100, 20), "box");
  const std::weak_ptr<Font> watch = font_;
  box->SendMessage(WM_SETFONT, reinterpret_cast<std::uintptr_t>(font_.get()), 1);
  font_.reset();
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(box->GetFont(), watch.lock().get());
  EXPECT_EQ(box->SendMessage(WM_GETFONT), reinterpret_cast<std::intptr_t>(box->GetFont()));
}

// A font that no one shares cannot be kept past the sender's hold on it: it is refused.
TEST_F(ControlMessages, FontNotHeldSharedIsRefused) {
  CheckBox* box = Make<CheckBox>(BS_AUTOCHECKBOX, Rect::FromSize(10, 10, 100, 20), "box");
  box->SetFont(font_, false);
  BlankFont unshared(9);
  box->SendMessage(WM_SETFONT, reinterpret_cast<std::uintptr_t>(&unshared), 1);
  EXPECT_EQ(box->GetFont(), font_.get());
}

}  // namespace
}  // namespace controls_test
