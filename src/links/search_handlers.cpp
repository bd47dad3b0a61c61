/*
 * Opens search addresses built from edit-box keywords. Each handler reads which radio or check
 * boxes are set, then joins a constant prefix, the keywords and any tail into a heap text. It
 * hands that text to OpenAddress and releases it. Keywords are read again for each address, so two
 * addresses opened in one call each see the box's text as it stands then.
 */
#include "links/search_handlers.h"

#include <cstdint>

#include "links/control_ids.h"
#include "links/control_reading.h"
#include "links/join_texts.h"
#include "links/program_texts.h"
#include "platform/open_address.h"
#include "runtime/constant_area.h"
#include "runtime/heap.h"

namespace links {
namespace {

using runtime::ConstantText;
using runtime::ConstantTextId;

// Opens a joined address and gives it back to the heap. An address that is absent is opened as
// the empty text.
void OpenAndRelease(char* address) {
  platform::OpenAddress(address != nullptr ? address : ConstantText(ConstantTextId::kEmpty));
  runtime::ReleaseMemory(address);
}

// The keywords of `edit_box` appended to `prefix`, and `tail` after them when given. The keywords
// are read afresh for every address.
void OpenSearch(ConstantTextId prefix, std::uint32_t edit_box, const char* tail = nullptr) {
  // Released right after the join, since JoinTexts copies the bytes into its own block.
  char* keywords = ReadControlText(edit_box);
  char* address = tail != nullptr ? JoinTexts({ConstantText(prefix), keywords, tail})
                                  : JoinTexts({ConstantText(prefix), keywords});
  runtime::ReleaseMemory(keywords);
  OpenAndRelease(address);
}

}  // namespace

void SearchTaobao() {
  struct Sort {
    std::uint32_t radio_box;
    ConstantTextId prefix;
  };
  static constexpr Sort kSorts[] = {
      {control::kRadioBox1, ConstantTextId::kTaobaoSearchPriceAsc},
      {control::kRadioBox2, ConstantTextId::kTaobaoSearchSaleDesc},
      {control::kRadioBox3, ConstantTextId::kTaobaoSearchCreditDesc},
  };
  // Each radio box is asked on its own, not as one choice among three.
  for (const Sort& sort : kSorts) {
    // Only a state of 0 skips a row, so more than one set box opens more than one address.
    if (ReadCheckedState(sort.radio_box) == 0) continue;
    // Filters are read again for every sort that opens, so each address carries the check boxes as
    // they stand at that moment.
    SetTaobaoFilterTexts();
    char* keywords = ReadControlText(control::kEditBox1);
    // Order in the address: sort prefix, the four filter fragments (empty when unchecked), the
    // keyword parameter, then the keywords.
    char* address = JoinTexts({ConstantText(sort.prefix), TaobaoFilterText(kFilterDescribedAsIs),
                               TaobaoFilterText(kFilterSevenDayReturn), TaobaoFilterText(kFilterTaobaoMall),
                               TaobaoFilterText(kFilterWangwangOnline),
                               ConstantText(ConstantTextId::kTaobaoKeywordParameter), keywords});
    runtime::ReleaseMemory(keywords);
    OpenAndRelease(address);
  }
}

void SearchJingdongNewegg() {
  struct Sort {
    std::uint32_t radio_box;
    ConstantTextId jingdong_prefix;
    ConstantTextId newegg_prefix;
  };
  static constexpr Sort kSorts[] = {
      {control::kRadioBox4, ConstantTextId::kJingdongSearchDefault, ConstantTextId::kNeweggSearchDefault},
      {control::kRadioBox5, ConstantTextId::kJingdongSearchPriceDesc, ConstantTextId::kNeweggSearchPriceDesc},
      {control::kRadioBox6, ConstantTextId::kJingdongSearchPriceAsc, ConstantTextId::kNeweggSearchPriceAsc},
  };
  for (const Sort& sort : kSorts) {
    if (ReadCheckedState(sort.radio_box) == 0) continue;
    // Each set radio box opens two addresses, the first and then the second prefix of its row,
    // both with the keywords of edit box 2.
    OpenSearch(sort.jingdong_prefix, control::kEditBox2);
    OpenSearch(sort.newegg_prefix, control::kEditBox2);
  }
}

void SearchAmazonDangdang() {
  // Check box 4 at exactly 1 chooses the book searches; any other state chooses the all-category
  // pair.
  if (ReadCheckedState(control::kCheckBox4) == 1) {
    OpenSearch(ConstantTextId::kAmazonSearchBooks, control::kEditBox3);
    // Only this address takes a tail after the keywords.
    OpenSearch(ConstantTextId::kDangdangSearchBooks, control::kEditBox3,
               ConstantText(ConstantTextId::kDangdangSearchBooksTail));
  } else {
    OpenSearch(ConstantTextId::kAmazonSearchAll, control::kEditBox3);
    OpenSearch(ConstantTextId::kDangdangSearchAll, control::kEditBox3);
  }
}

}  // namespace links
