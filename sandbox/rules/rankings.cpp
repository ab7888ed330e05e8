/*
 * Builds the leaderboards by mixing real players with sample rivals, and keeps the daily and
 * weekly figures of a passed level. No rival is stored: each list seeds its own generator from the
 * day, the task or the question, so asking again gives the same rivals. Rows are gathered as
 * entries, sorted by value or by time, and only then given ranks by their place. DayOf and WeekOf
 * supply the numbers by which records notice a new day or week.
 */
#include "sandbox/rules/rankings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "sandbox/rules/player.h"
#include "sandbox/rules/random.h"

namespace sandbox {
namespace {

using nlohmann::json;

constexpr int64_t kChinaOffset = 8 * 3600;
constexpr int64_t kDay = 24 * 3600;
// 1970-01-01 was a Thursday; weeks start on Monday.
constexpr int64_t kToMonday = 3;
// Equal rows are ordered by the lower uid, so a real player whose uid is below this stands ahead
// of a rival with the same figure.
constexpr int64_t kFirstRivalUid = 9'000'000;
constexpr int kAvatars = 8;

// Rivals say what they are, as the rest of the local server does.
constexpr std::array kRivals = {"青衫客",   "听雨轩",   "竹影",     "墨香居士", "半亩方塘", "云中鹤",
                                "落笔生花", "闲云野鹤", "一叶知秋", "柳岸闻莺", "清风徐来", "明月松间",
                                "踏雪寻梅", "渔舟唱晚", "砚边人",   "采薇",     "东篱下",   "小桥流水"};

struct Entry {
  int64_t uid = 0;
  std::string name;
  std::string headImg;
  int gender = 0;
  int flower = 0;
  int level = 0;
  int score = 0;
  int value = 0;  // What the board ranks by.
};

// The figure that a row shows is the one that places it: the level on the world and week boards, the combo
// on the combo board.
int OwnValue(Board board, const Player& player, int64_t now) {
  switch (board) {
    case Board::World:
    case Board::Week: return player.level;
    // RecordPass clears an old combo only at the next pass, so until then a combo of another day
    // has to read as 0 here.
    case Board::Combo: return player.comboDay == DayOf(now) ? player.dayCombo : 0;
    case Board::Flower: return player.flower;
  }
  return 0;
}

// Half of the rivals ahead of the player and half behind, by up to twice the player's figure.
int RivalValue(int own, Random& random) {
  // The factor runs from -1.1 to 1.1. An own figure of 100 gives rivals between 1 and 210; the
  // floor of 8 keeps some spread for a beginner, whose 0 gives rivals between 1 and 9.
  const double spread = std::max(own, 8) * (random.Unit() * 2.2 - 1.1);
  return std::max(1, static_cast<int>(std::lround(own + spread)));
}

// The seat must be below the number of names. Avatars repeat after eight seats: seat 9 gets
// avatar_2.
Entry Sample(size_t seat, const std::string& origin) {
  return {.uid = kFirstRivalUid + static_cast<int64_t>(seat),
          .name = fmt::format("示例·{}", kRivals[seat]),
          .headImg = fmt::format("{}avatar/avatar_{}.png", origin, seat % kAvatars + 1),
          .gender = static_cast<int>(seat % 2)};
}

// A sample player's flowers for the day: one figure, whichever list shows them.
int DayFlowers(size_t seat, int64_t day) {
  // A generator of its own keeps the figure independent of the list being built and leaves the
  // caller's sequence alone. The seat adds at most 17 * 7 = 119, less than the 131 between two
  // days, so no two pairs of day and seat share a seed.
  Random random(static_cast<uint64_t>(day) * 131 + seat * 7 + 1);
  return random.Between(0, 60);
}

// The draws come from the board's shared sequence, so adding, dropping or reordering one changes
// the rivals that follow.
Entry Rival(size_t seat, Board board, int own, const std::string& origin, Random& random) {
  Entry rival = Sample(seat, origin);
  rival.flower = static_cast<int>(random.Unit() * 60);
  rival.value = RivalValue(own, random);
  // On the combo board the level is only decoration, drawn around six times the player's combo and
  // around at least 40: a combo of 5 gives 40, a combo of 10 gives 60.
  rival.level = board == Board::Combo ? RivalValue(std::max(own * 6, 40), random) : rival.value;
  rival.score = board == Board::Combo ? rival.value : 0;
  if (board == Board::Flower) rival.flower = rival.value;
  return rival;
}

// From a quick 25 seconds to past half an hour, most within a few minutes.
int64_t RivalSeconds(Random& random) {
  const double unit = random.Unit();
  // The cube pulls the times towards the short end: 0.5 gives 25 + 250 = 275 seconds, and the
  // longest is 2025.
  return 25 + static_cast<int64_t>(std::lround(unit * unit * unit * 2000));
}

using TimedEntry = std::pair<Entry, int64_t>;

// Sample rivals with their times, from the first seat on.
std::vector<TimedEntry> TimedRivals(size_t count, int64_t day, const std::string& origin, Random& random) {
  std::vector<TimedEntry> timed;
  // Asking for more rivals than there are names gives one for each name.
  for (size_t seat = 0; seat < count && seat < kRivals.size(); ++seat) {
    Entry rival = Sample(seat, origin);
    rival.flower = DayFlowers(seat, day);
    timed.emplace_back(std::move(rival), RivalSeconds(random));
  }
  return timed;
}

// Fastest first.
json RankByTime(std::vector<TimedEntry> timed) {
  std::ranges::sort(timed, [](const TimedEntry& a, const TimedEntry& b) {
    // The sort is not stable, so the uid settles equal times and keeps the order the same on every
    // call. Equal times still get different ranks.
    return a.second != b.second ? a.second < b.second : a.first.uid < b.first.uid;
  });
  json ranks = json::array();
  for (size_t i = 0; i < timed.size(); ++i) {
    const Entry& entry = timed[i].first;
    ranks.push_back({{"uid", entry.uid},
                     {"name", entry.name},
                     {"headImg", entry.headImg},
                     {"gender", entry.gender},
                     {"rank", static_cast<int>(i) + 1},
                     {"flower", entry.flower},
                     {"duration", timed[i].second}});
  }
  return ranks;
}

json ToJson(const Entry& entry, int rank) {
  return {{"uid", entry.uid}, {"name", entry.name},     {"headImg", entry.headImg}, {"gender", entry.gender},
          {"rank", rank},     {"flower", entry.flower}, {"level", entry.level},     {"score", entry.score}};
}

}  // namespace

// The shift makes the day turn at midnight in China, which is 16:00 UTC: 57599 is still day 0,
// 57600 is day 1.
int64_t DayOf(int64_t now) { return (now + kChinaOffset) / kDay; }

// Day 3, a Sunday, gives 6 / 7 = 0, and day 4, a Monday, gives 7 / 7 = 1.
int64_t WeekOf(int64_t now) { return (DayOf(now) + kToMonday) / 7; }

void RecordPass(Player& player, int combo, int64_t now) {
  // The stored week is compared before it is overwritten, and the day below likewise; stamped
  // first, the old figures would never be cleared.
  if (player.weekOf != WeekOf(now)) player.weekPassed = 0;
  player.weekOf = WeekOf(now);
  player.weekPassed += 1;
  if (player.comboDay != DayOf(now)) player.dayCombo = 0;
  player.comboDay = DayOf(now);
  player.dayCombo = std::max(player.dayCombo, combo);
}

json Ranks(Board board, const Player& player, int64_t now, const std::string& origin) {
  const int own = OwnValue(board, player, now);
  // The player's figure is not part of the seed. When it changes during the day, the rivals of the
  // boards built around it keep their relative distance and move along.
  Random random(static_cast<uint64_t>(DayOf(now) * 3 + static_cast<int>(board)));
  std::vector<Entry> entries;
  for (size_t seat = 0; seat < kRivals.size(); ++seat) {
    entries.push_back(Rival(seat, board, own, origin, random));
    // Flowers do not follow the player's figure: each rival's fixed amount for the day replaces
    // what Rival drew, both as the number shown and as the one that ranks.
    if (board == Board::Flower) entries.back().flower = entries.back().value = DayFlowers(seat, DayOf(now));
  }
  entries.push_back({.uid = player.uid,
                     .name = player.name.empty() ? "我" : player.name,
                     .headImg = player.headImg,
                     .gender = player.gender,
                     .flower = player.flower,
                     .level = player.level,
                     .score = board == Board::Combo ? own : 0,
                     .value = own});
  std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
    return a.value != b.value ? a.value > b.value : a.uid < b.uid;
  });
  json ranks = json::array();
  for (size_t i = 0; i < entries.size(); ++i) ranks.push_back(ToJson(entries[i], static_cast<int>(i) + 1));
  return ranks;
}

