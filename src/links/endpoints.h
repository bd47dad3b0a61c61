/*
 * Names the hosts, affiliate codes and merchant codes that links are assembled from. Each name is
 * a pointer read at compile time through runtime::ConstantText, with its own ConstantTextId, so
 * the text itself exists only in the constant area. Because the definitions are inline constexpr,
 * every file that includes this header shares one definition of each name.
 */
#pragma once
// Endpoints, affiliate codes and merchant codes that every address is made of. They point into
// the constant area; the whole addresses built from them are stored there too.
#include "runtime/constant_area.h"

namespace links {

// Hosts: each is the address part that a link to one service begins with; search, channel, click,
// union, home, book, ranking, promotion and shop hosts of the same service are kept apart.
inline constexpr const char* kTaobaoSearchHost = runtime::ConstantText(runtime::ConstantTextId::kTaobaoSearchHost);
inline constexpr const char* kTaobaoChannelHost = runtime::ConstantText(runtime::ConstantTextId::kTaobaoChannelHost);
inline constexpr const char* kLinkTechClickHost = runtime::ConstantText(runtime::ConstantTextId::kLinkTechClickHost);
inline constexpr const char* kAmazonChinaHost = runtime::ConstantText(runtime::ConstantTextId::kAmazonChinaHost);
inline constexpr const char* kDangdangSearchHost = runtime::ConstantText(runtime::ConstantTextId::kDangdangSearchHost);
inline constexpr const char* kDangdangUnionHost = runtime::ConstantText(runtime::ConstantTextId::kDangdangUnionHost);
inline constexpr const char* kDangdangHomeHost = runtime::ConstantText(runtime::ConstantTextId::kDangdangHomeHost);
inline constexpr const char* kDangdangBookHost = runtime::ConstantText(runtime::ConstantTextId::kDangdangBookHost);
inline constexpr const char* kDangdangRankingHost = runtime::ConstantText(runtime::ConstantTextId::kDangdangRankingHost);
inline constexpr const char* kDangdangPromoHost = runtime::ConstantText(runtime::ConstantTextId::kDangdangPromoHost);
inline constexpr const char* kDangdangShopHost = runtime::ConstantText(runtime::ConstantTextId::kDangdangShopHost);
inline constexpr const char* kJingdongSearchHost = runtime::ConstantText(runtime::ConstantTextId::kJingdongSearchHost);
inline constexpr const char* kNeweggChinaHost = runtime::ConstantText(runtime::ConstantTextId::kNeweggChinaHost);
inline constexpr const char* kChanetClickHost = runtime::ConstantText(runtime::ConstantTextId::kChanetClickHost);

// Affiliate codes: the identifiers that each click or union host expects in a link, read from the
// constant area like the hosts.
inline constexpr const char* kTaobaoPid = runtime::ConstantText(runtime::ConstantTextId::kTaobaoPid);
inline constexpr const char* kLinkTechAffiliateId = runtime::ConstantText(runtime::ConstantTextId::kLinkTechAffiliateId);
inline constexpr const char* kDangdangUnionId = runtime::ConstantText(runtime::ConstantTextId::kDangdangUnionId);
inline constexpr const char* kChanetAffiliateId = runtime::ConstantText(runtime::ConstantTextId::kChanetAffiliateId);

// Merchant codes: the identifiers that a click host takes to choose the store a link leads to,
// read from the constant area like the rest.
inline constexpr const char* kMerchantAmazonChina = runtime::ConstantText(runtime::ConstantTextId::kMerchantAmazonChina);
inline constexpr const char* kMerchantDangdang = runtime::ConstantText(runtime::ConstantTextId::kMerchantDangdang);
inline constexpr const char* kMerchantJingdong = runtime::ConstantText(runtime::ConstantTextId::kMerchantJingdong);
inline constexpr const char* kMerchantNewegg = runtime::ConstantText(runtime::ConstantTextId::kMerchantNewegg);

}  // namespace links
