#pragma once

#include <any>
#include <string>

#include "framework/windows/window.h"

namespace game {

class CreateController;

// The player's level editor: five idioms picked one by one and uploaded as the player's own level, or a look
// at the level uploaded before.
class InCreation : public Component, public IWindow {
 public:
  static constexpr char kPath[] = "Challenge/InCreate";

  // Empty to create a level; otherwise the text of the player's uploaded level, to look at it. A level that
  // is no board is refused, with a line in the log, and nothing opens. Ends once the screen is up.
  static Task<> Show(std::string args);

  // Faded in on opening.
  Ref<Node> cg;
  Ref<CreateController> controller;

  bool IsShowGrayBG() const override { return false; }
  // Takes the text that Show takes.
  Task<> OnShowAsync(std::any args) override;
  void End();

  void Describe(Fields& fields) override;
};

}  // namespace game
