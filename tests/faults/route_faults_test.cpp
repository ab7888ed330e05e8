#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "cash_bag/bags/red_bag_manager.h"
#include "data/init_mark.h"
#include "data/item_const.h"
#include "data/player_data.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "faults/mode_runs.h"
#include "flows/chip_card_by_taps.h"
#include "framework/windows/ui_manager.h"
#include "home/home.h"
#include "home/leaderboard/rank_panel.h"
#include "home/start_from_home.h"
#include "net/requests/cash_bags.h"
#include "net/requests/login.h"
#include "net/requests/modes.h"
#include "playtest/sight.h"
#include "playtest/solve.h"
#include "puzzle/level/in_game.h"
#include "rewards/collection/chips/chip_data.h"
#include "sandbox/game_server.h"
#include "sandbox/routes/route_table.h"
#include "support/engine_test.h"

namespace game::test {
namespace {

using Kind = sandbox::Outcome::Kind;

constexpr int kLevel = 62;
constexpr char kNetworkError[] = "网络错误";
constexpr char kRefused[] = "服务器繁忙，请稍后再试";
constexpr char kCannotConnect[] = "无法连接，请检查网络";
constexpr char kNoChallenge[] = "获取挑战失败，请检查网络后重试";
constexpr char kNoPlay[] = "休息一下，明天再来吧~";
constexpr char kWithdrawn[] = "提交成功，请等待处理";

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
enum class Run { Nothing, Enter, Board, Judge, LoseJudges, Chain, Poem, Editor };

// What the server holds for the player before the game starts, or what a developer's game has.
enum class Given { Nothing, Gift, StoryChips, DebugPanel, Wallet };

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
  RunningEvent event = RunningEvent::None;
  Given given = Given::Nothing;
  // A sender that no tap reaches, called once the taps are done.
  void (*call)(playtest::Driver&) = nullptr;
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
// Leaving the poem duel fetches the server's tuning afresh.
const Screen kPoemHome{"poemHome", {"玩法", "poem", "知道了", "btnHome"}};
const Screen kReport{"report", {"开 始"}, Run::Board, {"item0", "报错"}};
// Any rewarded video is counted with the server, here the one that doubles the judge's prize.
const Screen kVideoCount{"videoCount", kJudge.taps, Run::Judge, {"btnDouble"}};
// A mode's play bought after the day's plays are spent is reported as one more play.
const Screen kJudgeAgain{"judgeAgain", {"玩法", "judege", "知道了"}, Run::LoseJudges, {"btnAgain"}};
const Screen kWechat{"wechat", {"设置", "微信登录"}};
// The fortune god raised at home puts up his online-time bag; his reward popup, once taken, pulls the
// player's counters, as every reward popup does.
const Screen kFortuneGodBag{"fortuneGodBag", kFortuneGod, Run::Nothing, {}, {}, 70};
const Screen kOnlinePack{"onlinePack", {"onlinePackBtn", "btnOk"}, Run::Nothing, {"放 弃", "btnClose"}};
// Every second level ends in the offer of a full-screen video for an energy.
const Screen kFullVideo{"fullVideo", {"开 始"}, Run::Board, {"看视频领取"}, {}, kLevel, true};
const Screen kFestivalDraw{.name = "festivalDraw",
                           .taps = {"开 始"},
                           .run = Run::Board,
                           .after = {"btnFestival", "goBtn"},
                           .level = 52,
                           .event = RunningEvent::Festival};
// With WeChat bound and enough in the wallet, the level's bag leads on to a withdrawal.
const Screen kWithdraw{.name = "withdraw",
                       .taps = {"开 始"},
                       .run = Run::Board,
                       .after = {"btnOpen", "去提现", "立即提现"},
                       .level = 5,
                       .cashBags = true,
                       .given = Given::Wallet};
// A gift left on the server is taken as home comes up.
const Screen kGift{.name = "gift", .taps = {}, .given = Given::Gift};
const Screen kStoryReward{
    .name = "storyReward", .taps = {"典故", "story_1/GetPowerBtn"}, .given = Given::StoryChips};
const Screen kTestAccount{
    .name = "testAccount", .taps = {"设置", "debugRow", "btnIdiomResetTimes"}, .given = Given::DebugPanel};

// No screen grants free energy this way; the leaderboard's template binds its tabs to the world and week
// boards; the rank of the player's own level opens only once someone answered it, which no one here does.
// These senders are called as their screens would.
void GrantFreeEnergy(playtest::Driver&) { PlayerData::Instance().GetFreeEnergy(2); }
void ShowComboBoard(playtest::Driver& driver) {
  auto* panel = Scene::Instance().root().GetInChildren<RankPanel>(Among::All);
  if (!panel) return;
  panel->tab1Type = DisplayType::ComboRankType;
  driver.Tap("tab1");
}
void ShowOwnLevelRank(playtest::Driver&) { UIManager::ShowUI("Challenge/SelfQuesRankPanel"); }
const Screen kFreeEnergy{.name = "freeEnergy", .taps = {}, .call = GrantFreeEnergy};
const Screen kComboRank{.name = "comboRank", .taps = {"排行"}, .call = ShowComboBoard};
const Screen kQuesRank{.name = "quesRank",
                       .taps = kEditor.taps,
                       .run = Run::Editor,
                       .after = {"btnHome", "玩法", "dailyChallenge", "我的关卡"},
                       .call = ShowOwnLevelRank};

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
  // What it says when a reply came but does not read (wrong types), and when it names nothing the game knows;
  // none where the sender takes such a reply as it comes.
  const char* garbled = nullptr;
  const char* strange = nullptr;
  // What it says when the reply broke off after the server had carried the request out, where the sender
  // finds that out; else as for a lost reply.
  const char* cutOff = nullptr;
  // The sender asks for a lost or unreadable reply again with the very same request, which the server
  // answers as it did the first time: a fault met once is got past, nothing is told, and the player sees
  // this text of what the server did.
  const char* asksAgainShowing = nullptr;
  bool asksAgain = false;

