#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/common.h"
#include "tutorial/runner/step_info_data.h"
#include "tutorial/runner/tutorial_step.h"

namespace game {

// The controls that tutorials can point at, the named conditions, the modal blocker and the running tutorial.
class TutorialManager : public Object {
 public:
  static TutorialManager& Instance() { return Singleton<TutorialManager>(); }

  Signal<const std::string&, bool> OnUIRefresh;  // Name, shown.
  Signal<const std::string&, bool> OnCondition;  // Name, state.
  Signal<const std::string&> OnNotifyStep;
  Signal<const std::string&, int> onTutorialSave;  // Tutorial id, save id.
  Signal<const std::string&, int> onTutorialStep;  // Tutorial id, step id.

  std::optional<TutorialInfoData> currentTutorial;
  std::unique_ptr<TutorialStep> currentStep;
  Ref<Node> blockModal;
  std::map<std::string, bool, std::less<>> conditionMap;
  std::map<std::string, Ref<Node>, std::less<>> uiMap;

  ~TutorialManager() override;

  // Registers the control under its node's name while shown.
  void onUIState(Node& control, bool shown);
  // A control that has been destroyed, or is going, counts as unregistered.
  Node* getUI(std::string_view name) const;
  void onConditionState(const std::string& name, bool state);
  bool getCondition(std::string_view name) const;
  bool tutorialing() const { return currentTutorial.has_value(); }

  // False when the step file is rejected, which drops a running tutorial. A tutorial already running with
  // this id goes on untouched, and so does everything when no step is left after the save point.
  bool startTutorial(const std::string& id, std::string_view text, int saveId);
  // Only the current step of the loaded tutorial completes, so a late tap on an old target skips nothing.
  void completeStep(const std::string& id, int stepId);
  void Reset();
  void hideTutorial();

  void lockStage(float alpha);
  void unlockStage();
  // The parent's blocker, made if need be: over all of it, on the guide layer beneath the raised control.
  static Node& CreateModalBlocker(Node& parent, std::function<void()> clickAction, float alpha);

 private:
  void runNextStep();

  // Ended steps, kept until no call of theirs can still be under way.
  std::vector<std::unique_ptr<TutorialStep>> retired_;
};

}  // namespace game
