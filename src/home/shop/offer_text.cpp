/*
 * Formats prices, the discount and the time left for the selling cards, and fits a badge to its
 * text.
 */
#include "home/shop/offer_text.h"

#include <fmt/format.h>

#include <cmath>

#include "framework/time/time_util.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr int64_t kDay = 86400;
constexpr float kTagPadding = 32;
constexpr float kTagHeight = 40;

}  // namespace

std::string OfferText::ShopPrice(float yuan) { return fmt::format("¥ {:.2f}", yuan); }

std::string OfferText::MemberPrice(float yuan) { return fmt::format("¥ {}", yuan); }

int OfferText::Discount(float originPrice, float discountPrice) {
  // Without a positive full price there is nothing to divide by, so it counts as undiscounted, 10
  // tenths.
  if (originPrice <= 0) return 10;
  return static_cast<int>(std::nearbyint(discountPrice / originPrice * 10));
}

int OfferText::DaysLeft(int64_t membershipEnd, int64_t now) {
  // 90000 seconds left give 1 + 1 = 2.
  return static_cast<int>((membershipEnd - now) / kDay) + 1;
}

std::string OfferText::EndDate(int64_t membershipEnd) {
  return "到期时间:" + TimeUtil::FormatDateTime(membershipEnd, "yyyy年MM月dd日");
}

void ShowTag(Node& groupTag, TextEx& labelTag, const std::string& tag) {
  groupTag.SetActive(!tag.empty());
  if (tag.empty()) return;
  labelTag.SetText(tag);
  // Measured after SetText, because the width depends on the new text.
  groupTag.SetSize({labelTag.PreferredWidth() + kTagPadding, kTagHeight});
}

}  // namespace game