  bool GotPast(Kind kind) const { return asksAgain && kind != Kind::Refusal && kind != Kind::OutOfRange; }
  const char* Told(Kind kind) const {
    if (!tells || GotPast(kind)) return nullptr;
    switch (kind) {
      case Kind::Refusal: return refused;
      case Kind::WrongTypes: return garbled;
      case Kind::OutOfRange: return strange;
      case Kind::EarlyClose: return cutOff ? cutOff : lost;
      default: return lost;
    }
  }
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
    {"game/player/unlock_earn", &kLevel1, false, false, kNetworkError, kRefused, nullptr, nullptr, nullptr,
     nullptr, true},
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
    {"game/chall/chip", &kChallengeChip, false, false, kNetworkError, kRefused, nullptr, nullptr, nullptr,
     nullptr, true},
    {"game/lottery/count", &kLottery, true, false, kCannotConnect, kRefused, kCannotConnect},
    {"game/lottery/start", &kLottery, true, false, kCannotConnect, kRefused, kCannotConnect, nullptr, nullptr,
     "收 下", true},
    {"game/rank/week", &kRanks, true, false, kCannotConnect, kRefused, kCannotConnect},
    {"game/rank/world", &kWorldRank, true, false, kCannotConnect, kRefused, kCannotConnect},
    {"game/decorate/buy", &kDressBuy, true},
    {"game/decorate/makeup", &kDressSave, true, true},
    {"game/typo/start", &kJudge, true, false, kCannotConnect},
    {"game/typo/finish-typo-fix", &kJudgeEnd, false, true},
    {"game/long/count", &kChain, true, false, kCannotConnect, kRefused, kCannotConnect},
    {"game/long/start", &kChain, true, false, kNoPlay, kNoPlay, kNoPlay},
    {"game/long/end", &kChainEnd, true, true},
    {"game/poem/count", &kPoem, true, false, kCannotConnect, kRefused, kCannotConnect},
    {"game/poem/start_game", &kPoem, true},
    {"game/poem/finish_game", &kPoemEnd, true, true},
    {"game/chall/start", &kChallenge, true, false, kNoChallenge, kNoChallenge, kNoChallenge, kNoChallenge},
    {"game/chall/finish", &kChallengeEnd, false, true},
    {"game/chall/getReward", &kChallengeEnd, false, true},
    {"game/question/upload", &kEditor, true, false, "网络错误，请重试", "网络失败，请重试"},
    {"game/question/getQues", &kOwnLevel, true, false, "网络错误,请重试", "网络失败,请重试"},
    {"game/chall/rank", &kChallengeRanks, true, false, kCannotConnect, kRefused, kCannotConnect},
    {"game/rank/flower", &kChallengeRanks, true, false, kCannotConnect, kRefused, kCannotConnect},
    {"game/basic/econfig", &kPoemHome, false},
    {"game/book/report", &kReport, false},
    {"game/chall/storyReward", &kStoryReward, true, false, kCannotConnect, kCannotConnect, nullptr, nullptr,
     nullptr, "领 取", true},
    {"game/earn/ad_count", &kVideoCount, false},
    {"game/earn/online", &kFortuneGodBag, false},
    {"game/earn/come_true", &kWithdraw, true, false, kNetworkError, kRefused, nullptr, nullptr, kWithdrawn},
    {"game/entry/wx-bind", &kWechat, true, false, kCannotConnect, kCannotConnect},
    {"game/festival/lottery", &kFestivalDraw, true, true},
    {"game/gift/take", &kGift, false, true},
    {"game/onlinePack/start", &kOnlinePack, true},
    {"game/player/add_mod_count", &kJudgeAgain, false},
    {"game/player/keyInfo", &kFortuneGodBag, true, true, "请求失败", "请求失败"},
    {"game/player/shareEnergy", &kFreeEnergy, false, true},
    {"game/question/rank", &kQuesRank, true, false, kCannotConnect, kRefused, kCannotConnect},
    {"game/rank/daily_combo", &kComboRank, true, false, kCannotConnect, kRefused, kCannotConnect},
    {"game/test/test_userinfo", &kTestAccount, false},
    {"game/welfare/full-ad-reward", &kFullVideo, false, true},
};

// The holdings that the server keeps and the client shows.
struct Holdings {
  int level = 0, diamond = 0, tips = 0, wives = 0, role = 0, house = 0, energy = 0;
  // Fen that can be withdrawn.
  int cash = 0;
  // Bought dress items, by dress type.
  std::map<std::string, std::set<int>> dress;
  // Story chips by index, and the stories whose reward was paid.
  std::map<int, int> chips;
  std::set<int> stories;
  bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& h, std::ostream* out) {
  *out << "level " << h.level << ", diamond " << h.diamond << ", tips " << h.tips << ", wives " << h.wives
       << ", role " << h.role << ", house " << h.house << ", energy " << h.energy << ", cash " << h.cash
       << ", dress";
  for (const auto& [type, items] : h.dress) {
    *out << " " << type << ":";
    for (const int item : items) *out << " " << item;
  }
  *out << ", chips";
  for (const auto& [chip, count] : h.chips) *out << " " << chip << "x" << count;
  *out << ", stories";
  for (const int story : h.stories) *out << " " << story;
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
  void StartGame(const Screen& screen, int level) {
    if (screen.given == Given::DebugPanel)
      dataFolder.Write(
          "developer.json",
          R"({"debugPanel": true, "testAccount": {"user": "qa-desk", "password": "Pw7!kq2#Zr9xM"}})");
    app.emplace(AppSetup{{.dataFolder = dataFolder.path(),
                          .event = screen.event,
                          .cashBags = screen.cashBags,
                          .guides = false},
                         clock,
                         storage,
                         /*seed=*/1,
                         /*headless=*/true,
                         level});
    if (screen.given == Given::Gift && level > 0)
      server().AddGift(app->account(), static_cast<int>(ItemType::Tip), 0, 3);
    if (screen.given == Given::Wallet && level > 0) server().FillWallet(app->account());
  }
  // Screens whose route goes out as the game starts.
  static bool AtStart(const Screen& screen) { return screen.taps.empty() && !screen.call; }

  // The first story's chips, each won as a finished challenge's and rubbed open.
  void CompleteFirstStory() {
    for (int chip = 0; chip < 4; ++chip) {
      server().AwardChallengeChip(InitMark::Instance().userId);
      const auto sync = ChipData::Instance().SyncChipInfo();
      ASSERT_TRUE(driver.WaitFor([&] { return !sync.pending(); }, 5));
      UIManager::ShowUI(ChipReceiveLayer::UIPATH);
      ASSERT_TRUE(driver.WaitFor(ChipCard, 5));
      driver.Wait(1);
      ::test::RubTheChipCard(driver);
    }
    ASSERT_TRUE(ChipData::Instance().HasIdiomFinished(1)) << "the first story is whole";
  }

  static Node* TopWindow() {
    const Ref<Home>& home = Home::instance();
    if (!home || !home->node().parent()) return nullptr;
    Node* top = nullptr;
    // A developer's debug button floats over every screen.
    for (Node& window : home->node().parent()->children())
      if (window.activeSelf() && window.name != "DebugLayer") top = &window;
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
      Look();
      if (done && done()) return;
    }
  }
  static std::string Showing() {
    std::string shown;
    for (const playtest::SeenText& seen : playtest::VisibleTexts()) shown += "\"" + seen.text + "\" ";
    return shown;
  }
  // Every failure text that came up, whoever showed it.
  std::string FailuresSeen(const RouteCase& route) const {
    std::set<std::string> failures = {kNetworkError, kRefused, "数据解析错误", kCannotConnect, "请求失败"};
    failures.insert(route.lost);
    failures.insert(route.refused);
    std::string seen;
    for (const std::string& text : failures)
      if (Saw(text)) seen += "\"" + text + "\" ";
    return seen;
  }
  bool Saw(const std::string& text) const {
    return std::ranges::any_of(texts,
                               [&](const std::string& seen) { return seen.find(text) != std::string::npos; });
  }

  void Look() {
    for (const playtest::SeenText& seen : playtest::VisibleTexts()) texts.insert(seen.text);
  }

  // What the tap closes was seen first.
  void TapIfThere(const std::string& target) {
    if (!playtest::AimAt(target).obstacle.empty()) return;
    Look();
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
      case Run::LoseJudges: LoseJudges(driver); break;
      case Run::Chain: FinishChain(driver); break;
      case Run::Poem: FinishPoem(driver); break;
      case Run::Editor: MakeLevel(driver); break;
    }
    if (screen.run != Run::Nothing) Watch(2);
    for (const std::string& tap : screen.after) TapOnceThere(tap, 10);
    if (screen.chip && driver.WaitFor(ChipCard, 8)) ::test::RubTheChipCard(driver);
    if (screen.call) {
      try {
        screen.call(driver);
      } catch (const playtest::Failure&) {
      }
      Watch(1);
    }
  }
  static bool AdPlaying() {
    const Node* card = Scene::Instance().root().FindDescendant("AdCard");
    return card && card->activeInHierarchy();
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
      // A video plays to its end: closed early it pays nothing and is asked for again.
      if (AdPlaying()) continue;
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

  static Holdings Client() {
    const PlayerData& p = PlayerData::Instance();
    Holdings held{.level = p.level,
                  .diamond = p.diamond,
                  .tips = p.tipCnt,
                  .wives = static_cast<int>(p.wives.size()),
                  .role = p.roleLvl,
                  .house = p.houseLvl,
                  .energy = p.energy};
    const std::optional<RedPlayerInfo>& wallet = RedBagManager::RedInfo();
    held.cash = wallet ? wallet->cash : 0;
    if (p.dress)
      for (const auto& [type, items] : p.dress->purchase)
        if (!items.empty()) held.dress[type] = {items.begin(), items.end()};
    const ChipData& chips = ChipData::Instance();
    for (const auto& [chip, count] : chips.HasGotChips.value_or(std::map<int, int>{}))
      if (count > 0) held.chips[chip] = count;
    held.stories = chips.GotRewordIdioms.value_or(std::set<int>{});
    return held;
  }
  // The data of a reply to a request sent now, or an empty object.
  template <class Request>
  nlohmann::json Ask(const Request& request) {
    const auto sent = request.Send();
    EXPECT_TRUE(driver.WaitFor([&] { return sent->done; }, 5)) << Request::route.path;
    return sent->response ? sent->response->value("data", nlohmann::json::object())
                          : nlohmann::json::object();
  }
  Holdings Server() {
    const std::string uid = PlayerData::Instance().GetUidStr();
    Requets::KeyInfo player;
    player.uid = uid;
    const nlohmann::json data = Ask(player);
    Holdings held{.level = data.value("level", -1),
                  .diamond = data.value("diamond", -1),
                  .tips = data.value("tipCnt", -1),
                  .wives = static_cast<int>(data.value("wives", nlohmann::json::array()).size()),
                  .role = data.value("roleLvl", -1),
                  .house = data.value("houseLvl", -1),
                  .energy = data.value("energy", -1)};
    const nlohmann::json bought =
        data.value("dress", nlohmann::json::object()).value("purchase", nlohmann::json());
    if (bought.is_object())
      for (const auto& [type, items] : bought.items())
        if (!items.empty()) held.dress[type] = items.get<std::set<int>>();

    Requets::GetRedInfo wallet;
    wallet.uid = PlayerData::Instance().uid;
    held.cash = Ask(wallet).value("cash", -1);

    Requets::GetChipInfo chips;
    chips.uid = uid;
    const nlohmann::json chipData = Ask(chips);
    const nlohmann::json got = chipData.value("got", nlohmann::json::object());
    for (const auto& [chip, count] : got.items())
      if (count.get<int>() > 0) held.chips[std::stoi(chip)] = count.get<int>();
    held.stories = chipData.value("rewardIdiom", nlohmann::json::array()).get<std::set<int>>();
    return held;
  }

  std::optional<App> app;
  std::set<std::string> texts;
};

TEST_P(RouteFaults, ThePlayerIsToldNothingHangsAndNothingIsPaidTwice) {
  const auto& [route, fault] = GetParam();
  const Screen& screen = *route.screen;
  StartGame(screen, screen.level);
  // A silent server holds its transfer open; from then on the client's own clock has to end it.
  const sandbox::Outcome outcome{.kind = fault.kind,
                                 .route = route.route,
                                 .errmsg = kRefused,
                                 .met = [this, silent = fault.kind == Kind::Silence] {
                                   if (silent) driver.waitsForWork = false;
                                 }};
  if (!AtStart(screen)) {
    ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 30)) << "the home screen comes up";
    ::test::CloseBoard(driver);
    GoHome();
    if (screen.passFirst) {
      Play(kLevel1);
      GoHome();
    }
    if (screen.given == Given::StoryChips) {
      CompleteFirstStory();
      GoHome();
    }
  }
  Lead(screen);
  server().Script(outcome);
  if (AtStart(screen)) Watch(15, AtHome);
  Play(screen);
  Watch(fault.kind == Kind::Silence ? 14 : 4);
  EXPECT_EQ(server().ScriptsLeft(), 0) << route.route << " was not sent by " << screen.name;
  server().ClearScripts();
  driver.waitsForWork = true;

  const std::string told = FailuresSeen(route);
  RecordProperty("told", told);
  if (const char* message = route.Told(fault.kind)) {
    EXPECT_TRUE(Saw(message)) << "the player is told \"" << message << "\"; told " << told;
  } else {
    EXPECT_EQ(told, "") << "a sender that keeps its failures to itself shows none";
  }
  GoHome();
  ASSERT_TRUE(AtHome()) << "the player gets home; on top: "
                        << (TopWindow() ? TopWindow()->name : std::string("nothing")) << ", showing "
                        << Showing();
  Watch(1);
  EXPECT_FALSE(Spinner()) << "no spinner stays up";
  if (route.GotPast(fault.kind) && route.asksAgainShowing) {
    EXPECT_TRUE(Saw(route.asksAgainShowing))
        << "asked again, the player sees what the server did: \"" << route.asksAgainShowing << "\"";
  }
  if (route.settledAtLogin) {
    app.reset();
    StartGame(screen, 0);
    ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 30)) << "the home screen comes up again";
    ::test::CloseBoard(driver);
    GoHome();
  }
  EXPECT_EQ(Client(), Server()) << (route.settledAtLogin
                                        ? "after a login, the client shows what the server holds"
                                        : "right after the fault, the client shows what the server holds");

  // The next go succeeds and pays once.
  texts.clear();
  if (!AtStart(screen)) {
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

// A route that the server gains without a row above would never meet a fault.
TEST(RouteFaultTable, HasARowForEveryRouteOfTheServerAndNamesNoOther) {
  std::set<std::string_view> rows;
  for (const RouteCase& row : kRoutes) {
    rows.insert(row.route);
    EXPECT_NE(sandbox::FindRoute(row.route), nullptr) << row.route << " is no route of the server";
  }
  for (const sandbox::Route& route : sandbox::Routes())
    EXPECT_TRUE(rows.contains(route.path)) << route.path << " has no row in the fault table";
}

}  // namespace
}  // namespace game::test
