#include "app/companion_wiring.h"

#include <fmt/format.h>

#include "app/options.h"
#include "config/config_mgr.h"
#include "config/online_conf.h"
#include "engine/engine.h"
#include "platform_bridge/native_callback.h"
#include "platform_bridge/native_interface.h"
#include "sandbox/companion/companion.h"
#include "sandbox/game_server.h"

namespace game {
namespace {

struct InstalledCompanion {
  std::unique_ptr<sandbox::Companion> companion;
};

// The name and price the shop shows, so that the sheet speaks of the same goods.
std::string Describe(const std::string& goodsId) {
  const ConfShop& shop = *ConfigMgr::Instance().GetOnlineConf().iap;
  for (const ConfVIP& offer : shop.membership) {
    if (offer.goodsID == goodsId) return fmt::format("{}  ¥{:g}", offer.info, offer.discountPrice);
  }
  for (const auto* shelf : {&shop.itemPack.listGiftDouble, &shop.itemPack.listGiftSingle}) {
    for (const ConfGift& offer : *shelf) {
      if (offer.goodsID == goodsId) return fmt::format("{}  ¥{:g}", goodsId, offer.discountPrice);
    }
  }
  return goodsId;
}

}  // namespace

void WireCompanion(const Options& options, sandbox::GameServer* server) {
  if (options.platform == Platform::None) return NativeInterface::SetCompanion(nullptr);
  sandbox::CompanionOptions companion{
      .dataFolder = options.dataFolder,
      .post = [](std::string method, std::string payload) { NativeCallback::Post(method, payload); },
      .credit = {},
      .describe = Describe,
      .seed = Engine::Instance().random().Next(),
  };
  if (server) {
    companion.credit = [server](const std::string& userId, const std::string& goodsId) {
      return server->CreditPurchase(userId, goodsId);
    };
  }
  auto& installed = Singleton<InstalledCompanion>().companion;
  installed = std::make_unique<sandbox::Companion>(std::move(companion));
  NativeInterface::SetCompanion([stand = installed.get()](std::string_view method, std::optional<std::string> arg) {
    return stand->Call(method, std::move(arg));
  });
}

}  // namespace game
