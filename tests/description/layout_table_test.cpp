// The built-in description against the main window's layout table: every control's record
// place, identity, name, kind, place, size, flags, parent, page and creation order.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "describe/writer.h"
#include "links/handler_table.h"
#include "test_support.h"
#include "ui/description/reader.h"

namespace description_tests {
namespace {

using ui::description::RecordType;

// One expected record per control on the main window, checked field by field against the built-in
// description. Record is the control's place in the window's record list, where record 0 is the
// window itself and never appears here. So the control sits at index record - 1 of
// BuiltInWindow().controls.
struct LayoutRow {
  int page;  // 0: the window itself
  // Order in which the control is created, counted from 1. With record it always sums to
  // kRecordCount; for example, creation 1 is record 51 and creation 51 is record 1.
  int creation;
  int record;
  std::uint32_t identity;
  const char* name;
  // Expected both as the type in the common block and as the type derived from the parsed kind
  // data.
  RecordType kind;
  int left, top, width, height;
  // Selects the expected flags: 5 when set, 1 when not.
  bool tab_stop;
};

// clang-format off
const LayoutRow kLayout[] = {
    {0, 1, 51, 0x16010003, "高级选择夹1", RecordType::kPageControl, 0, 0, 640, 450, false},
    {1, 2, 50, 0x16010005, "图片框1", RecordType::kPicBox, 34, 11, 140, 35, false},
    {1, 4, 48, 0x16010020, "超级链接框1", RecordType::kHyperLinker, 118, 320, 88, 30, false},
    {1, 5, 47, 0x16010029, "超级链接框2", RecordType::kHyperLinker, 222, 320, 88, 30, false},
    {1, 6, 46, 0x16010032, "超级链接框3", RecordType::kHyperLinker, 326, 320, 88, 30, false},
    {1, 7, 45, 0x16010033, "超级链接框4", RecordType::kHyperLinker, 430, 320, 88, 30, false},
    {1, 8, 44, 0x16010034, "超级链接框5", RecordType::kHyperLinker, 534, 320, 88, 30, false},
    {1, 9, 43, 0x16010036, "超级链接框7", RecordType::kHyperLinker, 14, 368, 88, 30, false},
    {1, 10, 42, 0x16010037, "超级链接框8", RecordType::kHyperLinker, 118, 368, 88, 30, false},
    {1, 11, 41, 0x16010038, "超级链接框9", RecordType::kHyperLinker, 222, 368, 88, 30, false},
    {1, 12, 40, 0x1601003D, "超级链接框10", RecordType::kHyperLinker, 326, 368, 88, 30, false},
    {1, 13, 39, 0x1601003E, "超级链接框11", RecordType::kHyperLinker, 430, 368, 88, 30, false},
    {1, 14, 38, 0x1601003F, "超级链接框12", RecordType::kHyperLinker, 534, 368, 88, 30, false},
    {1, 15, 37, 0x16010041, "编辑框1", RecordType::kEditBox, 120, 80, 384, 32, true},
    {1, 16, 36, 0x16010047, "按钮1", RecordType::kButton, 24, 78, 59, 46, false},
    {1, 17, 35, 0x1601004C, "按钮2", RecordType::kButton, 530, 72, 72, 63, true},
    {1, 18, 34, 0x16010052, "选择框1", RecordType::kCheckBox, 120, 127, 80, 16, true},
    {1, 19, 33, 0x16010053, "选择框2", RecordType::kCheckBox, 208, 127, 80, 16, true},
    {1, 20, 32, 0x16010060, "选择框10", RecordType::kCheckBox, 376, 127, 80, 16, true},
    {1, 21, 31, 0x16010062, "标签1", RecordType::kLabel, 14, 177, 608, 131, false},
    {1, 22, 30, 0x16010063, "单选框1", RecordType::kRadioBox, 120, 152, 112, 16, true},
    {1, 23, 29, 0x16010064, "单选框2", RecordType::kRadioBox, 240, 152, 104, 16, true},
    {1, 24, 28, 0x16010069, "选择框3", RecordType::kCheckBox, 288, 127, 80, 16, true},
    {1, 25, 27, 0x1601006A, "单选框3", RecordType::kRadioBox, 360, 152, 104, 16, true},
    {1, 26, 26, 0x1601006C, "超级链接框6", RecordType::kHyperLinker, 14, 320, 88, 30, false},
    {2, 3, 49, 0x1601000E, "图片框3", RecordType::kPicBox, 218, 3, 196, 49, false},
    {2, 28, 24, 0x160100A8, "编辑框2", RecordType::kEditBox, 64, 80, 400, 32, true},
    {2, 29, 23, 0x160100A9, "按钮3", RecordType::kButton, 512, 72, 72, 63, true},
    {2, 30, 22, 0x160100B0, "单选框4", RecordType::kRadioBox, 72, 120, 128, 32, true},
    {2, 31, 21, 0x160100B3, "单选框6", RecordType::kRadioBox, 200, 120, 128, 32, true},
    {2, 32, 20, 0x160100B4, "单选框5", RecordType::kRadioBox, 328, 120, 128, 32, true},
    {2, 35, 17, 0x160100B7, "按钮5", RecordType::kButton, 88, 248, 150, 60, true},
    {2, 36, 16, 0x160100BA, "标签2", RecordType::kLabel, 48, 328, 240, 80, false},
    {2, 37, 15, 0x160100BB, "标签3", RecordType::kLabel, 48, 158, 504, 72, false},
    {2, 38, 14, 0x160100BC, "按钮6", RecordType::kButton, 392, 238, 96, 96, true},
    {2, 39, 13, 0x160100BD, "标签4", RecordType::kLabel, 320, 342, 240, 80, false},
    {3, 27, 25, 0x160100A6, "图片框2", RecordType::kPicBox, 428, 3, 196, 49, false},
    {3, 33, 19, 0x160100B5, "编辑框3", RecordType::kEditBox, 72, 88, 392, 32, true},
    {3, 34, 18, 0x160100B6, "按钮4", RecordType::kButton, 512, 72, 72, 63, true},
    {3, 40, 12, 0x160100C2, "选择框4", RecordType::kCheckBox, 72, 140, 240, 40, true},
    {3, 41, 11, 0x160100C3, "按钮7", RecordType::kButton, 64, 208, 91, 91, true},
    {3, 42, 10, 0x160100C4, "标签5", RecordType::kLabel, 48, 320, 232, 80, false},
    {3, 43, 9, 0x160100D3, "按钮8", RecordType::kButton, 416, 208, 91, 91, true},
    {3, 44, 8, 0x16010139, "标签12", RecordType::kLabel, 341, 320, 240, 72, false},
    {3, 45, 7, 0x1601013A, "标签13", RecordType::kLabel, 224, 148, 360, 24, false},
    {3, 46, 6, 0x1601013B, "超级链接框13", RecordType::kHyperLinker, 184, 216, 80, 30, false},
    {3, 47, 5, 0x1601013D, "超级链接框14", RecordType::kHyperLinker, 184, 264, 80, 30, false},
    {3, 48, 4, 0x1601013F, "超级链接框15", RecordType::kHyperLinker, 320, 216, 80, 30, false},
    {3, 49, 3, 0x16010140, "超级链接框16", RecordType::kHyperLinker, 526, 216, 80, 30, false},
    {3, 50, 2, 0x16010141, "超级链接框17", RecordType::kHyperLinker, 320, 264, 80, 30, false},
    {3, 51, 1, 0x16010142, "超级链接框18", RecordType::kHyperLinker, 526, 264, 80, 30, false},
};
// clang-format on

constexpr std::uint32_t kTabControl = 0x16010003;
// The window record plus the 51 controls; the same count sits in the stored form's header and in
// the window entry's record list.
constexpr int kRecordCount = 52;

// gtest prints a parameter through this overload, so failures name the row by its control name
// rather than dumping the struct's bytes.
void PrintTo(const LayoutRow& row, std::ostream* os) { *os << row.name; }

// Parameterised over every row of kLayout; each row becomes one test case.
class LayoutTable : public ::testing::TestWithParam<LayoutRow> {};

TEST_P(LayoutTable, RecordMatchesItsRow) {
  const LayoutRow& row = GetParam();
  const auto& window = BuiltInWindow();
  // The 51 controls leave out the window record; asserting the size first stops the case before
  // the lookups below rely on it.
  ASSERT_EQ(window.controls.size(), 51u);
  // Controls are created from the last record back to record 1.
  EXPECT_EQ(row.record, kRecordCount - row.creation);
  // Record numbers are 1-based among controls. For example, the tab control's record 51 maps to
  // index 50, the last element, which Pages() also takes as the tab control.
  const auto& control = window.controls.at(static_cast<std::size_t>(row.record - 1));
  EXPECT_EQ(control.identity, row.identity);
  // Stored names are GBK bytes, so the literal in the row is converted before comparing.
  EXPECT_EQ(control.common.name, Gbk(row.name));
  EXPECT_EQ(control.common.type, static_cast<std::uint32_t>(row.kind));
  // The kind data's own type must agree with the common block's, so a record cannot claim one kind
  // and carry another's data.
  EXPECT_EQ(ui::description::RecordTypeOf(control.data), static_cast<std::uint32_t>(row.kind));
  EXPECT_EQ(control.common.left, row.left);
  EXPECT_EQ(control.common.top, row.top);
  EXPECT_EQ(control.common.width, row.width);
  EXPECT_EQ(control.common.height, row.height);
  // The two expected values differ only by 4, which is all that tells tab-stop controls from the
  // rest here.
  EXPECT_EQ(control.common.flags, row.tab_stop ? 5u : 1u);
  // Only the tab control hangs off the window directly. Every other control names the tab control
  // as parent, whichever page it is on; its page comes from the tab control's child list instead.
  EXPECT_EQ(control.common.parent, row.page == 0 ? 0u : kTabControl);
  // No control sets a tab-order key, comment, tag or cursor.
  EXPECT_EQ(control.common.tab_order_key, 0);
  EXPECT_TRUE(control.common.comment.empty());
  EXPECT_TRUE(control.common.tag.empty());
  EXPECT_TRUE(control.common.cursor.empty());
  EXPECT_EQ(control.common.cursor_slot, 0u);
  // The tab control's child list holds the page members and is checked by the PageMembership
  // tests.
  if (row.kind != RecordType::kPageControl) {
    EXPECT_TRUE(control.common.children.empty());
  }
}

// Suite named MainWindow; each case is named from its row rather than its index.
INSTANTIATE_TEST_SUITE_P(MainWindow, LayoutTable, ::testing::ValuesIn(kLayout),
                         [](const ::testing::TestParamInfo<LayoutRow>& info) {
                           // Record numbers are unique across kLayout, so names such as Record51
                           // for the tab control never collide.
                           return "Record" + std::to_string(info.param.record);
                         });

// The tab control's child list split at its 0 entries.
std::vector<std::vector<std::uint32_t>> Pages() {
  // The last control is record 51, the tab control, whose children list every page's controls.
  const auto& children = BuiltInWindow().controls.back().common.children;
  // Starts with one page so the entries before the first 0 land in page 1.
  std::vector<std::vector<std::uint32_t>> pages(1);
  for (std::uint32_t child : children) {
    // Each 0 opens a new page, so two separators give three pages; a 0 at the end would leave an
    // empty last page.
    if (child == 0) pages.emplace_back();
    else pages.back().push_back(child);
  }
  return pages;
}

// Builds each page's expected list from kLayout and compares it with the split child list.
TEST(PageMembership, ChildListHoldsEachPageInRecordOrderWithZeroSeparators) {
  const auto pages = Pages();
  ASSERT_EQ(pages.size(), 3u);
  for (int page = 1; page <= 3; ++page) {
    std::vector<std::pair<int, std::uint32_t>> expected;
    for (const auto& row : kLayout) {
      // Pairs put the record number first so sorting orders them by record, not by identity.
      if (row.page == page) expected.push_back({row.record, row.identity});
    }
    std::sort(expected.begin(), expected.end());
    std::vector<std::uint32_t> identities;
    // Drops the record numbers once sorted, leaving identities in record order.
    for (const auto& [record, identity] : expected) identities.push_back(identity);
    EXPECT_EQ(pages[page - 1], identities) << "page " << page;
  }
  // 24 + 11 + 15 = 50: every control except the tab control itself, each on the one page its row
  // gives.
  EXPECT_EQ(pages[0].size(), 24u);
  EXPECT_EQ(pages[1].size(), 11u);
  EXPECT_EQ(pages[2].size(), 15u);
}

// A page change gives the focus to the first control of the page's part of the child list that
// can take it, so the order of the list decides these three.
TEST(PageMembership, FirstFocusableChildOfEachPage) {
  // Control types that cannot take focus; anything else counts as focusable.
  const std::set<std::uint32_t> unfocusable = {
      static_cast<std::uint32_t>(RecordType::kLabel), static_cast<std::uint32_t>(RecordType::kPicBox),
      static_cast<std::uint32_t>(RecordType::kHyperLinker), static_cast<std::uint32_t>(RecordType::kPageControl)};
  // Traced from kLayout: page 1 begins with record 26, a hyperlinker, then record 27, radio box 3.
  // Page 2 begins with record 13, a label, then record 14, button 6. Page 3 runs through
  // hyperlinkers and a label in records 1 to 8 before record 9, button 8.
  const char* expected[] = {"单选框3", "按钮6", "按钮8"};
  const auto pages = Pages();
  ASSERT_EQ(pages.size(), 3u);
  for (int page = 0; page < 3; ++page) {
    std::string first;
    for (std::uint32_t identity : pages[page]) {
      const auto& controls = BuiltInWindow().controls;
      // Children name controls by identity, so each one is looked up in the control list.
      auto it = std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c.identity == identity; });
      // Every child identity must belong to some control; a dangling one ends the case.
      ASSERT_NE(it, controls.end());
      // The first control whose type is outside the unfocusable set wins. If none is found, first
      // stays empty and the comparison below fails.
      if (!unfocusable.contains(it->common.type)) {
        first = it->common.name;
        break;
      }
    }
    EXPECT_EQ(first, Gbk(expected[page])) << "page " << page + 1;
  }
}

