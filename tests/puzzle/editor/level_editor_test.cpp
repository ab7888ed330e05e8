/*
 * Plays the level editor in the whole game, with the local server answering its requests. The
 * fixture starts the app and goes to the level screen; the tests then open the editor, pick and
 * take back idioms by taps, and finish. What the player sees is read from the nodes below
 * InCreate, and what was uploaded is read from the server's database. The tests cover an upload
 * that is fetched back and previewed, failed and repeated uploads, a board emptied again and
 * previews that are refused. Steps are followed by a wait in game time, because the screen changes
 * over several frames.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "app/app.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/core/utf.h"
#include "engine/io/file.h"
#include "engine/ui/toggle.h"
#include "framework/events/event_bus.h"
#include "framework/windows/ui_manager.h"
#include "home/start_from_home.h"
#include "net/http_client.h"
#include "net/requests/modes.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/editor/create_controller.h"
#include "puzzle/editor/create_tiles_manager.h"
#include "puzzle/editor/idiom_tile.h"
#include "puzzle/editor/in_creation.h"
#include "puzzle/level/in_game.h"
#include "sandbox/game_server.h"
#include "sandbox/store/database.h"
#include "support/engine_test.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

using sandbox::Outcome;

// The real game with its own server, on a player who has reached the level screen and opens the editor.
class LevelEditor : public test::PlayTest {
 protected:
  // The app is built in the body, once the base class has its folder, clock and storage ready. The
  // seed is fixed, so the idioms offered are the same from run to run.
  LevelEditor() {
    app.emplace(AppSetup{{.dataFolder = dataFolder.path(), .cashBags = false},
                         clock,
                         storage,
                         /*seed=*/1,
                         /*headless=*/true,
                         30});
    driver.Frames();
    test::StartFromHome(driver);
    EXPECT_TRUE(driver.WaitFor(
        [] {
          // An active level screen is not enough: taps reach the game only once input is enabled.
          return InGame::instance() && InGame::instance()->node().activeInHierarchy() &&
                 Input::Instance().enabled;
        },
        30))
        << "the game starts on the level screen";
    driver.Wait(1);
  }

  // Without arguments the editor starts a new level; with the text of a level it shows a preview.
  // The task must finish within the second even when the preview is refused.
  void Open(std::string args = "") {
    const Task<> opened = InCreation::Show(std::move(args));
    driver.Wait(1);
    EXPECT_TRUE(opened.done());
  }
  static bool IsOpen() { return root().FindDescendant("InCreate"); }
  static CreateTilesManager& board() {
    return Find("InCreate").FindDescendant("board")->Require<CreateTilesManager>();
  }
  static std::string Text(const std::string& name) {
    return Find("InCreate").FindDescendant(name)->Require<TextEx>().text();
  }
  static bool Shown(const std::string& name) {
    // Looks at the whole chain of parents, so a button inside a hidden group counts as hidden.
    return Find("InCreate").FindDescendant(name)->activeInHierarchy();
  }

  // The idioms offered, in their order on the tray.
  static std::vector<std::string> Choices() {
    std::vector<std::string> shown;
    for (Node& button : Find("InCreate").FindDescendant("down")->children()) {
      // A doomed button is still among the children, so it has to be skipped or an old choice
      // would be listed.
      if (!button.doomed()) shown.push_back(IdiomText(button.Require<IdiomTile>().Joint().words));
    }
    return shown;
  }
  // The characters the cells show, by place.
  static std::map<std::pair<int, int>, std::string> Cells() {
    std::map<std::pair<int, int>, std::string> cells;
    for (const auto& column : board().tiles) {
      for (const Ref<TileActor>& cell : column) {
        const std::string shown = cell->labelObj->Require<TextEx>().text();
        // Cells without a character are left out, so the result can be compared directly with
        // CellsOf a record.
        if (!shown.empty()) cells[{cell->indexX, cell->indexY}] = shown;
      }
    }
    return cells;
  }
  // The same form as Cells, taken from a record: its three lists run in parallel, one entry per
  // character.
  static std::map<std::pair<int, int>, std::string> CellsOf(const ConfFirst& record) {
    std::map<std::pair<int, int>, std::string> cells;
    for (size_t i = 0; i < record.word.size(); ++i) cells[{record.posx[i], record.posy[i]}] = record.word[i];
    return cells;
  }

  void Pick(size_t choice = 0) {
    const std::vector<std::string> choices = Choices();
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_LT(choice, choices.size());
    // The tap goes to the idiom's text, which the tray shows on its button.
    driver.Tap(choices[choice]);
    driver.Wait(0.3);
  }
  // Taps by name: the finish button's caption is no idiom, but an idiom could read like anything.
  void Undo() {
    driver.Tap("undoBtn");
    driver.Wait(0.3);
  }
  void Finish() {
    driver.Tap("finishBtn");
    driver.Wait(1);
  }

  // The rows the server keeps of the player's levels.
  std::vector<std::pair<std::string, bool>> Uploads() {
    // Opened anew for each call on the file the server writes, so the rows are those stored by
    // then.
    sandbox::Database db(dataFolder.path() / "local_server.sqlite");
    std::vector<std::pair<std::string, bool>> uploads;
    // Before the table exists there are no uploads, and the query below could not be prepared.
    if (!db.Prepare("SELECT name FROM sqlite_master WHERE name = 'questions'").Step()) return uploads;
    // The pairs hold the level's text and whether it was signed, the oldest level first.
    auto rows = db.Prepare("SELECT ques, signed FROM questions ORDER BY qid");
    while (rows.Step()) uploads.emplace_back(rows.Text(0), rows.Long(1) != 0);
    return uploads;
  }
  sandbox::GameServer& server() { return *app->localServer(); }
  // The steps of the analytics events of that name, in order.
  std::vector<std::string> Reports(const std::string& event) const {
    std::vector<std::string> steps;
    // A file that is not there reads as empty text and gives an empty list. Otherwise there is one
    // JSON object to a line.
    std::istringstream lines(ReadFile(dataFolder.path() / "analytics_events.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);) {
      const auto entry = nlohmann::json::parse(line);
      if (entry.value("event", "") == event) steps.push_back(entry["properties"].value("step", ""));
    }
    return steps;
  }

  // Optional so that the constructor can prepare things before it starts the app.
  std::optional<App> app;
};

