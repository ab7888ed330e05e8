/*
 * Follows the player's save across launches: loading, saving, moving from the older storage, and
 * keeping unreadable text aside. Two stores use the same key "player_data": Prefs is the current
 * one, while prefs() is the engine's own, where older clients wrote. Relaunch() starts a new run
 * on the same disk, so what is found after it was really stored. Unreadable saves go to numbered
 * files in the data folder, and the word book has its own key in the engine's preferences.
 */
#include <nlohmann/json.hpp>

#include "data/data_links.h"
#include "data/data_test.h"
#include "data/sync_local.h"
#include "support/failing_storage.h"

namespace game {
namespace {

using Prefs = PrefsManager;
using testing::ElementsAre;

class PlayerSaveTest : public test::DataTest {
 protected:
  // As the start-up does.
  void Load() {
    // Init has to come first, since loading only lays the save over the defaults. A save without
    // energy leaves the 10 that Init set.
    player().Init();
    player().LoadFromLocal();
  }
  void LoadSave(std::string_view save) {
    Prefs::SetString("player_data", save);
    Load();
  }
  // The number is part of the file name and starts at 1, so a second unreadable save doesn't
  // replace the first.
  std::string Aside(int n = 1) {
    return storage.Read(dataFolder.path() / fmt::format("player_data.unreadable-{}", n)).bytes;
  }
};

// Members the player doesn't know, such as "someday", are passed over and don't make the save
// unreadable.
TEST_F(PlayerSaveTest, ASaveThatLacksAMemberLeavesItsDefault) {
  LoadSave(R"({"uid":5,"level":8,"someday":1})");
  EXPECT_EQ(player().uid, 5);
  EXPECT_EQ(player().level, 8);
  EXPECT_EQ(player().energy, 10);
  EXPECT_EQ(player().roleLvl, 1);
  EXPECT_TRUE(player().hasHandled);
  EXPECT_FALSE(SyncLocal::DataChanged());
}

TEST_F(PlayerSaveTest, NoSaveLeavesANewPlayer) {
  Load();
  EXPECT_FALSE(player().hasHandled);
  EXPECT_EQ(player().level, 1);
  EXPECT_FALSE(storage.Exists(dataFolder.path() / "player_data.unreadable-1"));
}

// Saving corrects the rank in the player as well as in the text, so memory and disk agree from
// then on.
TEST_F(PlayerSaveTest, ASaveOutlivesTheRunAndARankBelowOneIsSavedAsOne) {
  Load();
  player().level = 31;
  player().roleLvl = 0;
  player().wives = {4, 2};
  player().SaveToLocal();
  EXPECT_EQ(player().roleLvl, 1);
  Relaunch();
  Load();
  EXPECT_EQ(player().level, 31);
  EXPECT_EQ(player().roleLvl, 1);
  EXPECT_THAT(player().wives, ElementsAre(4, 2));
  EXPECT_EQ(Json::parse(Prefs::GetString("player_data")).at("roleLvl"), 1);
}

// The text moves unchanged and the old key is deleted. The second launch shows that the move isn't
// repeated: level 10, saved after it, isn't set back to 9.
TEST_F(PlayerSaveTest, AnOlderClientsSaveMovesOverOnce) {
  prefs().SetString("player_data", R"({"level":9})");
  Load();
  EXPECT_EQ(player().level, 9);
  EXPECT_FALSE(prefs().HasKey("player_data"));
  EXPECT_EQ(Prefs::GetString("player_data"), R"({"level":9})");
  player().level = 10;
  player().SaveToLocal();
  Relaunch();
  Load();
  EXPECT_EQ(player().level, 10);
}

// Its deletion may not have reached the disk, and what the store holds is newer.
TEST_F(PlayerSaveTest, AnOlderClientsSaveNeverReplacesTheStoresOwn) {
  Prefs::SetString("player_data", R"({"level":12})");
  prefs().SetString("player_data", R"({"level":9})");
  Load();
  EXPECT_EQ(player().level, 12);
  EXPECT_FALSE(prefs().HasKey("player_data"));
}

TEST_F(PlayerSaveTest, ASaveThatIsNoJsonObjectIsKeptAsideAndThePlayerStartsAfresh) {
  const std::string deep(100, '[');
  // The list mixes literals with one built text, and c_str() gives them a common type.
  for (const std::string text : {"{\"uid\":3", "[1,2]", "\"uid\"", "7", "\xff{}", deep.c_str()}) {
    Relaunch();
    LoadSave(text);
    EXPECT_FALSE(player().hasHandled) << text;
    EXPECT_EQ(player().uid, 0) << text;
    EXPECT_EQ(Aside(), text);
    // Removing the file lets the next case find its text under number 1 again.
    std::filesystem::remove(dataFolder.path() / "player_data.unreadable-1");
  }
}

// A fault inside a valid object is treated differently from a text that is no object: uid 7 is
// kept and the player counts as handled. The next save would lose the rest of the text, so the
// whole original is put aside.
TEST_F(PlayerSaveTest, ASaveReadOnlyInPartKeepsWhatCameBeforeTheFaultAndIsKeptWhole) {
  const std::string save = R"({"uid":7,"level":"x","energy":3})";
  LoadSave(save);
  EXPECT_EQ(player().uid, 7);
  EXPECT_EQ(player().energy, 10);
  EXPECT_TRUE(player().hasHandled);
  player().SaveToLocal();
  EXPECT_EQ(Aside(), save);
  Relaunch();
  LoadSave(save);
  // The same text is kept a second time under the next number.
  EXPECT_EQ(Aside(2), save);
}

// A stored null is not the same as no key: null gives no book at all, a missing key gives an empty
// one. The case without a key must run first, because the others leave theirs stored.
TEST_F(PlayerSaveTest, TheWordBookComesFromItsOwnKey) {
  const struct {
    const char* stored;
    std::optional<std::set<std::string>> book;
  } cases[] = {
      {nullptr, std::set<std::string>{}},
      {R"(["一心一意","画蛇添足"])", std::set<std::string>{"一心一意", "画蛇添足"}},
      {"null", std::nullopt},
  };
  for (const auto& [stored, book] : cases) {
    if (stored) prefs().SetString("idiom", stored);
    Load();
    EXPECT_EQ(player().collectIdiom, book) << (stored ? stored : "none");
  }
}

// The book is taken whole or not at all, so ["a",2] doesn't keep "a". Its copy has a single key
// without a number, and each unreadable book replaces the one before.
TEST_F(PlayerSaveTest, AnUnreadableWordBookStartsEmptyAndIsKeptAside) {
  for (const char* stored : {R"({"a":1})", R"(["a",2])", "[", R"(["a")"}) {
    prefs().SetString("idiom", stored);
    Load();
    EXPECT_EQ(player().collectIdiom, std::set<std::string>()) << stored;
    EXPECT_EQ(prefs().GetString("idiom.unreadable"), stored);
  }
}

TEST_F(PlayerSaveTest, LoadingRestoresTheJudgesState) {
  int loads = 0;
  DataLinks::Instance().loadJudgeState = [&] { ++loads; };
  Load();
  // The judge's state is asked for even though this player has no save.
  EXPECT_EQ(loads, 1);
}

// A disk that refuses to keep the unreadable save aside.
class PlayerSaveOnFailingDiskTest : public test::PlayTest {
 protected:
  // Each call is a launch of its own: the engine ends when the call returns, and the next one
  // starts on the same folder and the same disk.
  void Run(const std::function<void()>& play) {
    const engine::Engine running({clock, disk, dataFolder.path()});
    Prefs::Initialize(/*autoSave=*/true, "kv_prelm");
    play();
  }

  test::FailingStorage disk;
};

// If the copy can't be made, the text in the store is the only one left, so saving must leave it
// alone for the rest of that run.
TEST_F(PlayerSaveOnFailingDiskTest, ASaveThatCannotBeKeptAsideIsNeverWrittenOver) {
  const std::string unreadable = R"({"uid":7,"level":)";
  Run([&] { Prefs::SetString("player_data", unreadable); });
  Run([&] {
    disk.FailAt(0, test::FailingStorage::Fault::Lasting);
    PlayerData::Instance().Init();
    PlayerData::Instance().LoadFromLocal();
    // The disk works again before the save, so a failed write can't be the reason why the old text
    // survives.
    disk.Repair();
    PlayerData::Instance().level = 5;
    PlayerData::Instance().SaveToLocal();
    EXPECT_EQ(Prefs::GetString("player_data"), unreadable);
  });
  // A further launch reads the store afresh and shows that the text on disk was spared too.
  Run([&] { EXPECT_EQ(Prefs::GetString("player_data"), unreadable); });
  EXPECT_TRUE(Logged("not written over"));
}

}  // namespace
}  // namespace game
