#pragma once

#include "framework/common.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace game {

class MarryLayer;
class OnlyOneClickButton;

// One of the three sedans of the draw. It bounces in, and opens on a prize or a decoy.
class MarrySedan : public Component {
 public:
  // The entry bounce.
  void UpdateInfo(MarryLayer& father);
  // Opens on a value of the draw; the chosen sedan also plays its celebration. Ends once the value is up.
  Task<> UpdateInfo(int showValue, bool isSelect);
  Task<> ShowSelectSedanAnim();
  void DisableTap();

  void Describe(Fields& fields) override;

  Ref<Node> Sedan;
  Ref<Node> NameObj;
  Ref<Label> Name;
  Ref<Node> DisplayPos;
  Ref<Node> ThreePower;
  Ref<Node> FiveTip;
  Ref<Animator> UpGradeAnim;
  Ref<Animator> FlowerAnim;
  Ref<OnlyOneClickButton> TapBtn;
  // What the sedan shows, once it has opened.
  Ref<Node> RewardObj;
  Ref<MarryLayer> Father;

 private:
  void ShowConsolation(int value);
  Task<> ShowWife(int wifeId);
};

}  // namespace game
