/*
 * Turns the text of a reply into the code, error and response of an HttpContext. ReadReply parses
 * the text, reads errcode through CodeOf and stores the object last; a JsonError on the way ends
 * in FailUnreadable. The result tells whether the text could be read, not whether the server
 * agreed: an errcode of 40001 is logged and still returns true.
 */
#include "net/reply_reader.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "engine/core/log.h"
#include "framework/json/json_extensions.h"

namespace game {
namespace {

constexpr int kFirstSyncError = 40000;
constexpr int kLastSyncError = 59999;

std::shared_ptr<const Json> ParseObject(std::string_view text) {
  if (text == "pong") return std::make_shared<const Json>(Json::object());
  auto json = JsonExtensions::Parse(text);
  if (!json->is_object()) throw JsonError("the reply is not an object");
  return json;
}

// A code may come as a number or as its text; anything else is a reply we cannot read.
int CodeOf(const Json& errcode) {
  if (errcode.is_string()) {
    const std::string& text = errcode.get_ref<const std::string&>();
    int code = 0;
    // from_chars stops at the first character that does not fit, so "12a" yields 12 and fails the
    // end check; an empty text sets the fault.
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (fault != std::errc() || end != text.data() + text.size())
      throw JsonError("errcode is no whole number");
    return code;
  }
  if (!errcode.is_number_integer()) throw JsonError("errcode is not a whole number");
  // Checked in the type the number is stored in, since a huge unsigned value read as int64_t could
  // turn negative. With a 32-bit int, 3000000000 is refused.
  const bool fits = errcode.is_number_unsigned() ? std::in_range<int>(errcode.get<uint64_t>())
                                                 : std::in_range<int>(errcode.get<int64_t>());
  if (!fits) throw JsonError("errcode is out of range");
  return errcode.get<int>();
}

}  // namespace

bool ReadReply(HttpContext& context, std::string_view text) {
  try {
    auto json = ParseObject(text);
    // A reply read well replaces whatever an earlier attempt left.
    context.code = ResponseCode::OK;
    context.error.clear();
    if (const auto errcode = json->find("errcode"); errcode != json->end()) {
      const int code = CodeOf(*errcode);
      if (const auto errmsg = json->find("errmsg"); errmsg != json->end() && errmsg->is_string()) {
        context.error = errmsg->get<std::string>();
      }
      context.code = code;
      if (code >= kFirstSyncError && code <= kLastSyncError) {
        LogError("post请求同步出错, errcode: {0}, errMsg: {1}", code, context.error);
      }
    }
    // Moved in last, so a bad errcode leaves an earlier response in place.
    context.response = std::move(json);
    return true;
  } catch (const JsonError& error) {
    FailUnreadable(context, error.what());
    return false;
  }
}

void FailUnreadable(HttpContext& context, std::string_view reason) {
  context.code = ResponseCode::TIMEOUT;
  context.error = "数据解析错误";
  LogError("下行数据解析错误 {}", reason);
}

}  // namespace game
