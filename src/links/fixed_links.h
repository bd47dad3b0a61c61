#pragma once
// The 23 fixed addresses: the five promotion buttons and the eighteen hyperlink boxes. The
// hyperlink addresses are stored in the window description; the description builder takes them
// from here. Header-only, pointing into the constant area.
#include "runtime/constant_area.h"

namespace links {

inline constexpr int kHyperlinkCount = 18;

// Index 0 is 超级链接框1, index 17 is 超级链接框18.
inline constexpr const char* kHyperlinkAddresses[kHyperlinkCount] = {
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink1),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink2),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink3),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink4),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink5),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink6),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink7),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink8),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink9),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink10),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink11),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink12),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink13),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink14),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink15),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink16),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink17),
    runtime::ConstantText(runtime::ConstantTextId::kHyperlink18),
};

inline constexpr const char* kTaobaoPromotionAddress = runtime::ConstantText(runtime::ConstantTextId::kTaobaoPromotion);      // 按钮1
inline constexpr const char* kJingdongPromotionAddress = runtime::ConstantText(runtime::ConstantTextId::kJingdongPromotion);  // 按钮5
inline constexpr const char* kNeweggPromotionAddress = runtime::ConstantText(runtime::ConstantTextId::kNeweggPromotion);      // 按钮6
inline constexpr const char* kAmazonPromotionAddress = runtime::ConstantText(runtime::ConstantTextId::kAmazonPromotion);      // 按钮7
inline constexpr const char* kDangdangHomeAddress = runtime::ConstantText(runtime::ConstantTextId::kDangdangHome);            // 按钮8

}  // namespace links
