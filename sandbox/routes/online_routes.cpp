#include <nlohmann/json.hpp>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/online_time.h"
#include "sandbox/rules/random.h"
#include "sandbox/wire/envelope.h"

namespace sandbox {

// A diamond pack after a watched video; the diamonds reach the game with the next user record.
nlohmann::json OnlinePackStart(const Context& context) {
  Player player = context.PlayerByUid();
  TakeOnlinePack(player, context.now);
  context.Save(player);
  return Ok();
}

// How the online-time bags stand, with a bag that has fallen due handed out.
nlohmann::json MultiRedInfo(const Context& context) {
  Player player = context.PlayerByUid();
  const BagLedger ledger{.issue = [&] { return context.random.Token(); },
                         .waiting = [](const std::string&) { return true; }};
  const OnlineBagState state = LookAtOnlineBags(player, context.now, ledger);
  context.Save(player);
  nlohmann::json bag = nullptr;
  if (!state.earnID.empty())
    bag = {{"earnID", state.earnID}, {"earnType", "online"}, {"openType", 0}, {"custom", nullptr}};
  return Ok({{"LeftCount", state.left}, {"cashBag", bag}, {"leftTime", state.leftTime}});
}

}  // namespace sandbox
