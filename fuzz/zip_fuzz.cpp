// Archives from the network: reading every entry and extracting stay inside their folder and their limits.
#include <fstream>

#include "engine/io/zip.h"
#include "fuzz/fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Game game;
  const std::filesystem::path root = game.folder().path();
  const std::filesystem::path out = root / "box" / "out";
  std::filesystem::remove_all(root / "box");
  std::filesystem::create_directories(out);
  std::ofstream(root / "box" / "outside") << "untouched";

  auto zip = engine::ZipReader::FromBytes(std::string(fuzz::Text(data, size)));
  if (!zip) return 0;
  for (const auto& entry : zip->entries()) (void)zip->Read(entry.name, 1 << 20);
  (void)zip->ExtractTo(out, /*overwrite=*/true, /*maxTotalSize=*/8 << 20);

  // Nothing but the one file beside the target folder.
  int besides = 0;
  for (const auto& item : std::filesystem::directory_iterator(root / "box")) besides += item.path() != out;
  std::ifstream kept(root / "box" / "outside");
  std::string text;
  kept >> text;
  if (besides != 1 || text != "untouched") __builtin_trap();
  return 0;
}
