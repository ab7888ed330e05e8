/*
 * Holds a hand-written catalogue of the game's request classes against the local server's route
 * table and against the class declarations in the sources. For a request that is sent, the server
 * must know its path, expect the same method and have a handler; for one that is not sent, it must
 * have no route, with one exception. The names gathered on the way are compared with the
 * declarations at the end, which keeps the catalogue itself complete.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "net/requests.h"
#include "sandbox/routes/route_table.h"

namespace game {
namespace {

struct Catalogued {
  std::string name;
  Requets::RequestAttribute route;
  // Some code of the game sends it; the others are kept for the wire's sake and have no route.
  bool sent;
};

// Uses R both as text and as code, so a class that no longer exists fails to compile here. The
// text keeps a qualifier, as in "Data::RedUnlockLevel", which the test removes.
#define SENT(R) \
  Catalogued { #R, Requets::R::route, true }
#define UNSENT(R) \
  Catalogued { #R, Requets::R::route, false }

// Every request class of the game.
std::vector<Catalogued> Catalogue() {
  return {
      SENT(AppLogin),
      SENT(BasicLogin),
      SENT(SyncUser),
      SENT(ChooseAccount),
      SENT(KeyInfo),
      SENT(OnlineSync),
      SENT(Ping),
      // Its sender stays unused while the built-in tables are generated without end.
      UNSENT(FirstRange),
      SENT(TestUserInfo),
      SENT(Data::RedUnlockLevel),
      SENT(PassLevel),
      UNSENT(UnlockLevel),
      SENT(UpdateRole),
      SENT(UpdateHouse),
      SENT(MarryWife),
      SENT(GetEnergy),
      SENT(UseTip),
      SENT(GetGift),
      SENT(SyncNewYear),
      SENT(FestivalInfo),
      SENT(AddModCount),
      SENT(PostRealName),
      SENT(RecordIdiom),
      SENT(DelIdiom),
      SENT(GetIdiom),
      SENT(Report),
      SENT(DecorateMakeup),
      SENT(DecorateBuy),
      SENT(StartChallenge),
      SENT(FinishChallenge),
      SENT(RewardChallenge),
      SENT(GetChallRank),
      SENT(GetFlowerRank),
      SENT(GetMyCustomGame),
      SENT(GetQuesRank),
      SENT(UploadCustomGame),
      SENT(JudgeStart),
      SENT(JudgeEnd),
      SENT(GetChipInfo),
      SENT(GetChallInfo),
      SENT(GetStoryReWard),
      SENT(GetWorldRank),
      SENT(GetWeekRank),
      SENT(GetComboRank),
      UNSENT(GetPoemRank),
      SENT(BonusStaff),
      SENT(FullAdReward),
      SENT(PoemStart),
      SENT(PoemCount),
      SENT(PoemFinish),
      SENT(IdiomChainSync),
      SENT(IdiomChainStart),
      SENT(IdiomChainEnd),
      SENT(LotteryCount),
      SENT(LotteryStart),
      SENT(FestivalLottery),
      SENT(OnlinePackStart),
      UNSENT(TestPurchase),
      UNSENT(PatchCheck),
      SENT(GetRedInfo),
      SENT(RedOpen),
      SENT(RedCashing),
      SENT(RedOrders),
      SENT(MultiRedInfo),
      SENT(AdCountReq),
      // Shares its route with AdCountReq.
      UNSENT(AdCount),
  };
}

sandbox::Method OnTheServer(HttpMethod method) {
  switch (method) {
    case HttpMethod::POST: return sandbox::Method::Post;
    case HttpMethod::GET: return sandbox::Method::Get;
    case HttpMethod::SAFE_POST: return sandbox::Method::SafePost;
  }
  // Reached only by a value outside the three enumerators, for which the switch has no case.
  return sandbox::Method::Post;
}

// The class names of every `struct X final : Request<X>` that the game declares.
std::set<std::string> ClassesInTheSources() {
  std::set<std::string> names;
  // The \1 demands that the class passes itself to Request: "struct Ping final : Request<Ping>"
  // gives "Ping". The pattern is not tied to the start of the line, so indented declarations count
  // as well.
  const std::regex declaration(R"(struct (\w+) final : Request<\1>)");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PROJECT_FOLDER "/src/net")) {
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      std::smatch match;
      if (std::regex_search(line, match, declaration)) names.insert(match[1]);
    }
  }
  return names;
}

TEST(Completeness, EveryRequestThatTheGameSendsHasARouteOnTheLocalServerThatAnswersIt) {
  std::set<std::string> listed;
  for (const Catalogued& request : Catalogue()) {
    // Keeps what follows the last colon, as the sources are searched for bare names: in
    // "Data::RedUnlockLevel" that colon is at 5 and the name starts at 6. Without a colon, rfind
    // gives npos, and adding 1 wraps to 0, which keeps the whole name.
    listed.insert(request.name.substr(request.name.rfind(':') + 1));
    const sandbox::Route* route = sandbox::FindRoute(request.route.path);
    if (!request.sent) {
      // AdCount is excepted because the lookup goes by path and finds the route of AdCountReq.
      if (request.name != "AdCount")
        EXPECT_EQ(route, nullptr) << request.name << " has a route: is it sent now?";
      continue;
    }
    // Has to stop the test on null, as the next lines read through the pointer.
    ASSERT_NE(route, nullptr) << request.name << " goes to " << request.route.path;
    EXPECT_EQ(route->method, OnTheServer(request.route.method)) << request.name;
    EXPECT_NE(route->handler, nullptr) << request.name << " is refused";
  }
  // Equality of the sets works both ways, so a new class that is not listed and a listed one that
  // is gone both fail.
  EXPECT_EQ(listed, ClassesInTheSources()) << "the catalogue above lacks a class or names one that is gone";
}

}  // namespace
}  // namespace game
