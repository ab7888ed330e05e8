#pragma once

#include "framework/windows/window.h"

namespace game {

// The store's rating, asked for once per installation and never on the day the account was made. The home
// screen asks the platform directly; this window of its own is kept for a platform that wants one.
class EvaluationGameLayer : public WindowBaseWithGrayBg {
 public:
  static constexpr char kLayout[] = "Common/EvaluationGameLayer";
  static constexpr char kAskedKey[] = "IsOpenEvaluationGameLayer";

  static bool NeedEvaluationGameLayer();
  // The platform's own prompt, remembered as asked.
  static void PresentRate();
  static Task<> Show();

  Task<> OnShowAsync(std::any args) override;
  void OnClickEvaluationGame();
  void OnClickClose();

  void Describe(Fields& fields) override;
};

}  // namespace game
