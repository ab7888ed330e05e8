/*
 * Serves the preferences from one model in memory, shared by the whole run, and saves it as a
 * whole. Reads and edits start in Loaded, which loads the file on first use; edits go on through
 * Change, which saves at once if autosave is on. Initialize sets the key and should come first:
 * without a key, a file that cannot be parsed makes loading throw.
 */
#include "framework/prefs/prefs_manager.h"

#include <cmath>
#include <stdexcept>

#include "engine/engine.h"
#include "framework/common.h"
#include "framework/prefs/prefs_file.h"

namespace game {
namespace {

PrefsFile FileWithKey(std::optional<std::string> key) {
  const Engine& engine = Engine::Instance();
  return {engine.storage(), engine.dataFolder() / PrefsManager::SaveFileName, std::move(key)};
}

struct Store {
  PrefsFile file = FileWithKey(std::nullopt);
  bool autoSave = true;
  std::optional<PrefsModel> model;

  PrefsModel& Current() {
    if (!model) throw std::logic_error("the preferences are not loaded");
    return *model;
  }
  void Save() { file.Write(Current().ToJson()); }
};

// Every operation starts here, so none can write over a file that has not been understood.
Store& Loaded() {
  Store& store = Singleton<Store>();
  if (store.model) {
    // The model in memory stays in force. A file that has vanished is made anew as an empty one,
    // and gets the values at the next save.
    store.file.CreateIfMissing();
  } else {
    // If Load throws, the model stays unset and the next operation tries again.
    store.model = store.file.Load();
  }
  return store;
}

const PrefsModel& Model() { return Loaded().Current(); }

template <class Edit>
void Change(Edit edit) {
  Store& store = Loaded();
  edit(store.Current());
  // With autosave off, the edit lives only in memory until a later save.
  if (store.autoSave) store.Save();
}

template <class T>
void Set(std::string_view key, T value) {
  Change([&](PrefsModel& model) { model.UpdateOrAddData(key, std::move(value)); });
}

template <class T>
void Delete(std::string_view key) {
  Change([&](PrefsModel& model) { model.Delete<T>(key); });
}

}  // namespace

void PrefsManager::Initialize(bool autoSave, std::string_view scramblerKey) {
  // The new store has no model, so Loaded reads the file again with this key. Edits not yet saved
  // are dropped.
  Singleton<Store>() = {FileWithKey(std::string(scramblerKey)), autoSave};
  Loaded();
}

void PrefsManager::SetString(Key key, std::string_view value) { Set(key, std::string(value)); }
void PrefsManager::SetInt(Key key, int value) { Set(key, value); }
// JSON has no NaN or infinity, so they are stored as 0.
void PrefsManager::SetFloat(Key key, float value) { Set(key, std::isfinite(value) ? value : 0.f); }
void PrefsManager::SetBool(Key key, bool value) { Set(key, value); }

std::string PrefsManager::GetString(Key key, std::string_view fallback) {
  return Model().GetValueFromKey(key, std::string(fallback));
}
int PrefsManager::GetInt(Key key, int fallback) { return Model().GetValueFromKey(key, fallback); }
float PrefsManager::GetFloat(Key key, float fallback) { return Model().GetValueFromKey(key, fallback); }
bool PrefsManager::GetBool(Key key, bool fallback) { return Model().GetValueFromKey(key, fallback); }

bool PrefsManager::HasKey(Key key) { return Model().HasKey(key); }
bool PrefsManager::HasKeyForString(Key key) { return Model().Has<std::string>(key); }
bool PrefsManager::HasKeyForInt(Key key) { return Model().Has<int>(key); }
bool PrefsManager::HasKeyForFloat(Key key) { return Model().Has<float>(key); }
bool PrefsManager::HasKeyForBool(Key key) { return Model().Has<bool>(key); }

void PrefsManager::DeleteKey(Key key) {
  Change([&](PrefsModel& model) { model.DeleteKey(key); });
}
void PrefsManager::DeleteString(Key key) { Delete<std::string>(key); }
void PrefsManager::DeleteInt(Key key) { Delete<int>(key); }
void PrefsManager::DeleteFloat(Key key) { Delete<float>(key); }
void PrefsManager::DeleteBool(Key key) { Delete<bool>(key); }

void PrefsManager::DeleteAll() {
  Store& store = Loaded();
  store.model.emplace();
  // Saves even with autosave off.
  store.Save();
}

void PrefsManager::ManualySave() { Loaded().Save(); }

void PrefsManager::OverwriteLocalSaveFile(std::string_view json) {
  Store& store = Loaded();
  store.file.Write(json);
  // Makes the next operation read the new text from the disk; edits not yet saved are lost. `json`
  // is not parsed here, so a broken one only shows then. If the write throws, the old model stays.
  store.model.reset();
}

// Comes from the disk, so it lacks edits not yet saved.
std::string PrefsManager::GetSaveFileAsJson() { return Loaded().file.ReadAsStored(); }

}  // namespace game
