#pragma once
// The stored fields of each record kind, in stored order, written once for both directions. Each
// Fields(io, data) walks one kind's fields; the io decides what a field means:
//   - the reading io (kind_data_reader.cpp) fills the data from the bytes and refuses what the
//     reader refuses (a version above the kind's highest, a count that cannot fit, data that ends
//     before its last field);
//   - the writing io (tools/describe/writing_io.h, the description builder's) writes the data as bytes.
// So `D` is the kind's struct when reading and the same struct const when writing.
//
// An io offers, for a field `f` of the data:
//   io.U32(f), io.I32(f), io.U16(f), io.U8(f)  little-endian numbers of that width
//   io.Version(f, highest)      a u32 version; reading refuses one above `highest`
//   io.CountedBlock(f)          a 32-bit byte count and that many bytes (a count of 0 or less is empty)
//   io.CountedText(f)           the same, as a GBK text
//   io.ZeroTerminatedText(f)    bytes up to a zero byte, which is consumed
//   io.FixedText(f)             a char array stored whole; reading keeps the text before its first zero
//   io.Reserved(n)              n bytes, zero when written, skipped when read
//   io.Font(f)                  a counted block of a LogFont record's fields, or empty for the default font
//   io.InCountedBlock(f)        a counted block holding the fields of `f`
//   io.Count(list, least_size)  a u32 item count for `list`; reading refuses a count whose items,
//                               at least `least_size` bytes each, cannot fit in what is left
#include <concepts>
#include <type_traits>

#include "desktop/text/font.h"
#include "ui/description/description.h"
#include "ui/description/kind_data.h"

