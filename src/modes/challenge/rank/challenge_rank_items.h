#pragma once

#include <cstdint>
#include <string>

#include "framework/common.h"

namespace engine {
class Label;
}

namespace game {

class RankEntry;
class ChallengeRankItemInfo;
class DailyRankItemInfo;
class RemoteImageUI;

// What the two rows share: place or medal, avatar and name, and the flowers.
class ChallengeRankRow : public Component {
 public:
  Ref<Label> nameLabel, flowerLabel, rankLabel;
  Ref<Node> rank1Icon, rank2Icon, rank3Icon;
  Ref<RemoteImageUI> headImg;

  void Describe(Fields& fields) override;

 protected:
  void Fill(const RankEntry& info);
};

// A row of the flower rank.
class ChallengeRankItem : public ChallengeRankRow {
 public:
  void SetData(const ChallengeRankItemInfo& info);
};

// A row of the day's challenge, or of the player's own level: also the time used.
class DailyRankItem : public ChallengeRankRow {
 public:
  Ref<Label> durationLabel;

  // "用时: " and the seconds as a player reads them.
  static std::string DurationText(int64_t duration);

  void SetData(const DailyRankItemInfo& info);

  void Describe(Fields& fields) override;
};

}  // namespace game
