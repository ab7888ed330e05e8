#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/io/storage.h"

namespace test {

// A disk in memory that fails when told to, and that forgets on a power cut what was never synced.
class FailingStorage final : public engine::Storage {
 public:
  enum class Fault {
    // That step fails (a write, half-way through) and later ones work.
    Once,
    // That step and every later one fail, until Repair or Reboot.
    Lasting,
  };
  // What a power cut does to names that were made, changed or removed since their folder was synced.
  enum class UnsyncedNames { Kept, Lost };

  // Arms a fault `stepsFromNow` steps ahead: 0 is the next step.
  void FailAt(int stepsFromNow, Fault fault = Fault::Once);
  void Repair() { failingStep_ = kNever; }
  // Cuts the power, which leaves half of each unsynced file, and starts again in good repair.
  void Reboot(UnsyncedNames names = UnsyncedNames::Kept);
  // Steps asked for so far, failed or not. Exists is not one.
  int steps() const { return steps_; }

  // Puts a file safely on the disk, without counting a step.
  void Put(const Path& file, std::string bytes);

  bool Exists(const Path& file) override { return names_.contains(file); }
  engine::StoredFile Read(const Path& file) override;
  std::error_code Write(const Path& file, std::string_view bytes) override;
  std::error_code Sync(const Path& file) override;
  std::error_code Rename(const Path& from, const Path& to) override;
  std::error_code SyncFolder(const Path& folder) override;
  std::error_code Remove(const Path& file) override;

 private:
  static constexpr int kNever = -1;

  struct File {
    std::string bytes;
    bool synced = false;
  };

  std::error_code TakeStep();

  std::map<Path, std::shared_ptr<File>> names_;
  std::map<Path, std::shared_ptr<File>> syncedNames_;
  int steps_ = 0;
  int failingStep_ = kNever;
  Fault fault_ = Fault::Once;
};

// Runs `change` on a fresh disk, made ready by `prepare`, once for every way in which each of its steps can
// fail and once undisturbed. Each time it then cuts the power and calls `check`, saying whether a step
// failed.
void ForEveryFault(const std::function<void(FailingStorage&)>& prepare,
                   const std::function<void(FailingStorage&)>& change,
                   const std::function<void(FailingStorage&, bool failed)>& check);

}  // namespace test
