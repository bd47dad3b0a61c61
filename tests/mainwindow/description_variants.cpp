/*
 * Builds variants of the built-in description for the main-window tests. Each public function
 * reads the built-in bytes, changes one record of the first window, and writes the whole
 * description back. WithRecord finds the record by its GBK name, and WithKindData hands the change
 * the record's kind-data bytes and type. WithParsedKindData goes one step further: it parses those
 * bytes into the kind's structured form and serialises them again. A failed read yields an empty
 * result, while a failed parse or an unmatched name leaves the bytes unchanged; all three are
 * reported as test failures.
 */
#include "description_variants.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <variant>

#include "describe/writer.h"
#include "desktop/text/gbk.h"
#include "ui/description/built_in_description.h"
#include "ui/description/reader.h"

namespace mainwindow_test {
namespace {

using ui::description::Description;

// Rewrites the named record; the rest stays byte for byte. `change` may give the record kind data
// that lives in `kept`.
std::vector<std::uint8_t> WithRecord(const std::string& name_utf8,
                                     const std::function<void(ui::description::Record&, std::vector<std::uint8_t>& kept)>& change) {
  std::optional<Description> description = ui::description::ReadDescription(ui::description::BuiltInDescription());
  EXPECT_TRUE(description.has_value());
  if (!description) return {};
  // Record names are stored in GBK, so the UTF-8 name is converted before the comparison.
  const std::string name = desktop::Utf8ToGbk(name_utf8);
  std::vector<std::uint8_t> kept;
  bool found = false;
  for (auto& record : description->windows.at(0).records) {
    // Only the first record with this name is changed; any later duplicates are skipped.
    if (record.common.name != name || found) continue;
    change(record, kept);
    found = true;
  }
  EXPECT_TRUE(found) << name_utf8;
  return ui::description::WriteDescription(*description);
}

// Rewrites the kind data of the named record.
std::vector<std::uint8_t> WithKindData(const std::string& name_utf8,
                                       const std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>, std::uint32_t)>& change) {
  // The new bytes are stored in kept, which lives until WriteDescription has run, so
  // record.kind_data may refer to them.
  return WithRecord(name_utf8, [&](ui::description::Record& record, std::vector<std::uint8_t>& kept) {
    kept = change(std::vector<std::uint8_t>(record.kind_data.begin(), record.kind_data.end()), record.common.type);
    record.kind_data = kept;
  });
}

// Rewrites the named record's kind data as parsed: `change` edits the parsed form.
std::vector<std::uint8_t> WithParsedKindData(const std::string& name_utf8,
                                             const std::function<void(ui::description::KindData&)>& change) {
  return WithKindData(name_utf8, [&](std::vector<std::uint8_t> data, std::uint32_t type) {
    auto kind = ui::description::ParseKindData(type, data);
    EXPECT_TRUE(kind.has_value()) << name_utf8;
    if (!kind) return data;
    change(*kind);
    return ui::description::KindDataBytes(*kind);
  });
}

}  // namespace

std::vector<std::uint8_t> WithVersion(const std::string& name_utf8, std::uint32_t version) {
  return WithKindData(name_utf8, [version](std::vector<std::uint8_t> data, std::uint32_t) {
    // Writes version little-endian over the first four bytes; for example 0x0102 gives 02 01 00
    // 00. Shorter data gets only as many bytes as it holds.
    for (std::size_t i = 0; i < 4 && i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(version >> (8 * i));
    return data;
  });
}

std::vector<std::uint8_t> WithChoiceCaption(const std::string& name_utf8, const std::string& caption_utf8) {
  return WithParsedKindData(name_utf8, [&](ui::description::KindData& kind) {
    std::visit(
        [&](auto& d) {
          // The requires check selects the variant alternatives that have both checked and caption
          // fields; any other kind is a test failure.
          if constexpr (requires { d.checked; d.caption; }) d.caption = desktop::Utf8ToGbk(caption_utf8);
          else ADD_FAILURE() << name_utf8 << " is no check box or radio button";
        },
        kind);
  });
}

std::vector<std::uint8_t> WithCommonPart(const std::string& name_utf8,
                                         const std::function<void(ui::description::CommonPart&)>& change) {
  return WithRecord(name_utf8, [&](ui::description::Record& record, std::vector<std::uint8_t>&) { change(record.common); });
}

std::vector<std::uint8_t> WithPicture(const std::string& name_utf8, const std::vector<std::uint8_t>& picture) {
  return WithParsedKindData(name_utf8, [&](ui::description::KindData& kind) {
    std::visit(
        [&](auto& d) {
          // Any kind with a picture field takes the new file as it is; a kind without one is a
          // test failure.
          if constexpr (requires { d.picture; }) d.picture = picture;
          else ADD_FAILURE() << name_utf8 << " holds no picture";
        },
        kind);
  });
}

std::vector<std::uint8_t> WithCurrentPage(std::uint32_t page) {
  return WithParsedKindData("高级选择夹1", [page](ui::description::KindData& kind) {
    // std::get throws std::bad_variant_access if this record's kind data is not PageControlData.
    std::get<ui::description::PageControlData>(kind).current_page = page;
  });
}

}  // namespace mainwindow_test
