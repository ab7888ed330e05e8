#pragma once

#include <vector>

#include "framework/common.h"
#include "modes/poem/flow/poem_areas.h"

namespace game {
class TextEx;
}

namespace game {

class PoemAnswerData;

// One candidate character. It shrinks away while it is placed or taken away by a tip, and grows back when it
// is returned.
class PoemAnswerItem : public Component {
 public:
  void SetAnswerData(int index);
  void RefreshState();
  void RefreshAsUnUsed();
  void RefreshAsUsed();
  void OnAnswerItemClick();

  int index() const { return index_; }
  bool performing() const { return performing_; }
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDestroy() override;
  void OnCandidateChange(PoemAnswerData& candidate);
  void ScaleAndRest(float scale, bool grow);

  Ref<Node> groupContent;
  Ref<TextEx> labelAnswer;
  int index_ = -1;
  bool performing_ = false;
  int turn_ = 0;
  bool subscribed_ = false;
};

// The candidates below the poem, one view each, always in the level's order.
class PoemGroupAnswer : public PoemAnswerArea {
 public:
  void Init() override;
  Task<> SetupAnswer() override;
  Task<> InitGroupAnswer(int count);
  void Appear() override;
  void Disappear() override;

  const std::vector<Ref<PoemAnswerItem>>& answers() const { return listAnswers; }
  void Describe(Fields& fields) override;

 private:
  float ParentHeight() const;
  void ShapeRows(int count) const;

  Ref<Node> groupContent;
  std::vector<Ref<PoemAnswerItem>> listAnswers;
};

}  // namespace game
