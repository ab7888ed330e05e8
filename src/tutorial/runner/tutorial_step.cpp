/*
 * Takes one step from waiting to its end. execute holds back until the start conditions are met,
 * then parses the parameters, locks the stage and sets the delay; executeOnce lifts the lock and
 * acts; end holds back for the end conditions, cleans up and hands over to the manager's
 * completeStep. While a step waits, onConditionRefreshd calls execute or end again, so both must
 * bear repeated calls; started_, acted_ and the record decide whether a call counts.
 */
#include "tutorial/runner/tutorial_step.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>

#include "engine/core/log.h"
#include "framework/time/timer_manager.h"
#include "tutorial/pointer/tutorial_pointer.h"
#include "tutorial/runner/tutorial_manager.h"

namespace game {
namespace {

// A missing or empty list holds.
bool Hold(const std::optional<std::vector<std::string>>& names) {
  if (!names) return true;
  const TutorialManager& manager = TutorialManager::Instance();
  return std::ranges::all_of(*names, [&](const std::string& name) { return manager.getCondition(name); });
}

bool Contains(const std::optional<std::vector<std::string>>& names, const std::string& name) {
  return names && std::ranges::find(*names, name) != names->end();
}

}  // namespace

std::unique_ptr<TutorialStep> TutorialStep::create(const StepInfoData& info) {
  std::unique_ptr<TutorialStep> made;
  if (info.type == StepInfoData::kPoint) made = std::make_unique<PointStep>();
  if (info.type == StepInfoData::kNotification) made = std::make_unique<NotificationStep>();
  if (!made) return nullptr;
  made->stepID = info.step;
  made->stepInfo = info;
  made->parameters = info.parameters;
  return made;
}

void TutorialStep::execute() {
  if (!stepInfo || started_) return;
  if (const auto& names = stepInfo->conditionStart; names && !Hold(names)) {
    LogInfo("wait condition:{},id:{}", fmt::join(*names, ","), stepID);
    // With a and b needed, a turning true calls execute again, which finds b still false and waits
    // on.
    addCondition();
    return;
  }
  started_ = true;
  LogInfo("execute waittime:{},id:{}", stepInfo->waitTime, stepID);
  onParse();
  // The default of -1 shows no blocker; 0 shows a clear one.
  if (stepInfo->modal >= 0) TutorialManager::Instance().lockStage(stepInfo->modal);
  // A negative delay would never come: it counts as none.
  if (stepInfo->waitTime <= 0) {
    executeOnce();
  } else {
    timerId = TimerManager::SetTimeOut({this, &TutorialStep::executeOnce}, stepInfo->waitTime * 1000);
  }
}

void TutorialStep::executeOnce() {
  timerId = -1;
  // Set before onExecute, because a notification calls end() from there, and end() ignores a step
  // that has not acted.
  acted_ = true;
  LogInfo("execute id:{}", stepID);
  TutorialManager::Instance().unlockStage();
  onExecute();
}

void TutorialStep::end() {
  if (!stepInfo || !acted_) return;
  if (const auto& names = stepInfo->conditionEnd; names && !Hold(names)) {
    LogInfo("wait condition:{},id:{}", fmt::join(*names, ","), stepID);
    addCondition();
    return;
  }
  LogInfo("end id:{}", stepID);
  // Keeps the record, from which completeStep still reads the saveid; only after that is it
  // dropped.
  dispose(false);
  // Runs the next step; the manager keeps this one alive until the call is over.
  TutorialManager::Instance().completeStep(tutorialID, stepID);
  stepInfo.reset();
}

void TutorialStep::dispose(bool clear) {
  // -1 stands for no timer, so a second dispose has nothing left to clear.
  if (timerId >= 0) TimerManager::ClearTimeOut(std::exchange(timerId, -1));
  if (conditionAdded) TutorialManager::Instance().OnCondition.RemoveAll(this);
  conditionAdded = false;
  TutorialPointer::Instance().hide();
  if (clear) stepInfo.reset();
}

void TutorialStep::addCondition() {
  // One subscription serves the waits at both start and end.
  if (std::exchange(conditionAdded, true)) return;
  TutorialManager::Instance().OnCondition.Add(this, &TutorialStep::onConditionRefreshd);
}

void TutorialStep::onConditionRefreshd(const std::string& name, bool state) {
  if (!state || !stepInfo) return;
  if (Contains(stepInfo->conditionStart, name)) {
    execute();
  } else if (Contains(stepInfo->conditionEnd, name)) {
    end();
  }
}

// Parameters are name, direction, finger: "btn", "3", "0" points at btn with direction 3 and no
// finger. A direction that is no number stays 1, and a missing third shows the finger.
void PointStep::onParse() {
  uiName = parameters.empty() ? std::string() : parameters[0];
  if (parameters.size() > 1) {
    const std::string& text = parameters[1];
    int value = 1;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{}) direction = value;
  }
  showFinger = parameters.size() <= 2 || parameters[2] == "1";
}

void PointStep::onExecute() {
  if (!stepInfo) return;  // ended meanwhile
  // Such as the dress-up's save button, which is there only while the pick changes what is worn.
  if (stepInfo->optional && !TutorialManager::Instance().getUI(uiName)) {
    LogInfo("pass id:{}", stepID);
    end();
    return;
  }
  TutorialPointer::Instance().pointTargetByName(uiName, Handler<>(this, [this] { end(); }), stepInfo->modal,
                                                direction, showFinger);
}

void NotificationStep::onParse() { notiName = parameters.empty() ? std::string() : parameters[0]; }

void NotificationStep::onExecute() {
  const TutorialManager& manager = TutorialManager::Instance();
  if (!manager.OnNotifyStep.empty()) manager.OnNotifyStep.Raise(notiName);
  // Does nothing if a listener has reset the tutorial meanwhile, as the record is then gone.
  end();
}

}  // namespace game
