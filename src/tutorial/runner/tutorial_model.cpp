#include "tutorial/runner/tutorial_model.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/assets/assets_manager.h"
#include "tutorial/runner/tutorial_manager.h"

namespace game {
namespace {

std::string Key(const std::string& id) { return "tutorial_" + id; }
std::string Path(const std::string& id) { return "Assets/Res/Configs/" + id + ".json"; }

// Each start holds a copy while its step file is on its way; a task that is dropped lets go of it as well.
struct Loads {
  std::shared_ptr<const bool> token = std::make_shared<const bool>();
};

void Run(const std::string& id, const TextAsset& file, int saved) {
  TutorialManager& manager = TutorialManager::Instance();
  manager.onTutorialSave.Remove(&TutorialModel::onTutorialSave);
  manager.onTutorialSave.Add(&TutorialModel::onTutorialSave);
  manager.startTutorial(id, file.text, saved);
}

}  // namespace

Task<> TutorialModel::StartTutorial(std::string id) {
  const int saved = GetTutorialStep(id);
  std::shared_ptr<const TextAsset> file;
  {
    const std::shared_ptr<const bool> loading = Singleton<Loads>().token;
    file = co_await AssetsManager::LoadAsync<TextAsset>(Path(id));
  }
  if (file) Run(id, *file, saved);
}

void TutorialModel::ResumeTutorial(const std::string& id) {
  const int saved = GetTutorialStep(id);
  const auto file = AssetsManager::Load<TextAsset>(Path(id));
  if (!file) {
    LogError("tutorial {}: no step file", id);
    return;
  }
  Run(id, *file, saved);
}

bool TutorialModel::Loading() { return Singleton<Loads>().token.use_count() > 1; }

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
