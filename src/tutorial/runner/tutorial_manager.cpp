/*
 * Keeps the shown controls and the condition flags by name, and drives one tutorial at a time
 * through its steps. startTutorial parses the step file and runs the first step; that step, when
 * it ends, calls completeStep, which announces the save point and the step, then runs the next,
 * until none is left and Reset clears the run. The signals for controls and conditions go out
 * after the maps are written, so listeners can read the new state back.
 */
#include "tutorial/runner/tutorial_manager.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "framework/util/ui_event_listener.h"
#include "framework/windows/ui_root.h"
#include "tutorial/pointer/tutorial_pointer.h"
#include "tutorial/runner/tutorial_step.h"

namespace game {
namespace {

constexpr char kBlockerName[] = "ModalBlocker";
// Holds only while a new blocker is being made: lockStage writes the step's own alpha over it.
constexpr float kDefaultAlpha = 0.7f;

}  // namespace

TutorialManager::~TutorialManager() = default;

void TutorialManager::onUIState(Node& control, bool shown) {
  if (shown) {
    uiMap[control.name] = Ref(control);
  } else {
    uiMap.erase(control.name);
  }
  LogInfo("onUIState:{},show:{}", control.name, shown ? "True" : "False");
  OnUIRefresh.Raise(control.name, shown);
}

Node* TutorialManager::getUI(std::string_view name) const {
  const auto found = uiMap.find(name);
  if (found == uiMap.end()) return nullptr;
  Node* control = found->second.get();
  return control && !control->doomed() ? control : nullptr;
}

void TutorialManager::onConditionState(const std::string& name, bool state) {
  conditionMap[name] = state;
  LogInfo("onConditionState:{},show:{}", name, state);
  OnCondition.Raise(name, state);
}

bool TutorialManager::getCondition(std::string_view name) const {
  const auto found = conditionMap.find(name);
  return found != conditionMap.end() && found->second;
}

bool TutorialManager::startTutorial(const std::string& id, std::string_view text, int saveId) {
  if (currentTutorial && currentTutorial->tutorialID == id) return true;
  std::optional<TutorialInfoData> tutorial = TutorialInfoData::Parse(id, text, saveId);
  if (!tutorial) {
    LogError("tutorial {}: its step file is rejected", id);
    Reset();
    return false;
  }
  LogInfo("startTutorial id:{},steps:{},saveid:{}", id, tutorial->steps.size(), saveId);
  // A finished tutorial, started again at every launch, leaves whatever is pointed at or running alone.
  if (tutorial->steps.empty()) {
    LogInfo("任务完成:{}", id);
    return true;
  }
  Reset();
  retired_.clear();
  currentTutorial = std::move(tutorial);
  hideTutorial();
  runNextStep();
  return true;
}

void TutorialManager::completeStep(const std::string& id, int stepId) {
  if (!currentTutorial || currentTutorial->tutorialID != id || !currentStep || currentStep->stepID != stepId)
    return;
  LogInfo("提交步骤 tutorialID:{},stepID:{}", id, stepId);
  const std::optional<StepInfoData>& info = currentStep->stepInfo;
  // Copied before the signals go out, since a listener that calls Reset clears the record.
  const int save = info ? info->saveid : 0;
  // Of steps with saveid 0, 0 and 3, only the third raises the save signal.
  if (save > 0) {
    currentTutorial->saveId = save;
    onTutorialSave.Raise(id, save);
  }
  onTutorialStep.Raise(id, stepId);
  runNextStep();
}

void TutorialManager::runNextStep() {
  unlockStage();
  // A listener in completeStep may have called Reset, which leaves nothing to run.
  if (!currentTutorial) return;
  // Moved, not destroyed: the call usually comes from inside this step's end(), which still writes
  // to the step afterwards.
  if (currentStep) retired_.push_back(std::move(currentStep));
  if (currentTutorial->steps.empty()) {
    LogInfo("任务完成:{}", currentTutorial->tutorialID);
    Reset();
    return;
  }
  const StepInfoData info = currentTutorial->steps.front();
  currentTutorial->steps.erase(currentTutorial->steps.begin());
  currentStep = TutorialStep::create(info);
  // Set before execute, because a step that ends at once is matched by this id.
  currentStep->tutorialID = currentTutorial->tutorialID;
  LogInfo("引导下一步 stepId:{}", currentStep->stepID);
  // May run several steps deep: a notification without delay or open conditions ends in here and
  // starts the next step, so currentStep can be another one, or null, on return.
  currentStep->execute();
}

void TutorialManager::Reset() {
  hideTutorial();
  currentTutorial.reset();
  if (currentStep) {
    currentStep->dispose(true);
    retired_.push_back(std::move(currentStep));
  }
}

void TutorialManager::hideTutorial() { TutorialPointer::Instance().hide(); }

void TutorialManager::lockStage(float alpha) {
  LogInfo("lockStage");
  if (!blockModal) {
    const Ref<UIRoot> root = UIRoot::instance();
    if (!root || !root->gameUI) return;
    blockModal = Ref(CreateModalBlocker(*root->gameUI, {}, kDefaultAlpha));
  }
  blockModal->SetActive(true);
  blockModal->Require<Image>().color = Color{0, 0, 0, alpha};
}

void TutorialManager::unlockStage() {
  LogInfo("unlockStage");
  if (blockModal) blockModal->SetActive(false);
}

Node& TutorialManager::CreateModalBlocker(Node& parent, std::function<void()> clickAction, float alpha) {
  // A blocker already there is answered as it stands; clickAction and alpha then go unused.
  for (Node& child : parent.children()) {
    if (child.name == kBlockerName && !child.doomed()) return child;
  }
  Node& blocker = parent.AddChild(kBlockerName);
  blocker.anchorMin = {0, 0};
  blocker.anchorMax = {1, 1};
  blocker.sizeDelta = {0, 0};
  blocker.anchoredPosition = {0, 0};
  blocker.sorting = Sorting{.layer = SortingLayer::Guide, .order = 0};
  blocker.Add<Image>().color = Color{0, 0, 0, alpha};
  if (clickAction) UIEventListener::Get(blocker).onClick.Add(&blocker, std::move(clickAction));
  return blocker;
}

}  // namespace game