TEST_F(LevelEditor, FiveIdiomsPickedByTapsWithAnUndoAreUploadedAndPreviewedAsTheyStood) {
  Open();
  Snap("editor_step0");
  EXPECT_EQ(Text("title"), "创建关卡");
  EXPECT_EQ(Text("tipLabel"), "从下方选择一个成语开始");
  EXPECT_EQ(Choices().size(), 9u);
  EXPECT_FALSE(Shown("undoBtn") || Shown("finishBtn") || Shown("sign"));
  EXPECT_TRUE(Cells().empty());

  Pick(4);
  EXPECT_EQ(Text("tipLabel"), "继续选择成语");
  EXPECT_TRUE(Shown("undoBtn"));
  EXPECT_EQ(Cells().size(), 4u);
  Pick(0);
  // The tray may hold fewer than nine idioms once some are placed. With nine this takes the last;
  // with six it takes 8 % 6 = 2.
  Pick(8 % Choices().size());
  // Kept as the state that the undo below has to bring back.
  const ConfFirst three = board().GenerateConfig();
  EXPECT_EQ(Cells(), CellsOf(three)) << "every cell shows its character";
  Snap("editor_mid");

  Pick();
  EXPECT_NE(board().GenerateConfig().word, three.word);
  Undo();
  EXPECT_EQ(board().step, 3);
  // The words alone would not show a cell left over on the screen, so the cells are compared as
  // well.
  EXPECT_EQ(board().GenerateConfig().word, three.word);
  EXPECT_EQ(Cells(), CellsOf(three));
  EXPECT_EQ(Choices().size(), 9u);

  Pick();
  Pick();
  EXPECT_EQ(board().step, 5);
  // Five idioms complete a level: nothing more is offered and the finish button appears.
  EXPECT_TRUE(Choices().empty());
  EXPECT_EQ(Text("tipLabel"), "已完成");
  EXPECT_TRUE(Shown("finishBtn"));
  EXPECT_FALSE(Shown("sign")) << "the account is not bound";
  Snap("editor_finished");

  // Hidden, the toggle signs nothing.
  Find("InCreate").FindDescendant("sign")->Require<Toggle>().SetIsOn(true);
  const ConfFirst made = board().GenerateConfig();
  ASSERT_EQ(made.idiom.size(), 5u);
  PlayerData::Instance().quesAnsCnt = 3;  // answers to an earlier level, which the new one replaces
  Finish();
  EXPECT_TRUE(driver.Sees("上传关卡成功"));
  EXPECT_EQ(Text("title"), "我的关卡");
  EXPECT_EQ(Text("tipLabel"), "\n\n\n暂无人答题");
  EXPECT_FALSE(Shown("createNode") || Shown("previewNode"));
  const auto uploads = Uploads();
  ASSERT_EQ(uploads.size(), 1u);
  // The toggle was on, but as it was hidden the level must be stored unsigned.
  EXPECT_FALSE(uploads[0].second);
  // Set by the successful upload; the request below needs it to fetch the level.
  ASSERT_TRUE(PlayerData::Instance().questionId);
  EXPECT_EQ(PlayerData::Instance().quesAnsCnt, 0);
  EXPECT_EQ(Reports("user_question"), std::vector<std::string>{"upload"});

  // The challenge panel fetches the level back and opens its preview.
  Requets::GetMyCustomGame fetch;
  fetch.uid = PlayerData::Instance().GetUidStr();
  fetch.qid = PlayerData::Instance().questionId;
  const Task<std::shared_ptr<HttpContext>> fetched = fetch.Send()->WaitForResponseAsync();
  // The waiting runs the game's frames, and the result may be read only when the task is no longer
  // pending.
  ASSERT_TRUE(driver.WaitFor([&] { return !fetched.pending(); }));
  ASSERT_EQ(fetched.result()->code, 0);
  const std::string ques = fetched.result()->response->at("data").at("ques");
  EXPECT_EQ(ques, uploads[0].first);
  // The level travels as a string inside the response, so it is parsed a second time on its own.
  const auto sent = nlohmann::json::parse(ques);
  EXPECT_EQ(sent.at("idiom"), made.idiom);
  EXPECT_TRUE(sent.at("answer").is_null() && sent.at("barrier").is_null());

  driver.Tap("btnHome");
  driver.Wait(1);
  EXPECT_FALSE(IsOpen());
  // The text from the server goes in unchanged, so this also proves that an uploaded level passes
  // the preview's check.
  Open(ques);
  Snap("editor_preview");
  EXPECT_EQ(Text("title"), "我的关卡");
  EXPECT_EQ(Cells(), CellsOf(made));
  EXPECT_TRUE(Choices().empty());
  EXPECT_FALSE(Shown("createNode") || Shown("previewNode"));

  // Once somebody has answered it, the preview offers the level's ranking.
  driver.Tap("btnHome");
  driver.Wait(1);
  // The count decides what the preview shows: at 0 the ranking stayed hidden above, and at 2 it
  // appears.
  PlayerData::Instance().quesAnsCnt = 2;
  Open(ques);
  EXPECT_TRUE(Shown("previewNode"));
  EXPECT_EQ(Text("tipLabel"), "");
  Snap("editor_preview_answered");
}

