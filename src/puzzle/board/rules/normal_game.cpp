/*
 * Lays a level record out on the board's cells and makes its shuffled candidates. In the record,
 * word, posx and posy run in parallel, while answer and barrier hold indices into them, so a
 * character's index leads to its cell. SetupTileDatas runs before SetupAnswers, so that the
 * candidates are bound to models it has already filled in.
 */
#include "puzzle/board/rules/normal_game.h"

#include "data/player_data.h"
#include "engine/engine.h"
#include "framework/prefs/prefs_manager.h"
#include "puzzle/board/board_links.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/groups/tile_group_manager.h"
#include "puzzle/board/widgets/answer_tile.h"

namespace game {
namespace {

constexpr char kRedBagIndexKey[] = "redBagIndex";

bool Asks(const std::function<bool()>& link) { return link && link(); }

}  // namespace

int NormalGame::RedBagPosition() const {
  const BoardLinks& links = BoardLinks::Instance();
  if (!Asks(links.redBagsOpen) || !Asks(links.cashAccountKnown)) return -1;
  if (!PlayerData::Instance().GetLevelRedBagInfo()) return -1;
  return PrefsManager::GetInt(kRedBagIndexKey, -1);
}

void NormalGame::SetupTileDatas() {
  for (size_t i = 0; i < config_.word.size(); ++i) {
    TileData& cell = *tileDatas_[config_.posx[i]][config_.posy[i]];
    cell.SetDirty();
    cell.SetDefault(config_.word[i]);
  }
  const int redBag = RedBagPosition();
  for (size_t k = 0; k < config_.answer.size(); ++k) {
    const int c = config_.answer[k];
    const int x = config_.posx[c];
    const int y = config_.posy[c];
    // k counts blanks and c counts characters: with answer {4, 7} and a cash bag at 1, the bag
    // goes to the cell of character 7.
    tileDatas_[x][y]->index = c;
    tiles_[x][y]->OnRedBag(redBag >= 0 && static_cast<int>(k) == redBag);
    tileDatas_[x][y]->SetToAnswer(config_.word[c]);
  }
  // Every cell is unblocked first, so that no block outlives the level that set it.
  for (auto& column : tileDatas_) {
    for (TileDataPtr& cell : column) cell->SetBlock(false);
  }
  for (const int c : config_.barrier) tileDatas_[config_.posx[c]][config_.posy[c]]->SetBlock(true);
}

std::vector<Ref<AnswerTile>> NormalGame::SetupAnswers(const LayoutPtr& answerPrefab, Node& parent) {
  // A copy is shuffled, so the record keeps its order, which the cash bag position counts in.
  std::vector<int> order = config_.answer;
  Engine::Instance().random().Shuffle(order);
  std::vector<Ref<AnswerTile>> row;
  for (size_t p = 0; p < order.size(); ++p) {
    const int c = order[p];
    AnswerTile& candidate = answerPrefab->Instantiate(parent).Require<AnswerTile>();
    candidate.index = static_cast<int>(p);
    candidate.data = tileDatas_[config_.posx[c]][config_.posy[c]];
    row.emplace_back(candidate);
  }
  return row;
}

void NormalGame::UpdateTiles() { groupManager_.UpdateGroups(); }

}  // namespace game
