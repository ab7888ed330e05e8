#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/common.h"

namespace game {

// The mode's fixed sizes.
struct IdiomChainConstVal {
  // Most candidates in a level, and the candidate views the answer row keeps.
  static constexpr int MAX_ANSWER_COUNT = 15;
  // Most accepted idioms in a level; also caps the level number that sizes a level.
  static constexpr int MAX_RIGHT_IDIOM_COUNT = 3;
  static constexpr int MAX_LEVEL = 8;
  // Slots in the chain row; slot 0 shows the start character.
  static constexpr int SLOT_COUNT = 4;

  static const IdiomChainConstVal& Instance();
};

// The characters of a text, one text each.
std::vector<std::string> IdiomChainCharacters(std::string_view text);

// How the generator came by a level's start character.
enum class IdiomChainStart {
  kChained,    // The last character of the idiom formed before, or a random one for the first level.
  kHomophone,  // No idiom continued the chain; a character of the same sound stands in.
  kUnrelated,  // Nothing of that sound either; a random idiom stands in.
};

// One generated level.
struct IdiomChainLevelConf {
  // 1 to 3 idioms, all beginning with the level's start character; empty only when the word lists are.
  std::vector<std::string> idiomRight;
  // One character each, in display order.
  std::vector<std::string> answers;
  IdiomChainStart start = IdiomChainStart::kChained;
};

class IdiomChainAnswerItemData;

// One of the four slots of the chain row.
class IdiomChainQuestionItemData : public Object {
 public:
  explicit IdiomChainQuestionItemData(int index) : index(index) {}

  const int index;
  // The candidate was placed by a hint and cannot be taken out by the player.
  bool isTipSet = false;

  IdiomChainAnswerItemData* answerData() const { return answerData_.get(); }
  // Raises IdiomChainCheckFill every time, also with the same value.
  void setAnswerData(IdiomChainAnswerItemData* answer);

  bool isStartTile() const { return index == 0; }
  // This slot is the live level's selection.
  bool isSelectedData() const;

 private:
  Ref<IdiomChainAnswerItemData> answerData_;
};

// One candidate character under the chain row.
class IdiomChainAnswerItemData : public Object {
 public:
  explicit IdiomChainAnswerItemData(std::string tile) : tile(std::move(tile)) {}

  const std::string tile;

  IdiomChainQuestionItemData* questionItemData() const { return questionItemData_.get(); }
  // Both raise OnIdiomChainAnswerQuestionChange every time, also with the same value.
  void setQuestionItemData(IdiomChainQuestionItemData* slot);
  bool isShield() const { return isShield_; }
  void setIsShield(bool shield);

 private:
  Ref<IdiomChainQuestionItemData> questionItemData_;
  bool isShield_ = false;
};

// The level in play: four slots that stay the same objects, and the candidates of the level.
class IdiomChainLevelData : public Object {
 public:
  // Its judging ends with it: the hub skips handlers whose owner is gone.
  IdiomChainLevelData();

  std::vector<std::string> listIdiomRight;
  std::array<std::unique_ptr<IdiomChainQuestionItemData>, IdiomChainConstVal::SLOT_COUNT> questionItems;
  std::vector<std::unique_ptr<IdiomChainAnswerItemData>> answerItems;
  bool isFillAll = false;
  bool isAllRight = false;

  IdiomChainQuestionItemData& curSelectedData() const { return *curSelected_; }
  // Raises OnIdiomChainSelectedItemChange with the slot selected before and this one.
  void setCurSelectedData(IdiomChainQuestionItemData& slot);

  IdiomChainQuestionItemData& slot(int index) const { return *questionItems.at(static_cast<size_t>(index)); }
  // Empties the slots, builds the candidates, selects slot 1 without an event and starts judging.
  void SetLevelData(const IdiomChainLevelConf& generateConf);
  // Ends judging; nothing else changes.
  void ClearLevelData();
  // Whether the slots are judged as they change.
  bool isJudging() const { return judging_; }
  // The four slots' characters as they stand; an empty slot adds nothing.
  std::string GetCurAnswer() const;
  // The first character of the first accepted idiom.
  std::string startTile() const;

 private:
  void CheckFillAndRight();
  bool GetIsAllAnswerRight() const;

  IdiomChainQuestionItemData* curSelected_ = nullptr;
  bool judging_ = false;
};

}  // namespace game
