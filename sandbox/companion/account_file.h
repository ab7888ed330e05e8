#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace sandbox {

// The companion's account on this device, kept in one small file so that it outlasts a restart.
struct CompanionAccount {
  std::string uniqueId;
  bool realName = false;
  // The game has signed in with it, so the server holds a player for it.
  bool signedIn = false;
};

// Whether the device was signed in with before: the phone's record of a player, whose progress the server
// has.
bool HoldsRecord(const std::filesystem::path& folder);
// Reads the account, or makes one from `seed` and keeps it. A file that does not read is set aside, never
// overwritten.
CompanionAccount LoadAccount(const std::filesystem::path& folder, uint64_t seed);
void SaveAccount(const std::filesystem::path& folder, const CompanionAccount& account);

}  // namespace sandbox
