#pragma once

#include <vector>

#include "framework/windows/window.h"
#include "rewards/preview/preview_data.h"

namespace game {

class OnShowAni;
class OnlyOneClickButton;
class PreviewRewardItem;

// What a mode may give: one row for each prize, sure or possible. It grants nothing.
class PreviewReward : public WindowBaseWithGrayBg {
 public:
  static constexpr char UIPATH[] = "Common/PreviewReward";

  // Leaves out diamonds of 0, and opens at once.
  static void Show(std::vector<PreviewRewardItemData> rows);

  Task<> OnShowAsync(std::any args) override;
  Task<> OnBtnOkClick();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void FitRows(int rows);

  Ref<OnlyOneClickButton> btnOk;
  Ref<Node> groupContent;
  Ref<PreviewRewardItem> itemTemplate;
  Ref<Node> groupAll;
  Ref<OnShowAni> animation;
};

}  // namespace game
