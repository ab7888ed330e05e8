#include "sandbox/companion/account_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <sstream>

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
  const fs::path file = folder / kFile;
  const fs::path temporary = folder / (std::string(kFile) + ".tmp");
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << nlohmann::json{{"uniqueId", account.uniqueId},
                          {"realName", account.realName},
                          {"signedIn", account.signedIn}}
               .dump();
    out.flush();
    if (!out) throw std::runtime_error("the companion's account cannot be written to " + folder.string());
  }
  fs::rename(temporary, file);
}

}  // namespace sandbox
