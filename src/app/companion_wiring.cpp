/*
 * Builds the companion from the run's options and routes the bridge's calls to it. A call enters
 * through the handler given to NativeInterface and runs Companion::Call, while the companion's own
 * messages leave through NativeCallback::Post. Goods are described from the online configuration
 * at the moment they are asked for, so the text follows the shop as it then stands.
 */
#include "app/companion_wiring.h"

#include <fmt/format.h>

#include <utility>

#include "app/options.h"
#include "app/update/bootstrap.h"
#include "config/config_mgr.h"
#include "config/online_conf.h"
#include "data/item_const.h"
#include "engine/engine.h"
#include "platform_bridge/native_callback.h"
#include "platform_bridge/native_interface.h"
#include "sandbox/companion/companion.h"
#include "sandbox/game_server.h"

namespace game {
namespace {

// Owns the companion in a singleton, because the bridge's handler holds only a bare pointer to it.
struct InstalledCompanion {
  std::unique_ptr<sandbox::Companion> companion;
};

// Only counts above this read as unlimited: 99999 still prints as "×99999", 100000 as "无限".
constexpr int kEndless = 99999;

// "体力×30 提示×10", or "无限体力".
std::string Contents(const ConfGift& offer) {
  std::string text;
  for (const ConfItem& item : offer.rewards) {
    const auto name = ItemConst::ItemName().find(static_cast<ItemType>(item.type));
    // An item type without a name is passed over; if no item is left, the goods id stands in for
    // the text.
    if (name == ItemConst::ItemName().end()) continue;
    if (!text.empty()) text += " ";
    text += item.count > kEndless ? "无限" + name->second : fmt::format("{}×{}", name->second, item.count);
  }
  return text.empty() ? offer.goodsID : text;
}

// What the shop offers under that id, with its price, so that the sheet speaks of the same goods.
std::string Describe(const std::string& goodsId) {
  const ConfShop& shop = *ConfigMgr::Instance().GetOnlineConf().iap;
  // Memberships are searched first, so an id found there is never looked up among the gifts.
  for (const ConfVIP& offer : shop.membership) {
    if (offer.goodsID == goodsId) return fmt::format("{}  ¥{:g}", offer.info, offer.discountPrice);
  }
  for (const auto* shelf : {&shop.itemPack.listGiftDouble, &shop.itemPack.listGiftSingle}) {
    for (const ConfGift& offer : *shelf) {
      if (offer.goodsID == goodsId) return fmt::format("{}  ¥{:g}", Contents(offer), offer.discountPrice);
    }
  }
  return goodsId;
}

}  // namespace

std::string WireCompanion(const Options& options, sandbox::GameServer* server) {
  if (options.platform == Platform::None) {
    NativeInterface::SetCompanion(nullptr);
    return {};
  }
  sandbox::CompanionOptions companion{
      .dataFolder = options.dataFolder,
      .post = [](std::string method,
                 std::string payload) { NativeCallback::Post(std::move(method), std::move(payload)); },
      .credit = {},
      .describe = Describe,
      .install = Bootstrap::restartApp,
      .seed = Engine::Instance().random().Next(),
  };
  if (server) {
    // The server is captured as a bare pointer and must outlive the companion. Without a server
    // the callback stays empty.
    companion.credit = [server](const std::string& userId, const std::string& goodsId) {
      return server->CreditPurchase(userId, goodsId);
    };
  }
  auto& installed = Singleton<InstalledCompanion>().companion;
  installed = std::make_unique<sandbox::Companion>(std::move(companion));
  // The handler points at the companion installed just above, so replacing one means replacing the
  // other.
  NativeInterface::SetCompanion(
      [stand = installed.get()](std::string_view method, std::optional<std::string> arg) {
        return stand->Call(method, std::move(arg));
      });
  return installed->accountId();
}

}  // namespace game
