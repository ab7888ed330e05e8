#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "framework/windows/window.h"

namespace game {

class EventBus;
class GameController;
class TextEx;

// The screen of the daily challenge: a board with the challenge's rules, the time since the server's start
// and the way home. Each opening loads it afresh; leaving destroys it.
class InChallenge : public Component, public IWindow {
 public:
  static constexpr char kPath[] = "Challenge/InChallenge";

  // Takes today's record, a ConfFirstCustom.
  static Task<> Show(std::any args);
  // The server time at which the screen last opened.
  static int64_t& showTime();

  Ref<Node> cg;
  Ref<GameController> gameController;

  bool IsShowGrayBG() const override { return false; }
  Task<> OnShowAsync(std::any args) override;
  void End();

  void Describe(Fields& fields) override;
};

// The challenge screen's top bar: the time used, which keeps running while the player is away, and home.
class ChallengeHeadBar : public Component {
 public:
  // Taps of home no later than this after the screen opened are dropped, and so are those once the board is
  // right: the finish closes the screen itself.
  static constexpr int64_t kHomeGuardSeconds = 1;

  // The top bar's caption for seconds since the start.
  static std::string DurationText(int64_t elapsed);

  Ref<EventBus> eventBus;
  Ref<TextEx> durationLabel;

  void OnClickHome();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void OnUpdate() override;

  std::string shown_;
  // The board is right and its end check runs: going home now would lose the solve.
  bool finishing_ = false;
};

}  // namespace game
