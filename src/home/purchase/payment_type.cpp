/*
 * Turns the two payment channels into their saved names and back; parsing compares against NameOf,
 * so the two directions cannot drift apart.
 */
#include "home/purchase/payment_type.h"

namespace game {

std::string_view NameOf(PaymentType type) {
  switch (type) {
    case PaymentType::WechatPay: return "WechatPay";
    case PaymentType::Alipay: return "Alipay";
    default: return {};
  }
}

std::optional<PaymentType> ParsePaymentType(std::string_view name) {
  for (const PaymentType type : {PaymentType::WechatPay, PaymentType::Alipay}) {
    if (name == NameOf(type)) return type;
  }
  return std::nullopt;
}

}  // namespace game
