#pragma once

#include "framework/common.h"

namespace engine {
class Animator;
}

namespace game {

// A bird that crosses the sky from right to left, climbing, again and again.
class PoemGroupBird : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<engine::Animator> aniBird_;
  float speed_ = 60;
  float startY_ = 0;
  float endY_ = 100;
  Vec2 startPos_;
  Vec2 velocity_;
};

}  // namespace game
