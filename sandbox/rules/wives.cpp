/*
 * Draws the next bride by weight, and holds each wedding by settling the bride drawn earlier and
 * then drawing another. The list of owned wives stays sorted by rank as long as it grows through
 * AddWife alone.
 */
#include "sandbox/rules/wives.h"

#include <algorithm>
#include <cmath>

#include "sandbox/rules/player.h"
#include "sandbox/rules/random.h"
#include "sandbox/rules/tables.h"

namespace sandbox {
namespace {

constexpr int kFallbackWife = 4;
constexpr int kConsolationHints = 5;

}  // namespace

int DrawNextWife(const Tables& tables, const std::vector<int>& owned, int level, Random& random) {
  int total = 0;
  for (const WifeRow& wife : tables.wives()) total += wife.weight;
  const int drawn = static_cast<int>(std::floor(random.Unit() * total));
  int result = kFallbackWife;
  // The total counts wives not yet open, but this walk skips them. With open weights 10 and 20 and
  // an unopened 30, a draw of 15 gives the second wife, and 45 passes the end and keeps the
  // fallback.
  for (int sum = 0; const WifeRow& wife : tables.wives()) {
    if (wife.weight == 0 || wife.openLevel > level) continue;
    sum += wife.weight;
    if (drawn <= sum) {
      result = wife.id;
      break;
    }
  }
  if (std::ranges::find(owned, result) == owned.end()) return result;
  return random.Unit() < 0.7 ? -101 : -102;
}

int AddWife(const Tables& tables, std::vector<int>& wives, int wife) {
  const int rank = tables.WifeRank(wife);
  const auto after = std::ranges::find_if(wives, [&](int owned) { return tables.WifeRank(owned) > rank; });
  return static_cast<int>(wives.insert(after, wife) - wives.begin());
}

void Marry(Player& player, const Tables& tables, Random& random) {
  const int bride = player.nextWife;
  if (bride >= 1) {
    if (std::ranges::find(player.wives, bride) == player.wives.end()) AddWife(tables, player.wives, bride);
  } else if (bride >= -199 && bride <= -100) {
    // -101 gives 1 energy and -102 gives 2.
    player.energy += -bride - 100;
  } else {
    player.tipCnt += kConsolationHints;
  }
  player.marryCnt += 1;
  // Drawn after the bride has joined, so that she counts as owned.
  player.nextWife = DrawNextWife(tables, player.wives, player.level, random);
}

}  // namespace sandbox
