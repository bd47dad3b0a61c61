/*
 * Keeps the filter fragments of the search address. SetTaobaoFilterTexts reads four check boxes
 * and stores, for each, either its fragment or the empty constant text. TaobaoFilterText hands the
 * stored pointer back by index. Until the texts are set, every entry is null.
 */
#include "links/program_texts.h"

#include <cstdint>

#include "links/control_ids.h"
#include "links/control_reading.h"
#include "runtime/constant_area.h"
#include "runtime/heap.h"

namespace links {
namespace {

struct FilterSource {
  std::uint32_t check_box;
  runtime::ConstantTextId fragment;
};

constexpr FilterSource kFilterSources[kTaobaoFilterCount] = {
    {control::kCheckBox1, runtime::ConstantTextId::kFilterDescribedAsIs},
    {control::kCheckBox2, runtime::ConstantTextId::kFilterSevenDayReturn},
    {control::kCheckBox3, runtime::ConstantTextId::kFilterTaobaoMall},
    {control::kCheckBox10, runtime::ConstantTextId::kFilterWangwangOnline},
};

const char* filter_texts[kTaobaoFilterCount] = {};

}  // namespace

// No bounds check: `filter` must lie below kTaobaoFilterCount.
const char* TaobaoFilterText(TaobaoFilter filter) { return filter_texts[filter]; }

void SetTaobaoFilterTexts() {
  for (int i = 0; i < kTaobaoFilterCount; ++i) {
    // Only a state of exactly 1 counts as checked; any other value stores the empty text.
    const bool checked = ReadCheckedState(kFilterSources[i].check_box) == 1;
    filter_texts[i] = runtime::ConstantText(checked ? kFilterSources[i].fragment : runtime::ConstantTextId::kEmpty);
  }
}

void ReleaseProgramTexts() {
  for (const char* text : filter_texts) {
    if (text != nullptr) runtime::ReleaseMemory(text);
  }
}

void ResetProgramTextsForTesting() {
  for (const char*& text : filter_texts) text = nullptr;
}

}  // namespace links
