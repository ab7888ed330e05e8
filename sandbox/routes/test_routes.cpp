#include <nlohmann/json.hpp>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/test_account.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"
#include "sandbox/wire/errors.h"

namespace sandbox {

using nlohmann::json;

// The credentials are checked before the player is looked up, so a wrong one learns nothing of the players.
json TestUserInfo(const Context& context) {
  const Fields& fields = context.fields;
  if (!IsTestAccount(context.testAccount, fields.Text("user"), fields.Text("pwd")))
    throw Refusal(errcode::kDenied, "测试账号或密码不对");
  Player player = context.PlayerByUid();
  // Special levels keep nothing by the day here, so "reset_special" has nothing to give back.
  const DayReset reset{.challenge = fields.Bool("reset_challenge"),
                       .chain = fields.Bool("reset_long"),
                       .judge = fields.Bool("reset_judge"),
                       .poem = fields.Bool("reset_poem"),
                       .lottery = fields.Bool("reset_lottery")};
  ResetDay(player, context.store.db(), reset, context.now);
  context.Save(player);
  return Ok();
}

}  // namespace sandbox
