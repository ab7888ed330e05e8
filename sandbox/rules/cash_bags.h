#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

class Database;
class Random;
struct Player;

// One withdrawal option. None of them pays anything real, and their texts say so.
struct CashGrade {
  std::string cid;
  int cash = 0;
  std::string desc;
  // Why it cannot be chosen; empty when it can.
  std::string closedTip;
  // Only once per player.
  bool once = false;
};

const std::vector<CashGrade>& CashGrades();

// A bag as it goes out inside a reply.
struct CashBag {
  std::string earnID;
  std::string earnType;
  int openType = 0;
  int money = 0;
};

struct CashOpened {
  int total = 0;
  int money = 0;
  int historyTotal = 0;
};

// The cash accounts, bags and withdrawal orders. A bag opens once; the balance is what was opened less what
// was withdrawn.
class CashLedger {
 public:
  // The level bag is gone (opened, or never given): the client drops its waiting level bag. Spent bags of
  // other kinds are refused with another code.
  static constexpr int kBagGone = 300002;

  // Makes its tables when the data file has none yet.
  explicit CashLedger(Database& db);

  // A new bag for the player. Bags are small: a few fen, twice as many when a video opens them.
  CashBag Grant(int64_t uid, std::string_view earnType, int size, bool byVideo, Random& random);
  // The level's bag, granted on the first unlock of the level; a later unlock of the same level hands back
  // the same one while it is unopened. None for level 1, which teaches the board first.
  std::optional<CashBag> LevelBag(int64_t uid, int level, bool fresh, Random& random);
  // Throws Refusal for a bag that is not the player's, is of another kind or way of opening, or was opened.
  CashOpened Open(int64_t uid, std::string_view bagKey, std::string_view bagType, int openType);
  // Throws Refusal when the grade is unknown or closed, the balance is short or WeChat is not bound.
  void Withdraw(const Player& player, std::string_view cid, Random& random, int64_t now);

  int Balance(int64_t uid);
  int History(int64_t uid);
  // {cashHistory, cash, hasWxAuth, grades} for the info reply.
  nlohmann::json Account(const Player& player);
  // {orders: [{oid, money, createTime, state}]}, newest first.
  nlohmann::json Orders(int64_t uid);

 private:
  bool HasWithdrawn(int64_t uid, std::string_view cid);
  // A drawn key that `taken`, a query on the key, finds nowhere: the server's randomness starts over with
  // each run on the same data, so it draws the keys of the last run again.
  std::string FreshKey(Random& random, std::string_view taken);

  Database& db_;
};

// The reply's form of a bag: {earnID, earnType, openType, custom}.
nlohmann::json BagJson(const CashBag& bag);

}  // namespace sandbox
