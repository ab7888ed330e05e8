#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "data/player_data.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "faults/mode_runs.h"
#include "flows/chip_card_by_taps.h"
#include "home/home.h"
#include "home/start_from_home.h"
#include "net/requests/login.h"
#include "playtest/sight.h"
#include "playtest/solve.h"
#include "puzzle/level/in_game.h"
#include "sandbox/game_server.h"
#include "support/engine_test.h"

namespace game::test {
namespace {

using Kind = sandbox::Outcome::Kind;

constexpr int kLevel = 62;
constexpr char kNetworkError[] = "网络错误";
constexpr char kRefused[] = "服务器繁忙，请稍后再试";
constexpr char kCannotConnect[] = "无法连接，请检查网络";
constexpr char kNoChallenge[] = "获取挑战失败，请检查网络后重试";

struct Fault {
  Kind kind;
  const char* name;
};

constexpr Fault kFaults[] = {
    {Kind::ServerError, "ServerError"}, {Kind::Refusal, "Refusal"},       {Kind::Silence, "Silence"},
    {Kind::EarlyClose, "CutOff"},       {Kind::WrongTypes, "WrongTypes"}, {Kind::OutOfRange, "OutOfRange"},
};

// What the player does to make the game send a route: nothing beyond starting it, or taps from the home
// screen, a run of what they opened, and taps once it is over. A tap on what a fault took away is skipped.
// Taps `before` lead there with the server still sound, past requests of the same route on the way.
enum class Run { Nothing, Enter, Board, Judge, Chain, Poem, Editor };

struct Screen {
  const char* name;
  std::vector<std::string> taps;
  Run run = Run::Nothing;
  std::vector<std::string> after = {};
  std::vector<std::string> before = {};
  // Where the player starts; with `passFirst` a level is played before anything else, so that what it brings
  // falls due on the sound server.
  int level = kLevel;
  bool passFirst = false;
  bool cashBags = false;
  // The story chip that the run won is rubbed open and taken.
  bool chip = false;
};

const Screen kLogin{"login", {}};
const Screen kLevel1{"level", {"开 始"}, Run::Board};
const Screen kHint{"hint", {"开 始"}, Run::Enter, {"btnHint"}};
const Screen kBookAdd{"bookAdd", {"开 始"}, Run::Board, {"item0", "加入生词本"}};
const Screen kBookDel{"bookDel", {"开 始"}, Run::Board, {"item0", "加入生词本", "移出生词本"}};
const Screen kLottery{"lottery", {"btnLottery", "知道了", "免费抽奖"}};
const Screen kRanks{"ranks", {"排行"}};
const Screen kWorldRank{"worldRank", {"排行", "tab1"}};
const Screen kSettings{"settings", {"设置", "实名认证"}};
const Screen kDressBuy{"dressBuy", {"装扮", "棋盘", "Level_4", "购买解锁"}};
// Opening the dress-up asks for what is worn, by the route that saves it.
const Screen kDressSave{
    "dressSave", {"保 存"}, Run::Nothing, {}, {"装扮", "棋盘", "Level_4", "购买解锁", "ReturnBtn"}};
// At these levels the next one passed brings a promotion, a wedding and a new house; the fortune god, due
// since the start, comes first.
const std::vector<std::string> kFortuneGod = {"迎财神", "回 府"};
const Screen kRoleUp{"roleUp", {"roleUpBtn"}, Run::Nothing, {}, kFortuneGod, 70, true};
const Screen kRecruit{"recruit", {"wifeUpBtn", "Sedan1/TapBtn"}, Run::Nothing, {}, kFortuneGod, 69, true};
const Screen kHouseUp{"houseUp", {"houseUpBtn"}, Run::Nothing, {}, kFortuneGod, 75, true};
// An odd level carries a cash bag that opens by its button as the level ends; the wallet lists what was
// drawn.
const Screen kCashBag{"cashBag", {"开 始"}, Run::Board, {"btnOpen"}, {}, 5, false, true};
const Screen kCashHistory{"cashHistory", {"开 始"}, Run::Board, {"btnOpen", "去提现", "提现记录"}, {}, 5,
                          false,         true};
const Screen kJudge{"judge", {"玩法", "judege", "知道了", "开始断案"}};
const Screen kJudgeEnd{"judgeEnd", kJudge.taps, Run::Judge};
const Screen kChain{"chain", {"玩法", "idiom", "知道了", "btnStartGame"}};
const Screen kJudgeDouble{"judgeDouble", kJudge.taps, Run::Judge, {"btnDouble"}};
const Screen kChainEnd{"chainEnd", kChain.taps, Run::Chain};
const Screen kPoem{"poem", {"玩法", "poem", "知道了", "开始对决"}};
const Screen kPoemEnd{"poemEnd", kPoem.taps, Run::Poem};
const Screen kChallenge{"challenge", {"玩法", "dailyChallenge", "开始挑战"}};
const Screen kChallengeEnd{"challengeEnd", kChallenge.taps, Run::Board, {"领 取"}};
const Screen kEditor{"editor", {"玩法", "dailyChallenge", "创建关卡", "去创建"}, Run::Editor};
// The level made in the editor is the player's own to look at from the entry.
const Screen kOwnLevel{
    "ownLevel", kEditor.taps, Run::Editor, {"btnHome", "玩法", "dailyChallenge", "我的关卡"}};
// Home hands out the story chip of the day's solved challenge.
const Screen kChallengeChip{"challengeChip", kChallenge.taps, Run::Board, {"领 取", "首 页"}, {}, kLevel,
                            false,           false,           true};
const Screen kChallengeRanks{"challengeRanks", {"玩法", "dailyChallenge", "排行榜", "tabFlower"}};

struct RouteCase {
  const char* route;
  const Screen* screen;
  // The sender tells the player of a failed request; a background report only logs it.
  bool tells;
  // A failed or lost reply leaves client and server apart until the next login settles them: the client keeps
  // its own progress and pushes it, or takes up what the server paid.
  bool settledAtLogin = false;
  // What it says when the reply never came or did not read, and when the server refused.
  const char* lost = kNetworkError;
  const char* refused = kRefused;
};

const RouteCase kRoutes[] = {
    {"handshake", &kLogin, false},
    {"game/entry/native", &kLogin, false},
    {"game/basic/login", &kLogin, false},
    {"game/sync/user", &kLogin, false},
    {"game/book/get", &kLogin, false},
    {"game/chall/chipInfo", &kLogin, false},
    {"game/decorate/makeup", &kLogin, false},
    {"game/earn/info", &kLogin, false},
    {"game/festival/info", &kLogin, false},
    {"game/player/postRealName", &kSettings, true, true},
    {"game/specials/collects", &kLogin, false},
    {"game/player/unlock_earn", &kLevel1, false},
    {"game/player/pass_earn", &kLevel1, false, true},
    {"game/player/useTip", &kHint, false, true},
    {"game/book/add", &kBookAdd, false},
    {"game/book/del", &kBookDel, false},
    {"game/player/role_up_safe", &kRoleUp, false, true},
    {"game/player/call_hero_safe", &kRecruit, false, true},
    {"game/player/house_up_safe", &kHouseUp, false, true},
    {"game/earn/open_cbag", &kCashBag, true},
    {"game/earn/orders", &kCashHistory, true},
    {"game/welfare/got-free-reward", &kJudgeDouble, false, true},
    {"game/chall/chip", &kChallengeChip, false},
    {"game/lottery/count", &kLottery, true, false, kCannotConnect},
    {"game/lottery/start", &kLottery, true, false, kCannotConnect},
    {"game/rank/week", &kRanks, true, false, kCannotConnect},
    {"game/rank/world", &kWorldRank, true, false, kCannotConnect},
    {"game/decorate/buy", &kDressBuy, true, true},
    {"game/decorate/makeup", &kDressSave, true, true},
    {"game/typo/start", &kJudge, true, false, kCannotConnect},
    {"game/typo/finish-typo-fix", &kJudgeEnd, false, true},
    {"game/long/count", &kChain, true, false, kCannotConnect},
    {"game/long/start", &kChain, false},
    {"game/long/end", &kChainEnd, true, true},
    {"game/poem/count", &kPoem, true, false, kCannotConnect},
    {"game/poem/start_game", &kPoem, false},
    {"game/poem/finish_game", &kPoemEnd, true, true},
    {"game/chall/start", &kChallenge, true, false, kNoChallenge, kNoChallenge},
    {"game/chall/finish", &kChallengeEnd, false, true},
    {"game/chall/getReward", &kChallengeEnd, false, true},
    {"game/question/upload", &kEditor, true, false, "网络错误，请重试", "网络失败，请重试"},
    {"game/question/getQues", &kOwnLevel, true, false, "网络错误,请重试", "网络失败,请重试"},
    {"game/chall/rank", &kChallengeRanks, true, false, kCannotConnect},
    {"game/rank/flower", &kChallengeRanks, true, false, kCannotConnect},
};

// The holdings that the server keeps and the client shows.
struct Holdings {
  int level = 0, diamond = 0, tips = 0, wives = 0, role = 0, house = 0;
  bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& h, std::ostream* out) {
  *out << "level " << h.level << ", diamond " << h.diamond << ", tips " << h.tips << ", wives " << h.wives
       << ", role " << h.role << ", house " << h.house;
}

void PrintTo(const RouteCase& route, std::ostream* out) {
  *out << route.route << " from " << route.screen->name;
}
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class RouteFaults : public ::test::PlayTest,
                    public testing::WithParamInterface<std::tuple<RouteCase, Fault>> {
 protected:
  ~RouteFaults() override {
    if (app && app->localServer()) app->localServer()->ClearScripts();
  }

  sandbox::GameServer& server() { return *app->localServer(); }

  // At a level, the server's account and the save are made for it; without, the run takes up the saved ones.
  void StartGame(int level = kLevel, bool cashBags = false) {
    app.emplace(AppSetup{{.dataFolder = dataFolder.path(), .cashBags = cashBags, .guides = false},
                         clock,
                         storage,
                         /*seed=*/1,
                         /*headless=*/true,
                         level});
  }

  static Node* TopWindow() {
    const Ref<Home>& home = Home::instance();
    if (!home || !home->node().parent()) return nullptr;
    Node* top = nullptr;
    for (Node& window : home->node().parent()->children())
      if (window.activeSelf()) top = &window;
    return top;
  }
  static bool AtHome() {
    const Ref<Home>& home = Home::instance();
    const Ref<InGame>& level = InGame::instance();
    return ::test::HomeIsUp() && TopWindow() == &home->node() &&
           !(level && level->node().activeInHierarchy());
  }
  static bool Spinner() {
    const Node* spinner = Scene::Instance().root().FindDescendant("Waiting");
    return spinner && spinner->activeInHierarchy();
  }

  // Plays on for `seconds`, or until `done`, and keeps every text that came up.
  void Watch(double seconds, const std::function<bool()>& done = {}) {
    for (int step = 0; step * 0.1 < seconds; ++step) {
      driver.Wait(0.1);
      for (const playtest::SeenText& seen : playtest::VisibleTexts()) texts.insert(seen.text);
      if (done && done()) return;
    }
  }
  static std::string Showing() {
    std::string shown;
    for (const playtest::SeenText& seen : playtest::VisibleTexts()) shown += "\"" + seen.text + "\" ";
    return shown;
  }
  bool Saw(const std::string& text) const {
    return std::ranges::any_of(texts,
                               [&](const std::string& seen) { return seen.find(text) != std::string::npos; });
  }

  void TapIfThere(const std::string& target) {
    if (!playtest::AimAt(target).obstacle.empty()) return;
    try {
      driver.Tap(target);
    } catch (const playtest::Failure&) {
    }
    Watch(1);
  }

  // A tap on what may still be on its way up, as after a run's end.
  void TapOnceThere(const std::string& target, double seconds) {
    (void)driver.WaitFor([&] { return playtest::AimAt(target).obstacle.empty(); }, seconds);
    TapIfThere(target);
  }

  // The way there is sound, so each step is given time to come up.
  void Lead(const Screen& screen) {
    for (const std::string& tap : screen.before) TapOnceThere(tap, 3);
    if (!screen.before.empty()) Watch(2);
  }

  // A level's board or the day's challenge.
  static bool Board() {
    const Node* challenge = Scene::Instance().root().FindDescendant("InChallenge");
    return ::test::BoardIsUp() || (challenge && challenge->activeInHierarchy() && Input::Instance().enabled);
  }

  void Play(const Screen& screen) {
    for (const std::string& tap : screen.taps) TapIfThere(tap);
    // What a fault left of the run is the test's to judge, below.
    switch (screen.run) {
      case Run::Nothing: break;
      case Run::Enter: (void)driver.WaitFor(Board, 10); break;
      case Run::Board:
        if (!driver.WaitFor(Board, 10)) break;
        driver.Wait(1);
        try {
          playtest::Solve(driver);
        } catch (const playtest::Failure&) {
        }
        break;
      case Run::Judge: WinJudge(driver); break;
      case Run::Chain: FinishChain(driver); break;
      case Run::Poem: FinishPoem(driver); break;
      case Run::Editor: MakeLevel(driver); break;
    }
    if (screen.run != Run::Nothing) Watch(2);
    for (const std::string& tap : screen.after) TapOnceThere(tap, 5);
    if (screen.chip && driver.WaitFor(ChipCard, 8)) ::test::RubTheChipCard(driver);
  }
  static bool ChipCard() {
    return Scene::Instance().root().GetInChildren<ChipReceiveLayer>(Among::All) != nullptr;
  }

  // Back to the home screen as a player would: giving up what asks to be retried, closing what is open.
  void GoHome() {
    static const std::vector<std::string> kWaysOut = {
        "放 弃",     "退 出",     "首 页",    "领 取",     "知道了",  "收 下",     "确 定",
        "继 续",     "btnNormal", "btnClose", "closeBtn",  "btnBack", "btnReturn", "btnOverClose",
        "btnGiveUp", "btnQuit",   "OutBtn",   "ReturnBtn", "btnHome"};
    // A screen may be on its way up after a moment, so home counts only when it stays.
    for (int step = 0; step < 20; ++step) {
      Watch(1);
      if (AtHome()) {
        Watch(1);
        if (AtHome()) return;
      }
      // A story chip is rubbed open before it lets go.
      if (ChipCard()) {
        ::test::RubTheChipCard(driver);
        continue;
      }
      for (const std::string& way : kWaysOut) {
        if (playtest::AimAt(way).obstacle.empty()) {
          TapIfThere(way);
          break;
        }
      }
    }
  }

  Holdings Client() const {
    const PlayerData& p = PlayerData::Instance();
    return {p.level, p.diamond, p.tipCnt, static_cast<int>(p.wives.size()), p.roleLvl, p.houseLvl};
  }
  Holdings Server() {
    Requets::KeyInfo ask;
    ask.uid = PlayerData::Instance().GetUidStr();
    const auto sent = ask.Send();
    EXPECT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
    const nlohmann::json data =
        sent->response ? sent->response->value("data", nlohmann::json::object()) : nlohmann::json::object();
    return {data.value("level", -1),   data.value("diamond", -1),
            data.value("tipCnt", -1),  static_cast<int>(data.value("wives", nlohmann::json::array()).size()),
            data.value("roleLvl", -1), data.value("houseLvl", -1)};
  }

  std::optional<App> app;
  std::set<std::string> texts;
};

TEST_P(RouteFaults, ThePlayerIsToldNothingHangsAndNothingIsPaidTwice) {
  const auto& [route, fault] = GetParam();
  const Screen& screen = *route.screen;
  StartGame(screen.level, screen.cashBags);
  // A silent server holds its transfer open; from then on the client's own clock has to end it.
  const sandbox::Outcome outcome{.kind = fault.kind,
                                 .route = route.route,
                                 .errmsg = kRefused,
                                 .met = [this, silent = fault.kind == Kind::Silence] {
                                   if (silent) driver.waitsForWork = false;
                                 }};
  if (screen.name != kLogin.name) {
    ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 30)) << "the home screen comes up";
    ::test::CloseBoard(driver);
    GoHome();
    if (screen.passFirst) {
      Play(kLevel1);
      GoHome();
    }
  }
  Lead(screen);
  server().Script(outcome);
  if (&screen == &kLogin) Watch(15, AtHome);
  Play(screen);
  Watch(fault.kind == Kind::Silence ? 14 : 4);
  EXPECT_EQ(server().ScriptsLeft(), 0) << route.route << " was not sent by " << screen.name;
  server().ClearScripts();
  driver.waitsForWork = true;

