/*
 * Fills and judges a board whose blanks are listed by the record: entry k of word belongs at
 * posx[k], posy[k], and the methods here walk the cells by that index. UpdateTiles collects flags
 * from the cells and hands over to MarkNormal, TipWrong or TipRight, which mark the listed cells
 * alike.
 */
#include "modes/challenge/screen/challenge_game.h"

#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/groups/tile_group_manager.h"
#include "puzzle/board/widgets/answer_tile.h"

namespace game {
namespace {

// Rows count upwards, so the wave of right cells runs from the top row down.
constexpr int kWaveRows = 9;
constexpr float kWaveStep = 0.08f;

}  // namespace

TileActor& ChallengeGame::TileOf(size_t k) const { return *tiles_[config_.posx[k]][config_.posy[k]]; }

TileData& ChallengeGame::DataOf(size_t k) const { return *tileDatas_[config_.posx[k]][config_.posy[k]]; }

void ChallengeGame::SetupTileDatas() {
  for (size_t k = 0; k < config_.word.size(); ++k) DataOf(k).SetToAnswer(config_.word[k]);
}

std::vector<Ref<AnswerTile>> ChallengeGame::SetupAnswers(const LayoutPtr& answerPrefab, Node& parent) {
  std::vector<Ref<AnswerTile>> row;
  for (size_t k = 0; k < config_.word.size(); ++k) {
    AnswerTile& candidate = answerPrefab->Instantiate(parent).Require<AnswerTile>();
    candidate.index = static_cast<int>(k);
    // The candidate takes the data entry of the cell it answers, so candidate k and cell k refer
    // to the same record position.
    candidate.data = tileDatas_[config_.posx[k]][config_.posy[k]];
    row.emplace_back(candidate);
  }
  return row;
}

void ChallengeGame::UpdateTiles() {
  for (size_t k = 0; k < config_.word.size(); ++k) DataOf(k).SetDirty();
  int flags = 0;
  for (size_t k = 0; k < config_.word.size(); ++k) {
    const TileActor& tile = TileOf(k);
    if (!tile.IsFilled()) {
      flags |= NOT_ENDING;
      break;
    }
    if (!tile.IsOk()) flags |= WRONG_END;
  }
  // Tested before WRONG_END, since a wrong cell ahead of a blank sets both flags (16 | 1 = 17) and
  // an unfinished board must not show as wrong.
  if (flags & NOT_ENDING) {
    MarkNormal();
  } else if (flags & WRONG_END) {
    TipWrong();
  } else {
    TipRight();
  }
}

void ChallengeGame::MarkNormal() {
  for (size_t k = 0; k < config_.word.size(); ++k) {
    TileActor& tile = TileOf(k);
    tile.MarkNormal();
    tile.ApplyMark();
  }
}

void ChallengeGame::TipWrong() {
  for (size_t k = 0; k < config_.word.size(); ++k) {
    TileActor& tile = TileOf(k);
    tile.MarkWrong();
    tile.ApplyMark();
    tile.WrongAct();
  }
}

void ChallengeGame::TipRight() {
  for (size_t k = 0; k < config_.word.size(); ++k) {
    TileActor& tile = TileOf(k);
    tile.MarkRight();
    tile.ApplyMark();
    // Higher rows get smaller values: indexY 8 gives 0.08, indexY 0 gives 0.72.
    tile.RightAct(static_cast<float>(kWaveRows - tile.indexY) * kWaveStep);
  }
  groupManager_.UpdateGroups();
}

}  // namespace game
