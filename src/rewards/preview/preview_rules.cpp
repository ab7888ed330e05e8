/*
 * Decides which prizes the previews show, and with what picture, scale, text and grid height. The
 * functions work on plain values and the configuration tables and touch no screen nodes. The list
 * preview uses RowIcon and RowName, the grid preview CellOf and GridHeight; both drop empty
 * diamonds first.
 */
#include "rewards/preview/preview_rules.h"

#include <algorithm>

#include "config/config_mgr.h"

namespace game::preview {
namespace {

constexpr char kUi[] = "Assets/Res/Textures/ui/";

// The table holds bare names: an entry "a" becomes "Assets/Res/Textures/ui/a.png". A kind without
// an entry gives "", which shows no picture.
std::string IconOfKind(ItemType type) {
  const auto& icons = ItemConst::imgIconUrl();
  const auto found = icons.find(type);
  return found == icons.end() ? "" : kUi + found->second + ".png";
}

std::string NameOfKind(ItemType type) {
  const auto& names = ItemConst::ItemName();
  const auto found = names.find(type);
  return found == names.end() ? "" : found->second;
}

}  // namespace

// Only a count of exactly 0 matches; prizes of other kinds stay even at 0, since for a wife the
// count is no amount.
bool IsEmptyDiamond(const ItemNode& item) { return item.type == ItemType::Diamond && item.count == 0; }

void DropEmptyDiamonds(std::vector<PreviewRewardItemData>& rows) {
  std::erase_if(rows, [](const PreviewRewardItemData& row) { return IsEmptyDiamond(row.award); });
}

void DropEmptyDiamonds(std::vector<ItemNode>& items) { std::erase_if(items, IsEmptyDiamond); }

const char* TypeText(RewardType type) { return type == RewardType::MustGet ? "一定获得" : "几率获得"; }

std::string RowIcon(ItemType type) {
  switch (type) {
    case ItemType::Energy: return std::string(kUi) + "icon_power.png";
    case ItemType::Wife: return std::string(kUi) + "icon_hero.png";
    case ItemType::IdiomWord: return std::string(kUi) + "icon_word.png";
    case ItemType::Diamond: return std::string(kUi) + "icon_gold2.png";
    default: return "";
  }
}

std::string RowName(const ItemNode& award) {
  return award.count > 0 ? award.name + "X" + std::to_string(award.count) : award.name;
}

std::optional<Cell> CellOf(const ItemNode& item) {
  switch (item.type) {
    case ItemType::Energy: return Cell{IconOfKind(item.type), 0.9f, NameOfKind(item.type)};
    case ItemType::Tip: return Cell{IconOfKind(item.type), 0.6f, NameOfKind(item.type)};
    case ItemType::IdiomWord: return Cell{IconOfKind(item.type), 0.8f, "随机字块"};
    case ItemType::Diamond: return Cell{IconOfKind(item.type), 0.8f, NameOfKind(item.type)};
    // Wives are handled below the switch, because their count is read as an id.
    case ItemType::Wife: break;
    // Other kinds get a blank cell rather than null, so they still take up a place in the grid.
    default: return Cell{};
  }
  // No id means a wife not yet settled, shown by the kind's icon and a general name.
  if (item.count <= 0) return Cell{IconOfKind(item.type), 0.9f, "随机门客"};
  const ConfWifeInfo* wife = ConfigMgr::Instance().GetConfWife(item.count);
  if (!wife) return std::nullopt;
  // A known id 12 gives the picture "wife_12.png".
  return Cell{"Assets/Res/Textures/WifeIcon/wife_" + std::to_string(item.count) + ".png", 0.6f, wife->name};
}

float GridHeight(int items, float cellHeight) {
  // Rounds up to whole rows: 4 items give 7 / 4 = 1, 5 give 8 / 4 = 2, and 0 give 3 / 4 = 0.
  const int rows = (items + kGridColumns - 1) / kGridColumns;
  return cellHeight * static_cast<float>(rows);
}

}  // namespace game::preview
