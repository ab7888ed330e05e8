#pragma once

#include <functional>
#include <optional>

#include "engine/render/sprite.h"
#include "framework/windows/window.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class EventBus;
class OnShowAni;
class OnlyOneClickButton;
class TextEx;

// What the result window of a boss level reports.
struct BossEndLayerData {
  // The SpringState before this result: 0 the beast's phase, 1 the firecrackers'.
  int state = 0;
  bool isWin = false;
  // The level's bus, for the replay.
  Ref<EventBus> eventBus;
  // This win completed a phase of the event, so its prize is shown.
  bool needShowAward = false;
  // The result is taken: the level may go on.
  std::function<void()> completeCallBack;
  // A replay was granted.
  std::function<void()> restartCallBack;
};

// The result of a boss level, over the board: the beast routed or gloating, the event's progress, and after
// an escape the offer to replay the level for a video.
class BossEndLayer : public WindowBaseWithGrayBg {
 public:
  static constexpr char kPath[] = "InGameViews/SpecialLevel/BossEndLayer";

  static Task<> Show(BossEndLayerData data);
  Task<> OnShowAsync(std::any args) override;

  Task<> OnBtnConfirmClick();
  Task<> OnBtnRestartClick();
  void DisableBtn();
  void EnableBtn();
  Task<> Hide();

  const BossEndLayerData& data() const { return data_; }

  void Describe(Fields& fields) override;

 private:
  void Init();
  Task<> FillProgress(float target);

  BossEndLayerData data_;
  // None outside the event's two phases.
  std::optional<float> fillTarget_;
  bool taken_ = false;

  SpritePtr spriteTitleSuccess;
  SpritePtr spriteTitleFail;
  SpritePtr spriteFire;
  SpritePtr spriteBoss;
  Ref<Image> imgTitle;
  Ref<Animator> aniContent;
  Ref<Image> imgProFront;
  Ref<TextEx> labelProName;
  Ref<TextEx> labelPro;
  Ref<TextEx> labelDesc;
  Ref<OnlyOneClickButton> btnConfirm;
  Ref<OnlyOneClickButton> btnRestart;
  Ref<Image> imgIcon;
  Ref<OnShowAni> animation;
};

}  // namespace game
