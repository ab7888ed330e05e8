/*
 * Gives the progress operations short ways to the online flag, the configuration and the links, a
 * send-and-wait exchange, and JSON reading that answers null or a fallback when a member is absent
 * or of the wrong kind. A report checks the online flag, awaits Exchange, tests the result for
 * null, passes it to LogReport and only then reads the reply.
 */
#include "data/progress/progress_support.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/progress/progress_links.h"
#include "engine/core/log.h"
#include "framework/events/game_global.h"
#include "net/request_base.h"

namespace game {

namespace progress {

bool Online() { return InitMark::Instance().hasNetwork; }
OnlineConf& Conf() { return ConfigMgr::Instance().GetOnlineConf(); }
ProgressLinks& Links() { return ProgressLinks::Instance(); }

Task<std::shared_ptr<HttpContext>> Exchange(const Requets::Base& request) {
  // Sent before the first wait, so the coroutine needs nothing of the caller's request afterwards.
  return [](std::shared_ptr<HttpContext> context) -> Task<std::shared_ptr<HttpContext>> {
    // The context is a parameter and not a capture: it lives in the coroutine's frame, while the
    // lambda is gone once the statement ends.
    if (!context) co_return nullptr;
    co_return co_await context->WaitForResponseAsync();
  }(request.Send());
}

void SaveServerState() { Events().OnLocalDataChanged.Raise(); }

bool LogReport(std::string_view what, const HttpContext& context) {
  if (context.code == ResponseCode::OK) {
    LogInfo("{} reported", what);
    return true;
  }
  LogWarning("{} not reported: {} {}", what, context.code, context.error);
  return false;
}

const Json* DataObject(const HttpContext& context) { return DataObject(context.response.get()); }

const Json* DataObject(const Json* reply) {
  const Json* data = reply ? Member(*reply, "data") : nullptr;
  return data && data->is_object() ? data : nullptr;
}

const Json* Member(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

int IntMember(const Json& object, std::string_view key, int fallback) {
  const Json* member = Member(object, key);
  // A number written as 5.0 is held as a float, so it gives the fallback too.
  if (!member || !member->is_number_integer()) return fallback;
  const auto value = member->get<int64_t>();
  // 3000000000 does not fit an int and gives the fallback instead of a cut-off value.
  return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int SaturatingAdd(int value, int64_t add) {
  // Summed in 64 bits and then clamped: 2147483647 plus 5 stays 2147483647.
  return static_cast<int>(std::clamp<int64_t>(int64_t{value} + add, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}

}  // namespace progress
}  // namespace game