json DailyRanks(const std::vector<Solver>& solvers, int64_t taskId, int64_t now, const std::string& origin) {
  Random random(static_cast<uint64_t>(DayOf(now) * 7 + taskId));
  std::vector<TimedEntry> timed = TimedRivals(kRivals.size(), DayOf(now), origin, random);
  // Each solver adds a row as it comes, so a player listed twice would appear twice.
  for (const Solver& solver : solvers) {
    const Player& player = solver.player;
    timed.emplace_back(Entry{.uid = player.uid,
                             .name = player.name.empty() ? "我" : player.name,
                             .headImg = player.headImg,
                             .gender = player.gender,
                             .flower = player.flower},
                       solver.seconds);
  }
  return RankByTime(std::move(timed));
}

int QuestionTakers(int64_t uploadedAt, int64_t answers, int64_t now) {
  // An upload time later than `now` counts as zero hours. Two answers after five and a half hours
  // make 2 + 5 = 7 takers, and the total stops at the number of rival names.
  const int64_t hours = std::max<int64_t>(0, now - uploadedAt) / 3600;
  return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(kRivals.size()), answers + hours));
}

json QuestionRanks(int64_t qid, int takers, int64_t now, const std::string& origin) {
  // The day is left out of the seed, so a rival's time for a question stays the same from day to
  // day. Rivals are drawn in seat order, so a higher `takers` adds rows without changing the times
  // already shown.
  Random random(static_cast<uint64_t>(qid) * 11 + 5);
  // A negative count is raised to 0 before the cast, which would otherwise make it a huge number.
  return RankByTime(TimedRivals(static_cast<size_t>(std::max(takers, 0)), DayOf(now), origin, random));
}

}  // namespace sandbox