TEST_F(LevelEditor, AFailedUploadLeavesTheBoardAsItWasForAnotherTry) {
  // With a bound account the finished level also offers the sign toggle, which the first test saw
  // hidden.
  PlayerData::Instance().isAuth = true;
  Open();
  for (int i = 0; i < 5; ++i) Pick();
  ASSERT_TRUE(Shown("sign"));
  // Going back from five idioms to four must hide both the finish button and the toggle, and the
  // next pick must bring them back.
  Undo();
  EXPECT_FALSE(Shown("finishBtn") || Shown("sign"));
  EXPECT_EQ(Text("tipLabel"), "继续选择成语");
  Pick();
  ASSERT_TRUE(Shown("sign"));
  driver.Tap("sign");
  Snap("editor_signed");
  const ConfFirst made = board().GenerateConfig();

  // An outage and a refusal by the server lead to different messages but must leave the editor in
  // the same state.
  const std::pair<Outcome, const char*> failures[] = {
      {{.kind = Outcome::Kind::Outage, .route = "game/question/upload"}, "网络错误，请重试"},
      {{.kind = Outcome::Kind::Refusal, .route = "game/question/upload"}, "网络失败，请重试"}};
  for (const auto& [outcome, toast] : failures) {
    // Scripted before the finish, as the outcome has to be waiting when the request arrives.
    server().Script(outcome);
    Finish();
    EXPECT_TRUE(driver.WaitFor([&] { return driver.Sees(toast); }, 5)) << toast;
    EXPECT_TRUE(Shown("finishBtn") && Shown("undoBtn") && Shown("sign")) << "back as they were";
    EXPECT_EQ(Text("title"), "创建关卡");
    EXPECT_EQ(board().GenerateConfig().word, made.word);
    driver.Wait(3);
  }
  // Neither failure may leave a row on the server or a level id with the player.
  EXPECT_TRUE(Uploads().empty());
  EXPECT_FALSE(PlayerData::Instance().questionId);

  // Without a network the player gets a third message, and again nothing is stored.
  InitMark::Instance().hasNetwork = false;
  Finish();
  EXPECT_TRUE(driver.Sees("无法连接，请检查网络"));
  InitMark::Instance().hasNetwork = true;
  driver.Wait(3);
  EXPECT_TRUE(Uploads().empty());

  // A second finish while the first is on its way sends nothing.
  int sent = 0;
  // Added after the failed tries, so it counts just the results that come from here on.
  HttpClient::Instance().OnResult.Add(
      &board(), [&](HttpContext& context) { sent += context.path == "game/question/upload"; });
  // The event is fired directly because the first finish hides the button, and a second tap could
  // not reach it.
  const EventBus& bus = Find("InCreate").Require<EventBus>();
  bus.FireEvent("game_finish");
  EXPECT_FALSE(Shown("undoBtn") || Shown("finishBtn") || Shown("sign")) << "nothing changes while it is sent";
  bus.FireEvent("game_finish");
  driver.Wait(1);
  // The wait lets the first request come back, so a second one would have had time to be counted
  // too.
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(Text("title"), "我的关卡");
  const auto uploads = Uploads();
  ASSERT_EQ(uploads.size(), 1u);
  // The toggle was tapped before the failures, so the choice has to outlast them.
  EXPECT_TRUE(uploads[0].second) << "the player signed the level";
}

