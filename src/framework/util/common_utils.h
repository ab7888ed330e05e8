#pragma once

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/item_const.h"
#include "framework/common.h"
#include "framework/json/json_fields.h"
#include "net/request_base.h"

namespace game {

// What the shared utilities need of features that are built above them. The app, or the feature itself, fills
// these in; one left empty is skipped.
struct CommonLinks {
  static CommonLinks& Instance() { return Singleton<CommonLinks>(); }

  // The cash bags: drops the pending bag of that earn type ("level").
  std::function<void(const std::string& earnType)> removeBagInfo;
  // Where flying rewards are shown: the parent of the home screen. Nothing flies without it.
  std::function<Node*()> flyParent;
};

// What every panel shares: sending a request with the spinner and the retry dialog, toasts, the
// flying rewards, the pop-in of list items, and the counters that start afresh each day.
class CommonUtils {
 public:
  using Reply = std::shared_ptr<const Json>;

  static constexpr char kNoNetworkText[] = "当前网络不佳，请检查网络后重试";
  // The server's answer when the level's cash bag is no longer there to be had.
  static constexpr int kLevelBagGone = 300002;

  // The reply, or null after a failure, which the player has been told of as asked. Offline, nothing is sent.
  static Task<Reply> CheckRequest(std::shared_ptr<const Requets::Base> request, bool showLoading = true,
                                  bool tipConfirm = true, bool tipToast = false);
  template <std::derived_from<Requets::Base> R>
  static Task<Reply> CheckRequest(R request, bool showLoading = true, bool tipConfirm = true,
                                  bool tipToast = false) {
    return CheckRequest(std::make_shared<const R>(std::move(request)), showLoading, tipConfirm, tipToast);
  }

  // Whether the game is offline; then, when asked, says so in a toast at `position`.
  static bool CheckNoNetwork(bool toast = true, Vec2 position = {});
  static void ShowToast(std::string text, int milliseconds = 2000, Vec2 position = {});

  // Icons fly from the start icon to the target under the fly parent, and the last one lands with a flash.
  // These end once every icon is on its way; the icons end with the parent. Diamonds fly 3 to 10 icons, and
  // each landing energy icon moves the energy bar on by one, the last one making it read the count again.
  static Task<> FlyReward(ItemType type, int count, Ref<Node> startIcon, Ref<Node> targetIcon);
  // Up to 10 icons of that picture (a full asset path).
  static Task<> FlyRewardByImg(std::string picture, int count, Ref<Node> startIcon, Ref<Node> targetIcon,
                               std::optional<Vec2> startOffset = std::nullopt,
                               std::optional<Vec2> targetOffset = std::nullopt);
  // One energy icon flies in the container to wherever the target is; ends when it has arrived.
  static Task<> PlayUseEnergyAnim(Ref<Node> container, Ref<Node> startIcon, Ref<Node> targetIcon);

  // A list item pops in after `delay` seconds.
  static void SetShowAnim(Node& item, float delay);
  static void DestroyChildren(Node& parent);

  // A text that holds only for the server's day on which it was set; on a later day it reads as `initial`.
  static std::string GetDailyPrefs(const std::string& name, const std::string& initial);
  static void SetDailyPrefs(const std::string& name, const std::string& value);

  // Reports one more play of a mode (1 judge, 2 chain, 3 poem); true when the server took it.
  static Task<bool> AddModCount(int mode);
};

}  // namespace game
