/*
 * Plays the daily challenge's entry window through taps on the running game with its local server,
 * from opening it in the mode menu to the hand-over to a board, a result or the level editor. Most
 * tests share a fixture that replaces the two outgoing links of the entry with recorders, so a
 * test reads what was handed over from `boards` and `finishes` and compares it with the server's
 * database. A second fixture leaves those links alone and follows the start into the real
 * challenge screen and back. State lives in singletons such as `ChallengeData`, so the order of
 * taps, waits and direct changes within a test matters.
 */
#include <nlohmann/json.hpp>

#include <utility>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/core/utf.h"
#include "framework/events/game_global.h"
#include "home/home_fixture.h"
#include "modes/challenge/entry/challenge_entry_links.h"
#include "modes/challenge/entry/challenge_layer.h"
#include "modes/challenge/rank/challenge_rank_items.h"
#include "modes/challenge/state/challenge_data.h"
#include "modes/challenge/tip/check_tip_panel.h"
#include "net/http_client.h"
#include "net/requests/modes.h"
#include "puzzle/editor/idiom_tile.h"
#include "puzzle/editor/tile_create_group_manager.h"
#include "sandbox/game_server.h"
#include "sandbox/store/database.h"
#include "ui_toolkit/text/text_ex.h"

namespace game::test {
namespace {

using State = ChallengeLayer::ChallengeState;

// The real game on its own server, on a player past the challenge's start level, who opens the challenge from
// the mode menu. The challenge screen itself is another window: here its door only notes the board.
class ChallengeEntryFlow : public HomeTest {
 protected:
  // The links belong to a singleton and their lambdas capture this fixture, so they are valid just
  // as long as the fixture lives; the destructor takes them out again.
  explicit ChallengeEntryFlow(int level = 40) : HomeTest(level) {
    ChallengeEntryLinks& links = ChallengeEntryLinks::Instance();
    links.showScreen = [this](std::shared_ptr<ConfFirstCustom> board) { return Note(std::move(board)); };
    links.showFinish = [this](bool just, bool isChallenge) {
      finishes.emplace_back(just, isChallenge);
      return Nothing();
    };
  }
  // Without this reset the singleton would keep lambdas with a dangling `this`, and a later test
  // that opens the real screen would call into a destroyed fixture.
  ~ChallengeEntryFlow() override {
    ChallengeEntryLinks& links = ChallengeEntryLinks::Instance();
    links.showScreen = nullptr;
    links.showFinish = nullptr;
  }

  // Not a coroutine itself, so the board is recorded at the moment of the call, whether or not the
  // returned task is ever awaited.
  Task<> Note(std::shared_ptr<ConfFirstCustom> board) {
    boards.push_back(std::move(board));
    return Nothing();
  }
  // A task that finishes without waiting for anything, so the entry's flow goes on as if the other
  // window had opened at once.
  static Task<> Nothing() { co_return; }

  // Expects the home screen without the menu over it. It checks nothing itself, so callers assert
  // `Entry()` where the window must be there; with the menu already up, tests tap `dailyChallenge`
  // directly.
  void OpenEntry() {
    driver.Tap("玩法");
    driver.Wait(1);
    driver.Tap("dailyChallenge");
    driver.Wait(1);
  }
  // Looks the window up afresh on each call and counts a doomed one as gone, so the result may
  // turn null after any wait and should not be kept across one.
  static ChallengeLayer* Entry() {
    Node* window = root().FindDescendant("ChallengeLayer");
    return window && !window->doomed() ? &window->Require<ChallengeLayer>() : nullptr;
  }
  // Within the entry when it is up, since other windows name their parts alike.
  static bool Up(const std::string& name) {
    // The entry is searched first, then the whole tree, which is how windows outside it such as
    // `CheckTipPanel` or `InCreate` are found. A node that exists but is inactive counts as not
    // up, so the labels of the other states may stay in the tree.
    const Node* node = Entry() ? Entry()->node().FindDescendant(name) : nullptr;
    if (!node) node = root().FindDescendant(name);
    return node && !node->doomed() && node->activeInHierarchy();
  }
  // Takes the first node of that name in the whole tree and dereferences it unchecked, so the node
  // must be known to exist.
  static std::string Text(const std::string& name) {
    return root().FindDescendant(name)->Require<TextEx>().text();
  }
  // The player's runs of the day as the server keeps them: start and finish.
  std::vector<std::pair<int64_t, int64_t>> Runs() {
    // Opens the server's own file on a second connection, so the result shows what was really
    // stored and not what the game believes.
    sandbox::Database db(dataFolder.path() / "local_server.sqlite");
    std::vector<std::pair<int64_t, int64_t>> runs;
    // The table may not exist yet when no run was ever started; that counts as no runs instead of
    // failing the query below.
    if (!db.Prepare("SELECT name FROM sqlite_master WHERE name = 'challenge_runs'").Step()) return runs;
    auto rows = db.Prepare("SELECT startT, finishT FROM challenge_runs ORDER BY taskId");
    while (rows.Step()) runs.emplace_back(rows.Long(0), rows.Long(1));
    return runs;
  }

