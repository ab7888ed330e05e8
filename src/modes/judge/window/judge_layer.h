#pragma once

#include <any>
#include <string>

#include "framework/windows/window.h"
#include "modes/judge/window/judge_window_rules.h"

namespace game {

class JudgeCloseState;
class JudgeErrorState;
class JudgeOpenState;
class JudgeTimeOver;
class OnlyOneClickButton;

// The judge quiz's one window, full screen over the courtroom. It shows the play panel, the notice, the
// time-over or the wrong-answer panel as the quiz state asks, collects a won game's reward, sells one more
// game for a video and leads back to the mode menu. It stays open from game to game.
class JudgeLayer : public Component, public IWindow {
 public:
  using JudgeState = judge::JudgeState;
  static constexpr char UIPATH[] = "Judge/JudgeLayer";

  static Task<> Show();

  bool IsShowGrayBG() const override { return false; }
  Task<> OnShowAsync(std::any args) override;

  // Chooses the panel from the quiz state.
  void UpdateInfo();
  void UpdateInfo(JudgeState state);
  void UpdateInfoWithCloseTip(JudgeState state, std::string tip, bool showAgain);
  void RefreshAsOpen(bool startGame);
  // Not awaited by anyone: the reward outlives a window that the player closes meanwhile.
  void GetReward();

  void OnBtnPreviewClick();
  Task<> OnBtnAgainClick();
  void OnClickBackHome();
  void OnGotoVIPClick();

  JudgeState CurrentStart() const { return CurrentStart_; }
  JudgeOpenState& OpenPanel() const { return *OpenState; }
  JudgeErrorState& ErrorPanel() const { return *ErrorState; }
  void Describe(Fields& fields) override;

 private:
  static Task<> CollectReward(Ref<JudgeLayer> window);
  static Task<> AfterReward(Ref<JudgeLayer> window, int chipId);
  void ShowOnly(Node* panel);
  void OnStart() override;
  void OnDestroy() override;

  Ref<JudgeOpenState> OpenState;
  Ref<JudgeCloseState> CloseState;
  Ref<Node> GetRewardState;
  Ref<JudgeTimeOver> TimeoverState;
  Ref<JudgeErrorState> ErrorState;
  Ref<OnlyOneClickButton> btnAgain;
  Ref<OnlyOneClickButton> btnPreview;
  Ref<Node> PeoplesAnim;
  JudgeState CurrentStart_ = JudgeState::None;
  bool buying_ = false;
};

}  // namespace game
