#pragma once

#include <memory>
#include <vector>

#include "engine/input/pointer.h"
#include "framework/windows/window.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

namespace game {

class ScratchCover;
class TextEx;

// Hands out one story chip as a scratch card. Its argument is a chip index, granted at once; without one it
// takes the daily challenge's announced chip and claims it on the server. The player rubs the cover away,
// the card opens, and confirming flies the chip to the home hub's collection button.
class ChipReceiveLayer : public WindowBaseWithGrayBg, public PointerHandler, public DragHandler {
 public:
  static constexpr const char* UIPATH = "Rewards/ChipReceiveLayer";
  static constexpr int MaskX = 25;
  static constexpr int MaskY = 25;

  ChipReceiveLayer();
  ~ChipReceiveLayer() override;

  int ShowIndex = 0;

  Task<> OnShowAsync(std::any args) override;
  void OnPointerDown(const PointerEvent& event) override { OnBeginDrag(event); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { PointInUI(event.position); }
  void OnEndDrag(const PointerEvent& event) override;
  void OnClickGetReward();

  bool isOpened() const { return opened_; }
  void Describe(Fields& fields) override;

 private:
  // Whether the index names a character of a story; otherwise the card closes.
  bool TakeChip(const std::any& args);
  Routine UpdateInfo();
  Routine ShowGuide();
  void PointInUI(Vec2 screenPoint);
  void CleanAimPos(Vec2 screenPoint);
  void OpenChip();
  void MoveChipToCollect();

  Ref<Node> Title;
  Ref<Node> Content;
  Ref<Button> ConformBtn;
  Ref<Animator> FinishAnim;
  Ref<Animator> GuideAnim;
  Ref<TextEx> WordImg;
  Ref<Image> GrayUpImg;
  Ref<Node> MaskTemplate;
  // Shown over the cover until it is first touched.
  Ref<Node> coverHint;
  std::vector<Ref<Node>> Masks;
  std::unique_ptr<ScratchCover> cover_;
  TaskHandle building_;
  TaskHandle guide_;
  bool isTouch = false;
  bool isShowGray = false;
  bool opened_ = false;
  Vec2 oldPos;
};

}  // namespace game
