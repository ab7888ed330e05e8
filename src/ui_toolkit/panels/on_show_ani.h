#pragma once

#include <vector>

#include "framework/common.h"

namespace game {

// Pops a window's content in, one object after another, and shrinks it away again.
class OnShowAni : public Component {
 public:
  std::vector<Ref<Node>> listOpenAniContent;
  std::vector<Ref<Node>> listCloseAniContent;

  // Hides the content until it is popped in.
  void OnInit();
  // Both end while their last object is still on its way. With a target, the objects instead fly out of it to
  // the screen's centre, or into it, one at a time.
  Task<> PlayOnShowAnimation(Ref<Node> target = nullptr);
  Task<> PlayOnCloseAnimation(Ref<Node> target = nullptr);

  void Describe(Fields& fields) override;
};

// Slides its own node in from the right, and out again.
class OnShowSlideAni : public Component {
 public:
  void OnInit();
  Task<> PlayOnShowAnimation();
  Task<> PlayOnCloseAnimation();
};

}  // namespace game
