/*
 * Keeps players' cash in two tables, bags that bring money in and orders that take it out, all in
 * whole fen. No balance is stored: it is summed afresh from the opened bags less the orders, so
 * those rows alone decide what a player has. A bag is made by Grant, directly or through LevelBag,
 * and counts once Open marks it; Withdraw then checks the balance and adds an order.
 */
#include "sandbox/rules/cash_bags.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "sandbox/rules/player.h"
#include "sandbox/rules/random.h"
#include "sandbox/store/database.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

using nlohmann::json;

// Run by each new CashLedger, and without effect once the tables exist. For the same reason a
// column added here does not reach a data file that already has the table.
constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS cash_bags(earnID TEXT PRIMARY KEY, uid INTEGER NOT NULL, earnType TEXT NOT NULL,
                                       openType INTEGER NOT NULL, money INTEGER NOT NULL, opened INTEGER NOT NULL,
                                       level INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS cash_orders(oid TEXT PRIMARY KEY, uid INTEGER NOT NULL, cid TEXT NOT NULL,
                                         money INTEGER NOT NULL, createdAt INTEGER NOT NULL,
                                         state INTEGER NOT NULL, seq INTEGER NOT NULL);
)";

constexpr int kProcessing = 1;
// The hours that Beijing time is ahead of UTC; the order times are shown as the player reads a clock.
constexpr int64_t kBeijing = 8 * 3600;

// The doubling is already in the stored amount: a small bag that draws 7 holds 7 fen, or 14 when
// byVideo is set.
int Amount(int size, bool byVideo, Random& random) {
  const int fen = size >= 2 ? random.Between(20, 40) : random.Between(3, 12);
  return byVideo ? fen * 2 : fen;
}

std::string Stamp(int64_t now) {
  const int64_t local = now + kBeijing;
  int64_t days = local / 86400;
  const int64_t secs = local % 86400;
  // Days to civil date, after H. Hinnant.
  days += 719468;
  // Years are counted from 1 March here, so that a leap day comes last, in eras of 400 years or
  // 146097 days. For now = 0 the day number is 719468: era 4, doe 135080, yoe 369, doy 306 and mp
  // 10, which is 1 January. January and February belong to the next civil year, hence 369 + 1600 +
  // 1 = 1970, shown as 08:00.
  const int64_t era = days / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", year, month, day, secs / 3600, secs % 3600 / 60);
}

}  // namespace

// Built on the first call and shared by reference afterwards. Account lists the grades in this
// order, and Withdraw finds them by cid.
const std::vector<CashGrade>& CashGrades() {
  static const std::vector<CashGrade> grades = {
      {.cid = "g30", .cash = 30, .desc = "新人演示", .once = true},
      {.cid = "g100", .cash = 100, .desc = "演示"},
      {.cid = "g500", .cash = 500, .desc = "演示"},
      {.cid = "g2000", .cash = 2000, .desc = "演示", .closedTip = "演示服务器不付真钱，此档位暂未开放"},
  };
  return grades;
}

// The money is left out, so this form does not tell what a bag holds before it is opened.
json BagJson(const CashBag& bag) {
  return {
      {"earnID", bag.earnID}, {"earnType", bag.earnType}, {"openType", bag.openType}, {"custom", nullptr}};
}

CashLedger::CashLedger(Database& db) : db_(db) { db_.Execute(kSchema); }

CashBag CashLedger::Grant(int64_t uid, std::string_view earnType, int size, bool byVideo, Random& random) {
  // Braced values are evaluated in order, so the key is drawn from random before the amount;
  // swapping them would change what a seeded run gives.
  CashBag bag{.earnID = FreshKey(random, "SELECT 1 FROM cash_bags WHERE earnID = ?"),
              .earnType = std::string(earnType),
              .openType = byVideo ? 1 : 0,
              .money = Amount(size, byVideo, random)};
  db_.Prepare(
         "INSERT INTO cash_bags(earnID, uid, earnType, openType, money, opened, level) VALUES(?, ?, ?, ?, ?, "
         "0, 0)")
      .Bind(1, bag.earnID)
      .Bind(2, uid)
      .Bind(3, bag.earnType)
      .Bind(4, bag.openType)
      .Bind(5, bag.money)
      .Run();
  return bag;
}

