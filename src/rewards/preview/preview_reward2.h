#pragma once

#include <vector>

#include "framework/windows/window.h"
#include "rewards/preview/preview_data.h"

namespace engine {
class ScrollView;
}

namespace game {

class OnShowAni;
class OnlyOneClickButton;
class PreviewRewardItem2;

// The lottery's prizes in two grids of four: the wives that may be drawn, and the rest. It grants nothing.
class PreviewReward2 : public WindowBaseWithGrayBg {
 public:
  static constexpr char UIPATH[] = "Common/PreviewReward2";

  // Leaves out diamonds of 0, and does not wait for the window.
  static void Show(PreviewReward2Data data);

  Task<> OnShowAsync(std::any args) override;
  void Refresh(const PreviewReward2Data& data);
  Task<> OnBtnConfirmClick();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Fill(Node& grid, const std::vector<ItemNode>& items);

  Ref<OnlyOneClickButton> btnConfirm;
  Ref<Node> groupWifes;
  Ref<Node> groupOthers;
  Ref<engine::ScrollView> scroll;
  Ref<PreviewRewardItem2> cellTemplate;
  Ref<OnShowAni> animation;
};

}  // namespace game