  sandbox::GameServer& server() { return *app->localServer(); }
  // Who took the player's own level, asked of the server directly.
  Json ServerQuesRanks(const std::string& qid) {
    // Sends a request of its own, apart from the rank window's. No answer within five seconds, or
    // an answer without `data` or `ranks`, ends as an empty array, so callers check the size
    // before they compare.
    Requets::GetQuesRank ask;
    ask.uid = player().GetUidStr();
    ask.qid = qid;
    const auto sent = ask.Send();
    EXPECT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
    return sent->response ? sent->response->value("data", Json::object()).value("ranks", Json::array())
                          : Json::array();
  }
  using Rows = std::vector<std::pair<std::string, std::string>>;
  // Formats the durations with the same function as the rank rows, so that the result can be
  // compared with `ShownRankRows` as plain text.
  static Rows RowsOf(const Json& ranks) {
    Rows rows;
    for (const Json& rank : ranks)
      rows.emplace_back(rank.at("name").get<std::string>(),
                        DailyRankItem::DurationText(rank.at("duration").get<int64_t>()));
    return rows;
  }
  // The rank window's rows as shown: name and time.
  static Rows ShownRankRows() {
    Rows rows;
    Node* panel = root().FindDescendant("SelfQuesRankPanel");
    Node* content = panel ? panel->FindDescendant("content") : nullptr;
    // A missing panel also gives no rows, so an empty result proves an empty list only together
    // with a check that the panel is up.
    if (!content) return rows;
    for (const Node& row : content->children()) {
      // Rows already marked for removal can still be among the children and would otherwise be
      // counted as shown.
      if (row.doomed()) continue;
      const auto& item = row.Require<DailyRankItem>();
      rows.emplace_back(item.nameLabel->PlainText(), item.durationLabel->PlainText());
    }
    return rows;
  }

