/*
 * Shows the level's candidates as tappable items on a raft that slides in and out. SetupAnswer
 * matches the number of items to the level, shapes the grid and gives each item its index. From
 * then on an item looks its candidate up by that index, redraws itself when the change event names
 * it, and passes a tap to PoemGroupGame.
 */
#include "modes/poem/views/poem_answer_views.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout_group.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "modes/poem/flow/poem_group_game.h"
#include "modes/poem/model/poem_level_data.h"
#include "modes/poem/views/level_lookup.h"
#include "modes/poem/views/view_pool.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr char kAnswerTemplate[] = "Assets/Res/UI/Festival/PoemAnswerItem.ui";
constexpr float kTurnSeconds = 0.2f;
constexpr float kHiddenBelow = -500;
constexpr float kShownFraction = -0.64f;
constexpr float kMoveSeconds = 0.5f;
// Candidates come in even rows of at most six.
constexpr int kMostInRow = 6;

}  // namespace

REGISTER_COMPONENT(PoemAnswerItem);
REGISTER_COMPONENT(PoemGroupAnswer);

void PoemAnswerItem::OnEnable() {
  // Enabling may happen more than once, and without the flag each time would add another
  // subscription. A disabled item stays subscribed until it is destroyed.
  if (subscribed_) return;
  subscribed_ = true;
  Events().OnPoemAnswerTileChange.Add(this, &PoemAnswerItem::OnCandidateChange);
}

void PoemAnswerItem::OnDestroy() { Events().OnPoemAnswerTileChange.RemoveAll(this); }

void PoemAnswerItem::SetAnswerData(int index) {
  index_ = index;
  RefreshState();
}

void PoemAnswerItem::OnCandidateChange(PoemAnswerData& candidate) {
  // The event reaches every item, and the address tells whether it concerns this one. An index
  // without a candidate gives null, which never matches.
  if (&candidate == CandidateAt(index_)) RefreshState();
}

void PoemAnswerItem::RefreshState() {
  const PoemAnswerData* candidate = CandidateAt(index_);
  if (!candidate) return;
  if (candidate->inUse()) {
    RefreshAsUsed();
  } else {
    RefreshAsUnUsed();
  }
}

void PoemAnswerItem::RefreshAsUnUsed() {
  if (const PoemAnswerData* candidate = CandidateAt(index_)) labelAnswer->SetText(candidate->tile);
  ScaleAndRest(1, true);
}

// The text is left alone while the item shrinks away; it is set again when the candidate becomes
// free.
void PoemAnswerItem::RefreshAsUsed() { ScaleAndRest(0, false); }

// A change during the last one's animation starts anew without stopping it: the later one decides.
void PoemAnswerItem::ScaleAndRest(float scale, bool grow) {
  performing_ = true;
  // Numbers each animation so that only the newest can end the block on taps. If the second starts
  // while the first still runs, the first completes with turn 1 against 2 and changes nothing.
  const int turn = ++turn_;
  ScaleTo(node(), scale, kTurnSeconds).SetEase(grow ? Ease::OutBack : Ease::InBack).OnComplete([this, turn] {
    if (turn == turn_) performing_ = false;
  });
}

void PoemAnswerItem::OnAnswerItemClick() {
  // Taps are ignored while the item is growing or shrinking, and below also once the question line
  // is correct.
  if (performing_) return;
  PoemAnswerData* candidate = CandidateAt(index_);
  const PoemLevelData* level = LiveLevel();
  const PoemSentenceData* question = level ? LineAt(level->idxQuestion) : nullptr;
  PoemGroupGame* game = PoemGroupGame::instance();
  if (!candidate || !question || question->isCorrect() || !game) return;
  SoundEffectManager::instance().PlaySoundEffect("click", 1);
  game->SetAnswer(*candidate, false);
}

void PoemAnswerItem::Describe(Fields& fields) {
  fields.Part("groupContent", groupContent);
  fields.Part("labelAnswer", labelAnswer);
  fields.Action("OnAnswerItemClick", this, &PoemAnswerItem::OnAnswerItemClick);
}

float PoemGroupAnswer::ParentHeight() const { return node().parent() ? node().parent()->size().y : 0; }

// The hidden place depends on the parent's height: for a height of 1000 it is y = -1500, while the
// shown place is -640. Disappear returns to this same point.
void PoemGroupAnswer::Init() { node().SetLocalPosition({0, kHiddenBelow - ParentHeight()}); }

Task<> PoemGroupAnswer::SetupAnswer() {
  const PoemLevelData* level = LiveLevel();
  if (!level) co_return;
  // The count is copied before the wait and `level` is not used after it; SetAnswerData looks the
  // candidates up afresh.
  const int count = static_cast<int>(level->listAnswers.size());
  co_await InitGroupAnswer(count);
  ShapeRows(count);
  for (int i = 0; i < static_cast<int>(listAnswers.size()); ++i) {
    if (listAnswers[i]) listAnswers[i]->SetAnswerData(i);
  }
}

Task<> PoemGroupAnswer::InitGroupAnswer(int count) {
  co_await MatchViews(*this, &listAnswers, count, kAnswerTemplate, groupContent);
}

// Ten candidates make two rows of five, twelve two of six, fifteen three of five. Rows taller than the raft
// shrink together about its middle, so that three still fit on it.
void PoemGroupAnswer::ShapeRows(int count) const {
  auto* grid = groupContent->Get<GridLayout>();
  if (!grid || count <= 0) return;
  // Both divisions round up. Thirteen candidates give (13 + 5) / 6 = 3 rows and (13 + 2) / 3 = 5
  // columns, so the last row holds three.
  const int rows = (count + kMostInRow - 1) / kMostInRow;
  const int columns = (count + rows - 1) / rows;
  grid->columns = columns;
  const Vec2 cells{static_cast<float>(columns), static_cast<float>(rows)};
  // There is one gap fewer than there are cells in each direction, hence the subtraction of one.
  const Vec2 block = cells * grid->cellSize + (cells - Vec2{1, 1}) * grid->spacing;
  const Vec2 room = groupContent->size();
  // One factor serves both axes, so the cells keep their shape, and the cap of 1 prevents
  // enlarging. A block 500 high in a room of 400 is scaled to 0.8 if its width fits at that scale.
  groupContent->SetScale(std::min({1.0f, room.x / block.x, room.y / block.y}));
}

void PoemGroupAnswer::Appear() {
  // A slide still under way is stopped first, or two tweens would pull the same position towards
  // different ends.
  KillTweens(node());
  MoveLocalTo(node(), {0, kShownFraction * ParentHeight()}, kMoveSeconds).SetEase(Ease::OutQuad);
}

void PoemGroupAnswer::Disappear() {
  KillTweens(node());
  MoveLocalTo(node(), {0, kHiddenBelow - ParentHeight()}, kMoveSeconds).SetEase(Ease::InQuad);
}

void PoemGroupAnswer::Describe(Fields& fields) { fields.Part("groupContent", groupContent); }

}  // namespace game