  const bool failed = fault.kind == Kind::ServerError || fault.kind == Kind::Silence ||
                      fault.kind == Kind::EarlyClose || fault.kind == Kind::Refusal;
  if (route.tells && failed) {
    EXPECT_TRUE(Saw(fault.kind == Kind::Refusal ? route.refused : route.lost)) << "the player is told";
  }
  GoHome();
  ASSERT_TRUE(AtHome()) << "the player gets home; on top: "
                        << (TopWindow() ? TopWindow()->name : std::string("nothing")) << ", showing "
                        << Showing();
  Watch(1);
  EXPECT_FALSE(Spinner()) << "no spinner stays up";
  if (route.settledAtLogin) {
    app.reset();
    StartGame(0, screen.cashBags);
    ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 30)) << "the home screen comes up again";
    ::test::CloseBoard(driver);
    GoHome();
  }
  EXPECT_EQ(Client(), Server()) << "the client shows what the server holds";

  std::string seen;
  for (const std::string& text :
       {std::string(kNetworkError), std::string(kRefused), std::string("数据解析错误"),
        std::string("无法连接，请检查网络"), std::string("请求失败")})
    if (Saw(text)) seen += text + " ";
  RecordProperty("told", seen);

  // The next go succeeds and pays once.
  texts.clear();
  if (&screen != &kLogin) {
    Lead(screen);
    Play(screen);
    Watch(3);
    GoHome();
    EXPECT_TRUE(AtHome());
    EXPECT_EQ(Client(), Server()) << "after a good go too";
  }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<RouteCase, Fault>>& info) {
  std::string name = std::string(std::get<0>(info.param).route) + "_" + std::get<0>(info.param).screen->name;
  std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, RouteFaults,
                         testing::Combine(testing::ValuesIn(kRoutes), testing::ValuesIn(kFaults)), CaseName);

}  // namespace
}  // namespace game::test
