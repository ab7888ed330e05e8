#pragma once

#include <any>

#include "framework/windows/window.h"
#include "modes/poem/panel/poem_panel_rules.h"

namespace game {
class OnlyOneClickButton;
class OnShowAni;
class TextEx;
}  // namespace game

namespace game {

class PoemGroupGame;
class PoemGroupRole;

// The poem duel's window. Its home page greets the player with a new opponent on the water and offers the
// day's plays; a run is played over the same duel and the page comes back after it.
class PoemLayer : public Component, public IWindow {
 public:
  static constexpr char UIPATH[] = "Festival/PoemLayer";

  static Task<> Show();

  bool IsShowGrayBG() const override { return false; }
  Task<> OnShowAsync(std::any args) override;

  void Refresh();
  void RefreshState(poem::PoemLayerState state);
  Task<> PlayBeginAni();
  Task<> OnBtnStartClick();
  Task<> OnBtnAgainClick();
  void OnBtnHomeClick();
  void OnBtnPreviewRewardClick();
  void OnEndGame();

  static int GetLeftAdTime();
  static void SubLeftAdTime();

  poem::PoemLayerState shown() const { return shown_; }
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnDestroy() override;
  Task<> StartRun();
  static poem::PoemLayerState ChosenState();
  void ShowRefusedStart();

  Ref<OnlyOneClickButton> btnHome, btnStart, btnAgain, btnPreviewReward;
  Ref<PoemGroupRole> groupRole;
  Ref<Node> groupHead, groupStart, groupClose;
  Ref<OnShowAni> startAni;
  Ref<TextEx> labelLeftTimes, labelClose;
  Ref<PoemGroupGame> groupGame;
  poem::PoemLayerState shown_ = poem::PoemLayerState::Home;
  bool busy_ = false;
};

}  // namespace game
