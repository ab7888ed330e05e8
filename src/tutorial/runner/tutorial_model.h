#pragma once

#include <string>

#include "framework/common.h"

namespace game {

// Loads a tutorial's step file and runs it from its save point, kept in the preference "tutorial_" + id.
class TutorialModel {
 public:
  static Task<> StartTutorial(std::string id);
  // As StartTutorial, with the step file read at once, so that on return the manager tells whether it runs.
  static void ResumeTutorial(const std::string& id);
  // A start is still loading its step file.
  static bool Loading();
  // The last save point reached, 0 when none.
  static int GetTutorialStep(const std::string& id);
  static void onTutorialSave(const std::string& id, int saveId);
  // A player who has had the tutorial in some other way: no save point of it runs again.
  static void MarkDone(const std::string& id);
};

}  // namespace game
