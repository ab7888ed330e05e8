#pragma once

#include <cstdint>
#include <string>

#include "framework/common.h"

namespace game {

class TextEx;
struct ConfVIP;

// The words and numbers on the cards that sell something. Prices are in yuan.
struct OfferText {
  // The shop's "¥ 12.00".
  static std::string ShopPrice(float yuan);
  // The membership window's "¥ 12.8" and "¥ 30": the shortest form of the number.
  static std::string MemberPrice(float yuan);
  // Only a real discount shows the full price.
  static bool ShowsFullPrice(float originPrice, float discountPrice) { return discountPrice < originPrice; }
  // In tenths, to the nearest with ties to the even one: 6.8 of 12.8 is 5.
  static int Discount(float originPrice, float discountPrice);
  // 1 second left is 1 day, and a whole day left is 2.
  static int DaysLeft(int64_t membershipEnd, int64_t now);
  // "到期时间:2027年01月05日", in local time.
  static std::string EndDate(int64_t membershipEnd);
};

// Shows the badge with its text, as wide as the text needs, or hides it for an empty one.
void ShowTag(Node& groupTag, TextEx& labelTag, const std::string& tag);

}  // namespace game
