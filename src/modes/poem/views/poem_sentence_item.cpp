/*
 * Binds one line view to the line at an index of the live level. SetSentenceData leaves a handle
 * to the view in the line's data, then SetupTile matches the number of tiles and gives each its
 * slot, and InitTile sizes the row to fit.
 */
#include "modes/poem/views/poem_sentence_item.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/layout_group.h"
#include "modes/poem/model/poem_level_data.h"
#include "modes/poem/views/level_lookup.h"
#include "modes/poem/views/poem_tile_item.h"
#include "modes/poem/views/view_pool.h"

namespace game {

REGISTER_COMPONENT(PoemSentenceItem);

constexpr char kTileTemplate[] = "Assets/Res/UI/Festival/PoemTileItem.ui";

Task<> PoemSentenceItem::SetSentenceData(int x) {
  PoemSentenceData* line = LineAt(x);
  if (!line) co_return;
  line->sentenceItem = Ref(*this);
  co_await SetupTile(x);
}

// The line is looked up again after the wait: the level may have moved on meanwhile.
Task<> PoemSentenceItem::SetupTile(int x) {
  const PoemSentenceData* line = LineAt(x);
  if (!line) co_return;
  const int count = static_cast<int>(line->listTile.size());
  // A view reused for a line of the same length keeps its tiles and its size.
  if (static_cast<int>(listTiles.size()) != count) co_await InitTile(count);
  for (int i = 0; i < static_cast<int>(listTiles.size()); ++i) {
    PoemTileData* slot = SlotAt({x, i});
    if (slot && listTiles[i]) listTiles[i]->SetTileData(*slot);
  }
}

Task<> PoemSentenceItem::InitTile(int count) {
  co_await MatchViews(*this, &listTiles, count, kTileTemplate, groupContent);
  // Without a tile there is nothing to measure, and a count of 0 would make the spacing term below
  // negative.
  if (listTiles.empty() || !listTiles.front()) {
    node().SetSize({0, 0});
    co_return;
  }
  const Vec2 tile = listTiles.front()->node().size();
  const auto* row = groupContent->Get<RowLayout>();
  const float spacing = row ? row->spacing : 0;
  const auto n = static_cast<float>(listTiles.size());
  // Gaps lie only between tiles: five tiles 60 wide with spacing 10 give 60 * 5 + 10 * 4 = 340.
  node().SetSize({tile.x * n + spacing * (n - 1), tile.y});
}

void PoemSentenceItem::Describe(Fields& fields) { fields.Part("groupContent", groupContent); }

}  // namespace game
