/*
 * Builds the row of slot views and slides it from one level to the next. SetUpQuestion appends the
 * new level's views after the old ones and binds them to the live level's slots;
 * PlayEnterNextLevelAni then moves the row left and destroys the views that have left it. The
 * slide must therefore follow the set-up, since it takes its distance from the number of surplus
 * views.
 */
#include "modes/chain/views/group_question.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "engine/task/wait.h"
#include "modes/chain/state/idiom_chain_data.h"
#include "modes/chain/views/question_item.h"

namespace game {

REGISTER_COMPONENT(IdiomChainGroupQuestion);

std::vector<Node*> IdiomChainGroupQuestion::Items() const {
  std::vector<Node*> items;
  for (Node& child : groupQuestion->children()) {
    if (!child.doomed()) items.push_back(&child);
  }
  return items;
}

void IdiomChainGroupQuestion::SetUpQuestion(bool isStartLevel) {
  const IdiomChainLevelData* level = IdiomChainData::Instance().levelData.get();
  if (!level) return;
  constexpr int n = IdiomChainConstVal::SLOT_COUNT;
  const int before = static_cast<int>(Items().size());
  // The last view of the solved level becomes the new start slot. With 4 views present, first is 3
  // and 7 are wanted, so 3 are added. A start level binds from view 0 and reuses what is there.
  const int first = isStartLevel || before == 0 ? 0 : before - 1;
  const int wanted = first + n;
  for (int count = before; count < wanted; ++count) {
    Instantiate(questionItemTemplate->node(), *groupQuestion).SetActive(true);
  }
  const std::vector<Node*> items = Items();
  for (int i = 0; i < n; ++i) {
    items[static_cast<size_t>(first) + static_cast<size_t>(i)]->Require<IdiomChainQuestionItem>().SetItemData(
        level->slot(i));
  }
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->anchoredPosition = {kFirstX + kStep * static_cast<float>(i), kY};
  }
}

Task<> IdiomChainGroupQuestion::PlayEnterNextLevelAni() {
  // Handles rather than bare pointers, because a tear-down can destroy items during the wait.
  std::vector<Ref<Node>> items;
  for (Node* item : Items()) items.emplace_back(*item);
  // From 7 views the surplus is 3 and the shift 270, which brings the fourth view from x 315 to
  // 45, the place of the first.
  const int surplus = static_cast<int>(items.size()) - IdiomChainConstVal::SLOT_COUNT;
  if (surplus <= 0) co_return;
  const float shift = static_cast<float>(surplus) * kStep;
  // The slide is waited for by its end rather than by the tween, so that a tear-down meanwhile, which kills
  // it, does not unwind the run that awaits the slide.
  Tween last;
  for (const Ref<Node>& item : items) {
    KillTweens(*item);
    last = MoveXTo(*item, item->anchoredPosition.x - shift, 0.5f);
  }
  // The moves start together and last equally long, so the last one stands for them all.
  co_await Until([last] { return !last.alive(); });
  for (int i = 0; i < surplus; ++i) {
    if (const Ref<Node>& item = items[static_cast<size_t>(i)]; item && !item->doomed()) item->Destroy();
  }
}

void IdiomChainGroupQuestion::UnSetUpQuestion() {
  for (Node* item : Items()) item->Destroy();
}

// Gives the first view in row order whose slot is selected, or null when there is none.
IdiomChainQuestionItem* IdiomChainGroupQuestion::GetCurSelectedQuestionItem() const {
  for (Node* item : Items()) {
    auto& view = item->Require<IdiomChainQuestionItem>();
    if (view.itemData && view.itemData->isSelectedData()) return &view;
  }
  return nullptr;
}

void IdiomChainGroupQuestion::Describe(Fields& fields) {
  fields.Part("questionItemTemplate", questionItemTemplate);
  fields.Part("groupQuestion", groupQuestion);
}

}  // namespace game
