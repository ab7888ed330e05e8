#pragma once

#include <any>

#include "framework/common.h"

namespace engine {
class Toggle;
}

namespace game {

class EventBus;
class PageProgress;
class TextEx;

// The editor's controls: the progress of the five idioms, the prompt, take-back and finish while creating,
// and the rank of the player's level in a preview.
//
// Level events heard: "create_step_change" (int). Fired: "undo_pick", "game_finish".
class CreateToolbar : public Component {
 public:
  Ref<EventBus> eventBus;
  Ref<PageProgress> progress;
  Ref<Node> undoBtn;
  Ref<Node> finishBtn;
  Ref<TextEx> tipLabel;
  Ref<Node> previewNode;
  Ref<Node> createNode;
  // Whether the upload carries the player's name.
  Ref<engine::Toggle> sign;

  void ShowCreate();
  void ShowPreview();
  void OnStepChange(const std::any& payload);
  void OnClickUndo();
  void OnClickFinish();
  Task<> OnClickRank();
  // The toggle's state, while the player can see and use it.
  bool IsSign() const;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
};

}  // namespace game
