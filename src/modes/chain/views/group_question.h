#pragma once

#include <vector>

#include "framework/common.h"

namespace game {

class IdiomChainQuestionItem;

// The chain row. At each new level the last slot of the solved one stays on screen as the new start slot,
// and the row slides left under it.
class IdiomChainGroupQuestion : public Component {
 public:
  // Slots are this far apart, from this anchored position of the first.
  static constexpr float kFirstX = 45;
  static constexpr float kStep = 90;
  static constexpr float kY = -53;

  Ref<IdiomChainQuestionItem> questionItemTemplate;
  Ref<Node> groupQuestion;

  void SetUpQuestion(bool isStartLevel);
  Task<> PlayEnterNextLevelAni();
  void UnSetUpQuestion();
  IdiomChainQuestionItem* GetCurSelectedQuestionItem() const;
  void Describe(Fields& fields) override;

 private:
  // The children that are not on their way out.
  std::vector<Node*> Items() const;
};

}  // namespace game
