/*
 * Draws the candidate characters and turns taps on them into answers. The group binds its pool of
 * item views to the live level's candidates. A tap goes to IdiomChainGame, and the view does not
 * move by itself: it shrinks or grows when OnIdiomChainAnswerQuestionChange reports its candidate.
 * Data thus changes first and the picture follows.
 */
#include "modes/chain/views/answer_item.h"

#include <vector>

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "modes/chain/game/idiom_chain_game.h"
#include "modes/chain/state/idiom_chain_data.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(IdiomChainAnswerItem);
REGISTER_COMPONENT(IdiomChainGroupAnswer);

void IdiomChainAnswerItem::OnCreate() {
  Events().OnIdiomChainAnswerQuestionChange.Add(this, &IdiomChainAnswerItem::OnQuestionItemChange);
  btn->onClick.Add(this, &IdiomChainAnswerItem::OnAnswerItemClick);
}

void IdiomChainAnswerItem::OnDestroy() {
  Events().OnIdiomChainAnswerQuestionChange.RemoveAll(this);
  if (btn) btn->onClick.RemoveAll(this);
}

void IdiomChainAnswerItem::SetItemData(IdiomChainAnswerItemData& data) {
  itemData = Ref(data);
  // Views are reused between levels. A shrink still running from the previous candidate would
  // overwrite the full scale set below.
  KillTweens(node());
  labelTile->SetText(data.tile);
  node().scale = {1, 1};
  btn->SetInteractable(true);
}

void IdiomChainAnswerItem::OnAnswerItemClick() {
  if (!itemData) return;
  SoundEffectManager::instance().PlaySoundEffect("click", 1, false);
  if (IdiomChainGame* game = IdiomChainGame::Instance()) game->Answer(*itemData, false);
}

void IdiomChainAnswerItem::OnQuestionItemChange(IdiomChainAnswerItemData& changed) {
  // The event is shared by all the views, so each one picks out its own candidate.
  if (itemData.get() != &changed) return;
  KillTweens(node());
  // A candidate comes back when it is neither in a slot nor shielded; clearing one of the two is
  // not enough if the other still holds.
  const bool away = changed.questionItemData() || changed.isShield();
  // Taps are blocked at once, not after the 0.2 seconds of shrinking, so a vanishing tile cannot
  // be answered again.
  btn->SetInteractable(!away);
  ScaleTo(node(), away ? 0.f : 1.f, 0.2f).SetEase(away ? Ease::InBack : Ease::OutBack);
}

void IdiomChainAnswerItem::Describe(Fields& fields) {
  fields.Part("imgBg", imgBg);
  fields.Part("labelTile", labelTile);
  fields.Part("btn", btn);
}

void IdiomChainGroupAnswer::SetUpAnswer() {
  IdiomChainLevelData* level = IdiomChainData::Instance().levelData.get();
  if (!level) return;
  std::vector<Node*> items;
  // Children already marked for destruction are left out, or a level set up right after
  // UnSetUpAnswer would bind views about to disappear.
  for (Node& child : groupAnswers->children()) {
    if (!child.doomed()) items.push_back(&child);
  }
  while (items.size() < static_cast<size_t>(IdiomChainConstVal::MAX_ANSWER_COUNT)) {
    items.push_back(&Instantiate(answerItemTemplate->node(), *groupAnswers));
  }
  // With 12 candidates and 15 views, views 0 to 11 are bound and 12 to 14 are switched off until a
  // later level needs them.
  for (size_t i = 0; i < items.size(); ++i) {
    const bool used = i < level->answerItems.size();
    items[i]->SetActive(used);
    if (used) items[i]->Require<IdiomChainAnswerItem>().SetItemData(*level->answerItems[i]);
  }
}

void IdiomChainGroupAnswer::UnSetUpAnswer() {
  for (Node& child : groupAnswers->children()) child.Destroy();
}

void IdiomChainGroupAnswer::Describe(Fields& fields) {
  fields.Part("answerItemTemplate", answerItemTemplate);
  fields.Part("groupAnswers", groupAnswers);
}

}  // namespace game
