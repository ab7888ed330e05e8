#pragma once

#include "framework/windows/window.h"

namespace game {

// Asks, once per installation, to allow reminders for when energy is full again.
class OpenEnergyNoticeLayer : public Component, public IWindow {
 public:
  static constexpr char kPath[] = "Common/OpenEnergyNoticeLayer";
  static constexpr char kShownKey[] = "IsOpenOpenEnergyNoticeLayer";

  static bool NeedOpenEnergyNotice();
  // Counts as shown before it opens, so a crash or a close without a choice does too.
  static Task<> Show();
  static Task<> Hide();

  bool IsShowGrayBG() const override { return true; }
  Task<> OnShowAsync(std::any args) override;

  void OnClickClose();
  void OnClickOpenNotice();

  void Describe(Fields& fields) override;
};

}  // namespace game
