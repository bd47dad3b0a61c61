// Each kind's data read by walking its field list (kind_fields.h) with the reading io.
#include "ui/description/reader.h"
#include "ui/description/reading_io.h"
#include "ui/description/stored_form.h"

namespace ui::description {

// A block of exactly kLogFontSize bytes gives the stored font record; any other size, an empty
// block included, gives no font, which stands for the default one.
FontField ParseFont(std::span<const std::uint8_t> block) { return ReadingIo::FontFrom(block); }

// Each parser gives nothing when the kind's version is above its highest, a count cannot fit in
// what is left, or the data ends before its last field; bytes after the last field are ignored.
std::optional<WindowData> ParseWindowData(std::span<const std::uint8_t> data) { return ReadFields<WindowData>(data); }

// The page list's version is kept as stored and never refused; each page is counted at
// kLeastTabPageSize bytes at least before the list is sized.
std::optional<TabPageList> ParseTabPageList(std::span<const std::uint8_t> data) {
  return ReadFields<TabPageList>(data);
}

// Any version is read: the version is a plain u32 here and only decides which trailing fields
// follow.
std::optional<PageControlData> ParsePageControlData(std::span<const std::uint8_t> data) {
  return ReadFields<PageControlData>(data);
}

std::optional<PicBoxData> ParsePicBoxData(std::span<const std::uint8_t> data) { return ReadFields<PicBoxData>(data); }

std::optional<LabelData> ParseLabelData(std::span<const std::uint8_t> data) { return ReadFields<LabelData>(data); }

std::optional<EditBoxData> ParseEditBoxData(std::span<const std::uint8_t> data) {
  return ReadFields<EditBoxData>(data);
}

std::optional<ButtonData> ParseButtonData(std::span<const std::uint8_t> data) { return ReadFields<ButtonData>(data); }

std::optional<HyperLinkerData> ParseHyperLinkerData(std::span<const std::uint8_t> data) {
  return ReadFields<HyperLinkerData>(data);
}

std::optional<CheckBoxData> ParseCheckBoxData(std::span<const std::uint8_t> data) {
  return ReadFields<CheckBoxData>(data);
}

std::optional<RadioBoxData> ParseRadioBoxData(std::span<const std::uint8_t> data) {
  return ReadFields<RadioBoxData>(data);
}

std::optional<KindData> ParseKindData(std::uint32_t type, std::span<const std::uint8_t> data) {
  // Turns each kind's optional into an optional KindData, so refused data stays nothing.
  auto wrap = [](auto parsed) -> std::optional<KindData> {
    if (!parsed) return std::nullopt;
    return KindData(std::move(*parsed));
  };
  switch (static_cast<RecordType>(type)) {
    case RecordType::kWindow: return wrap(ParseWindowData(data));
    case RecordType::kPageControl: return wrap(ParsePageControlData(data));
    case RecordType::kPicBox: return wrap(ParsePicBoxData(data));
    case RecordType::kLabel: return wrap(ParseLabelData(data));
    case RecordType::kEditBox: return wrap(ParseEditBoxData(data));
    case RecordType::kButton: return wrap(ParseButtonData(data));
    case RecordType::kHyperLinker: return wrap(ParseHyperLinkerData(data));
    case RecordType::kCheckBox: return wrap(ParseCheckBoxData(data));
    case RecordType::kRadioBox: return wrap(ParseRadioBoxData(data));
  }
  // A type matching none of these nine cases gives nothing.
  return std::nullopt;
}

}  // namespace ui::description
