#pragma once

#include "framework/common.h"

namespace game {

class TextEx;

// The small balance on the level screen. A level bag flies into it, and while one is waiting a tap opens it
// again; otherwise a tap shows the balance.
class RedbagIcon : public Component {
 public:
  // The icon most recently shown.
  static Ref<RedbagIcon>& current();

  void UpdateInfo();
  void OnClick();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  Ref<TextEx> countLabel;
  Ref<Node> noEnoughGroup;
  Ref<Node> enoughGroup;
  Ref<Node> body;
};

}  // namespace game
