#pragma once

#include <string>

#include "net/http_context.h"

namespace game {

// For a request that never reached the server or whose reply could not be read.
inline constexpr char kCannotConnectText[] = "无法连接，请检查网络";

// What a window tells of a failed request: the server's own words for a refusal, and the network's fault for
// a reply that never came or could not be read. A refusal told as a lost line sends the player to check it.
inline std::string FailureText(const HttpContext& context) {
  if (context.code == ResponseCode::TIMEOUT) return kCannotConnectText;
  return context.error.empty() ? "请求失败，请稍后再试" : context.error;
}

}  // namespace game
