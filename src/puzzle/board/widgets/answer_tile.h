#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "framework/common.h"
#include "puzzle/board/cells/tile_data.h"

namespace engine {
class Image;
}

namespace game {

class EventBus;
class TextEx;
class TilesManager;

// One candidate character below the board. A placed one shrinks away in its slot and grows back when its cell
// is cleared; the row never closes up. Fires "game_answer" with itself (AnswerTile*) as the payload.
class AnswerTile : public Component, public PointerHandler {
 public:
  enum class AnswerState { Invalid = -1, Normal = 0, Used = 1 };

  Ref<TilesManager> manager;
  // The model of the blank this candidate belongs to; its word is what the candidate shows.
  TileDataPtr data;
  Ref<EventBus> eventBus;
  int index = -1;
  float originScale = 1;

  // From the candidate's layout.
  Ref<engine::Image> bg;
  Ref<Node> text;

  AnswerState state() const { return state_; }
  void SetState(AnswerState newState);
  const std::string& Word() const;
  void Answer() { SetState(AnswerState::Used); }
  void Regret() { SetState(AnswerState::Normal); }
  bool Isvalid() const { return state_ == AnswerState::Normal; }
  // Rises into place after the delay.
  void ActionShow(float delay);

  void OnClick();
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void ScaleTo(float scale, float seconds, Ease ease);

  Ref<TextEx> label_;
  // Only one change of size at a time: a press, a placing or a return.
  Tween scaling_;
  AnswerState state_ = AnswerState::Invalid;
};

}  // namespace game
