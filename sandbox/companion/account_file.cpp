#include "sandbox/companion/account_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/io/storage.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;
constexpr char kFile[] = "companion_account.json";

std::optional<CompanionAccount> Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  const auto id = json.find("uniqueId");
  if (id == json.end() || !id->is_string() || id->get<std::string>().empty()) return std::nullopt;
  const auto realName = json.find("realName");
  // Files from before it was noted stand for accounts that were signed in with, as those were then taken to
  // be.
  const auto signedIn = json.find("signedIn");
  return CompanionAccount{*id, realName != json.end() && realName->is_boolean() && realName->get<bool>(),
                          signedIn == json.end() || (signedIn->is_boolean() && signedIn->get<bool>())};
}

}  // namespace

bool HoldsRecord(const fs::path& folder) {
  const std::optional<CompanionAccount> account = Read(folder / kFile);
  return account && account->signedIn;
}

CompanionAccount LoadAccount(const fs::path& folder, uint64_t seed) {
  const fs::path file = folder / kFile;
  if (fs::exists(file)) {
    if (std::optional<CompanionAccount> account = Read(file)) return *account;
    std::error_code ignored;
    fs::rename(file, folder / (std::string(kFile) + ".unreadable"), ignored);
  }
  std::mt19937_64 random(seed);
  const CompanionAccount account{fmt::format("device-{:016x}", random())};
  SaveAccount(folder, account);
  return account;
}

void SaveAccount(const fs::path& folder, const CompanionAccount& account) {
  // The phone's id must outlast a power cut as well, or its player would be a stranger to the server.
  engine::DiskStorage disk;
  const std::string text = nlohmann::json{
      {"uniqueId", account.uniqueId},
      {"realName", account.realName},
      {"signedIn",
       account.signedIn}}.dump();
  if (const std::error_code error = engine::WriteAtomically(disk, folder / kFile, text)) {
    throw std::runtime_error(
        fmt::format("the companion's account cannot be written to {}: {}", folder.string(), error.message()));
  }
}

}  // namespace sandbox