  // One entry for each time the entry window hands a board to the challenge screen, in order; its
  // size tells the tests how many starts went through.
  std::vector<std::shared_ptr<ConfFirstCustom>> boards;
  // The arguments of each call for the finish window, as the pair `just`, `isChallenge`.
  std::vector<std::pair<bool, bool>> finishes;
};

// Follows one day through all three open states: not started, started and finished. Each state is
// checked in the window, in `ChallengeData` and in the server's row.
TEST_F(ChallengeEntryFlow, TheMenuOpensTheEntryAndASecondStartOfTheDayGetsTheSameBoardAndStart) {
  Refresh();
  EXPECT_GT(RedDotMgr::Instance().Get(RedDotType::NewChallenge), 0) << "today's challenge waits";
  OpenEntry();
  EXPECT_EQ(RedDotMgr::Instance().Get(RedDotType::NewChallenge), 0) << "seen";
  ASSERT_TRUE(Entry());
  Snap("challenge_entry_not_started");
  EXPECT_EQ(Entry()->state(), State::NotStart);
  EXPECT_TRUE(Up("startLabel") && !Up("continueLabel") && !Up("finishLabel"));
  EXPECT_TRUE(Up("openNode") && !Up("lockNode"));
  EXPECT_TRUE(Up("createNode") && !Up("previewNode")) << "no own level yet";

  driver.Tap("开始挑战");
  ASSERT_TRUE(driver.WaitFor([&] { return !boards.empty(); }, 10));
  driver.Wait(0.5);
  EXPECT_FALSE(Entry()) << "the challenge screen takes over";
  // Copied by value: the vector holds shared pointers, and if both starts handed over one and the
  // same record, comparing it with itself would prove nothing.
  const ConfFirstCustom first = *boards[0];
  EXPECT_GE(first.idiom.size(), 4u);
  // The arrays run in parallel, one character and one position for each cell.
  EXPECT_EQ(first.word.size(), first.posx.size());
  EXPECT_TRUE(first.answer.empty() && first.barrier.empty());
  EXPECT_EQ(first.id, ChallengeData::Instance().GetTid());
  // The tray under the board lists the cells in the record's order, which must not spell the idioms.
  std::string tray;
  for (const std::string& character : first.word) tray += character;
  for (const std::string& idiom : first.idiom) EXPECT_EQ(tray.find(idiom), std::string::npos) << idiom;
  const int64_t startT = ChallengeData::Instance().StartTime();
  // A run that is started but not solved has a finish time of 0, so the single row is the start
  // time and 0.
  ASSERT_EQ(Runs(), (std::vector<std::pair<int64_t, int64_t>>{{startT, 0}}));

  // Lets the clock move well past the first start, so that a second start that set a new time
  // would differ by some twenty seconds and fail the check below.
  driver.Wait(20);
  OpenEntry();
  ASSERT_TRUE(Entry());
  EXPECT_EQ(Entry()->state(), State::Started);
  EXPECT_TRUE(Up("continueLabel") && !Up("startLabel"));
  Snap("challenge_entry_started");
  driver.Tap("继续挑战");
  ASSERT_TRUE(driver.WaitFor([&] { return boards.size() == 2; }, 10));
  EXPECT_EQ(boards[1]->word, first.word) << "the same board, in the same order";
  EXPECT_EQ(boards[1]->posx, first.posx);
  EXPECT_EQ(boards[1]->id, first.id);
  EXPECT_EQ(ChallengeData::Instance().StartTime(), startT) << "the clock runs from the first start";

  // Solved: the main control shows the result, which leads to the finish window.
  ChallengeData::Instance().Complete();
  // Gives the report of the solve time to reach the server before its database is read.
  driver.Wait(1);
  ASSERT_EQ(Runs().size(), 1u);
  EXPECT_GT(Runs()[0].second, startT) << "the server has the solve";
  OpenEntry();
  EXPECT_EQ(Entry()->state(), State::Finished);
  EXPECT_TRUE(Up("finishLabel") && !Up("startLabel") && !Up("continueLabel"));
  Snap("challenge_entry_finished");
  driver.Tap("查看成绩");
  driver.Wait(1);
  // Compares the whole list, so a second call for the finish window would fail here as well as
  // wrong arguments.
  EXPECT_EQ(finishes, (std::vector<std::pair<bool, bool>>{{false, true}}));
  EXPECT_FALSE(Entry());
  EXPECT_EQ(TakeFailures(), 0);
}

TEST_F(ChallengeEntryFlow, AStartThatTheServerKnowsSolvedShowsTheResultInsteadOfTheBoard) {
  OpenEntry();
  driver.Tap("开始挑战");
  ASSERT_TRUE(driver.WaitFor([&] { return !boards.empty(); }, 10));
  // Fixes the length of the solve: started at T and completed at T + 10, which is the duration of
  // 10 expected at the end.
  driver.Wait(10);
  ChallengeData::Instance().Complete();
  driver.Wait(1);
  // This device forgets it, as another one would not know.
  ChallengeData::Instance().info.Init();
  // Saves the blank state too, so that the stored copy does not still hold the solve.
  ChallengeData::Instance().SaveToLocal();

  OpenEntry();
  // With its own record wiped the game takes the day as not started; the answer to the start
  // request is what corrects it.
  ASSERT_EQ(Entry()->state(), State::NotStart);
  driver.Tap("开始挑战");
  // The entry stays open and changes its state in place, unlike a normal start, which closes it.
  ASSERT_TRUE(driver.WaitFor([] { return Entry() && Entry()->state() == State::Finished; }, 10));
  EXPECT_EQ(boards.size(), 1u) << "no board opens";
  EXPECT_TRUE(Up("finishLabel"));
  // The local record was wiped, so the ten seconds can only have come back from the server.
  EXPECT_EQ(ChallengeData::Instance().GetDuration(), 10);
  driver.Wait(1);
  driver.Tap("查看成绩");
  driver.Wait(1);
  EXPECT_EQ(finishes, (std::vector<std::pair<bool, bool>>{{false, true}}));
  EXPECT_EQ(TakeFailures(), 0);
}

// Covers two reasons for being shut, the switch and the opening hours, each with its own text in
// the same label.
TEST_F(ChallengeEntryFlow, AShutChallengeSaysWhyAndItsControlDoesNothing) {
  ChallengeData::Instance().ConfigOpen(false);
  OpenEntry();
  ASSERT_TRUE(Entry());
  EXPECT_EQ(Entry()->state(), State::NotOpen);
  EXPECT_TRUE(Up("lockNode") && !Up("openNode"));
  EXPECT_EQ(Text("lockTimeLabel"), "活动已关闭，请等待下次开启");
  Snap("challenge_entry_closed");
  driver.Tap("btnClose");
  driver.Wait(1);
  EXPECT_FALSE(Entry());
  EXPECT_TRUE(driver.WaitFor([] { return root().FindDescendant("MenuPanel") != nullptr; }, 2))
      << "the menu comes back over the home screen";

  // The virtual clock reads 10:00.
  ChallengeData::Instance().ConfigOpen(true);
  // The switch is on again, so the hours alone keep it shut: 10:00 lies before the opening at 11.
  ChallengeData::Instance().ConfigOpenHour(11, 22);
  // The menu is already up after the close, so the entry is opened from it directly instead of
  // through `OpenEntry`.
  driver.Tap("dailyChallenge");
  driver.Wait(1);
  ASSERT_TRUE(Entry());
  EXPECT_EQ(Text("lockTimeLabel"), "开启时间：11:00~22:00");
  Snap("challenge_entry_hours");
  // Calls the handler past any tap handling, so the test shows that the handler itself refuses and
  // not just that the control is out of reach.
  Entry()->OnClickChallenge();
  driver.Wait(1);
  EXPECT_TRUE(boards.empty());
  EXPECT_TRUE(Runs().empty());
  EXPECT_EQ(TakeFailures(), 0);
}

TEST_F(ChallengeEntryFlow, AFailedStartToastsAndLeavesTheEntryAsItWas) {
  OpenEntry();
  // Scripted after the entry is open and just before the tap, so that the start request is the one
  // refused. The later start succeeds without any reset, so the refusal covers a single request.
  app->localServer()->Script({.kind = sandbox::Outcome::Kind::Refusal, .route = "game/chall/start"});
  driver.Tap("开始挑战");
  EXPECT_TRUE(driver.WaitFor([&] { return driver.Sees("获取挑战失败，请检查网络后重试"); }, 5));
  ASSERT_TRUE(Entry());
  EXPECT_EQ(Entry()->state(), State::NotStart);
  EXPECT_TRUE(boards.empty());
  driver.Wait(2.5);
  driver.Tap("开始挑战");
  EXPECT_TRUE(driver.WaitFor([&] { return !boards.empty(); }, 10)) << "the control works again";
  EXPECT_EQ(TakeFailures(), 0);
}

// A player with no tips is offered some for a video before the start, until one was watched for it that day.
TEST_F(ChallengeEntryFlow, APlayerWithoutTipsIsOfferedTipsForAVideoBeforeTheStart) {
  // These settings are held as text, so the value is the string and not a bool.
  ConfigMgr::Instance().GetOnlineConf().openChallengeTip = "true";
  ConfigMgr::Instance().GetOnlineConf().openMemberIAP = "true";
  // No tips left is what brings up the offer at the start.
  player().tipCnt = 0;
  OpenEntry();
  driver.Tap("开始挑战");
  ASSERT_TRUE(driver.WaitFor([] { return Up("CheckTipPanel"); }, 5));
  driver.Wait(1);
  EXPECT_EQ(Text("labelCount"), "提示x2");
  EXPECT_EQ(Text("labelDesc"), "观看广告领取提示x2\n飞速完成挑战");
  EXPECT_TRUE(Up("bubbleVIP"));
  // The height follows the bubble: 473 with it, 350 once it has gone for a member.
  EXPECT_EQ(root().FindDescendant("CheckTipPanel")->FindDescendant("groupAll")->size(), Vec2(560, 473));
  Snap("challenge_tip_offer");
  EXPECT_TRUE(boards.empty()) << "the start waits for the offer";
  // Bought from the bubble: the offer doubles and the bubble goes.
  player().isForeverMember = true;
  // Setting the field tells nobody, so the event is raised by hand to make the open panel read the
  // player again.
  Events().OnUserDataChange.Raise();
  driver.Wait(0.2);
  EXPECT_EQ(Text("labelCount"), "提示x4");
  EXPECT_EQ(Text("labelDesc"), "观看广告领取提示x4\n飞速完成挑战");
  EXPECT_FALSE(Up("bubbleVIP"));
  EXPECT_EQ(root().FindDescendant("CheckTipPanel")->FindDescendant("groupAll")->size(), Vec2(560, 350));
  Snap("challenge_tip_offer_member");

  driver.Tap("btnClose");
  ASSERT_TRUE(driver.WaitFor([&] { return !boards.empty(); }, 10)) << "closed, the start goes on";
  // Closing the offer does not use up the day's offer; only a watched video sets this flag.
  EXPECT_FALSE(CheckTipPanel::getIsChallengeToday());

  OpenEntry();
  driver.Tap("继续挑战");
  ASSERT_TRUE(driver.WaitFor([] { return Up("CheckTipPanel"); }, 5)) << "offered again, as none was taken";
  driver.Wait(1);
  std::vector<int64_t> reported;
  HttpClient::Instance().OnResult.Add(&root(), [&](HttpContext& done) {
    // `Find` gives null when the request has no such field, so claims without a number are passed
    // over.
    const auto* num = done.request.Find("num");
    if (done.path == "game/welfare/got-free-reward" && num) reported.push_back(std::get<int64_t>(*num));
  });
  driver.Tap("免费领取");
  ASSERT_TRUE(driver.WaitFor([&] { return boards.size() == 2; }, 30))
      << "the video ends and the start goes on";
  driver.Wait(1);
  // The player starts from 0, so the count is exactly what was granted: two doubled to four for a
  // member, while the request still carries the undoubled two.
  EXPECT_EQ(player().tipCnt, 4) << "a member's four";
  EXPECT_EQ(reported, std::vector<int64_t>{2}) << "reported as two";
  EXPECT_TRUE(CheckTipPanel::getIsChallengeToday());

  OpenEntry();
  driver.Tap("继续挑战");
  ASSERT_TRUE(driver.WaitFor([&] { return boards.size() == 3; }, 10));
  EXPECT_FALSE(Up("CheckTipPanel")) << "not twice a day";
  EXPECT_EQ(TakeFailures(), 0);
}

// The one long path through the editor: make a level, upload it, preview it, then read its
// ranking, both when the list arrives and when it does not. Each part needs the level id that the
// upload left on the player.
TEST_F(ChallengeEntryFlow, ALevelIsMadeInTheEditorUploadedAndPreviewedFromTheEntry) {
  OpenEntry();
  driver.Tap("创建关卡");
  driver.Wait(1);
  EXPECT_FALSE(Entry());
  ASSERT_TRUE(Up("CreateTipLayer"));
  Snap("challenge_create_tip");
  driver.Tap("去创建");
  ASSERT_TRUE(driver.WaitFor([] { return Up("InCreate"); }, 5));
  driver.Wait(1);
  for (int idiom = 0; idiom < 5; ++idiom) {
    // Fetched again in each round, since placing an idiom may change the buttons offered.
    Node* tray = root().FindDescendant("InCreate")->FindDescendant("down");
    std::string choice;
    for (Node& button : tray->children()) {
      if (!button.doomed()) {
        // The choices vary, so the caption to tap is built from the first live button's own
        // characters instead of being written into the test.
        choice = IdiomText(button.Require<IdiomTile>().Joint().words);
        break;
      }
    }
    ASSERT_FALSE(choice.empty()) << idiom;
    driver.Tap(choice);
    driver.Wait(0.3);
  }
  driver.Tap("finishBtn");
  ASSERT_TRUE(driver.WaitFor([&] { return driver.Sees("上传关卡成功"); }, 5));
  // The id is optional and is set by the upload; this stops the test before the dereference below
  // if it is missing.
  ASSERT_TRUE(player().questionId);
  const std::string qid = *player().questionId;
  driver.Tap("btnHome");
  driver.Wait(1);
  ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 10));

