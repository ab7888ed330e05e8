/*
 * Draws one slot of the poem and turns taps on it into moves. The tile keeps only its position and
 * the look last drawn; RefreshState reads everything else from the live level, so the three event
 * handlers merely decide whether this tile is concerned. A tap goes to PoemGroupGame and does not
 * redraw the tile directly.
 */
#include "modes/poem/views/poem_tile_item.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "modes/poem/flow/poem_group_game.h"
#include "modes/poem/model/poem_level_data.h"
#include "modes/poem/views/level_lookup.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

using poem::TileState;

REGISTER_COMPONENT(PoemTileItem);

void PoemTileItem::OnEnable() { Subscribe(); }

// Guarded because enabling can happen more than once, and a second round would add each handler
// twice. The handlers stay until OnDestroy, so a disabled tile still follows the level.
void PoemTileItem::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  GameEvents& events = Events();
  events.OnPoemTileAnswerChange.Add(this, &PoemTileItem::OnAnswerChange);
  events.OnPoemCurSelectedChange.Add(this, &PoemTileItem::OnSelectedChange);
  events.OnPoemSentenceStateChange.Add(this, &PoemTileItem::OnLineChange);
}

void PoemTileItem::OnDestroy() {
  GameEvents& events = Events();
  events.OnPoemTileAnswerChange.RemoveAll(this);
  events.OnPoemCurSelectedChange.RemoveAll(this);
  events.OnPoemSentenceStateChange.RemoveAll(this);
}

void PoemTileItem::SetTileData(PoemTileData& data) {
  // The position must be set before RefreshState, which finds the slot and the line through it.
  pos_ = data.pos;
  data.tileItem = Ref(*this);
  RefreshState();
}

void PoemTileItem::OnAnswerChange(PoemTileData& tile) {
  if (tile.pos == pos_) RefreshState();
}

void PoemTileItem::OnSelectedChange(std::pair<int, int> before) {
  const PoemLevelData* level = LiveLevel();
  // Two tiles redraw for one change: the one that loses the selection and the one that gains it.
  // Moving from {0, 2} to {1, 3} leaves all others alone.
  if (before == pos_ || (level && level->curSelected() == pos_)) RefreshState();
}

void PoemTileItem::OnLineChange(PoemSentenceData& line) {
  // Whether a line is full or correct alters the look of its blanks together, so the whole line
  // redraws.
  if (line.x == pos_.first) RefreshState();
}

void PoemTileItem::RefreshState() {
  const PoemTileData* slot = SlotAt(pos_);
  const PoemSentenceData* line = LineAt(pos_.first);
  // With no live slot or line, as before SetTileData while the position is {-1, -1}, the last look
  // stays.
  if (!slot || !line) return;
  // LookOf tests in a fixed order, so a character set by a tip in a full but wrong line is drawn
  // as Wrong, while a given one there stays Set.
  state_ = poem::LookOf({.lineCorrect = line->isCorrect(),
                         .lineFinished = line->isFinished(),
                         .given = slot->isSet,
                         .tipSet = slot->isTipSet,
                         .filled = slot->answerData() != nullptr,
                         .selected = slot->isSelected()});
  switch (state_) {
    case TileState::Right: Draw(spriteRight, false, colorRight); break;
    case TileState::Set:
    case TileState::TipSet:
      Draw(spriteSet, false, colorNormal);
      // Given and tip characters come from the slot itself, not from an answer placed in it.
      labelTile->SetText(slot->tile);
      break;
    case TileState::Wrong:
    case TileState::WrongSelected: Draw(spriteFill, true, colorWrong); break;
    case TileState::EmptySelected:
    case TileState::Empty:
      Draw(spriteEmpty, state_ == TileState::EmptySelected, colorNormal);
      labelTile->SetText("");
      break;
    case TileState::Fill:
      Draw(spriteFill, false, colorNormal);
      // The answer cannot be null here, since LookOf returns Fill only when filled is true.
      labelTile->SetText(slot->answerData()->tile);
      break;
  }
}

// A solved or wrong line keeps the characters that were drawn when it was filled.
void PoemTileItem::Draw(const SpritePtr& background, bool frame, Color color) {
  imgBg->sprite = background;
  frameRed->SetActive(frame);
  labelTile->color = color;
}

void PoemTileItem::OnTileItemClick() {
  // Judged by the look last drawn, so given, tip, solved and already selected empty tiles ignore
  // the tap.
  if (!poem::TakesTap(state_)) return;
  PoemTileData* slot = SlotAt(pos_);
  PoemGroupGame* game = PoemGroupGame::instance();
  if (!slot || !game) return;
  // A filled blank gives its answer back before it is selected; an empty one is only selected.
  if (slot->answerData()) game->UnSetAnswer(*slot);
  game->SelectTile(*slot);
  SoundEffectManager::instance().PlaySoundEffect("choose", 1);
}

void PoemTileItem::Describe(Fields& fields) {
  fields.Value("spriteSet", spriteSet);
  fields.Value("spriteEmpty", spriteEmpty);
  fields.Value("spriteFill", spriteFill);
  fields.Value("spriteRight", spriteRight);
  fields.Value("colorNormal", colorNormal);
  fields.Value("colorWrong", colorWrong);
  fields.Value("colorRight", colorRight);
  fields.Part("canvasGroup", canvasGroup);
  fields.Part("frameRed", frameRed);
  fields.Part("imgBg", imgBg);
  fields.Part("labelTile", labelTile);
  fields.Action("OnTileItemClick", this, &PoemTileItem::OnTileItemClick);
}

}  // namespace game
