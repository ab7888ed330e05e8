/*
 * Holds one level's slots and candidates and judges the answer. Putting a candidate into a slot
 * raises IdiomChainCheckFill, which leads to CheckFillAndRight; that sets isFillAll and isAllRight
 * and raises OnIdiomChainQuestionStateChange for listeners. This judging runs between SetLevelData
 * and ClearLevelData. Outside that span slots still raise the event, but the level does not answer
 * it.
 */
#include "modes/chain/state/idiom_chain_level.h"

#include <algorithm>

#include "engine/core/utf.h"
#include "framework/events/game_global.h"
#include "modes/chain/state/idiom_chain_data.h"

namespace game {

std::vector<std::string> IdiomChainCharacters(std::string_view text) {
  std::vector<std::string> characters;
  // Splits by code point, not by byte: 一心一意 is 12 bytes in UTF-8 and gives four strings of three
  // bytes each.
  for (const char32_t character : engine::ToUtf32(text)) characters.push_back(engine::ToUtf8(character));
  return characters;
}

const IdiomChainConstVal& IdiomChainConstVal::Instance() { return Singleton<IdiomChainConstVal>(); }

void IdiomChainQuestionItemData::setAnswerData(IdiomChainAnswerItemData* answer) {
  answerData_ = answer;
  Events().IdiomChainCheckFill.Raise();
}

bool IdiomChainQuestionItemData::isSelectedData() const {
  const auto& level = IdiomChainData::Instance().levelData;
  return level && &level->curSelectedData() == this;
}

void IdiomChainAnswerItemData::setQuestionItemData(IdiomChainQuestionItemData* slot) {
  questionItemData_ = slot;
  Events().OnIdiomChainAnswerQuestionChange.Raise(*this);
}

void IdiomChainAnswerItemData::setIsShield(bool shield) {
  isShield_ = shield;
  Events().OnIdiomChainAnswerQuestionChange.Raise(*this);
}

IdiomChainLevelData::IdiomChainLevelData() {
  for (int i = 0; i < IdiomChainConstVal::SLOT_COUNT; ++i)
    questionItems[static_cast<size_t>(i)] = std::make_unique<IdiomChainQuestionItemData>(i);
  curSelected_ = &slot(1);
  answerItems.reserve(IdiomChainConstVal::MAX_ANSWER_COUNT);
}

void IdiomChainLevelData::setCurSelectedData(IdiomChainQuestionItemData& selected) {
  IdiomChainQuestionItemData& before = *curSelected_;
  curSelected_ = &selected;
  Events().OnIdiomChainSelectedItemChange.Raise(before, selected);
}

void IdiomChainLevelData::SetLevelData(const IdiomChainLevelConf& generateConf) {
  listIdiomRight = generateConf.idiomRight;
  // The slots let go of their candidates before answerItems is cleared, as they hold plain
  // pointers to the objects it owns.
  for (auto& question : questionItems) {
    question->setAnswerData(nullptr);
    question->isTipSet = false;
  }
  answerItems.clear();
  for (const std::string& tile : generateConf.answers) {
    answerItems.push_back(std::make_unique<IdiomChainAnswerItemData>(tile));
    answerItems.back()->setIsShield(false);
  }
  isFillAll = false;
  isAllRight = false;
  // Set directly, so a new level raises no selection event.
  curSelected_ = &slot(1);
  // Removing first keeps the handler registered once when a level follows another that was not
  // cleared.
  ClearLevelData();
  Events().IdiomChainCheckFill.Add(this, &IdiomChainLevelData::CheckFillAndRight);
  judging_ = true;
}

void IdiomChainLevelData::ClearLevelData() {
  Events().IdiomChainCheckFill.Remove(this, &IdiomChainLevelData::CheckFillAndRight);
  judging_ = false;
}

std::string IdiomChainLevelData::GetCurAnswer() const {
  std::string answer;
  for (const auto& question : questionItems) {
    if (question->isStartTile())
      answer += startTile();
    else if (const IdiomChainAnswerItemData* candidate = question->answerData())
      answer += candidate->tile;
  }
  return answer;
}

std::string IdiomChainLevelData::startTile() const {
  if (listIdiomRight.empty()) return {};
  const std::vector<std::string> characters = IdiomChainCharacters(listIdiomRight.front());
  return characters.empty() ? std::string() : characters.front();
}

void IdiomChainLevelData::CheckFillAndRight() {
  int open = 0;
  int filled = 0;
  for (const auto& question : questionItems) {
    if (question->isStartTile()) continue;
    ++open;
    if (question->answerData()) ++filled;
  }
  // With three open slots and two filled both flags are false; only a full row is compared. Both
  // are set before the event, so listeners see them agree.
  isAllRight = open == filled && GetIsAllAnswerRight();
  isFillAll = open == filled;
  Events().OnIdiomChainQuestionStateChange.Raise();
}

bool IdiomChainLevelData::GetIsAllAnswerRight() const {
  // Any idiom in the list is accepted, not just the first, whose opening character fills the start
  // slot.
  return std::ranges::find(listIdiomRight, GetCurAnswer()) != listIdiomRight.end();
}

}  // namespace game
