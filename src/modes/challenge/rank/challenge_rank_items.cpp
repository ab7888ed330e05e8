/*
 * Fills the rows of the two rank lists. The shared base writes name, flowers, place and avatar
 * from a RankEntry, and each row type's SetData calls it first; the daily row then adds the time
 * used.
 */
#include "modes/challenge/rank/challenge_rank_items.h"

#include <fmt/format.h>

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/util/game_util.h"
#include "home/leaderboard/rank_place.h"
#include "home/leaderboard/rank_rules.h"
#include "modes/challenge/rank/challenge_rank_infos.h"
#include "ui_toolkit/images/remote_image_ui.h"
#include "ui_toolkit/text/text_ext.h"

namespace game {
namespace {

constexpr int64_t kLongest = 30 * 60;
constexpr int64_t kMinute = 60;

}  // namespace

REGISTER_COMPONENT(ChallengeRankItem);
REGISTER_COMPONENT(DailyRankItem);

void ChallengeRankRow::Fill(const RankEntry& info) {
  TextExt::SetTextWithEllipsis(*nameLabel, info.name);
  flowerLabel->SetText(std::to_string(info.flower));
  ShowRankPlace(info.rank, *rank1Icon, *rank2Icon, *rank3Icon, *rankLabel);
  headImg->SetUrl(info.headImg);
}

void ChallengeRankRow::Describe(Fields& fields) {
  fields.Part("nameLabel", nameLabel);
  fields.Part("flowerLabel", flowerLabel);
  fields.Part("rankLabel", rankLabel);
  fields.Part("rank1Icon", rank1Icon);
  fields.Part("rank2Icon", rank2Icon);
  fields.Part("rank3Icon", rank3Icon);
  fields.Part("headImg", headImg);
}

// Only the shared parts are filled; the entry's level has no label in this row.
void ChallengeRankItem::SetData(const ChallengeRankItemInfo& info) { Fill(info); }

// 45 gives 45秒, 125 gives 2分5秒, 1800 still gives 30分0秒, and 1801 is the first to get the fixed
// caption.
std::string DailyRankItem::DurationText(int64_t duration) {
  if (duration > kLongest) return "用时: 超过30分";
  if (duration < kMinute) return fmt::format("用时: {}秒", duration);
  return fmt::format("用时: {}分{}秒", duration / kMinute, duration % kMinute);
}

void DailyRankItem::SetData(const DailyRankItemInfo& info) {
  Fill(info);
  durationLabel->SetText(DurationText(info.duration));
}

void DailyRankItem::Describe(Fields& fields) {
  // The shared labels and icons are bound by the base, and Fill dereferences them, so this call
  // has to stay.
  ChallengeRankRow::Describe(fields);
  fields.Part("durationLabel", durationLabel);
}

}  // namespace game
