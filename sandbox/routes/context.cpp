/*
 * Turns the identity in a request into a Player brought up to the request's time, and creates the
 * account at a first login. An unknown player is refused in the two lookups but made in Account.
 */
#include "sandbox/routes/context.h"

#include <fmt/format.h>

#include <charconv>

#include "sandbox/rules/energy.h"
#include "sandbox/rules/online_time.h"
#include "sandbox/rules/wives.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

constexpr size_t kMaxAccountId = 128;

// The refill changes only the copy that is returned. A handler that does not call Save leaves the
// stored player as it was.
Player Refilled(std::optional<Player> player, int64_t now) {
  if (!player) throw Refusal(errcode::kUnknownPlayer, "没有这个玩家");
  Refill(*player, now);
  RenewOnlinePacks(*player, now);
  return *player;
}

}  // namespace

Player Context::PlayerByUid(std::string_view field) const {
  return Refilled(store.PlayerByUid(fields.Long(field)), now);
}

Player Context::PlayerByAccount(std::string_view field) const {
  return Refilled(store.PlayerByUserId(fields.Text(field)), now);
}

bool Context::Account(std::string_view userId, Player& player) const {
  if (userId.empty() || userId.size() > kMaxAccountId)
    throw Malformed("an account id that is empty or too long");
  if (std::optional<Player> found = store.PlayerByUserId(userId)) {
    player = Refilled(std::move(found), now);
    return false;
  }
  Player fresh;
  fresh.userId = userId;
  fresh.createAt = now;
  fresh.lastUEnergyT = now;
  fresh.nextWife = DrawNextWife(tables, fresh.wives, fresh.level, random);
  player = store.AddPlayer(std::move(fresh));
  // The name needs the uid that comes back from AddPlayer, hence the second write: uid 7 gives
  // 游客7.
  player.name = fmt::format("游客{}", player.uid);
  store.SavePlayer(player);
  return true;
}

void Context::Save(const Player& player) const { store.SavePlayer(player); }

}  // namespace sandbox
