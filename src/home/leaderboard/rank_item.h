#pragma once

#include "framework/common.h"
#include "home/leaderboard/rank_rules.h"

namespace engine {
class Label;
}

namespace game {

class RankItemInfo;
class RemoteImageUI;

// One row of a leaderboard: place, avatar, name, and the level and flowers, or the combo count.
class RankItem : public Component {
 public:
  void SetData(DisplayType type, const RankItemInfo& info);
  void RefreshAsNormal(const RankItemInfo& info);
  void RefreshAsCombo(const RankItemInfo& info);

  void Describe(Fields& fields) override;

  Ref<Node> groupNormal, groupCombo;
  Ref<Label> nameLabel, flowerLabel, lvlLabel, labelCombo, rankLabel;
  Ref<Node> rank1Icon, rank2Icon, rank3Icon;
  Ref<RemoteImageUI> headImg;
};

}  // namespace game
