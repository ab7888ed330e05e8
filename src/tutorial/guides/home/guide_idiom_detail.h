#pragma once

#include "framework/common.h"

namespace game {

class FinishLayer;
class TipBubble;

// After the second level: a tip over the level's idioms, until the player opens one of them. It lives on the
// level-complete screen and goes with it.
class GuideIdiomDetail : public Component {
 public:
  static constexpr char kPath[] = "Guide/IdiomDetail";
  // From the middle of the list's lower edge: above the list stand the level's title and its rank-up tip.
  static constexpr Vec2 kTipFromList{-95, -90};

  Ref<Node> cg;
  Ref<TipBubble> tip;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override { Run(); }
  void OnUpdate() override;
  Routine Run();

  Ref<FinishLayer> root_;
  bool watching_ = false;
  bool fading_ = false;
};

}  // namespace game
