#pragma once

#include "framework/common.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class IdiomChainAnswerItemData;
class TextEx;

// One candidate on the desk. It shrinks away while its character sits in a slot or a hint has hidden it.
class IdiomChainAnswerItem : public Component {
 public:
  Ref<Image> imgBg;
  Ref<TextEx> labelTile;
  Ref<Button> btn;
  Ref<IdiomChainAnswerItemData> itemData;

  void SetItemData(IdiomChainAnswerItemData& data);
  void OnQuestionItemChange(IdiomChainAnswerItemData& changed);
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnAnswerItemClick();
};

// The grid of candidates. Its items stay for the whole run and are bound afresh at each level.
class IdiomChainGroupAnswer : public Component {
 public:
  Ref<IdiomChainAnswerItem> answerItemTemplate;
  Ref<Node> groupAnswers;

  void SetUpAnswer();
  void UnSetUpAnswer();
  void Describe(Fields& fields) override;
};

}  // namespace game
