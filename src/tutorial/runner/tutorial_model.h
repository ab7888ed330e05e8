#pragma once

#include <string>

#include "framework/common.h"

namespace game {

// Loads a tutorial's step file and runs it from its save point, kept in the preference "tutorial_" + id.
class TutorialModel {
 public:
  static Task<> StartTutorial(std::string id);
  // The last save point reached, 0 when none.
  static int GetTutorialStep(const std::string& id);
  static void onTutorialSave(const std::string& id, int saveId);
  // A player who has had the tutorial in some other way: no save point of it runs again.
  static void MarkDone(const std::string& id);
};

}  // namespace game
