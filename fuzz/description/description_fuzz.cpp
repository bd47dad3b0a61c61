// Any bytes as a stored description: reading never crashes, and what reads rewrites to bytes
// that read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "describe/writer.h"
#include "ui/description/reader.h"
#include "ui/description/stored_form.h"
#include "ui/description/window_description.h"

// Three checks on each input: the window reader only has to survive the bytes, each record kind's
// parser has to accept its own re-encoding, and a description that reads has to rewrite to bytes
// that read back equal.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ui::description;
  const std::span<const std::uint8_t> bytes(data, size);

  (void)ReadWindowDescription(bytes, kMainWindowIdentity);

  // The same bytes as kind data of every kind.
  for (RecordType type : {RecordType::kWindow, RecordType::kPageControl, RecordType::kPicBox, RecordType::kLabel,
                          RecordType::kEditBox, RecordType::kButton, RecordType::kHyperLinker, RecordType::kCheckBox,
                          RecordType::kRadioBox}) {
    // When the bytes parse as kind data of this type, KindDataBytes encodes them again, and that
    // encoding must parse as the same type; otherwise the run aborts.
    auto parsed = ParseKindData(static_cast<std::uint32_t>(type), bytes);
    if (parsed && !ParseKindData(static_cast<std::uint32_t>(type), KindDataBytes(*parsed))) std::abort();
  }

  // Bytes that do not read as a description are no finding; only a successful read goes on to the
  // round trip.
  auto description = ReadDescription(bytes);
  if (!description) return 0;
  const auto rewritten = WriteDescription(*description);
  auto again = ReadDescription(rewritten);
  // The rewritten bytes must read again with as many windows, and then each window's records are
  // compared in order on their common fields, identity and raw kind data.
  if (!again || again->windows.size() != description->windows.size()) std::abort();
  for (std::size_t w = 0; w < again->windows.size(); ++w) {
    const auto& a = description->windows[w].records;
    const auto& b = again->windows[w].records;
    if (a.size() != b.size()) std::abort();
    for (std::size_t r = 0; r < a.size(); ++r) {
      // The four-iterator std::equal also fails when the two kind data spans differ in length.
      if (!(a[r].common == b[r].common) || a[r].identity != b[r].identity ||
          !std::equal(a[r].kind_data.begin(), a[r].kind_data.end(), b[r].kind_data.begin(), b[r].kind_data.end())) {
        std::abort();
      }
    }
  }
  return 0;
}
