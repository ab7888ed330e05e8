#pragma once

namespace game {

// The idle count of a hint button: after some seconds without a move the button nudges the player, and the
// next move brings back its plain look and starts the count again. The button draws each state it is told of.
class HintNudge {
 public:
  enum class State { Invalid = -1, Normal = 0, Acting = 1 };
  static constexpr float kIdleSeconds = 5;

  State state() const { return state_; }
  // Answers whether the state changed, and so whether the look must follow.
  bool Enter(State next) {
    if (next == state_) return false;
    state_ = next;
    return true;
  }
  bool Moved() {
    idleLeft_ = kIdleSeconds;
    return Enter(State::Normal);
  }
  // A frame of the given length passed while the count runs; answers whether the nudge begins now.
  bool Idle(float seconds) {
    if (state_ != State::Normal) return false;
    idleLeft_ -= seconds;
    return idleLeft_ < 0 && Enter(State::Acting);
  }

 private:
  State state_ = State::Invalid;
  float idleLeft_ = kIdleSeconds;
};

}  // namespace game
