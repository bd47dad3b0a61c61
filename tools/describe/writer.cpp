// The stored form written out: window index, window entries, records and their common part.
#include "describe/writer.h"

#include "describe/writing_io.h"

namespace ui::description {

// The common part is written through the same Fields list the reader walks, using WritingIo, so
// reserved fields become zeros; the kind data bytes follow unchanged.
std::vector<std::uint8_t> WriteRecordBody(const CommonPart& common, std::span<const std::uint8_t> kind_data) {
  ByteSink out;
  WritingIo io(out);
  Fields(io, common);
  out.Bytes(kind_data);
  return out.Take();
}

// The index holds 8 bytes per window: its identity, then a zeroed 4-byte slot. So two windows
// write 16, two identities, then 8 zero bytes, before any window entry.
std::vector<std::uint8_t> WriteDescription(const std::vector<WindowToWrite>& windows) {
  ByteSink out;
  out.U32(static_cast<std::uint32_t>(windows.size() * 8));
  for (const auto& window : windows) out.U32(window.identity);
  out.Zeros(windows.size() * 4);  // filled with references when a window is loaded

  for (const auto& window : windows) {
    out.U32(window.value1);
    out.U32(window.value2);
    out.CountedText(window.text1);
    out.CountedText(window.text2);
    const auto count = static_cast<std::uint32_t>(window.records.size());
    out.U32(count);

    // Offsets count from the start of the records area, not from the block, so the first record is
    // always at 0; each record body is stored as a counted block.
    ByteSink records;
    std::vector<std::uint32_t> offsets;
    for (const auto& record : window.records) {
      offsets.push_back(static_cast<std::uint32_t>(records.Size()));
      records.CountedBlock(WriteRecordBody(record.common, record.kind_data));
    }
    // Inside one counted block: every record identity, then every offset in the same order, then
    // the record bodies.
    ByteSink block;
    for (const auto& record : window.records) block.U32(record.identity);
    for (std::uint32_t offset : offsets) block.U32(offset);
    block.Bytes(records.Data());
    out.CountedBlock(block.Data());
  }
  return out.Take();
}

// Copies each read window into a WindowToWrite, keeping the kind data bytes exactly as read, then
// writes through the overload above.
std::vector<std::uint8_t> WriteDescription(const Description& description) {
  std::vector<WindowToWrite> windows;
  for (const auto& entry : description.windows) {
    WindowToWrite window{entry.identity, entry.value1, entry.value2, entry.text1, entry.text2, {}};
    for (const auto& record : entry.records) {
      window.records.push_back(
          {record.identity, record.common, {record.kind_data.begin(), record.kind_data.end()}});
    }
    windows.push_back(std::move(window));
  }
  return WriteDescription(windows);
}

}  // namespace ui::description
