#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/storage.h"
#include "engine/io/temp_folder.h"
#include "framework/prefs/prefs_manager.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The disk without its waits: a fuzzer writes thousands of files, and power cuts are not its subject.
class QuickStorage final : public engine::Storage {
 public:
  bool Exists(const Path& file) override { return disk_.Exists(file); }
  engine::StoredFile Read(const Path& file) override { return disk_.Read(file); }
  std::error_code Write(const Path& file, std::string_view bytes) override {
    return disk_.Write(file, bytes);
  }
  std::error_code Sync(const Path&) override { return {}; }
  std::error_code Rename(const Path& from, const Path& to) override { return disk_.Rename(from, to); }
  std::error_code SyncFolder(const Path&) override { return {}; }
  std::error_code Remove(const Path& file) override { return disk_.Remove(file); }

 private:
  engine::DiskStorage disk_;
};

// A headless engine over a scratch folder, for the decoders that read the running game's singletons. The
// log is silenced: a fuzzer feeds it nothing but bad input.
class Game {
 public:
  Game()
      : quiet_([](engine::LogLevel, std::string_view) {}),
        engine_(engine::EngineSetup{clock_, storage_, folder_.path(), {}, /*seed=*/1}) {}

  const engine::TempFolder& folder() const { return folder_; }
  engine::Storage& storage() { return storage_; }

 private:
  engine::TempFolder folder_;
  engine::VirtualClock clock_;
  QuickStorage storage_;
  engine::LogCapture quiet_;
  engine::Engine engine_;
};

// With the game's save store up, as the loading screen leaves it.
struct DataGame : Game {
  DataGame() { game::PrefsManager::Initialize(/*autoSave=*/false); }
};

}  // namespace fuzz
