#pragma once
// The kind data of each record kind, with the values of a new control before any data is read.
// Texts are GBK bytes; pictures are whole picture files, kept as stored (desktop::DecodePicture
// turns them into pixels when a control is made).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "desktop/color.h"
#include "desktop/text/font.h"

namespace ui::description {

using desktop::ColorRef;
using Bytes = std::vector<std::uint8_t>;
// A stored font: the logical font record when the block holds one, else the default GUI font.
using FontField = std::optional<desktop::LogFont>;

constexpr ColorRef kGradientGrey = 0x00808080;
constexpr ColorRef kWhite = 0x00FFFFFF;

// A switch field of control data is on only for this value; every other value is off.
constexpr std::uint32_t kSwitchOn = 1;
constexpr bool IsOn(std::uint32_t switch_field) { return switch_field == kSwitchOn; }

// The border of labels, edit boxes, picture boxes and hyperlink boxes: a frame around the client
// area. Any value not named here is no border.
namespace border {
constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kSunkenEdge = 1;        // client edge
constexpr std::uint32_t kRaisedDoubleFrame = 2;  // dialog modal frame
constexpr std::uint32_t kThinSunkenEdge = 3;     // static edge
constexpr std::uint32_t kFramed = 4;             // raised double frame around a sunken edge
constexpr std::uint32_t kSingleLine = 5;         // one black line
constexpr std::uint32_t kGradientFrame = 6;      // labels only: painted by the label itself
}  // namespace border

// Where a caption or picture sits across and down a control. Labels and edit boxes take any other
// value as left and top, buttons, check boxes and radio buttons as right and bottom.
namespace horizontal_alignment {
constexpr std::uint32_t kLeft = 0;
constexpr std::uint32_t kCentre = 1;
constexpr std::uint32_t kRight = 2;
}  // namespace horizontal_alignment
namespace vertical_alignment {
constexpr std::uint32_t kTop = 0;
constexpr std::uint32_t kCentre = 1;
constexpr std::uint32_t kBottom = 2;
}  // namespace vertical_alignment

// The highest version each kind reads; data of a higher version is refused. The tab control
// reads every version and writes this one.
constexpr std::uint32_t kWindowVersion = 6;
constexpr std::uint32_t kPageControlVersion = 7;
constexpr std::uint32_t kPicBoxVersion = 2;
constexpr std::uint32_t kLabelVersion = 2;
constexpr std::uint32_t kEditBoxVersion = 2;
constexpr std::uint32_t kButtonVersion = 1;
constexpr std::uint32_t kHyperLinkerVersion = 1;
constexpr std::uint32_t kCheckBoxVersion = 2;
constexpr std::uint32_t kRadioBoxVersion = 1;

// The window data's version that first holds each later field; older data goes without it.
constexpr std::uint32_t kWindowTaskbarSince = 2;
constexpr std::uint32_t kWindowShapeSince = 3;
constexpr std::uint32_t kWindowOnTopSince = 4;
constexpr std::uint32_t kWindowKeepTitleActiveSince = 5;
constexpr std::uint32_t kWindowClassNameSince = 6;

// The window's frame. With any value above the last one the window has no frame either.
namespace window_border {
constexpr std::uint32_t kNone = 0;                    // no frame and no title bar
constexpr std::uint32_t kResizable = 1;
constexpr std::uint32_t kFixed = 2;
constexpr std::uint32_t kResizableToolWindow = 3;     // narrow title bar
constexpr std::uint32_t kFixedToolWindow = 4;
constexpr std::uint32_t kResizableSunkenClient = 5;   // sunken client edge
constexpr std::uint32_t kFixedSunkenClient = 6;
constexpr std::uint32_t kLast = kFixedSunkenClient;
}  // namespace window_border

// Where the window starts. Any other value keeps the stored place.
namespace start_position {
constexpr std::uint32_t kStoredPlace = 0;
constexpr std::uint32_t kCentred = 1;
constexpr std::uint32_t kMinimized = 2;
constexpr std::uint32_t kMaximized = 3;  // only with a resizable frame
}  // namespace start_position

struct WindowData {
  std::uint32_t version = kWindowVersion;
  std::uint32_t border_style = window_border::kFixed;
  std::uint32_t background_picture_mode = 1;
  ColorRef background_colour = desktop::kDefaultBackground;
  std::uint32_t maximize_button = 0;
  std::uint32_t minimize_button = kSwitchOn;
  std::uint32_t control_button = kSwitchOn;
  std::uint32_t start_position = start_position::kCentred;
  std::uint32_t movable = kSwitchOn;
  std::uint32_t music_play_count = 0;
  std::uint32_t enter_moves_focus = 0;
  std::uint32_t esc_closes = 0;
  std::uint32_t f1_opens_help = 0;
  std::uint32_t help_context = 0;
  std::uint32_t shown_in_taskbar = kSwitchOn;  // from kWindowTaskbarSince
  std::uint32_t drag_anywhere = 0;           // from kWindowShapeSince
  std::uint32_t shape = 0;                   // from kWindowShapeSince
  std::uint32_t always_on_top = 0;           // from kWindowOnTopSince
  std::uint32_t keep_title_active = 0;       // from kWindowKeepTitleActiveSince
  std::string class_name;                    // from kWindowClassNameSince
  Bytes background_picture;
  Bytes icon;
  Bytes background_music;
  std::string title;
  std::string help_file;
};

// One page of a tab control, as its page list stores it.
struct TabPage {
  std::string title;
  // Four groups of four values: header image indexes, three zeros, image indexes again, header
  // colours; the fourth value of each group is reserved.
  std::array<std::array<std::int32_t, 4>, 4> value_groups = {{{-1, -1, -1, 0},
                                                              {0, 0, 0, 0},
                                                              {-1, -1, -1, 0},
                                                              {-1, -1, -1, 0}}};
  std::uint32_t flag1 = 1;
  std::uint32_t flag2 = 1;
  std::uint32_t reserved1 = 0;
  std::uint32_t reserved2 = 0;
  std::string hint;
  std::uint32_t hides_all_controls = 0;
  std::vector<std::uint32_t> further_entries;  // stored as a count and that many 32-bit values
};

struct TabPageList {
  std::uint32_t version = 3;
  std::vector<TabPage> pages;
};

// Where a tab control's headers run.
namespace tab_position {
constexpr std::uint32_t kTop = 0;
constexpr std::uint32_t kBottom = 1;
constexpr std::uint32_t kLeft = 2;
constexpr std::uint32_t kRight = 3;
}  // namespace tab_position

// The appearance preset whose colours are fixed (the light look); the other presets take the
// stored colours.
constexpr std::uint32_t kLightAppearancePreset = 2;

struct PageControlData {
  std::uint32_t version = kPageControlVersion;
  std::uint32_t tab_position = tab_position::kTop;
  std::uint32_t all_tabs_shown = 0;
  std::uint32_t current_page = 0;
  std::uint32_t headers_hidden = 0;
  FontField font;
  TabPageList page_list;
  std::uint32_t header_height = 24;
  std::uint32_t appearance_preset = 0;
  std::uint32_t slanted_headers = 0;
  std::uint32_t further_flag = 0;
  std::array<Bytes, 3> image_lists;
  Bytes picture;
  std::uint32_t gradient = 0;
  // Colours 1 to 12; colour 8 is the frame colour. Spare values stand between the groups of three.
  std::array<ColorRef, 12> colours = {0x00FEFCFC, 0x00F6FFFF, 0x00DAECF2, 0x002572CF,
                                      0x005896E3, 0x00FEFCFC, 0x00000000, 0x00B4A791,
                                      0x00808080, 0x00FFFFFF, 0x00F6FFFF, 0x00DAECF2};
  std::array<std::uint32_t, 3> spares_between_colours = {0, 0, 0};
  std::array<std::uint32_t, 2> flags_after_colours = {0, 0};
  std::array<std::uint32_t, 3> spares = {0, 0, 0};
  std::uint32_t flag_v2 = 0;            // from version 2, with colours 10 to 12
  std::uint32_t flag_v3 = 0;            // from version 3
  std::uint32_t flag_v5 = 0;            // from version 5
  std::uint32_t use_default_font = 0;   // from version 6
  std::uint32_t flag_v7 = 0;            // from version 7

