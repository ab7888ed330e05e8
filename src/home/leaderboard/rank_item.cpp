/*
 * Fills one leaderboard row from a player's entry. SetData first picks the combo or the normal
 * layout by the board's type, then writes what both share: the name, the place and the avatar.
 */
#include "home/leaderboard/rank_item.h"

#include <fmt/format.h>

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/util/game_util.h"
#include "home/leaderboard/rank_item_info.h"
#include "home/leaderboard/rank_place.h"
#include "ui_toolkit/images/remote_image_ui.h"
#include "ui_toolkit/text/text_ext.h"

namespace game {
namespace {

// The name takes the room that the columns leave it.
void PlaceName(Node& name, Vec2 min, Vec2 max) { name.SetOffsets(min, max); }

}  // namespace

REGISTER_COMPONENT(RankItem);

void RankItem::SetData(DisplayType type, const RankItemInfo& info) {
  if (type == DisplayType::ComboRankType) {
    RefreshAsCombo(info);
  } else {
    RefreshAsNormal(info);
  }
  // Follows the choice of layout, which sets the room the name has before it is shortened.
  TextExt::SetTextWithEllipsis(*nameLabel, info.name);
  ShowRankPlace(info.rank, *rank1Icon, *rank2Icon, *rank3Icon, *rankLabel);
  headImg->SetUrl(info.headImg);
}

void RankItem::RefreshAsNormal(const RankItemInfo& info) {
  // Both groups are set on each call, so a row filled before as a combo row drops its old look.
  GameUtil::SetActiveEx(*groupCombo, false);
  GameUtil::SetActiveEx(*groupNormal, true);
  PlaceName(nameLabel->node(), {166, 0}, {-20, 30});
  flowerLabel->SetText(std::to_string(info.flower));
  lvlLabel->SetText(fmt::format("{}关", info.level));
}

void RankItem::RefreshAsCombo(const RankItemInfo& info) {
  GameUtil::SetActiveEx(*groupNormal, false);
  GameUtil::SetActiveEx(*groupCombo, true);
  // The right offset is -150 against -20 in the normal layout, so the name ends 130 units sooner
  // and leaves the count its room.
  PlaceName(nameLabel->node(), {166, -15}, {-150, 15});
  labelCombo->SetText(fmt::format("{} 连击", info.score));
}

void RankItem::Describe(Fields& fields) {
  fields.Part("groupNormal", groupNormal);
  fields.Part("groupCombo", groupCombo);
  fields.Part("nameLabel", nameLabel);
  fields.Part("flowerLabel", flowerLabel);
  fields.Part("lvlLabel", lvlLabel);
  fields.Part("labelCombo", labelCombo);
  fields.Part("rankLabel", rankLabel);
  fields.Part("rank1Icon", rank1Icon);
  fields.Part("rank2Icon", rank2Icon);
  fields.Part("rank3Icon", rank3Icon);
  fields.Part("headImg", headImg);
}

}  // namespace game
