// Each kind's data written by walking its field list (kind_fields.h) with the writing io.
#include "describe/writer.h"
#include "describe/writing_io.h"
#include "ui/description/stored_form.h"

namespace ui::description {

// std::visit picks the Fields overload for the variant's active kind, so the bytes are that kind's
// fields in the order its field list gives.
std::vector<std::uint8_t> KindDataBytes(const KindData& data) {
  ByteSink out;
  WritingIo io(out);
  std::visit([&io](const auto& kind) { Fields(io, kind); }, data);
  return out.Take();
}

// kTypes must follow the order of KindData's alternatives, since index() selects the entry. The
// static_assert checks only that the counts match, not the order.
std::uint32_t RecordTypeOf(const KindData& data) {
  static constexpr RecordType kTypes[] = {RecordType::kWindow,      RecordType::kPageControl, RecordType::kPicBox,
                                          RecordType::kLabel,       RecordType::kEditBox,     RecordType::kButton,
                                          RecordType::kHyperLinker, RecordType::kCheckBox,    RecordType::kRadioBox};
  static_assert(std::size(kTypes) == std::variant_size_v<KindData>);
  return static_cast<std::uint32_t>(kTypes[data.index()]);
}

}  // namespace ui::description
