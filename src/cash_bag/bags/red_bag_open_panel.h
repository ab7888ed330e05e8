#pragma once

#include <any>
#include <memory>
#include <optional>

#include "cash_bag/bags/red_bag_records.h"
#include "framework/windows/window.h"

namespace engine {
class Animator;
}

namespace game {

class BreathEffect;
class OnShowAni;
class OnlyOneClickButton;
class TextEx;
class TipBubble;

// One cash bag, closed, then opened (at once or after a video) with the balance counting up; without a bag,
// the balance and how much more a withdrawal needs. The level's end and the home screen wait while it is up.
class RedBagOpenPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char UIPATH[] = "RedBag/RedBagOpenPanel";
  static constexpr char kGiveUpText[] = "关闭后红包将消失,确认放弃吗!";

  // True from Show until the bag's episode ends (this window, or the balance panel after it, closes).
  static bool& isShowing();
  // Open the bag as soon as the window is up; cleared when it hides.
  static bool& autoOpen();

  // Ends once the window's open step has run.
  static Task<> Show(std::optional<RedBagInfo> bagInfo);

  Task<> OnShowAsync(std::any args) override;
  Task<> RefreshView(std::optional<RedOpenInfo> openInfo);
  Task<> ShowDescTalk();
  // False when the video was not watched or an opening is already under way.
  Task<bool> OpenRedbag();
  void OnOpenClick();
  Task<> OnCloseClick();
  Task<> OnCashClick();
  Task<> Hide();

  void Describe(Fields& fields) override;

 private:
  void DrawBalance();
  // The player is done with this bag: the level's end and the next bag may go on.
  void EndEpisode();
  void OnDestroy() override;

  Ref<Node> openGroup;
  Ref<Node> openedGroup;
  Ref<Node> talkGroup;
  Ref<TipBubble> talkText;
  Ref<Node> talkRole;
  Ref<TextEx> cashLabel;
  Ref<TextEx> cashDescLabel;
  Ref<TextEx> cashGetLabel;
  Ref<OnlyOneClickButton> cashBtn;
  Ref<BreathEffect> cashBreath;
  Ref<engine::Animator> openAni;
  Ref<OnShowAni> animation;

  // Shared with the opening, which marks it spent before the window hears of it.
  std::shared_ptr<RedBagInfo> bagInfo;
  int oldCash = 0;
  bool balanceKnown_ = false;
  Ref<Node> curAniObj;
  bool netting = false;
  // Whether this window, rather than the balance panel after it, still holds the episode open.
  bool ownsShowing_ = false;
};

}  // namespace game