// Reads the built-in description through the reader to check the window entry and its record 0,
// which BuiltInWindow's control list leaves out.
TEST(WindowEntry, IndexLeadingValuesAndWindowRecord) {
  auto description = ui::description::ReadDescription(ui::description::BuiltInDescription());
  ASSERT_TRUE(description);
  ASSERT_EQ(description->windows.size(), 1u);
  const auto& entry = description->windows[0];
  EXPECT_EQ(entry.identity, 0x52010001u);
  EXPECT_EQ(entry.value1, 11u);
  EXPECT_EQ(entry.value2, 0x19010006u);
  EXPECT_TRUE(entry.text1.empty());
  EXPECT_TRUE(entry.text2.empty());
  // Record 0 for the window plus 51 controls.
  ASSERT_EQ(entry.records.size(), 52u);

  const auto& window = entry.records[0];
  EXPECT_EQ(window.identity, 0x06010000u);
  EXPECT_EQ(window.common.type, 0x10001u);
  EXPECT_TRUE(window.common.name.empty());
  EXPECT_EQ(window.common.left, 50);
  EXPECT_EQ(window.common.top, 50);
  EXPECT_EQ(window.common.width, 640);
  EXPECT_EQ(window.common.height, 450);
  EXPECT_EQ(window.common.parent, 0u);
  // The window's only child is the tab control; every other control hangs from it.
  EXPECT_EQ(window.common.children, std::vector<std::uint32_t>{kTabControl});
  // The window record binds one event, with code 0, to the main-window-created handler.
  EXPECT_EQ(window.common.events, (std::vector<ui::description::EventBinding>{{0, links::kMainWindowCreated}}));
}

