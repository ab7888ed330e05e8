#include "modes/challenge/rank/challenge_rank_items.h"

#include <fmt/format.h>

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/json/json_extensions.h"
#include "framework/util/game_util.h"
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

template <class Rows>
Rows ReadRankRows(const Json& reply) {
  const auto data = reply.find("data");
  if (data == reply.end() || !data->is_object()) return {};
  const auto ranks = data->find("ranks");
  if (ranks == data->end() || ranks->is_null()) return {};
  return JsonExtensions::FromJson<Rows>(*ranks);
}

template ChallengeRankRows ReadRankRows<ChallengeRankRows>(const Json& reply);
template DailyRankRows ReadRankRows<DailyRankRows>(const Json& reply);

void ChallengeRankRow::Fill(const std::string& name, int64_t flower, int64_t rank,
                            const std::string& avatar) {
  TextExt::SetTextWithEllipsis(*nameLabel, name);
  flowerLabel->SetText(std::to_string(flower));
  const int medal = rank_rules::MedalOf(rank);
  GameUtil::SetActiveEx(*rank1Icon, medal == 1);
  GameUtil::SetActiveEx(*rank2Icon, medal == 2);
  GameUtil::SetActiveEx(*rank3Icon, medal == 3);
  const std::string place = rank_rules::RankText(rank);
  GameUtil::SetActiveEx(*rankLabel, !place.empty());
  rankLabel->SetText(place);
  headImg->SetUrl(avatar);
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

void ChallengeRankItem::SetData(const ChallengeRankItemInfo& info) {
  Fill(info.name, info.flower, info.rank, info.headImg);
}

std::string DailyRankItem::DurationText(int64_t duration) {
  if (duration > kLongest) return "用时: 超过30分";
  if (duration < kMinute) return fmt::format("用时: {}秒", duration);
  return fmt::format("用时: {}分{}秒", duration / kMinute, duration % kMinute);
}

void DailyRankItem::SetData(const DailyRankItemInfo& info) {
  Fill(info.name, info.flower, info.rank, info.headImg);
  durationLabel->SetText(DurationText(info.duration));
}

void DailyRankItem::Describe(Fields& fields) {
  ChallengeRankRow::Describe(fields);
  fields.Part("durationLabel", durationLabel);
}

}  // namespace game
