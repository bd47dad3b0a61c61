/*
 * Follows the four filter texts kept by program_texts. They stay null until SearchTaobao runs.
 * Each search sets each text from its check box, kCheckBox1, 2, 3 and 10 in filter order, to
 * either its filter piece or an empty text, both lying in the constant area. The fake window
 * answers successive reads of a box from the list given to SetChecked in order, so {1, 0} reads as
 * checked on the first search and unchecked on the second.
 */
#include "links/program_texts.h"

#include <gtest/gtest.h>

#include "handler_fixture.h"
#include "links/search_handlers.h"
#include "runtime/constant_area.h"

namespace {

using namespace links::control;
using links::TaobaoFilterText;

class ProgramTextsTest : public test_support::HandlerTest {
 protected:
  // Null entries show as "<unset>", so a vector compare tells them apart from empty texts.
  std::vector<std::string> FilterTexts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < links::kTaobaoFilterCount; ++i) {
      const char* text = TaobaoFilterText(static_cast<links::TaobaoFilter>(i));
      texts.push_back(text != nullptr ? text : "<unset>");
    }
    return texts;
  }
};

TEST_F(ProgramTextsTest, UnsetBeforeTheFirstTaobaoSearch) {
  EXPECT_EQ(FilterTexts(), (std::vector<std::string>(4, "<unset>")));
  // Releasing when nothing was set leaves all four null.
  links::ReleaseProgramTexts();
  EXPECT_EQ(FilterTexts(), (std::vector<std::string>(4, "<unset>")));
}

TEST_F(ProgramTextsTest, SetFromTheCheckBoxesToConstantTexts) {
  window_.SetChecked(kRadioBox1, {1});
  window_.SetChecked(kCheckBox1, {1});
  window_.SetChecked(kCheckBox3, {1});
  links::SearchTaobao();
  EXPECT_EQ(FilterTexts(), (std::vector<std::string>{"&isprepay=1", "", "&user_type=1", ""}));
  for (int i = 0; i < links::kTaobaoFilterCount; ++i) {
    EXPECT_TRUE(runtime::IsInConstantArea(TaobaoFilterText(static_cast<links::TaobaoFilter>(i)))) << i;
  }
}

TEST_F(ProgramTextsTest, SetAnewBeforeEachUse) {
  window_.SetChecked(kRadioBox1, {1});
  window_.SetChecked(kCheckBox2, {1, 0});
  window_.SetChecked(kCheckBox10, {0, 1});
  links::SearchTaobao();
  EXPECT_EQ(FilterTexts(), (std::vector<std::string>{"", "&promoted_service4=4", "", ""}));
  links::SearchTaobao();
  EXPECT_EQ(FilterTexts(), (std::vector<std::string>{"", "", "", "&olu=yes"}));
}

// Only the filtered search sets the texts; the other two searches leave all four null.
TEST_F(ProgramTextsTest, OtherSearchesLeaveThemUnset) {
  window_.SetChecked(kRadioBox4, {1});
  links::SearchJingdongNewegg();
  links::SearchAmazonDangdang();
  EXPECT_EQ(FilterTexts(), (std::vector<std::string>(4, "<unset>")));
}

// The texts are constant, so releasing frees no block and leaves every pointer and value in place.
TEST_F(ProgramTextsTest, ReleasingGivesNothingBackAndKeepsTheValues) {
  window_.SetChecked(kRadioBox2, {1});
  window_.SetChecked(kCheckBox1, {1});
  window_.SetChecked(kCheckBox2, {1});
  window_.SetChecked(kCheckBox3, {1});
  window_.SetChecked(kCheckBox10, {1});
  links::SearchTaobao();
  const std::size_t before = runtime::LiveHeapBlocks();
  links::ReleaseProgramTexts();
  EXPECT_EQ(runtime::LiveHeapBlocks(), before);
  EXPECT_EQ(FilterTexts(), (std::vector<std::string>{"&isprepay=1", "&promoted_service4=4", "&user_type=1", "&olu=yes"}));
}

}  // namespace
