#pragma once

#include <functional>
#include <vector>

#include "framework/windows/window.h"
#include "rewards/popup/item_receive_data.h"

namespace game {

class OnShowAni;
class OnlyOneClickButton;
class TextEx;
class ImageEx;

// The reward popup. Any feature queues entries with Show; one window shows them in turn, grants a wife on
// the normal button, a story chip as soon as it is shown and the extra part of a doubled reward, and, once
// the queue is empty, closes, pulls the player's key data and runs the callback of the call that opened it.
// Every other grant is the caller's.
class ItemReceiveLayer : public WindowBaseWithGrayBg {
 public:
  // Both end at once, without waiting for the popup. Only the vertical part of `position` is used, and only
  // by the call that opens the window; a callback given while a window is open is dropped.
  static Task<> Show(ItemReceiveData data, Vec2 position, std::function<void()> completeCallback = {});
  static Task<> Show(std::vector<ItemReceiveData> data, Vec2 position,
                     std::function<void()> completeCallback = {});

  // The open popup, or null.
  static ItemReceiveLayer* instance();

  Task<> OnShowAsync(std::any args) override;
  void OnBtnNormalClick();
  void OnBtnDoubleClick();
  void OnBtnToBeVIPClick();

  void Describe(Fields& fields) override;
};

}  // namespace game
