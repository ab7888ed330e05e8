#pragma once

#include "framework/common.h"

namespace engine {
class Animator;
}

namespace game {

// The beast's entrance on a boss level: it bursts out of a cloud over the board, roars, and shrinks away
// towards the idiom it will sit on.
class BossLevelBeginAni : public Component {
 public:
  // Ends when the show is over and the object destroyed.
  Task<> PlayBeginAni(Vec2 worldEnd);

  Vec2 endPos;
  bool isEnd = false;

  void Describe(Fields& fields) override;

 private:
  void OnClipDone(const std::string& clip);

  Ref<Animator> aniBoss;
};

}  // namespace game
