#pragma once

#include <vector>

#include "framework/common.h"
#include "puzzle/board/cells/tile_data.h"

namespace game {

// Where a board or a row of candidates stands.
struct TileLayoutInfo {
  // For a candidate layout, the most candidates it is meant for; -1 for a board layout.
  int index = -1;
  // Candidates per line, or the board's width.
  int lineCapacity = 9;
  // The lower-left corner of cell (0, 0), or the upper-left corner of the first candidate slot.
  float x = 0;
  float y = 0;
  float size = 0;

  bool operator==(const TileLayoutInfo&) const = default;
};

// Chooses the cell size and origin from the cells a level uses, so that small boards get bigger cells, and
// the arrangement of the candidates from their number.
class LayoutManager : public Component {
 public:
  float defalutX = -306;
  float defalutY = -621;
  float defalutSize = 68;
  // The board area; cells are its children.
  Ref<Node> up;
  // The candidate area; a board without it has no candidates.
  Ref<Node> down;
  // Ordered by growing index; the last, with an index of 0 or 1, takes any number.
  std::vector<TileLayoutInfo> answerLayouts;

  static bool isNoneRow(const TileDataGrid& tileDatas, int height, int x);
  static bool isNoneColumn(const TileDataGrid& tileDatas, int width, int y);
  TileLayoutInfo GetTileLayout(const TileDataGrid& tileDatas, int width, int height) const;
  TileLayoutInfo DefaultLayout() const;
  TileLayoutInfo GetAnswerLayout(int count) const;

  void Describe(Fields& fields) override;
};

}  // namespace game
