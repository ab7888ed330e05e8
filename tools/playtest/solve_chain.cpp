/*
 * Solves the chain level in play by choosing a whole idiom first and tapping it in afterwards.
 * Reachable picks an accepted idiom that the candidates can spell, SolveChain empties the slots it
 * may empty, and then fills them in order. The first slot, index 0, is left as it is throughout.
 * Slot contents are read from the level data, and the matching views are looked up at the time of
 * each tap.
 */
#include "playtest/solve_chain.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/utf.h"
#include "modes/chain/game/idiom_chain_game.h"
#include "modes/chain/state/idiom_chain_data.h"
#include "modes/chain/views/answer_item.h"
#include "modes/chain/views/question_item.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kMostTaps = 40;

std::vector<IdiomChainQuestionItem*> Slots() {
  std::vector<IdiomChainQuestionItem*> slots;
  for (IdiomChainQuestionItem* item :
       engine::Scene::Instance().root().GetAllInChildren<IdiomChainQuestionItem>()) {
    // Items without data or marked doomed are left out, so SlotView can read the index without a
    // null check.
    if (item->itemData && !item->node().doomed()) slots.push_back(item);
  }
  return slots;
}

IdiomChainQuestionItem* SlotView(int index) {
  for (IdiomChainQuestionItem* item : Slots()) {
    if (item->itemData->index == index) return item;
  }
  return nullptr;
}

IdiomChainAnswerItem* FreeCandidate(const std::string& tile) {
  for (IdiomChainAnswerItem* item :
       engine::Scene::Instance().root().GetAllInChildren<IdiomChainAnswerItem>()) {
    const IdiomChainAnswerItemData* data = item->itemData.get();
    // Free means not placed in a slot and not shielded.
    if (data && data->tile == tile && !data->questionItemData() && !data->isShield()) return item;
  }
  return nullptr;
}

// The accepted idiom that the candidates on the desk can still spell.
std::string Reachable(const IdiomChainLevelData& level) {
  // Takes the idioms in the level's order and returns the first that fits. Candidates already
  // sitting in slots count as available here, because SolveChain empties slots before it spells.
  for (const std::string& idiom : level.listIdiomRight) {
    std::vector<const IdiomChainAnswerItemData*> taken;
    // In UTF-32 one element is one code point, so the size counts characters; in UTF-8 a common
    // Chinese character takes three bytes.
    const std::u32string characters = engine::ToUtf32(idiom);
    // This length check also covers SolveChain, which indexes the chosen idiom up to SLOT_COUNT -
    // 1.
    bool spelled = characters.size() == IdiomChainConstVal::SLOT_COUNT;
    for (size_t at = 1; spelled && at < characters.size(); ++at) {
      const std::string tile = engine::ToUtf8(characters[at]);
      const IdiomChainAnswerItemData* found = nullptr;
      for (const auto& candidate : level.answerItems) {
        // One candidate cannot stand for two characters. If SLOT_COUNT is 4, an idiom ABCB takes
        // one B at index 1, passes over it at index 3 and needs a second B.
        if (candidate->tile != tile || candidate->isShield() || std::ranges::count(taken, candidate.get()))
          continue;
        found = candidate.get();
        break;
      }
      spelled = found != nullptr;
      taken.push_back(found);
    }
    if (spelled) return idiom;
  }
  throw Failure("no accepted idiom can be spelled from the candidates");
}

void WaitWhilePerforming(Driver& driver) {
  // Waits about 20 seconds at most, 200 times 0.1, and then goes on without a failure.
  for (int i = 0; i < 200 && IdiomChainGame::IsPerforming(); ++i) driver.Wait(0.1);
}

}  // namespace

bool SolveChain(Driver& driver) {
  IdiomChainGame* game = IdiomChainGame::Instance();
  if (!game || !game->node().activeInHierarchy()) return false;
  WaitWhilePerforming(driver);
  IdiomChainData& data = IdiomChainData::Instance();
  if (!data.levelData) throw Failure("the chain has no level in play");
  // Remembered before the first tap, since the wait at the end detects success by this number
  // changing.
  const int level = data.curLevel;
  const std::u32string idiom = engine::ToUtf32(Reachable(*data.levelData));
  // Empty what the player has put in, then spell the idiom from the start slot on.
  for (int index = 1; index < IdiomChainConstVal::SLOT_COUNT; ++index) {
    const IdiomChainQuestionItemData& slot = data.levelData->slot(index);
    // Slots marked isTipSet are not tapped and keep their character.
    if (slot.answerData() && !slot.isTipSet) driver.TapAt(SlotView(index)->node().worldPosition());
  }
  for (int index = 1, taps = 0; index < IdiomChainConstVal::SLOT_COUNT && taps < kMostTaps; ++index, ++taps) {
    const IdiomChainQuestionItemData& slot = data.levelData->slot(index);
    const std::string tile = engine::ToUtf8(idiom[static_cast<size_t>(index)]);
    // A slot that still holds the right character, such as one set by a tip, is passed over.
    if (slot.answerData() && slot.answerData()->tile == tile) continue;
    IdiomChainQuestionItem* view = SlotView(index);
    if (!view) throw Failure("the chain row shows no slot " + std::to_string(index));
    driver.TapAt(view->node().worldPosition());
    // Searched after the slot has been tapped, so the candidate is judged by the state that tap
    // left.
    IdiomChainAnswerItem* candidate = FreeCandidate(tile);
    if (!candidate) throw Failure("no candidate shows " + tile);
    driver.TapAt(candidate->node().worldPosition());
    driver.Wait(0.25);
  }
  // Ends when the level number changes or the game object is gone, and after about 10 seconds in
  // either case. Reaching that limit is not reported: the result is still true.
  for (int i = 0; i < 100 && data.curLevel == level && IdiomChainGame::Instance(); ++i) driver.Wait(0.1);
  WaitWhilePerforming(driver);
  return true;
}

}  // namespace playtest
