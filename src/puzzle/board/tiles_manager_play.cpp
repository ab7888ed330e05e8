/*
 * Carries out the player's taps and hints. A selected cell fixes where the next candidate goes;
 * placing one fills that cell, then the rules judge the board and the selection moves on unless
 * the idiom is wrong. A hint goes the same way once its bubble has flown: MakeHint fills the cells
 * and fires "game_tile_hint", and OnHint has the board judged and moves on. From the start of a
 * hint until OnHint or CleanAll, isPerforming makes the tap handlers drop their events.
 */
#include "data/player_data.h"
#include "engine/core/log.h"
#include "framework/events/event_bus.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/board/widgets/answer_tile.h"
#include "puzzle/board/widgets/hint_bubble.h"

// Taps on cells and candidates, and hints.
namespace game {
namespace {

template <class T>
T* Payload(const std::any& payload) {
  // The cast needs the exact pointer type; an event fired with another type, or with no payload,
  // gives null.
  auto* const* found = std::any_cast<T*>(&payload);
  return found ? *found : nullptr;
}

}  // namespace

void TilesManager::OnTileSelect(const std::any& payload) {
  if (isPerforming) return;
  if (TileActor* tile = Payload<TileActor>(payload)) SelectTile(*tile);
}

void TilesManager::OnTileSelectAndClean(const std::any& payload) {
  if (isPerforming) return;
  TileActor* tile = Payload<TileActor>(payload);
  if (!tile) return;
  SelectTile(*tile);
  CleanTile(*tile);
  game_->UpdateTiles();
}

void TilesManager::OnAnswer(const std::any& payload) {
  if (isPerforming) return;
  ::game::AnswerTile* candidate = Payload<::game::AnswerTile>(payload);
  if (!candidate) return;
  PlaceAnswer(*candidate);
  // Comes before the test below, so that IsFillWrong is asked about a board already judged with
  // the new candidate.
  game_->UpdateTiles();
  TileActor* selected = SelectedTile();
  // A wrong idiom keeps the selection, so that the next candidate replaces the wrong one.
  if (!selected || !selected->IsFillWrong()) SetSelectedTile(groupManager.NextTile(selected));
}

void TilesManager::OnHint(const std::any&) {
  isPerforming = false;
  if (TileActor* selected = SelectedTile()) selected->data->SetDirty();
  game_->UpdateTiles();
  SetSelectedTile(groupManager.NextTile(SelectedTile()));
}

void TilesManager::SelectTile(TileActor& tile) {
  eventBus->FireEvent("game_action");
  if (&tile != SelectedTile()) eventBus->FireEvent("game_select_new_tile");
  groupManager.SelectGroup(&tile);
  // The old cell is marked before the selection moves, while it can still be found.
  if (TileActor* old = SelectedTile()) old->data->SetDirty();
  SetSelectedTile(&tile);
}

void TilesManager::PlaceAnswer(::game::AnswerTile& candidate) {
  eventBus->FireEvent("game_action");
  TileActor* selected = SelectedTile();
  if (!selected) return;
  // Takes back a candidate already in the cell before the new one goes in.
  CleanTile(*selected);
  selected->Fill(candidate, false);
  candidate.Answer();
}

void TilesManager::CleanTile(TileActor& tile) {
  if (tile.answer) tile.answer->Regret();
  tile.Clean();
}

bool TilesManager::CanMakeHint() const { return !isPerforming && SelectedTile(); }

Task<> TilesManager::MakeHint(Vec2 startPos, bool cost) {
  if (!CanMakeHint()) co_return;
  PlayerData& player = PlayerData::Instance();
  // When there is no hint to spend, nothing has changed yet; a free hint skips the charge but
  // still counts in curUseTipCnt.
  if (cost && !player.UseTips()) co_return;
  ++player.curUseTipCnt;
  eventBus->FireEvent("tip_update");
  isPerforming = true;
  Node& made = hintPrefab->Instantiate(node());
  toCleanList_.emplace_back(made);
  made.SetWorldPosition(startPos);
  HintBubble& bubble = made.Require<HintBubble>();
  bubble.eventBus = eventBus;
  bubble.targerPos = SelectedTile()->node().worldPosition();
  made.SetActive(true);
  co_await bubble.StartPlay();
  // The board was cleared while the bubble flew.
  if (!SelectedTile()) co_return;
  if (game_->HintsWholeGroup() && groupManager.currentGroup()) {
    for (const Ref<TileActor>& tile : groupManager.currentGroup()->group) FindRightAnswerAndFill(*tile);
  } else {
    FindRightAnswerAndFill(*SelectedTile());
  }
  eventBus->FireEvent("game_tile_hint");
}

::game::AnswerTile* TilesManager::FindCandidate(const std::string& word, bool last) const {
  ::game::AnswerTile* found = nullptr;
  for (const Ref<::game::AnswerTile>& candidate : answers) {
    // With the same character free at places 2 and 6, a hint takes 2 and a restored save takes 6.
    if (!candidate || !candidate->Isvalid() || candidate->Word() != word) continue;
    found = candidate.get();
    if (!last) break;
  }
  return found;
}

void TilesManager::FindRightAnswerAndFill(TileActor& fillTile) {
  // Cleaned first, so that a candidate lying in this very cell can be found in the row again.
  CleanTile(fillTile);
  const std::string& word = fillTile.data->word;
  ::game::AnswerTile* candidate = FindCandidate(word, false);
  if (!candidate) {
    LogInfo("cant not find answer in buttom : {}", word);
    for (int x = 0; x < width && !candidate; ++x) {
      for (int y = 0; y < height && !candidate; ++y) {
        TileActor& other = *tiles[x][y];
        // Cells that rightly hold the character are passed over: taking theirs would only move the
        // gap.
        if (!other.answer || other.answer->Word() != word || other.data->word == word) continue;
        candidate = other.answer.get();
        CleanTile(other);
        LogInfo(" find answer in up {}", word);
      }
    }
  }
  if (!candidate) {
    LogError("can not find right answer: {}", word);
    return;
  }
  candidate->Answer();
  fillTile.Fill(*candidate, true);
}

}  // namespace game