  OpenEntry();
  ASSERT_TRUE(Entry());
  EXPECT_TRUE(Up("previewNode") && !Up("createNode")) << "the own level is offered to look at";
  Snap("challenge_entry_with_level");
  driver.Tap("我的关卡");
  ASSERT_TRUE(driver.WaitFor([] { return Up("InCreate"); }, 5));
  driver.Wait(1);
  EXPECT_FALSE(Entry());
  EXPECT_EQ(Text("title"), "我的关卡");
  EXPECT_EQ(player().questionId, qid);
  Snap("challenge_preview");
  EXPECT_TRUE(driver.Sees("暂无人答题")) << "nobody has taken it yet";

  // Players take the level as the hours pass; then its maker may see who did.
  driver.Tap("btnHome");
  ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 10));
  // 3 * 3600 + 10 is 10,810 seconds, just past three hours, after which the ranking is expected to
  // hold three takers.
  clock.Advance(3 * 3600 + 10);
  driver.Wait(1);
  OpenEntry();
  driver.Tap("我的关卡");
  ASSERT_TRUE(driver.WaitFor([] { return Up("InCreate"); }, 5));
  driver.Wait(1);
  EXPECT_FALSE(driver.Sees("暂无人答题"));
  driver.Tap("答题排行");
  ASSERT_TRUE(driver.WaitFor([] { return Up("SelfQuesRankPanel"); }, 5));
  ASSERT_TRUE(driver.WaitFor([&] { return driver.Sees("您创建的关卡共有3人参与挑战"); }, 5));
  Snap("challenge_own_level_rank");
  const Json served = ServerQuesRanks(qid);
  // Without this count an empty answer and an empty window would compare equal below.
  ASSERT_EQ(served.size(), 3u);
  EXPECT_EQ(ShownRankRows(), RowsOf(served)) << "the window lists the server's takers, in its order";
  driver.Tap("closeBtn");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("SelfQuesRankPanel"); }, 2));
  EXPECT_TRUE(Up("InCreate")) << "back on the preview";

  // A list that does not come says so, and the window still closes.
  server().Script({.kind = sandbox::Outcome::Kind::ServerError, .route = "game/question/rank"});
  driver.Tap("答题排行");
  ASSERT_TRUE(driver.WaitFor([&] { return driver.Sees("无法连接，请检查网络"); }, 5));
  // Checked before the rows, because `ShownRankRows` is empty for a missing window as well.
  EXPECT_TRUE(Up("SelfQuesRankPanel"));
  EXPECT_TRUE(ShownRankRows().empty());
  EXPECT_FALSE(driver.Sees("参与挑战")) << "no count of takers it was never told";
  driver.Tap("closeBtn");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("SelfQuesRankPanel"); }, 2));
  EXPECT_TRUE(Up("InCreate"));
  EXPECT_EQ(TakeFailures(), 0);
}

