#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/common.h"
#include "tutorial/runner/step_info_data.h"

namespace game {

// One step of the running tutorial: it waits for its start conditions, shows the blocker through its delay,
// acts, and completes once its end conditions hold.
class TutorialStep : public Object {
 public:
  // Null for a type that has no step kind.
  static std::unique_ptr<TutorialStep> create(const StepInfoData& info);

  std::string tutorialID;
  int stepID = 0;
  std::optional<StepInfoData> stepInfo;  // Dropped once the step has ended.
  std::vector<std::string> parameters;
  bool conditionAdded = false;
  int timerId = -1;

  void execute();
  void executeOnce();
  void end();
  // Stops the timer, the condition listening and the pointing; `clear` also forgets the record.
  void dispose(bool clear);

 protected:
  virtual void onExecute() {}
  virtual void onParse() {}

 private:
  bool started_ = false;  // Past its start conditions: a later change of them does not act again.
  bool acted_ = false;    // Only a step that has acted can end.

  void addCondition();
  void onConditionRefreshd(const std::string& name, bool state);
};

class PointStep final : public TutorialStep {
 public:
  std::string uiName;
  int direction = 1;
  bool showFinger = true;

 protected:
  void onExecute() override;
  void onParse() override;
};

class NotificationStep final : public TutorialStep {
 public:
  std::string notiName;

 protected:
  void onExecute() override;
  void onParse() override;
};

}  // namespace game