// With fresh set a new bag is made without looking for an earlier one, so the caller must set it
// for the first unlock only. Otherwise just an unopened bag is found, and a level whose bag was
// opened gives none.
std::optional<CashBag> CashLedger::LevelBag(int64_t uid, int level, bool fresh, Random& random) {
  if (level < 2) return std::nullopt;
  if (!fresh) {
    auto kept = db_.Prepare(
        "SELECT earnID, openType, money FROM cash_bags "
        "WHERE uid = ? AND earnType = 'level' AND level = ? AND opened = 0");
    if (!kept.Bind(1, uid).Bind(2, level).Step()) return std::nullopt;
    return CashBag{.earnID = kept.Text(0),
                   .earnType = "level",
                   .openType = static_cast<int>(kept.Long(1)),
                   .money = static_cast<int>(kept.Long(2))};
  }
  // Every other level's bag asks for a video, and gives twice as much for it.
  CashBag bag = Grant(uid, "level", 1, level % 2 == 0, random);
  // Grant stores level 0, so without this update the lookup above would not find the bag again.
  db_.Prepare("UPDATE cash_bags SET level = ? WHERE earnID = ?").Bind(1, level).Bind(2, bag.earnID).Run();
  return bag;
}

CashOpened CashLedger::Open(int64_t uid, std::string_view bagKey, std::string_view bagType, int openType) {
  auto found =
      db_.Prepare("SELECT earnType, openType, money, opened FROM cash_bags WHERE earnID = ? AND uid = ?");
  const bool known = found.Bind(1, bagKey).Bind(2, uid).Step();
  // Without a row there are no columns to read, so known is tested first. Another player's bag
  // counts as unknown, since the query asks for the uid too.
  if (!known || found.Long(3) != 0) {
    // The client drops its waiting level bag on kBagGone, so a spent bag of another kind must not say it.
    const bool level = (known ? found.Text(0) : std::string(bagType)) == "level";
    throw Refusal(level ? kBagGone : errcode::kNothingDue, "红包已经领过了");
  }
  if (found.Text(0) != bagType) throw Refusal(errcode::kNothingDue, "红包类型不符");
  // A bag meant for a video is not opened without one. A bag for time online is offered both ways, and a
  // video doubles it.
  const bool online = bagType == "online";
  if (!online && found.Long(1) != openType) throw Refusal(errcode::kNothingDue, "红包打开方式不符");
  // An online bag of 9 fen pays 18 with openType 1 and 9 otherwise; other bags pay what is stored.
  // The result is written back because History sums this column, and before the return, which
  // reads the new totals.
  const int money = static_cast<int>(found.Long(2)) * (online && openType == 1 ? 2 : 1);
  db_.Prepare("UPDATE cash_bags SET opened = 1, money = ? WHERE earnID = ?")
      .Bind(1, money)
      .Bind(2, bagKey)
      .Run();
  return {.total = Balance(uid), .money = money, .historyTotal = History(uid)};
}

bool CashLedger::HasWithdrawn(int64_t uid, std::string_view cid) {
  auto found = db_.Prepare("SELECT 1 FROM cash_orders WHERE uid = ? AND cid = ?");
  return found.Bind(1, uid).Bind(2, cid).Step();
}

