/*
 * Simulates a disk in memory whose steps can fail and whose power can be cut. names_ is what
 * running code sees and syncedNames_ what the last folder sync preserved; both can point to the
 * same File objects. Reads and changes draw a number from TakeStep, which decides whether they
 * fail. ForEveryFault moves the failing step along until the change finishes without reaching it.
 */
#include "support/failing_storage.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace test {
namespace {

std::error_code Absent() { return make_error_code(std::errc::no_such_file_or_directory); }

}  // namespace

// After 3 steps, FailAt(0) stores 3, the number that the next TakeStep draws.
void FailingStorage::FailAt(int stepsFromNow, Fault fault) {
  failingStep_ = steps_ + stepsFromNow;
  fault_ = fault;
}

void FailingStorage::Reboot(UnsyncedNames names) {
  if (names == UnsyncedNames::Lost) names_ = syncedNames_;
  syncedNames_ = names_;
  for (auto& [name, file] : names_) {
    // An unsynced file of 10 bytes keeps 5. Marking it synced stops a later reboot from halving it
    // again.
    if (!std::exchange(file->synced, true)) file->bytes.resize(file->bytes.size() / 2);
  }
  Repair();
}

void FailingStorage::Put(const Path& file, std::string bytes) {
  names_[file] = syncedNames_[file] = std::make_shared<File>(File{std::move(bytes), true});
}

engine::StoredFile FailingStorage::Read(const Path& file) {
  if (const auto error = TakeStep()) return {.error = error};
  if (!Exists(file)) return {.error = Absent()};
  return {.bytes = names_[file]->bytes};
}

std::error_code FailingStorage::Write(const Path& file, std::string_view bytes) {
  // This must be read before TakeStep advances steps_. With a lasting fault at step 4, a write
  // that draws 4 still leaves half its bytes, while one that draws 5 leaves the file alone.
  const bool alreadyDead = fault_ == Fault::Lasting && failingStep_ != kNever && steps_ > failingStep_;
  const auto error = TakeStep();
  if (alreadyDead) return error;
  // A known file is overwritten in place, so syncedNames_ may see the new bytes too, and the file
  // becomes unsynced.
  if (!Exists(file)) names_[file] = std::make_shared<File>();
  *names_[file] = {std::string(error ? bytes.substr(0, bytes.size() / 2) : bytes)};
  return error;
}

std::error_code FailingStorage::Sync(const Path& file) {
  if (const auto error = TakeStep()) return error;
  if (!Exists(file)) return Absent();
  names_[file]->synced = true;
  return {};
}

std::error_code FailingStorage::Rename(const Path& from, const Path& to) {
  if (const auto error = TakeStep()) return error;
  if (!Exists(from)) return Absent();
  // Only names_ changes, so losing unsynced names brings back the old name and any file replaced
  // here.
  names_[to] = names_.extract(from).mapped();
  return {};
}

std::error_code FailingStorage::SyncFolder(const Path&) {
  const auto error = TakeStep();
  if (!error) syncedNames_ = names_;
  return error;
}

std::error_code FailingStorage::Remove(const Path& file) {
  const auto error = TakeStep();
  if (!error) names_.erase(file);
  return error;
}

std::error_code FailingStorage::TakeStep() {
  const int step = steps_++;
  if (failingStep_ == kNever) return {};
  const bool fails = fault_ == Fault::Once ? step == failingStep_ : step >= failingStep_;
  return fails ? make_error_code(std::errc::io_error) : std::error_code();
}

void ForEveryFault(const std::function<void(FailingStorage&)>& prepare,
                   const std::function<void(FailingStorage&)>& change,
                   const std::function<void(FailingStorage&, bool failed)>& check) {
  using enum FailingStorage::Fault;
  using enum FailingStorage::UnsyncedNames;
  for (const auto& [fault, names] : {std::pair{Once, Kept}, {Once, Lost}, {Lasting, Kept}, {Lasting, Lost}}) {
    bool failed = true;
    for (int step = 0; failed; ++step) {
      SCOPED_TRACE(fmt::format("step {} fails {}, unsynced names are {}", step,
                               fault == Once ? "once" : "for good", names == Kept ? "kept" : "lost"));
      FailingStorage storage;
      prepare(storage);
      // Read after `prepare`, whose steps must not count.
      const int failingStep = storage.steps() + step;
      storage.FailAt(step, fault);
      change(storage);
      // A change of 3 steps fails at steps 0, 1 and 2; the run with 3 stays undisturbed and ends
      // the loop.
      failed = storage.steps() > failingStep;
      storage.Reboot(names);
      check(storage, failed);
    }
  }
}

}  // namespace test
