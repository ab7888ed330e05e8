// The player's save, as the disk may hold it after a crash or an edit.
#include <nlohmann/json.hpp>

#include "data/player_data.h"
#include "framework/json/json_fields.h"
#include "fuzz/fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::DataGame game;
  game::PlayerData& player = game::PlayerData::Instance();
  player.Init();
  try {
    player.Deserialize(fuzz::Text(data, size));
  } catch (const game::JsonError&) {
    return 0;
  }
  // What it took it must write so that it reads back the same.
  const std::string saved = player.Serialize();
  player.Init();
  player.Deserialize(saved);
  if (player.Serialize() != saved) __builtin_trap();
  return 0;
}
