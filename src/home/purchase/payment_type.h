#pragma once

#include <optional>
#include <string_view>

namespace game {

// How the player pays. The number is what goes to the phone's companion.
enum class PaymentType { WechatPay = 1, Alipay = 2, Cnt = 3, Default = 4 };

// The name under which a choice is remembered; only the two channels have one.
std::string_view NameOf(PaymentType type);
// None for a text that names no channel.
std::optional<PaymentType> ParsePaymentType(std::string_view name);

}  // namespace game