// Two kinds of unusable level with opposite results: an id unknown to the server is dropped from
// the player, while a stored level that cannot be shown keeps its id.
TEST_F(ChallengeEntryFlow, AnOwnLevelTheServerDoesNotKeepOrTheEditorCannotShowLeavesAWayOn) {
  // An id from another account: the server answers that there is no such level, and making one is offered.
  player().questionId = "4242";
  OpenEntry();
  ASSERT_TRUE(Up("previewNode"));
  driver.Tap("我的关卡");
  driver.Wait(1);
  ASSERT_TRUE(Entry());
  EXPECT_TRUE(Up("createNode") && !Up("previewNode"));
  EXPECT_FALSE(player().questionId);
  // An answer that the level does not exist must not be shown to the player as a failed
  // connection.
  EXPECT_FALSE(driver.Sees("网络失败,请重试"));

  // A kept level that does not lay out as a board: the entry says so and stays.
  int64_t qid = 0;
  {
    // The connection lives in its own block and is closed before the game asks its server for the
    // level.
    sandbox::Database db(dataFolder.path() / "local_server.sqlite");
    // As the server makes it on the first upload.
    db.Execute(
        "CREATE TABLE IF NOT EXISTS questions(qid INTEGER PRIMARY KEY AUTOINCREMENT, uid INTEGER NOT NULL, "
        "ques TEXT NOT NULL, signed INTEGER NOT NULL, answers INTEGER NOT NULL DEFAULT 0, at INTEGER NOT "
        "NULL)");
    // One cell with an idiom of a single character: well-formed JSON that the server can return,
    // but not a board the editor can lay out.
    db.Prepare("INSERT INTO questions(uid, ques, signed, at) VALUES (?, ?, 0, 0)")
        .Bind(1, player().uid)
        .Bind(2, R"({"word":["一"],"idiom":["一"],"posx":[40],"posy":[4]})")
        .Run();
    // SQLite keeps this value for each connection, so it has to be read from the one that did the
    // insert.
    auto added = db.Prepare("SELECT last_insert_rowid()");
    ASSERT_TRUE(added.Step());
    qid = added.Long(0);
  }
  player().questionId = std::to_string(qid);
  // The open entry has already switched to offering a new level, so it is closed and opened again
  // to pick up the new id.
  driver.Tap("btnClose");
  driver.Wait(1);
  driver.Tap("dailyChallenge");
  driver.Wait(1);
  driver.Tap("我的关卡");
  ASSERT_TRUE(driver.WaitFor([&] { return driver.Sees("关卡无法预览"); }, 5));
  driver.Wait(1);
  EXPECT_TRUE(Entry()) << "the player is not left with nothing";
  EXPECT_FALSE(Up("InCreate"));
  EXPECT_EQ(player().questionId, std::to_string(qid)) << "a level the server keeps is not forgotten";
  EXPECT_EQ(TakeFailures(), 0);
}