TEST(WindowEntry, StoredFormHeaderBytes) {
  const auto bytes = ui::description::BuiltInDescription();
  // 32 fixed header bytes plus the 4-byte block count that follows them.
  const std::vector<std::uint8_t> head(bytes.begin(), bytes.begin() + 36);
  const std::vector<std::uint8_t> expected = {
      8, 0, 0, 0,                   // window index: 8 bytes
      0x01, 0x00, 0x01, 0x52,       // the main window's identity
      0, 0, 0, 0,                   // room for its reference
      11, 0, 0, 0,                  // the two leading values
      0x06, 0x00, 0x01, 0x19,
      0, 0, 0, 0,                   // two empty texts
      0, 0, 0, 0,
      52, 0, 0, 0,                  // record count
  };
  // Compares only the first 32 bytes; the block count is checked against the total size instead.
  EXPECT_EQ(std::vector<std::uint8_t>(head.begin(), head.begin() + 32), expected);
  // The counted block runs exactly to the end.
  const std::uint32_t block = head[32] | (head[33] << 8) | (head[34] << 16) | (static_cast<std::uint32_t>(head[35]) << 24);
  // The block count plus the 36 header bytes must equal the whole length, so nothing trails the
  // block.
  EXPECT_EQ(block + 36u, bytes.size());
  // Identities first: the window record, then records 1 to 51.
  auto u32_at = [&](std::size_t at) {
    // Little-endian read. The top byte is widened to 32 bits before the 24-bit shift so a byte of
    // 0x80 or more does not shift into an int's sign bit.
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
  };
  // The identity table starts right after the header, with the window record's identity at 36.
  EXPECT_EQ(u32_at(36), 0x06010000u);
  // Record r's identity sits at 36 + 4r; the tab control, record 51, is at 240. The offset table
  // begins after all 52 entries, at 244.
  for (const auto& row : kLayout) EXPECT_EQ(u32_at(36 + 4 * static_cast<std::size_t>(row.record)), row.identity);
  // Offsets count from the first byte after them; record 0 comes first.
  EXPECT_EQ(u32_at(36 + 4 * 52), 0u);
}

