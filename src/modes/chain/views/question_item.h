#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "framework/common.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class IdiomChainQuestionItemData;
class TextEx;

// One slot of the chain row. It draws its slot from the live level and hands a tap to the run.
class IdiomChainQuestionItem : public Component {
 public:
  SpritePtr spriteBgSet;
  SpritePtr spriteBgFill;
  SpritePtr spriteNormalFrame;
  SpritePtr spriteWrongFrame;
  Color colorNormal = kBlack;
  Color colorRight = kBlack;
  Color colorWrong = kBlack;
  Ref<Image> imgTileBg;
  Ref<TextEx> labelTile;
  Ref<Image> imgFrame;
  Ref<Button> btn;
  Ref<IdiomChainQuestionItemData> itemData;

  void SetItemData(IdiomChainQuestionItemData& data);
  void RefreshState();
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnSelectedItemChange(IdiomChainQuestionItemData& before, IdiomChainQuestionItemData& after);
  void OnQuestionItemClick();
};

}  // namespace game