namespace ui::description {

// `D` is `Data`, const or not.
template <class D, class Data>
concept DataOf = std::same_as<std::remove_const_t<D>, Data>;

// The reserved blocks of a record's common part.
constexpr std::size_t kReservedBlockSize = 20;
constexpr std::size_t kReservedValueSize = 4;

// The least stored size of one item of a counted list, which bounds a count before anything is
// allocated for it.
constexpr std::size_t kChildSize = 4;
constexpr std::size_t kEventBindingSize = 8;
constexpr std::size_t kFurtherEntrySize = 4;
// A title and a hint of no bytes, four groups of four values, four flags, one flag and a count.
constexpr std::size_t kLeastTabPageSize = 4 + 16 * 4 + 4 * 4 + 4 + 4 + 4;

// The logical font record of a font block (kLogFontSize bytes).
template <class Io, DataOf<desktop::LogFont> D>
void Fields(Io& io, D& f) {
  io.I32(f.height);
  io.I32(f.width);
  io.I32(f.escapement);
  io.I32(f.orientation);
  io.I32(f.weight);
  io.U8(f.italic);
  io.U8(f.underline);
  io.U8(f.strike_out);
  io.U8(f.char_set);
  io.U8(f.out_precision);
  io.U8(f.clip_precision);
  io.U8(f.quality);
  io.U8(f.pitch_and_family);
  io.FixedText(f.face_name);
}

// The common part every record body starts with, before its kind data.
template <class Io, DataOf<CommonPart> D>
void Fields(Io& io, D& d) {
  io.U32(d.type);
  io.Reserved(kReservedBlockSize);
  io.ZeroTerminatedText(d.name);
  io.ZeroTerminatedText(d.comment);
  io.Reserved(kReservedValueSize);
  io.I32(d.left);
  io.I32(d.top);
  io.I32(d.width);
  io.I32(d.height);
  io.U32(d.cursor_slot);
  io.U32(d.parent);
  io.Count(d.children, kChildSize);
  for (auto& child : d.children) io.U32(child);
  io.CountedBlock(d.cursor);
  io.ZeroTerminatedText(d.tag);
  io.Reserved(kReservedValueSize);
  io.U32(d.flags);
  io.I32(d.tab_order_key);
  io.Count(d.events, kEventBindingSize);
  for (auto& binding : d.events) {
    io.U32(binding.event);
    io.U32(binding.handler);
  }
  io.Reserved(kReservedBlockSize);
}

template <class Io, DataOf<WindowData> D>
void Fields(Io& io, D& d) {
  io.Version(d.version, kWindowVersion);
  io.U32(d.border_style);
  io.U32(d.background_picture_mode);
  io.U32(d.background_colour);
  io.U32(d.maximize_button);
  io.U32(d.minimize_button);
  io.U32(d.control_button);
  io.U32(d.start_position);
  io.U32(d.movable);
  io.U32(d.music_play_count);
  io.U32(d.enter_moves_focus);
  io.U32(d.esc_closes);
  io.U32(d.f1_opens_help);
  io.U32(d.help_context);
  if (d.version >= kWindowTaskbarSince) io.U32(d.shown_in_taskbar);
  if (d.version >= kWindowShapeSince) io.U32(d.drag_anywhere);
  if (d.version >= kWindowShapeSince) io.U32(d.shape);
  if (d.version >= kWindowOnTopSince) io.U32(d.always_on_top);
  if (d.version >= kWindowKeepTitleActiveSince) io.U32(d.keep_title_active);
  if (d.version >= kWindowClassNameSince) io.CountedText(d.class_name);
  io.CountedBlock(d.background_picture);
  io.CountedBlock(d.icon);
  io.CountedBlock(d.background_music);
  io.CountedText(d.title);
  io.CountedText(d.help_file);
}

template <class Io, DataOf<TabPage> D>
void Fields(Io& io, D& page) {
  io.CountedText(page.title);
  for (auto& group : page.value_groups) {
    for (auto& value : group) io.I32(value);
  }
  io.U32(page.flag1);
  io.U32(page.flag2);
  io.U32(page.reserved1);
  io.U32(page.reserved2);
  io.CountedText(page.hint);
  io.U32(page.hides_all_controls);
  io.Count(page.further_entries, kFurtherEntrySize);
  for (auto& entry : page.further_entries) io.U32(entry);
}

// The page list, which a tab control's data holds in a counted block of its own. Its version is
// carried as stored.
template <class Io, DataOf<TabPageList> D>
void Fields(Io& io, D& list) {
  io.U32(list.version);
  io.Count(list.pages, kLeastTabPageSize);
  for (auto& page : list.pages) Fields(io, page);
}

// The tab control reads every version, taking the fields that version has.
template <class Io, DataOf<PageControlData> D>
void Fields(Io& io, D& d) {
  io.U32(d.version);
  io.U32(d.tab_position);
  io.U32(d.all_tabs_shown);
  io.U32(d.current_page);
  io.U32(d.headers_hidden);
  io.Font(d.font);
  io.InCountedBlock(d.page_list);
  io.U32(d.header_height);
  io.U32(d.appearance_preset);
  io.U32(d.slanted_headers);
  io.U32(d.further_flag);
  for (auto& list : d.image_lists) io.CountedBlock(list);
  io.CountedBlock(d.picture);
  io.U32(d.gradient);
  // Colours 1 to 9 in three groups of three, each group followed by a spare value.
  for (std::size_t group = 0; group < 3; ++group) {
    for (std::size_t i = 0; i < 3; ++i) io.U32(d.colours[group * 3 + i]);
    io.U32(d.spares_between_colours[group]);
  }
  for (auto& flag : d.flags_after_colours) io.U32(flag);
  for (auto& spare : d.spares) io.U32(spare);
  if (d.version >= 2) {
    io.U32(d.flag_v2);
    for (std::size_t i = 9; i < 12; ++i) io.U32(d.colours[i]);
  }
  if (d.version >= 3) io.U32(d.flag_v3);
  if (d.version >= 5) io.U32(d.flag_v5);
  if (d.version >= 6) io.U32(d.use_default_font);
  if (d.version >= 7) io.U32(d.flag_v7);
}

// The data-binding texts that version 2 of some kinds adds at the end.
template <class Io, class D>
void DataBindingFields(Io& io, D& d) {
  if (d.version != 2) return;
  io.CountedText(d.data_source);
  io.CountedText(d.data_column);
}

template <class Io, DataOf<PicBoxData> D>
void Fields(Io& io, D& d) {
  io.Version(d.version, kPicBoxVersion);
  io.U32(d.border);
  io.U32(d.background_colour);
  io.U32(d.draw_mode);
  io.U32(d.play_animation);
  io.CountedBlock(d.picture);
  DataBindingFields(io, d);
}

template <class Io, DataOf<LabelData> D>
void Fields(Io& io, D& d) {
  io.Version(d.version, kLabelVersion);
  io.U32(d.effect);
  io.U32(d.gradient_border_width);
  io.U32(d.border);
  for (auto& colour : d.gradient_border_colours) io.U32(colour);
  io.U32(d.text_colour);
  io.U32(d.background_colour);
  io.U32(d.picture_mode);
  io.U32(d.gradient_background_mode);
  for (auto& colour : d.gradient_background_colours) io.U32(colour);
  io.U32(d.horizontal_alignment);
  io.U32(d.vertical_alignment);
  io.U32(d.word_wrap);
  io.Font(d.font);
  io.CountedBlock(d.picture);
  io.CountedText(d.caption);
  DataBindingFields(io, d);
}

template <class Io, DataOf<EditBoxData> D>
void Fields(Io& io, D& d) {
  io.Version(d.version, kEditBoxVersion);
  io.U32(d.border);
  io.U32(d.text_colour);
  io.U32(d.background_colour);
  io.U32(d.hide_selection);
  io.U32(d.max_length);
  io.U32(d.multi_line);
  io.U32(d.scroll_bars);
  io.U32(d.alignment);
  io.U32(d.input_mode);
  io.U16(d.password_char);
  io.U32(d.case_conversion);
  io.U32(d.adjuster);
  io.I32(d.adjuster_min);
  io.I32(d.adjuster_max);
  io.I32(d.selection_start);
  io.I32(d.selection_length);
  io.Font(d.font);
  io.CountedText(d.content);
  DataBindingFields(io, d);
}

template <class Io, DataOf<ButtonData> D>
void Fields(Io& io, D& d) {
  io.Version(d.version, kButtonVersion);
  io.U32(d.kind);
  io.U32(d.horizontal_alignment);
  io.U32(d.vertical_alignment);
  io.CountedBlock(d.picture);
  io.Font(d.font);
  io.CountedText(d.caption);
}

template <class Io, DataOf<HyperLinkerData> D>
void Fields(Io& io, D& d) {
  io.Version(d.version, kHyperLinkerVersion);
  io.U32(d.link_kind);
  io.U32(d.normal_colour);
  io.U32(d.visited_colour);
  io.U32(d.hover_colour);
  io.U32(d.background_colour);
  io.U32(d.border);
  io.Font(d.font);
  io.CountedText(d.caption);
  io.CountedText(d.email_address);
  io.CountedText(d.web_address);
}

// The fields check boxes and radio buttons share, after the version and before the caption.
template <class Io, class D>
void ChoiceFields(Io& io, D& d) {
  io.U32(d.push_like);
  io.U32(d.flat);
  io.U32(d.caption_left);
  io.U32(d.horizontal_alignment);
  io.U32(d.vertical_alignment);
  io.U32(d.text_colour);
  io.U32(d.background_colour);
  io.U32(d.checked);
  io.CountedBlock(d.picture);
  io.Font(d.font);
}

template <class Io, DataOf<CheckBoxData> D>
void Fields(Io& io, D& d) {
  io.Version(d.version, kCheckBoxVersion);
  ChoiceFields(io, d);
  io.CountedText(d.caption);
  DataBindingFields(io, d);
}

template <class Io, DataOf<RadioBoxData> D>
void Fields(Io& io, D& d) {
  io.Version(d.version, kRadioBoxVersion);
  ChoiceFields(io, d);
  io.CountedText(d.caption);
}

}  // namespace ui::description
