#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

#include "data/item_const.h"
#include "framework/common.h"
#include "framework/json/json_fields.h"

namespace game {

// The reward box that the pacing offers between levels: one item, doubled by a video of `videoType`.
struct BoxOffer {
  ItemType item = ItemType::Energy;
  int count = 0;
  std::string videoType;
  std::string mainTitleText = "发现宝箱";
  std::string viceTitleText;
};

// What the ads need of features built above them. The app fills these in; one left empty is skipped.
struct AdLinks {
  static AdLinks& Instance() { return Singleton<AdLinks>(); }

  // Opens the reward box; ends once it is shown.
  std::function<Task<>(BoxOffer)> showBox;
  // Opens the membership panel with the lifetime offer chosen; ends once it is open.
  std::function<Task<>()> showLifeVip;
  // The home screen's energy bar, where the notice's energy flies to.
  std::function<Node*()> energyBar;
  // An analytics event with its properties.
  std::function<void(const std::string& event, const Json& properties)> track;
};

}  // namespace game