// A control name and the one handler its event list must hold.
struct Binding {
  const char* name;
  links::HandlerRef handler;
};

TEST(EventBindings, ButtonsCallTheirHandlersAndNothingElseBindsOne) {
  // The eight buttons, each bound to its own handler.
  const Binding kBindings[] = {
      {"按钮1", links::kOpenTaobaoPromotion},   {"按钮2", links::kSearchTaobao},
      {"按钮3", links::kSearchJingdongNewegg},  {"按钮4", links::kSearchAmazonDangdang},
      {"按钮5", links::kOpenJingdongPromotion}, {"按钮6", links::kOpenNeweggPromotion},
      {"按钮7", links::kOpenAmazonPromotion},   {"按钮8", links::kOpenDangdangHome},
  };
  // Every control is either in the table, with exactly that binding, or binds no event at all.
  for (const auto& control : BuiltInWindow().controls) {
    const Binding* binding = nullptr;
    for (const auto& b : kBindings) {
      // Names are unique, so at most one entry matches.
      if (control.common.name == Gbk(b.name)) binding = &b;
    }
    if (binding == nullptr) {
      // Streams the identity so a failure tells which control carries an unexpected binding.
      EXPECT_TRUE(control.common.events.empty()) << control.identity;
    } else {
      EXPECT_EQ(control.common.events, (std::vector<ui::description::EventBinding>{{0, binding->handler}}))
          << binding->name;
    }
  }
}

// A few names as their GBK bytes, so that the expectations' own conversion is checked too.
TEST(Names, StoredInGbk) {
  // The literal is split before the digit so the hex escape does not swallow the digit as a
  // further hex digit; these bytes are written out by hand rather than produced by Gbk.
  EXPECT_EQ(ControlNamed("标签1").common.name, "\xB1\xEA\xC7\xA9" "1");
  EXPECT_EQ(ControlNamed("按钮2").common.name, "\xB0\xB4\xC5\xA5" "2");
  EXPECT_EQ(ControlNamed("单选框4").common.name, "\xB5\xA5\xD1\xA1\xBF\xF2" "4");
}

}  // namespace
}  // namespace description_tests
