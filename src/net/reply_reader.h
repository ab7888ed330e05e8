#pragma once

#include <string_view>

#include "net/http_context.h"

namespace game {

// The reply envelope {errcode, errmsg, data}: sets `response`, and `code` and `error` from errcode and
// errmsg. "pong" reads as {}. False, with -1 and "数据解析错误", for a text that is no JSON object.
bool ReadReply(HttpContext& context, std::string_view text);
// The same failure, for a reply that never became a text.
void FailUnreadable(HttpContext& context, std::string_view reason);

}  // namespace game
