#pragma once

#include "framework/common.h"
#include "tutorial/guides/host_block.h"

namespace engine {
class Button;
}

namespace game {

class FinishLayer;

// After the first level: the level-complete screen takes no touch but on its home button and its idioms,
// and a hand points at the way home. It ends with that tap, or when the screen or its home button goes.
class GuideFinishToHome : public Component {
 public:
  static constexpr char kPath[] = "Guide/FinishToHome";
  // The side that the hand reaches in from.
  static constexpr Vec2 kHandFromHome{0, -135};

  Ref<Node> hand;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override { Run(); }
  void OnUpdate() override;
  void OnDestroy() override { block_.Release(); }
  Routine Run();
  Button* HomeButton() const;

  Ref<FinishLayer> root_;
  Ref<Node> homeBtn_;
  bool watching_ = false;
  HostBlock block_;
};

}  // namespace game