TEST_F(LevelEditor, TakingBackEveryIdiomReturnsToAnEmptyBoardAndALaterPickStartsAgain) {
  Open();
  Pick();
  Pick();
  Undo();
  Undo();
  EXPECT_EQ(board().step, 0);
  EXPECT_TRUE(Cells().empty());
  // The mark is back at its starting value, so no trace of the two idioms is left in the layout.
  EXPECT_EQ(board().groupManager->mark, 1u);
  EXPECT_EQ(Choices().size(), 9u);
  EXPECT_FALSE(Shown("undoBtn"));
  EXPECT_EQ(Text("tipLabel"), "从下方选择一个成语开始");
  Pick();
  const ConfFirst one = board().GenerateConfig();
  // The new idiom lies centred like the first on a fresh board, not where the removed ones were.
  EXPECT_THAT(one.posx, testing::ElementsAre(3, 4, 5, 6));
  EXPECT_THAT(one.posy, testing::ElementsAre(4, 4, 4, 4));
}

TEST_F(LevelEditor, APreviewThatIsNoBoardIsRefusedWithALineInTheLog) {
  const std::pair<std::string, const char*> bad[] = {
      {"not json", "the level does not read"},
      {R"({"word":["一","心"],"posx":[3,4],"posy":[4,4],"idiom":["一心"]})", "一心 is no whole row"},
      {R"({"word":["一","心","一","意"],"posx":[3,4,5,6],"posy":[4,4,4,9],"idiom":["一心一意"]})",
       "cell 3 is off the board"},
      {R"({"word":["一","心","一","意"],"posx":[3,4,5,6],"posy":[4,4,4,4],"idiom":["一心一意","三心二意"]})",
       "三心二意 is no whole row"}};
  // The texts fail in different ways: not JSON, an idiom of two characters, a fourth cell on row 9
  // when rows end at 8, and a listed idiom that is not on the board.
  for (const auto& [text, reason] : bad) {
    Open(text);
    EXPECT_FALSE(IsOpen()) << text;
    EXPECT_TRUE(Logged(std::string("preview refused: ") + reason)) << text;
  }
  // Opened without the check, the editor refuses it all the same and leaves.
  UIManager::ShowUI(InCreation::kPath,
                    std::string(R"({"word":["意"],"posx":[3],"posy":[4],"idiom":["一心一意"]})"));
  // The record has one cell for a four-character idiom. The window is really shown this time, so
  // it needs a moment to refuse the level and close.
  driver.Wait(1);
  EXPECT_TRUE(Logged("preview refused: 一心一意 is no whole row"));
  EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace game
