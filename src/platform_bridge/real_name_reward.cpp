/*
 * Posts the player's uid, reads the diamond count out of the reply and hands it to the linked
 * reward display, waiting until that display is done.
 */
#include "platform_bridge/real_name_reward.h"

#include <nlohmann/json.hpp>

#include "data/player_data.h"
#include "engine/core/log.h"
#include "framework/util/common_utils.h"
#include "net/requests.h"
#include "platform_bridge/bridge_links.h"

namespace game {
namespace {

// Checks the shape before reading, so a missing or mistyped field gives nullopt instead of a JSON
// exception. A count sent as 5.0 is a float and is refused too.
std::optional<int> Diamonds(const Json& reply) {
  const auto data = reply.find("data");
  if (data == reply.end() || !data->is_object()) return std::nullopt;
  const auto diamond = data->find("diamond");
  if (diamond == data->end() || !diamond->is_number_integer()) return std::nullopt;
  return diamond->get<int>();
}

}  // namespace

Task<> GetRealNameReward() {
  Requets::PostRealName request;
  request.uid = PlayerData::Instance().uid;
  const CommonUtils::Reply reply = co_await CommonUtils::CheckRequest(std::move(request), true, true, false);
  if (!reply) co_return;
  const std::optional<int> diamond = Diamonds(*reply);
  // Tests that a count was read, not its value: a reply with 0 diamonds still goes on to the
  // display.
  if (!diamond) {
    engine::LogWarning("the real-name reward does not read: {}", reply->dump());
    co_return;
  }
  const BridgeLinks& links = BridgeLinks::Instance();
  // Without a home screen there is no icon for the diamonds to fly to.
  const bool fly = links.homeShown && links.homeShown();
  // An empty std::function throws when called, hence the test before each link.
  if (links.showRealNameReward) co_await links.showRealNameReward(*diamond, fly);
}

}  // namespace game