  ColorRef FrameColour() const { return colours[7]; }
};

// How a picture box draws its picture. Any other value draws none.
namespace picture_draw_mode {
constexpr std::uint32_t kNaturalTopLeft = 0;  // at its own size in the top-left corner
constexpr std::uint32_t kStretched = 1;
constexpr std::uint32_t kCentredShrunk = 2;   // centred, shrunk in proportion when too large
}  // namespace picture_draw_mode

struct PicBoxData {
  std::uint32_t version = kPicBoxVersion;
  std::uint32_t border = border::kNone;
  ColorRef background_colour = desktop::kDefaultBackground;
  std::uint32_t draw_mode = picture_draw_mode::kNaturalTopLeft;
  std::uint32_t play_animation = 0;
  Bytes picture;
  std::string data_source;  // version 2 only
  std::string data_column;  // version 2 only
};

// A label's text effect. Any other value draws the text only.
namespace label_effect {
constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kWhiteCopyBelow = 1;  // a white copy 1 pixel right and down, the text in place
constexpr std::uint32_t kTextBelowWhite = 2;  // a white copy in place, the text 1 pixel right and down
constexpr std::uint32_t kBlackShadow = 3;     // a black copy 2 pixels right and down, the text in place
}  // namespace label_effect

// How a label draws its picture. Any other value draws none.
namespace label_picture_mode {
constexpr std::uint32_t kNaturalTopLeft = 0;
constexpr std::uint32_t kTiled = 1;
constexpr std::uint32_t kCentredShrunk = 2;
}  // namespace label_picture_mode

// A label's background: plain, or with any other value a gradient of its gradient colours.
constexpr std::uint32_t kPlainLabelBackground = 0;
// A gradient colour of this value is left out of the gradient.
constexpr ColorRef kLeftOutGradientColour = 0xFF000000;

struct LabelData {
  std::uint32_t version = kLabelVersion;
  std::uint32_t effect = label_effect::kNone;
  std::uint32_t gradient_border_width = 8;
  std::uint32_t border = border::kNone;
  std::array<ColorRef, 3> gradient_border_colours = {kGradientGrey, kWhite, kGradientGrey};
  ColorRef text_colour = 0;
  ColorRef background_colour = desktop::kDefaultBackground;
  std::uint32_t picture_mode = label_picture_mode::kTiled;
  std::uint32_t gradient_background_mode = kPlainLabelBackground;
  std::array<ColorRef, 3> gradient_background_colours = {kGradientGrey, kWhite, kGradientGrey};
  std::uint32_t horizontal_alignment = horizontal_alignment::kLeft;
  std::uint32_t vertical_alignment = vertical_alignment::kCentre;
  std::uint32_t word_wrap = 0;
  FontField font;
  Bytes picture;
  std::string caption = "\xB1\xEA\xC7\xA9";  // 标签
  std::string data_source;  // version 2 only
  std::string data_column;  // version 2 only
};

// Scroll bars of a multi-line edit box. Any other value is none.
namespace edit_scroll_bars {
constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kHorizontal = 1;
constexpr std::uint32_t kVertical = 2;
constexpr std::uint32_t kBoth = 3;
}  // namespace edit_scroll_bars

// What an edit box takes. Values 3 to 11 restrict the input to numbers and dates, which this
// system does not build; they take any text.
namespace edit_input_mode {
constexpr std::uint32_t kAnyText = 0;
constexpr std::uint32_t kReadOnly = 1;
constexpr std::uint32_t kPassword = 2;  // every character shown as the password character's low byte
}  // namespace edit_input_mode

// How an edit box changes typed letters. Any other value keeps them.
namespace edit_case_conversion {
constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kLower = 1;
constexpr std::uint32_t kUpper = 2;
}  // namespace edit_case_conversion

// An edit box's hide-selection field: this value keeps the selection marked when the box loses
// the focus; any other hides it then.
constexpr std::uint32_t kKeepSelectionShown = 0;

struct EditBoxData {
  std::uint32_t version = kEditBoxVersion;
  std::uint32_t border = border::kSunkenEdge;
  ColorRef text_colour = 0;
  ColorRef background_colour = kWhite;
  std::uint32_t hide_selection = 1;  // hidden when the box loses the focus
  std::uint32_t max_length = 0;
  std::uint32_t multi_line = 0;
  std::uint32_t scroll_bars = edit_scroll_bars::kNone;
  std::uint32_t alignment = horizontal_alignment::kLeft;
  std::uint32_t input_mode = edit_input_mode::kAnyText;
  std::uint16_t password_char = '*';  // the one 16-bit field
  std::uint32_t case_conversion = edit_case_conversion::kNone;
  std::uint32_t adjuster = 0;  // 0 none; other values attach up-down arrows, which are not built
  std::int32_t adjuster_min = 0;
  std::int32_t adjuster_max = 100;
  std::int32_t selection_start = 0;
  std::int32_t selection_length = 0;
  FontField font;
  std::string content;
  std::string data_source;  // version 2 only
  std::string data_column;  // version 2 only
};

// A picture button's kind: this value is a default push button, any other a normal one.
constexpr std::uint32_t kDefaultPushButton = 1;
constexpr std::uint32_t kNormalPushButton = 0;

struct ButtonData {
  std::uint32_t version = kButtonVersion;
  std::uint32_t kind = kNormalPushButton;
  std::uint32_t horizontal_alignment = horizontal_alignment::kCentre;
  std::uint32_t vertical_alignment = vertical_alignment::kCentre;
  Bytes picture;
  FontField font;
  std::string caption = "\xB0\xB4\xC5\xA5";  // 按钮
};

// A hyperlink box's link kind: this value opens the e-mail address, any other the web address.
constexpr std::uint32_t kEmailLink = 0;
constexpr std::uint32_t kWebLink = 1;

struct HyperLinkerData {
  std::uint32_t version = kHyperLinkerVersion;
  std::uint32_t link_kind = kWebLink;
  ColorRef normal_colour = 0x00FF0000;
  ColorRef visited_colour = 0x00000080;
  ColorRef hover_colour = 0x006A240A;
  ColorRef background_colour = desktop::kDefaultBackground;
  std::uint32_t border = border::kNone;
  FontField font;
  std::string caption;
  std::string email_address;
  std::string web_address;
};

// The fields check boxes and radio buttons share.
struct ChoiceData {
  std::uint32_t push_like = 0;
  std::uint32_t flat = 0;
  std::uint32_t caption_left = 0;
  std::uint32_t horizontal_alignment = horizontal_alignment::kLeft;
  std::uint32_t vertical_alignment = vertical_alignment::kCentre;
  ColorRef text_colour = 0;
  ColorRef background_colour = desktop::kDefaultBackground;
  std::uint32_t checked = 0;  // a switch: on is checked at creation
  Bytes picture;
  FontField font;
};

struct CheckBoxData : ChoiceData {
  std::uint32_t version = kCheckBoxVersion;
  std::string caption = "\xD1\xA1\xD4\xF1\xBF\xF2";  // 选择框
  std::string data_source;  // version 2 only
  std::string data_column;  // version 2 only
};

struct RadioBoxData : ChoiceData {
  std::uint32_t version = kRadioBoxVersion;
  std::string caption = "\xB5\xA5\xD1\xA1\xBF\xF2";  // 单选框
};

using KindData = std::variant<WindowData, PageControlData, PicBoxData, LabelData, EditBoxData, ButtonData,
                              HyperLinkerData, CheckBoxData, RadioBoxData>;

}  // namespace ui::description
