#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/windows/window.h"
#include "rewards/popup/entry_look.h"
#include "rewards/popup/reward_queue.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class OnShowAni;
class OnlyOneClickButton;
class TextEx;

// The reward popup. Any feature queues entries with Show; one window shows them in turn, grants a wife on
// the normal button, a story chip as soon as it is shown and the extra part of a doubled reward, and, once
// the queue is empty, closes, pulls the player's key data and runs the callback of the call that opened it.
// Every other grant is the caller's.
class ItemReceiveLayer : public WindowBaseWithGrayBg {
 public:
  static constexpr char kLayout[] = "Rewards/ItemReceiveLayer";
  static constexpr char kSound[] = "getPrize";

  // Both end at once, without waiting for the popup. Only the vertical part of `position` is used, and only
  // by the call that opens the window; a callback given while a window is open is dropped.
  static Task<> Show(ItemReceiveData data, Vec2 position, std::function<void()> completeCallback = {});
  static Task<> Show(std::vector<ItemReceiveData> data, Vec2 position,
                     std::function<void()> completeCallback = {});
  static void ShowSelf(Vec2 position, std::function<void()> completeCallback);

  // The open popup, or null.
  static ItemReceiveLayer* instance();
  // The entry on screen, or null between entries.
  const ItemReceiveData* currentReward() const { return shown_ ? &shown_->entry : nullptr; }

  Task<> OnShowAsync(std::any args) override;
  void OnBtnNormalClick();
  void OnBtnDoubleClick();
  void OnBtnToBeVIPClick();
  void RefreshVIPBtn();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  // Shows the next entry worth showing, or finishes the queue.
  Task<> showNode();
  void Present(const ItemReceiveData& entry, const EntryLook& look);
  void ResetView();
  void ShowButtons(bool showDouble);
  Task<> LoadIcon(std::string picture, bool atOnce, float scale, std::uint64_t serial);
  Task<> LoadFigure(std::string path, Vec2 at, Vec2 scale, std::uint64_t serial);
  Task<> TakeNormal();
  Task<> TakeDouble(std::uint64_t serial, ItemReceiveData entry);
  Task<> checkAndFlyEnergy(int count);
  Task<> Hide();
  void SetButtonsClickable(bool clickable);
  bool OnScreen(std::uint64_t serial) const { return shown_ && shown_->serial == serial && !taken_; }
  // Destroys the window; the key-info pull, the callback and the ad signal go on without it.
  void FinishQueue();
  static Task<> Finish(std::function<void()> completeCallback);

  Ref<Node> groupTitle;
  Ref<Node> groupContent;
  Ref<Image> imgTitle;
  Ref<TextEx> labelViceTitle;
  Ref<Image> imgIcon;
  Ref<Node> rewardObj;
  Ref<TextEx> labelCount;
  Ref<OnlyOneClickButton> btnNormal;
  Ref<OnlyOneClickButton> btnDouble;
  Ref<OnlyOneClickButton> btnToBeVIP;
  Ref<Node> wifeName;
  Ref<Node> wordGroup;
  Ref<TextEx> wordLabel;
  Ref<OnShowAni> animation;

  std::function<void()> completeCallback;
  std::optional<RewardQueue::Taken> shown_;
  // The entry on screen has been taken by one of its buttons.
  bool taken_ = false;
  // The entry whose video is playing; 0 for none.
  std::uint64_t videoFor_ = 0;
  std::string normalText_;
  bool finished_ = false;
};

}  // namespace game
