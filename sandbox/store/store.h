#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/rules/player.h"
#include "sandbox/store/database.h"

namespace sandbox {

// Everything the server keeps, in one SQLite file of the data folder.
class Store {
 public:
  using Log = std::function<void(std::string_view)>;

  // A file that is no database of ours is set aside under another name, never overwritten, and a new one
  // begins. Throws std::runtime_error when the folder cannot hold one.
  Store(const std::filesystem::path& dataFolder, const Log& log);

  Database& db() { return db_; }

  std::optional<Player> PlayerByUid(int64_t uid);
  std::optional<Player> PlayerByUserId(std::string_view userId);
  // Answers the new player with the uid it was given.
  Player AddPlayer(Player player);
  void SavePlayer(const Player& player);

  // In the order they were added.
  std::vector<std::string> Book(int64_t uid);
  void AddToBook(int64_t uid, std::string_view idiom);
  void RemoveFromBook(int64_t uid, std::string_view idiom);
  int BookSize(int64_t uid);
  void AddReport(int64_t uid, std::string_view idiom);

  // The reply that a request with exactly these bytes was given, so that a retry is answered and not applied
  // again; forgotten a day after.
  std::optional<std::string> Answered(std::string_view request, int64_t now);
  void RememberAnswer(std::string_view request, std::string_view reply, int64_t now);

 private:
  Database db_;
};

}  // namespace sandbox
