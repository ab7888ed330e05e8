#pragma once

#include <any>
#include <vector>

#include "framework/windows/window.h"

namespace game {

// Opens when the challenge was solved in time: its parts pop in one after another, and OK claims the reward
// and leads on to the finish window.
class RewardLayer : public WindowBaseWithGrayBg {
 public:
  static constexpr char kPath[] = "Challenge/RewardLayer";

  static Task<> Show(std::any args = {});

  Task<> OnShowAsync(std::any args) override;
  void ActionShow();
  void ActionHide();
  Task<> OnClickOK();

  void Describe(Fields& fields) override;

  std::vector<Ref<Node>> showList;

 private:
  bool taken_ = false;
};

}  // namespace game
