#include <nlohmann/json.hpp>

#include <fstream>

#include "sandbox/routes/context.h"
#include "sandbox/rules/goods.h"
#include "sandbox/rules/player.h"
#include "sandbox/rules/seed.h"
#include "sandbox/service.h"

namespace sandbox {

std::string Service::SeedPlayer(const std::string& userId, int level) {
  const std::lock_guard lock(dataMutex_);
  Transaction transaction(store_.db());
  const Fields none = Fields::FromForm({});
  const Context context{none, store_, tables_, random_, options_.event, origin_, Now()};
  Player player;
  context.Account(userId, player);
  SeedAtLevel(player, tables_, level, random_);
  context.Save(player);
  transaction.Commit();
  return UserRecord(player).dump();
}

void Service::AddGift(const std::string& userId, int gtype, int gid, int count) {
  const std::lock_guard lock(dataMutex_);
  Transaction transaction(store_.db());
  const Fields none = Fields::FromForm({});
  const Context context{none, store_, tables_, random_, options_.event, origin_, Now()};
  Player player;
  context.Account(userId, player);
  player.gifts.push_back({gtype, gid, count});
  player.hasGift = true;
  context.Save(player);
  transaction.Commit();
}

bool Service::CreditPurchase(const std::string& userId, const std::string& goodsId) {
  std::ifstream file(options_.tablesFolder / "shop.json");
  const nlohmann::json shop = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
  if (!shop.is_object()) return false;
  const std::lock_guard lock(dataMutex_);
  Transaction transaction(store_.db());
  const Fields none = Fields::FromForm({});
  const Context context{none, store_, tables_, random_, options_.event, origin_, Now()};
  Player player;
  context.Account(userId, player);
  if (!CreditGoods(player, shop, goodsId, Now())) return false;
  context.Save(player);
  transaction.Commit();
  return true;
}

}  // namespace sandbox
