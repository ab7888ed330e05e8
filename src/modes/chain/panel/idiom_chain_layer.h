#pragma once

#include <any>
#include <string>

#include "framework/windows/window.h"
#include "modes/chain/panel/chain_panel_rules.h"

namespace game {

class IdiomChainCloseConfirm;
class IdiomChainGame;
class IdiomChainGroupAnswer;
class IdiomChainGroupLevel;
class IdiomChainGroupPicture;
class IdiomChainGroupQuestion;
class IdiomChainTimeOverTip;
class OnlyOneClickButton;
class TextEx;

// The idiom chain's window: the locked page, the home page with the day's plays, the run itself and the
// closed page, where one more play can be had for a video a few times a day. It stays open until the player
// leaves by its back button.
class IdiomChainLayer : public Component, public IWindow {
 public:
  static constexpr char UIPATH[] = "IdiomChain/IdiomChainLayer";
  static constexpr char kOffline[] = "无法连接，请检查网络";
  static constexpr char kAddTimesVideo[] = "longAddTimes";
  static constexpr int kChainMode = 2;

  // Counts today's plays with the server first; offline it opens nothing.
  static Task<> Show();

  bool IsShowGrayBG() const override { return false; }
  Task<> OnShowAsync(std::any args) override;

  void RefreshLayer();
  void RefreshState(IdiomChainLayerState state);
  Task<> PlayBeginAni();
  // The plays that videos can still add today.
  static int GetLeftAdTime();
  static void SubLeftAdTime();
  Task<> Init();

  IdiomChainLayerState page() const { return page_; }
  IdiomChainGame* game() const;
  void Describe(Fields& fields) override;

  Ref<TextEx> labelLeftTimes;
  Ref<OnlyOneClickButton> btnQuit;
  Ref<OnlyOneClickButton> btnStartGame;
  Ref<OnlyOneClickButton> btnPreviewReward1;
  Ref<OnlyOneClickButton> btnPreviewReward2;
  Ref<OnlyOneClickButton> btnAgain;
  Ref<IdiomChainGroupPicture> groupPicture;
  Ref<Node> groupClose;
  Ref<Node> groupHead;
  Ref<Node> groupStart;
  Ref<Node> groupGame;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnQuit() override { quitting_ = true; }
  Task<> OnBtnStartGameClick();
  void OnBtnQuitClick();
  void OnBtnPreviewRewardClick();
  Task<> OnBtnAgainClick();

  void SetCloseTitle(std::string title);
  // Hands the run the views and overlays of the game area.
  void ConnectGame();

  Ref<TextEx> labelClose;
  Ref<IdiomChainGroupQuestion> groupQuestion;
  Ref<IdiomChainGroupAnswer> groupAnswer;
  Ref<IdiomChainGroupLevel> groupLevel;
  Ref<IdiomChainCloseConfirm> groupQuit;
  Ref<IdiomChainTimeOverTip> groupTimeOver;
  IdiomChainLayerState page_ = IdiomChainLayerState::Default;
  // A start request is in flight: a second tap must not spend a second play.
  bool isReqStart = false;
  bool buyingPlay_ = false;
  bool quitting_ = false;
};

}  // namespace game
