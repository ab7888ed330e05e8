#include <nlohmann/json.hpp>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/online_time.h"
#include "sandbox/wire/envelope.h"

namespace sandbox {

// A diamond pack after a watched video; the diamonds reach the game with the next user record.
nlohmann::json OnlinePackStart(const Context& context) {
  Player player = context.PlayerByUid();
  TakeOnlinePack(player, context.now);
  context.Save(player);
  return Ok();
}

}  // namespace sandbox
