/*
 * Builds hand-made levels and plays them on a real board through simulated taps. Placed idioms
 * become flat lists of characters and positions, which Load hands to the board; taps then go
 * through the driver at world positions, followed by a wait in which the board can react.
 * Listeners on the screen's bus append event names to one shared list, which TakeEvents empties,
 * so a test drops earlier events before the step it wants to examine.
 */
#include "board_fixture.h"

#include <map>

#include "engine/core/utf.h"

namespace test {
namespace {

using game::ConfFirst;

// Every event of the level bus that the board fires or hears.
constexpr const char* kLevelEvents[] = {"tip_block_tile", "game_tile_select",   "game_tile_select_and_clean",
                                        "game_answer",    "game_action",        "game_select_new_tile",
                                        "game_tile_hint", "tip_update",         "click_restart",
                                        "game_restart",   "game_recall",        "tile_right",
                                        "group_right",    "group_wrong",        "game_ending",
                                        "game_finish",    "group_manager_clean"};

constexpr char kScreen[] = R"(
  <node name="screen" inset="0">
    <EventBus/>
    <node inset="-110 -50"><Image sprite="Dress/Level/1" aspect="cover" touchable="false"/></node>
    <include layout="InGamePrefabs/Board" name="board"/>
  </node>)";

}  // namespace

ConfFirst MakeLevel(const std::vector<Placed>& idioms, const std::vector<Cell>& blanks,
                    const std::vector<Cell>& blocked) {
  ConfFirst level;
  std::map<Cell, int> index;
  for (const Placed& placed : idioms) {
    level.idiom.push_back(placed.idiom);
    const std::u32string characters = engine::ToUtf32(placed.idiom);
    for (size_t i = 0; i < characters.size(); ++i) {
      const int step = static_cast<int>(i);
      // y grows upwards, so an idiom that reads down lowers it by one for each character.
      const Cell at = placed.down ? Cell{placed.x, placed.y - step} : Cell{placed.x + step, placed.y};
      // A cell already in the index keeps its first number, so crossing idioms share one word
      // entry. The later idiom must have the same character there, since its own is not stored.
      if (!index.emplace(at, static_cast<int>(level.word.size())).second) continue;
      level.word.push_back(engine::ToUtf8(characters[i]));
      level.posx.push_back(at.first);
      level.posy.push_back(at.second);
    }
  }
  // Blanks and blocked cells are stored as indexes into the word list: in ThreeIdioms, (6, 3) is
  // the ninth distinct cell, so it becomes 8. A cell outside the idioms makes at() throw.
  for (const Cell& blank : blanks) level.answer.push_back(index.at(blank));
  for (const Cell& cell : blocked) level.barrier.push_back(index.at(cell));
  return level;
}

ConfFirst ThreeIdioms() {
  ConfFirst level = MakeLevel({{"万马奔腾", 1, 6}, {"腾云驾雾", 4, 6, true}, {"雾里看花", 4, 3}},
                              {{2, 6}, {4, 6}, {4, 4}, {6, 3}, {7, 3}}, {{6, 3}});
  level.id = 7;
  return level;
}

BoardTest::BoardTest() { Rebuild(); }

void BoardTest::Rebuild() {
  // The old screen goes first, and frames run before a second board and bus are built. Events
  // recorded so far stay in the list.
  if (bus_) bus_->node().Destroy();
  driver.Frames();
  engine::Node& screen = Build(kScreen, gameUI());
  screen.SetAsFirstSibling();
  bus_ = screen.Require<game::EventBus>();
  board_ = screen.Find("board")->Require<game::TilesManager>();
  for (const char* name : kLevelEvents) {
    bus_->RegisterEvent(name, &screen, [this, name = std::string(name)] { Record(name); });
  }
}

void BoardTest::Record(const std::string& name) { events_.push_back(name); }

std::vector<std::string> BoardTest::TakeEvents() { return std::exchange(events_, {}); }

void BoardTest::Load(const ConfFirst& level, const std::string& save) {
  board().LoadLevel(level, save);
  // The candidates rise into place.
  driver.Wait(1);
}

Cell BoardTest::selected() const {
  const game::TileActor* tile = board().SelectedTile();
  return tile ? Cell{tile->indexX, tile->indexY} : Cell{-1, -1};
}

void BoardTest::TapCell(int x, int y) {
  driver.TapAt(cell(x, y).node().worldPosition());
  driver.Wait(0.1);
}

game::AnswerTile& BoardTest::candidate(const std::string& word) const {
  for (const engine::Ref<game::AnswerTile>& answer : board().answers) {
    // Used candidates can still be in the list, so validity is checked too; of two equal
    // characters the first is returned.
    if (answer->Isvalid() && answer->Word() == word) return *answer;
  }
  throw std::runtime_error("no candidate " + word + " in the row");
}

void BoardTest::TapCandidate(const std::string& word) {
  driver.TapAt(candidate(word).node().worldPosition());
  driver.Wait(0.3);
}

void BoardTest::Fill(const std::vector<std::pair<Cell, std::string>>& cells) {
  for (const auto& [at, word] : cells) {
    TapCell(at.first, at.second);
    TapCandidate(word);
  }
}

game::TileActorGroup& BoardTest::idiomAt(int x, int y, bool down) const {
  for (game::TileActorGroup* group : board().groupManager.GroupsContaining(&cell(x, y))) {
    // A group's first and last cells share a row only when it reads across, so comparing the two
    // tells the direction.
    const bool across = group->group.front()->indexY == group->group.back()->indexY;
    if (across != down) return *group;
  }
  throw std::runtime_error("no idiom there");
}

std::vector<std::string> BoardTest::row() const {
  std::vector<std::string> words;
  for (const engine::Ref<game::AnswerTile>& answer : board().answers) {
    if (answer->Isvalid()) words.push_back(answer->Word());
  }
  return words;
}

}  // namespace test
