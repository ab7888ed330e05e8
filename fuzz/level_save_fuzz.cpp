// The in-level save, as the disk may hold it after a crash or an edit.
#include "fuzz/fuzz_env.h"
#include "puzzle/board/level_save.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Game game;
  const auto save = game::LevelSave::Parse(fuzz::Text(data, size));
  if (!save) return 0;
  // What it accepted it must write back so that it reads the same.
  const auto again = game::LevelSave::Parse(save->ToJson());
  if (!again || again->ToJson() != save->ToJson()) __builtin_trap();
  return 0;
}
