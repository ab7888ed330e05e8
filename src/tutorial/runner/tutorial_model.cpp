#include "tutorial/runner/tutorial_model.h"

#include <limits>

#include "engine/engine.h"
#include "framework/assets/assets_manager.h"
#include "tutorial/runner/tutorial_manager.h"

namespace game {
namespace {

std::string Key(const std::string& id) { return "tutorial_" + id; }

}  // namespace

Task<> TutorialModel::StartTutorial(std::string id) {
  const int saved = GetTutorialStep(id);
  const auto file = co_await AssetsManager::LoadAsync<TextAsset>("Assets/Res/Configs/" + id + ".json");
  if (!file) co_return;
  TutorialManager& manager = TutorialManager::Instance();
  manager.onTutorialSave.Remove(&TutorialModel::onTutorialSave);
  manager.onTutorialSave.Add(&TutorialModel::onTutorialSave);
  manager.startTutorial(id, file->text, saved);
}

int TutorialModel::GetTutorialStep(const std::string& id) {
  return std::max(Engine::Instance().preferences().GetInt(Key(id)), 0);
}

void TutorialModel::onTutorialSave(const std::string& id, int saveId) {
  Preferences& prefs = Engine::Instance().preferences();
  prefs.SetInt(Key(id), saveId);
  prefs.Save();  // At once: a kill in the next moment must not replay the steps behind it.
}

void TutorialModel::MarkDone(const std::string& id) { onTutorialSave(id, std::numeric_limits<int>::max()); }

}  // namespace game
