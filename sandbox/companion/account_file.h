#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace sandbox {

// The companion's account on this device, kept in one small file so that it outlasts a restart.
struct CompanionAccount {
  std::string uniqueId;
  bool realName = false;
};

// Reads the account, or makes one from `seed` and keeps it. A file that does not read is set aside, never
// overwritten.
// Whether an account was kept on this device before.
bool HasAccount(const std::filesystem::path& folder);
CompanionAccount LoadAccount(const std::filesystem::path& folder, uint64_t seed);
void SaveAccount(const std::filesystem::path& folder, const CompanionAccount& account);

}  // namespace sandbox
