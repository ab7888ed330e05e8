#include "app/tutorial_wiring.h"

#include "home/home_links.h"
#include "tutorial/pointer/tutorial_pointer.h"
#include "tutorial/runner/tutorial_manager.h"
#include "tutorial/runner/tutorial_model.h"

namespace game {
namespace {

constexpr char kDressTutorial[] = "dressTutorial";
constexpr char kDressButton[] = "btnDress";

// The dress tutorial that a player left unfinished goes on at the next start, from its save point, once its
// button is there again.
struct ResumeOnce {
  bool tried = false;
};

void OnUIState(Node& control, bool shown) {
  TutorialManager& manager = TutorialManager::Instance();
  manager.onUIState(control, shown);
  // In view only: the button also turns up while a level is being played, and nothing should dim that.
  ResumeOnce& resume = Singleton<ResumeOnce>();
  if (!shown || control.name != kDressButton || !control.activeInHierarchy() || resume.tried) return;
  resume.tried = true;
  // Read at once, so that the home, refreshing now, holds back its popups only if the tutorial goes on; a
  // finished one leaves everything as it is.
  TutorialModel::ResumeTutorial(kDressTutorial);
}

}  // namespace

void WireTutorial() {
  HomeLinks& home = HomeLinks::Instance();
  home.onUIState = OnUIState;
  home.startTutorial = [](std::string id) { return TutorialModel::StartTutorial(std::move(id)); };
  home.pointTarget = [](std::string target, float modal) {
    TutorialPointer::Instance().pointTargetByName(std::move(target), std::nullopt, modal, 1, true);
  };
  home.pointerRunning = [] { return TutorialPointer::Instance().isRunning(); };
  home.tutorialing = [] { return TutorialManager::Instance().tutorialing() || TutorialModel::Loading(); };
}

}  // namespace game
