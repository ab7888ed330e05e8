#pragma once

#include <vector>

#include "framework/common.h"
#include "modes/poem/flow/poem_areas.h"

namespace game {

class PoemSentenceItem;

// The poem: one line view a line. It slides in from above, and the opponent's lines fade in character by
// character as they are recited.
class PoemGroupQuestion : public PoemQuestionArea {
 public:
  void Init() override;
  Task<> SetupSentence() override;
  Task<> InitGroupQuestion(int count);
  void Appear() override;
  void Disappear() override;
  void FadeInTipTileItem() override;
  void KillItemTween();
  void ShowEndCurLevelAni() override;

  const std::vector<Ref<PoemSentenceItem>>& lines() const { return listSentence; }
  void Describe(Fields& fields) override;

 private:
  float ParentHeight() const;
  template <class Each>
  void ForEachTileView(Each each) const;

  Ref<Node> groupContent;
  std::vector<Ref<PoemSentenceItem>> listSentence;
};

}  // namespace game