// The same with the challenge's own screen: the board it opens is today's, and after the way home the entry
// continues it from where it stood.
class ChallengeScreenFlow : public HomeTest {
 protected:
  // Sets no links, so a start here opens the real challenge screen.
  ChallengeScreenFlow() : HomeTest(40) {}

  // Null while the screen is missing, doomed or inactive, so it serves both to wait for the
  // opening and to check that it has closed.
  static Node* Screen() {
    Node* screen = root().FindDescendant("InChallenge");
    return screen && !screen->doomed() && screen->activeInHierarchy() ? screen : nullptr;
  }
  void StartFromMenu(const std::string& caption) {
    // The way home from a mode brings the menu back by itself.
    if (!root().FindDescendant("MenuPanel")) {
      driver.Tap("玩法");
      driver.Wait(1);
    }
    driver.Tap("dailyChallenge");
    driver.Wait(1);
    driver.Tap(caption);
    // A failed assertion leaves just this helper, not the test that called it, so the caller still
    // runs on.
    ASSERT_TRUE(driver.WaitFor([] { return Screen() != nullptr; }, 10)) << "the challenge screen opens";
    driver.Wait(1);
  }
};

TEST_F(ChallengeScreenFlow, TheStartOpensTodaysBoardAndTheWayHomeKeepsItForTheContinue) {
  StartFromMenu("开始挑战");
  const ChallengeData& challenge = ChallengeData::Instance();
  // A copy, because `challenge` refers to the live singleton, whose config is read again after the
  // second start.
  const std::vector<std::string> word = challenge.GetConfig()->word;
  const int64_t startT = challenge.StartTime();
  EXPECT_FALSE(root().FindDescendant("ChallengeLayer")) << "the entry has gone";
  Snap("challenge_screen_started");

  driver.Wait(2);
  // Taps the position of the button found inside the screen, since its name alone could match a
  // part of another window.
  driver.TapAt(Screen()->FindDescendant("btnHome")->worldPosition());
  ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 10));
  driver.Wait(1);
  EXPECT_FALSE(Screen());
  EXPECT_TRUE(engine().preferences().HasKey(ChallengeData::BoardSaveKey(challenge.GetTid())))
      << "the board is kept under its own key";

  // Time away from the board, so that a start time renewed by the continue would show up as a
  // difference.
  driver.Wait(30);
  EXPECT_TRUE(root().FindDescendant("MenuPanel")) << "the menu is back over the home screen";
  StartFromMenu("继续挑战");
  EXPECT_EQ(challenge.GetConfig()->word, word);
  EXPECT_EQ(challenge.StartTime(), startT);
  EXPECT_EQ(TakeFailures(), 0);
}

// One level short of the challenge: the main control only says what opens it.
class ChallengeEntryEarly : public ChallengeEntryFlow {
 protected:
  // Keeps the recorders of the base fixture, so `boards` must stay empty when the start is
  // refused.
  ChallengeEntryEarly() : ChallengeEntryFlow(30) {}
};

TEST_F(ChallengeEntryEarly, TheControlOnlySaysWhichLevelOpensIt) {
  // Opens the window without the menu, so what is tested is the level check behind its main
  // control.
  ChallengeLayer::Show();
  driver.Wait(1);
  ASSERT_TRUE(Entry());
  driver.Tap("开始挑战");
  EXPECT_TRUE(driver.WaitFor([&] { return driver.Sees("完成第30关后解锁"); }, 2));
  driver.Wait(1);
  EXPECT_TRUE(boards.empty());
  // The refusal happens before the server is asked: no run was stored either.
  EXPECT_TRUE(Runs().empty());
}

}  // namespace
}  // namespace game::test
