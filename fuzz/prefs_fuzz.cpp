// Both preference files as the disk may hold them: the engine's small flags and the game's store, plain and
// scrambled. Whatever loads must save and load again to the same values.
#include <fstream>

#include "engine/io/preferences.h"
#include "framework/prefs/prefs_file.h"
#include "framework/prefs/prefs_model.h"
#include "fuzz/fuzz_env.h"

namespace {

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// An empty folder for each file, so that what earlier runs set aside does not pile up.
std::filesystem::path Fresh(fuzz::DataGame& game) {
  const std::filesystem::path folder = game.folder() / "box";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void EngineFile(fuzz::DataGame& game, std::string_view bytes) {
  const std::filesystem::path file = Fresh(game) / "prefs.json";
  WriteFile(file, bytes);
  {
    engine::Preferences prefs(game.storage(), file);
    prefs.SetString("fuzz", "kept");
    if (!prefs.Save()) __builtin_trap();
  }
  engine::Preferences again(game.storage(), file);
  if (again.GetString("fuzz") != "kept") __builtin_trap();
}

void GameFile(fuzz::DataGame& game, std::string_view bytes, std::string key) {
  const std::filesystem::path file = Fresh(game) / "store.dat";
  WriteFile(file, bytes);
  game::PrefsFile store(game.storage(), file, key);
  game::PrefsModel model;
  try {
    model = store.Load();
  } catch (const std::system_error&) {
    return;  // The disk refused; nothing to check.
  }
  const std::string json = model.ToJson();
  const auto reread = game::PrefsModel::FromJson(json);
  if (!reread || reread->ToJson() != json) __builtin_trap();
  store.Write(json);
  if (store.Load().ToJson() != json) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::DataGame game;
  const std::string_view bytes = fuzz::Text(data, size);
  EngineFile(game, bytes);
  GameFile(game, bytes, "");
  GameFile(game, bytes, "kv_prelm");
  return 0;
}
