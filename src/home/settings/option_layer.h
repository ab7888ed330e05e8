#pragma once

#include <string>
#include <vector>

#include "framework/windows/window.h"

namespace game {

class OnlyOneClickButton;
class RemoteImageUI;
class SwitchButton;
class TextEx;

// The settings, sliding in from the side of the home screen: who the player is, one switch for music and
// sound, WeChat, real-name verification, customer service, the community, the word book and the privacy
// policy. It keeps no settings of its own.
class OptionLayer : public Component, public IWindow {
 public:
  static constexpr char kLayout[] = "Home/optionLayer";
  static constexpr float kSlide = 350;

  static Task<> Show();

  bool IsShowGrayBG() const override { return false; }
  Task<> OnShowAsync(std::any args) override;
  Task<> ShowAction();
  void HideAction();
  void RefreshUserInfo();
  void OnRealNameChanged();
  void OnWxLogin();

  void OnSoundSwitchChange(bool on);
  void OnClickWechat();
  void OnBtnRefreshWxClick() { OnClickWechat(); }
  void OnClickCard();
  void OnClickAssistant();
  void OnClickCommunity();
  Task<> OnClickWords();
  Task<> OnDebugClick();
  void OnPrivateClick();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RefreshWechat();

  std::vector<Ref<Node>> moveList;
  Ref<TextEx> labelWx;
  Ref<Node> wechatLine;
  Ref<Node> CardLine, CardItem;
  Ref<TextEx> CardTxt;
  Ref<TextEx> labelName, labelId, labelVer;
  Ref<Node> groupAvatar;
  Ref<RemoteImageUI> avatar;
  Ref<OnlyOneClickButton> btnRefreshWx;
  Ref<SwitchButton> btnSound;
  Ref<Node> btnDebug;
  Ref<Node> layer;
  Ref<Node> cg;
  float hideX = 0;
  bool hiding_ = false;
};

}  // namespace game