void CashLedger::Withdraw(const Player& player, std::string_view cid, Random& random, int64_t now) {
  const auto& grades = CashGrades();
  const auto grade = std::ranges::find(grades, cid, &CashGrade::cid);
  if (grade == grades.end()) throw Refusal(errcode::kNothingDue, "没有这个提现档位");
  if (!grade->closedTip.empty()) throw Refusal(errcode::kNotYet, grade->closedTip);
  if (grade->once && HasWithdrawn(player.uid, cid)) throw Refusal(errcode::kNothingDue, "新人档只能提现一次");
  if (!player.isAuth) throw Refusal(errcode::kNotYet, "请先绑定微信");
  // An exact balance is enough: 30 fen pays for g30 and leaves 0.
  if (Balance(player.uid) < grade->cash) throw Refusal(errcode::kNothingDue, "可用余额不足");
  // The number of earlier orders becomes seq (0, 1, 2 and so on), which keeps orders placed within
  // the same second in sequence.
  auto count = db_.Prepare("SELECT COUNT(*) FROM cash_orders WHERE uid = ?");
  count.Bind(1, player.uid).Step();
  db_.Prepare(
         "INSERT INTO cash_orders(oid, uid, cid, money, createdAt, state, seq) VALUES(?, ?, ?, ?, ?, ?, ?)")
      .Bind(1, FreshKey(random, "SELECT 1 FROM cash_orders WHERE oid = ?"))
      .Bind(2, player.uid)
      .Bind(3, cid)
      .Bind(4, grade->cash)
      .Bind(5, now)
      .Bind(6, kProcessing)
      .Bind(7, count.Long(0))
      .Run();
}

// Only finds a free key and does not reserve it, so the row must be inserted before another key is
// drawn. The query needs exactly one placeholder.
std::string CashLedger::FreshKey(Random& random, std::string_view taken) {
  for (;;) {
    std::string key = random.Token();
    if (!db_.Prepare(taken).Bind(1, key).Step()) return key;
  }
}

int CashLedger::History(int64_t uid) {
  // SUM over no rows is NULL, which COALESCE turns into 0 for a player without opened bags.
  auto sum = db_.Prepare("SELECT COALESCE(SUM(money), 0) FROM cash_bags WHERE uid = ? AND opened = 1");
  sum.Bind(1, uid).Step();
  return static_cast<int>(sum.Long(0));
}

// Orders count whatever their state, so money is gone as soon as one is placed: bags of 12 and 25
// less an order of 30 leave 7.
int CashLedger::Balance(int64_t uid) {
  auto paid = db_.Prepare("SELECT COALESCE(SUM(money), 0) FROM cash_orders WHERE uid = ?");
  paid.Bind(1, uid).Step();
  return History(uid) - static_cast<int>(paid.Long(0));
}

json CashLedger::Account(const Player& player) {
  json grades = json::array();
  for (const CashGrade& grade : CashGrades()) {
    const bool spent = grade.once && HasWithdrawn(player.uid, grade.cid);
    // Says only whether the grade itself is open to the player. A short balance or an unbound
    // WeChat does not clear it; the reply carries those separately.
    const bool enable = grade.closedTip.empty() && !spent;
    const std::string tip = spent ? "新人档只能提现一次" : grade.closedTip;
    grades.push_back(
        {{"cash", grade.cash}, {"enable", enable}, {"desc", grade.desc}, {"tip", tip}, {"cid", grade.cid}});
  }
  return {{"cashHistory", History(player.uid)},
          {"cash", Balance(player.uid)},
          {"hasWxAuth", player.isAuth},
          {"grades", grades}};
}

json CashLedger::Orders(int64_t uid) {
  // Starts as an array so that a player without orders gets an empty list and not null.
  json orders = json::array();
  auto rows =
      db_.Prepare("SELECT oid, money, createdAt, state FROM cash_orders WHERE uid = ? ORDER BY seq DESC");
  rows.Bind(1, uid);
  while (rows.Step()) {
    orders.push_back({{"oid", rows.Text(0)},
                      {"money", rows.Long(1)},
                      {"createTime", Stamp(rows.Long(2))},
                      {"state", rows.Long(3)}});
  }
  return {{"orders", orders}};
}

}  // namespace sandbox
