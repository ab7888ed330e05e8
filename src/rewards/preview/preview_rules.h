#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rewards/preview/preview_data.h"

namespace game {

// What the previews show, apart from the screen. Pictures are full content paths; "" is none.
namespace preview {

// A diamond prize of 0 is one the mode does not hand out this time, so it is not shown.
bool IsEmptyDiamond(const ItemNode& item);
void DropEmptyDiamonds(std::vector<PreviewRewardItemData>& rows);
void DropEmptyDiamonds(std::vector<ItemNode>& items);

const char* TypeText(RewardType type);
std::string RowIcon(ItemType type);
// The name, then "X" and the count when there is one: "体力X5", but "门客" for a wife of 0.
std::string RowName(const ItemNode& award);

struct Cell {
  std::string picture;
  float scale = 1;
  std::string name;
};
// Null for a wife the table does not know.
std::optional<Cell> CellOf(const ItemNode& item);

// The grids hold rows of four.
constexpr int kGridColumns = 4;
constexpr float kGridWidth = 440;
float GridHeight(int items, float cellHeight);

}  // namespace preview
}  // namespace game
