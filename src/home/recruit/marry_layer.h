#pragma once

#include <vector>

#include "framework/windows/window.h"
#include "home/recruit/marry_rules.h"

namespace engine {
class Animator;
}

namespace game {

class MarrySedan;

// The sedan draw of a companion: three sedans, one tap, the prize behind it and two decoys behind the others.
// The prize is the player's next draw, granted at the tap; the window then shows it and goes home.
class MarryLayer : public WindowBaseWithGrayBg {
 public:
  static constexpr char UIPATH[] = "MarryLayer/MarryLayer";

  // Ends once the sedans are up.
  static Task<> Show();

  Task<> OnShowAsync(std::any args) override;
  // Sedans are numbered 1 to 3. Only the first tap counts.
  void OnClickGetMarry(int index);
  Task<> OnCloseThis();

  // The drawn value; marry::kNotDrawn until the tap.
  int GetRewardIdx = marry::kNotDrawn;
  // Where a new companion took her place in the player's list; -1 for energy and hints.
  int WifeInUserDaraArrIndex = -1;
  int clickIndex = 0;

  void PlayHeroAnim();
  void Describe(Fields& fields) override;

 private:
  void GetNewWife();
  std::vector<int> GetOtherRewards() const;
  MarrySedan& SedanAt(int index) const;
  Routine ShowRewards();
  Task<> ShowRewardToCenter(Ref<MarrySedan> sedan);
  void MoveToCenter();
  Task<> ShowTitle();
  Task<> ShowOutBtn();
  Task<> UpdateRoleAnim();
  void CopyHomeScenery();
  void OnDestroy() override;

  Ref<MarrySedan> Sedan1, Sedan2, Sedan3;
  Ref<Node> GetResultObj;
  Ref<Node> HeroPos;
  // Stands in for the home scenery.
  Ref<Node> yard;
  Ref<Node> Title;
  Ref<Node> GetWife, GetEnergy, GetTip;
  Ref<Node> OutBtn;
  Ref<Animator> LightAnim;
  Ref<Animator> HeroAnim;
  bool closing_ = false;
};

}  // namespace game
