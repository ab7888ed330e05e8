#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "sandbox/rules/event.h"
#include "sandbox/rules/player.h"
#include "sandbox/wire/fields.h"

namespace sandbox {

class Random;
class Store;
class Tables;
struct TestAccount;

// What a route's handler has to work with. It runs inside the request's transaction, under the server's lock.
struct Context {
  const Fields& fields;
  Store& store;
  const Tables& tables;
  Random& random;
  Event event;
  // Whether replies may carry cash bags.
  bool cashBags;
  // The server's root, ending in "/".
  const std::string& origin;
  // Unix seconds by the server's clock.
  int64_t now;
  // Seconds between two diamond packs, as the configuration tells the game.
  int onlinePackCooldown;
  // The release that the server offers, and where it is served; both empty when it offers none.
  const std::filesystem::path& releaseFolder;
  const std::string& releaseRoot;
  // Null when the server has none.
  const TestAccount* testAccount = nullptr;
  // The first level that can be a gold level, as the configuration tells the game.
  int diamondLevelStart;
  // The last level of the table before the game makes its own; 0 leaves it to the game.
  int autoLevelStart;

  // The player that a field names by number, with the energy refilled to now. A refusal when there is none.
  Player PlayerByUid(std::string_view field = "uid") const;
  // The same, by the account id of the login.
  Player PlayerByAccount(std::string_view field) const;
  // The account of the login, made with a fresh player on its first sight. Answers whether it is new.
  bool Account(std::string_view userId, Player& player) const;
  void Save(const Player& player) const;
};

}  // namespace sandbox
