/*
 * Draws one slot of the chain row and handles taps on it. RefreshState redraws the whole view from
 * the live level and its slot, with LookOf choosing the look, so it can be called at any time and
 * in any order. It runs on binding, on a state change of the row and when this slot gains or loses
 * the selection. A tap changes the run's data, and the redraw comes back through those events.
 */
#include "modes/chain/views/question_item.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "modes/chain/game/idiom_chain_game.h"
#include "modes/chain/state/idiom_chain_data.h"
#include "modes/chain/views/slot_look.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(IdiomChainQuestionItem);

void IdiomChainQuestionItem::OnCreate() {
  Events().OnIdiomChainSelectedItemChange.Add(this, &IdiomChainQuestionItem::OnSelectedItemChange);
  Events().OnIdiomChainQuestionStateChange.Add(this, &IdiomChainQuestionItem::RefreshState);
  btn->onClick.Add(this, &IdiomChainQuestionItem::OnQuestionItemClick);
}

void IdiomChainQuestionItem::OnDestroy() {
  // The event hub is shared and outlives this view, so the handlers have to be taken off it here.
  Events().OnIdiomChainSelectedItemChange.RemoveAll(this);
  Events().OnIdiomChainQuestionStateChange.RemoveAll(this);
  if (btn) btn->onClick.RemoveAll(this);
}

void IdiomChainQuestionItem::SetItemData(IdiomChainQuestionItemData& data) {
  itemData = Ref(data);
  RefreshState();
}

void IdiomChainQuestionItem::OnSelectedItemChange(IdiomChainQuestionItemData& before,
                                                  IdiomChainQuestionItemData& after) {
  // A change of selection alters the look of two slots at most; the other views skip the redraw.
  if (itemData.get() == &before || itemData.get() == &after) RefreshState();
}

void IdiomChainQuestionItem::RefreshState() {
  const IdiomChainLevelData* level = IdiomChainData::Instance().levelData.get();
  // Without a slot or a live level the view keeps its last look.
  if (!itemData || !level) return;
  const IdiomChainQuestionItemData& slot = *itemData;
  const IdiomChainAnswerItemData* placed = slot.answerData();
  // Right or wrong is judged for the row as a whole, so the level's flags go in beside the slot's
  // own state.
  const SlotLook look = LookOf({.rowFull = level->isFillAll,
                                .rowRight = level->isAllRight,
                                .isStart = slot.isStartTile(),
                                .isTipSet = slot.isTipSet,
                                .filled = placed != nullptr,
                                .selected = slot.isSelectedData()});
  imgTileBg->sprite = look.ground == SlotLook::Ground::Set ? spriteBgSet : spriteBgFill;
  switch (look.tint) {
    case SlotLook::Tint::Normal: labelTile->color = colorNormal; break;
    case SlotLook::Tint::Right: labelTile->color = colorRight; break;
    case SlotLook::Tint::Wrong: labelTile->color = colorWrong; break;
    // The label keeps the colour of an earlier redraw.
    case SlotLook::Tint::Unchanged: break;
  }
  switch (look.text) {
    // The start character comes from the level's first accepted idiom, not from a placed
    // candidate.
    case SlotLook::Text::StartTile: labelTile->SetText(level->startTile()); break;
    case SlotLook::Text::Placed: labelTile->SetText(placed ? placed->tile : ""); break;
    case SlotLook::Text::Empty: labelTile->SetText(""); break;
  }
  imgFrame->node().SetActive(look.frame != SlotLook::Frame::None);
  // A hidden frame keeps its old sprite; it is chosen anew when the frame is next shown.
  if (look.frame != SlotLook::Frame::None) {
    imgFrame->sprite = look.frame == SlotLook::Frame::Wrong ? spriteWrongFrame : spriteNormalFrame;
  }
}

void IdiomChainQuestionItem::OnQuestionItemClick() {
  // The start slot and slots filled by a hint are fixed, so a tap on them makes no sound and does
  // not select them.
  if (!itemData || itemData->isStartTile() || itemData->isTipSet) return;
  IdiomChainLevelData* level = IdiomChainData::Instance().levelData.get();
  if (!level) return;
  SoundEffectManager::instance().PlaySoundEffect("choose", 1, false);
  // The run may finish a level inside UnAnswer's judging; the slot is held by a handle meanwhile.
  const Ref<IdiomChainQuestionItemData> slot = itemData;
  // A filled slot is emptied first and selected afterwards, ready for the next candidate.
  if (slot->answerData()) {
    if (IdiomChainGame* game = IdiomChainGame::Instance()) game->UnAnswer(*slot);
  }
  // The old level pointer is compared before it is used: if UnAnswer led to another level or to
  // none, the selection is left alone.
  if (slot && IdiomChainData::Instance().levelData.get() == level) level->setCurSelectedData(*slot);
}

void IdiomChainQuestionItem::Describe(Fields& fields) {
  fields.Value("spriteBgSet", spriteBgSet);
  fields.Value("spriteBgFill", spriteBgFill);
  fields.Value("spriteNormalFrame", spriteNormalFrame);
  fields.Value("spriteWrongFrame", spriteWrongFrame);
  fields.Value("colorNormal", colorNormal);
  fields.Value("colorRight", colorRight);
  fields.Value("colorWrong", colorWrong);
  fields.Part("imgTileBg", imgTileBg);
  fields.Part("labelTile", labelTile);
  fields.Part("imgFrame", imgFrame);
  fields.Part("btn", btn);
}

}  // namespace game
