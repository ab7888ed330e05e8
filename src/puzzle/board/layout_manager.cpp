/*
 * Turns the extent of the used cells into a cell size and origin for the board, and the number of
 * candidates into a layout for their row. GetTileLayout measures the used block, takes the first
 * fitting that holds it and falls back on the default fields for larger blocks. GetAnswerLayout
 * searches a configured list whose entries are read from text by the parser here.
 */
#include "puzzle/board/layout_manager.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace game {
namespace {

// A block of 7 cells of 87, or of 8 of 76.5, that starts at the first or second column lies symmetric about
// the area's origin; the vertical block is centred 315 below it.
struct Fitting {
  int most;
  float size;
  float x;
  float y;
};
// Ordered from large cells to small, since the first entry that holds the block is taken.
constexpr Fitting kFittings[] = {{7, 87, -304.5f, -619.5f}, {8, 76.5f, -306, -621}};

}  // namespace
}  // namespace game

// Written "index lineCapacity x y size".
template <>
game::TileLayoutInfo engine::FieldType<game::TileLayoutInfo>::Parse(std::string_view text, Node&) {
  const std::vector<float> numbers = ParseNumbers(text);
  // The count is tested first, so the other tests read only numbers that are there.
  if (numbers.size() != 5 || numbers[1] < 1 || numbers[4] <= 0)
    ThrowBadValue(text, "index lineCapacity x y size");
  return {static_cast<int>(numbers[0]), static_cast<int>(numbers[1]), numbers[2], numbers[3], numbers[4]};
}

namespace game {

REGISTER_COMPONENT(LayoutManager);

// Going by the indices, this walks y at a fixed x, while isNoneColumn walks x at a fixed y. A cell
// in the Invalid state counts as used in both.
bool LayoutManager::isNoneRow(const TileDataGrid& tileDatas, int height, int x) {
  for (int y = 0; y < height; ++y) {
    if (tileDatas[x][y]->state != TileState::None) return false;
  }
  return true;
}

bool LayoutManager::isNoneColumn(const TileDataGrid& tileDatas, int width, int y) {
  for (int x = 0; x < width; ++x) {
    if (tileDatas[x][y]->state != TileState::None) return false;
  }
  return true;
}

TileLayoutInfo LayoutManager::GetTileLayout(const TileDataGrid& tileDatas, int width, int height) const {
  // If no cell is used, these values stay, the block counts as 1 by 1 and the first fitting
  // applies.
  int minX = width - 1, maxX = width - 1, minY = height - 1, maxY = height - 1;
  bool any = false;
  for (int x = 0; x < width; ++x) {
    if (isNoneRow(tileDatas, height, x)) continue;
    minX = any ? minX : x;
    maxX = x;
    any = true;
  }
  any = false;
  for (int y = 0; y < height; ++y) {
    if (isNoneColumn(tileDatas, width, y)) continue;
    minY = any ? minY : y;
    maxY = y;
    any = true;
  }
  const int cols = maxX - minX + 1;
  const int rows = maxY - minY + 1;
  for (const Fitting& fitting : kFittings) {
    if (cols > fitting.most || rows > fitting.most) continue;
    // The origin belongs to cell (0, 0), so it moves out by one cell when column 0 is unused.
    // Columns 1 to 7 give x = -304.5 - 87 = -391.5, which puts column 1 at -304.5. The shift stops
    // at one cell, so columns 3 to 5 span -130.5 to 130.5 and stay centred.
    return {-1, width, fitting.x - fitting.size * static_cast<float>(std::min(minX, 1)),
            fitting.y - fitting.size * static_cast<float>(std::min(minY, 1)), fitting.size};
  }
  return {-1, width, defalutX, defalutY, defalutSize};
}

TileLayoutInfo LayoutManager::DefaultLayout() const { return {-1, 9, defalutX, defalutY, defalutSize}; }

TileLayoutInfo LayoutManager::GetAnswerLayout(int count) const {
  for (const TileLayoutInfo& layout : answerLayouts) {
    // The first match wins, which is why the order of the list matters: with indices 8, 16 and 0,
    // ten candidates take the second entry and twenty the last.
    if (layout.index < 2 || layout.index >= count) return layout;
  }
  // Without a catch-all, the last and widest one serves, and the row grows downwards.
  if (!answerLayouts.empty()) return answerLayouts.back();
  return {0, 9, defalutX, 0, defalutSize};
}

void LayoutManager::Describe(Fields& fields) {
  fields.Value("defalutX", defalutX);
  fields.Value("defalutY", defalutY);
  fields.Value("defalutSize", defalutSize);
  fields.Part("up", up);
  fields.OptionalPart("down", down);
  fields.Value("answerLayouts", answerLayouts);
}

}  // namespace game
