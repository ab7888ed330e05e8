/*
 * Exercises a key-value store that keeps one list per type in memory and saves them all as one
 * scrambled JSON file. Each Run starts an engine, initializes the store and ends the engine again,
 * so whatever a later Run finds must have come from the disk. Many tests use a storage that fails
 * on request, to check which state survives an interrupted write, a file that cannot be read or
 * one that cannot be parsed. Initialize has to come before any other use, since it supplies the
 * key.
 */
#include "framework/prefs/prefs_manager.h"

#include <limits>

#include "engine/core/utf.h"
#include "framework/prefs/prefs_file.h"
#include "framework/prefs/prefs_model.h"
#include "support/engine_test.h"
#include "support/failing_storage.h"

namespace game {
namespace {

using namespace std::string_literals;
using Prefs = PrefsManager;
using test::FailingStorage;
using testing::ElementsAre;

constexpr char kKey[] = "kv_prelm";

class PrefsManagerTest : public test::PlayTest {
 protected:
  // Calls `play` in a run of the game of its own.
  void Run(engine::Storage& disk, const std::function<void()>& play, const char* key = kKey) {
    // Lives until play returns, so every call amounts to a restart of the game.
    const engine::Engine running({clock, disk, dataFolder.path()});
    Prefs::Initialize(/*autoSave=*/true, key);
    play();
  }
  void Run(const std::function<void()>& play, const char* key = kKey) { Run(storage, play, key); }
  // Like a game that is stopped by the first error of the disk.
  void RunUntilFault(FailingStorage& disk, const std::function<void()>& play) {
    try {
      // Only errors of the disk are swallowed; any other exception still fails the test.
      Run(disk, play);
    } catch (const std::system_error& fault) {
      RecordProperty("stopped by", fault.what());
    }
  }

  // The raw bytes, still scrambled.
  std::string Stored() { return storage.Read(file).bytes; }

  const std::filesystem::path file = dataFolder.path() / "prefsData.txt";
  const std::filesystem::path aside = dataFolder.path() / "prefsData.txt.unreadable-1";
};

TEST_F(PrefsManagerTest, ANewStoreWritesTheScrambledEmptyModel) {
  Run([] { EXPECT_EQ(Prefs::GetString("player_data", "none"), "none"); });
  // The empty model is {"StringData":[],"IntData":[],"FloatData":[],"BoolData":[]}: four lists of
  // 15, 12, 14 and 13 characters, three commas and two braces make 59. Scrambling ASCII with an
  // ASCII key keeps that length, so later tests use 59 to recognize an empty store.
  EXPECT_EQ(Stored().size(), 59u);
  // The s suffix matters: the fifth byte is zero, and a plain literal would end there when turned
  // into a string.
  EXPECT_EQ(Stored(),
            "\x10\x54\x0C\x04\x00\x0C\x02\x0A\x2F\x17\x2B\x11\x50\x5F\x37\x30\x47\x54\x16\x1E"
            "\x06\x21\x0D\x19\x0A\x54\x65\x2B\x2F\x49\x4E\x2B\x07\x19\x3E\x04\x36\x04\x18\x0C"
            "\x49\x4C\x04\x2D\x5E\x47\x2E\x02\x04\x1A\x1B\x11\x06\x04\x4E\x57\x30\x2B\x22"s);
}

TEST_F(PrefsManagerTest, EachTypeHasItsOwnKeysInTheOrderTheyCame) {
  Run([&] {
    Prefs::SetInt("z", 1);
    Prefs::SetInt("a", 2);
    // Setting a known key changes its value in place, so z stays ahead of a in IntData.
    Prefs::SetInt("z", -3);
    Prefs::SetString("z", "成语");
    Prefs::SetFloat("z", 0.5);
    Prefs::SetBool("z", true);
    // Scrambling is its own inverse, so the same function with the same key restores the text.
    EXPECT_EQ(DataScrambler(Stored(), kKey),
              R"({"StringData":[{"Key":"z","Value":"成语"}],)"
              R"("IntData":[{"Key":"z","Value":-3},{"Key":"a","Value":2}],)"
              R"("FloatData":[{"Key":"z","Value":0.5}],"BoolData":[{"Key":"z","Value":true}]})");
    EXPECT_EQ(Prefs::GetString("a", "none"), "none");

    // Removes the text only; the number, float and bool under the same key stay until DeleteKey,
    // which clears the key from every type.
    Prefs::DeleteString("z");
    EXPECT_FALSE(Prefs::HasKeyForString("z"));
    EXPECT_EQ(Prefs::GetInt("z"), -3);
    Prefs::DeleteKey("z");
  });
  Run([] {
    EXPECT_FALSE(Prefs::HasKey("z"));
    EXPECT_TRUE(Prefs::HasKey("a"));
    Prefs::DeleteAll();
  });
  EXPECT_EQ(Stored().size(), 59u);
}

TEST_F(PrefsManagerTest, TheScramblerCountsUtf16Units) {
  // Each UTF-16 unit is XORed with the next character of the key: 0x6210 becomes 0x627B. The emoji
  // is a surrogate pair and uses up two characters of the key, so the final a meets the fourth
  // one. Working on UTF-8 bytes would give another result and make existing saves unreadable.
  EXPECT_EQ(DataScrambler("成😀a", kKey), engine::ToUtf8(u"\x627B\xD84B\xDE5F\x0011"));
}

// The run of k's is as long as the key, so one of them meets the key's k wherever the run begins.
// The cut text ends in two bytes of a three-byte character, which come back as a single U+FFFD.
TEST_F(PrefsManagerTest, ChineseTextAndAwkwardValuesSurviveARestart) {
  // One of the k's meets the key's own and is stored as a zero byte.
  const std::string text = "{\"名\":\"画蛇添足，𠮷😀\uFFFF\"}\n\0kkkkkkkk"s;
  constexpr float kLargest = std::numeric_limits<float>::max();
  Run([&] {
    Prefs::SetString("玩家", text);
    Prefs::SetString("cut", "成\xE8\xAF");
    Prefs::SetFloat("tenth", 0.1f);
    Prefs::SetFloat("largest", kLargest);
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  });
  Run([&] {
    EXPECT_EQ(Prefs::GetString("玩家"), text);
    EXPECT_EQ(Prefs::GetString("cut"), "成\uFFFD");
    EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("largest"), kLargest);
    // NaN is stored as 0. The default of 1 is not used, because the key does exist.
    EXPECT_EQ(Prefs::GetFloat("nan", 1), 0);
  });
}

TEST_F(PrefsManagerTest, ArraysAreTextsJoinedWithCommas) {
  Run([] {
    // Commas inside an element are not escaped: the text is "a,b,c,", which splits into four
    // elements, the last one empty.
    Prefs::SetStringArray("texts", {"a", "b,c", ""});
    EXPECT_THAT(Prefs::GetStringArray("texts"), ElementsAre("a", "b", "c", ""));
    Prefs::SetBoolArray("bools", {true, false});
    EXPECT_EQ(Prefs::GetString("bools"), "True,False");
    EXPECT_THAT(Prefs::GetBoolArray("bools"), ElementsAre(true, false));
    Prefs::SetFloatArray("floats", {1.5, -0.1f});
    EXPECT_THAT(Prefs::GetFloatArray("floats"), ElementsAre(1.5, -0.1f));
    EXPECT_THROW(Prefs::GetIntArray("floats"), std::invalid_argument);
    Prefs::SetIntArray("none", {});
    // An empty array is stored as an empty text and must come back empty, not as one unreadable
    // number.
    EXPECT_THAT(Prefs::GetIntArray("none"), ElementsAre());
  });
}

TEST_F(PrefsManagerTest, WithoutAutoSaveOnlyAnExplicitSaveWrites) {
  Run([&] {
    // Run has already switched autoSave on, so this second call turns it off. The value can be
    // read at once, but the file still has the 59 characters of the empty model until ManualySave.
    Prefs::Initialize(/*autoSave=*/false, kKey);
    Prefs::SetInt("level", 7);
    EXPECT_EQ(Prefs::GetInt("level"), 7);
    EXPECT_EQ(Prefs::GetSaveFileAsJson().size(), 59u);
    Prefs::ManualySave();
  });
  Run([] {
    EXPECT_EQ(Prefs::GetInt("level"), 7);
    // Takes plain JSON, not scrambled text, and the new value is in force at once without a
    // restart.
    Prefs::OverwriteLocalSaveFile(R"({"IntData":[{"Key":"level","Value":9}]})");
    EXPECT_EQ(Prefs::GetInt("level"), 9);
  });
}

TEST_F(PrefsManagerTest, AFileThatVanishesIsMadeAgainAndTheValuesStay) {
  Run([&] {
    Prefs::SetInt("level", 7);
    // Storage calls return an error, so false means success.
    ASSERT_FALSE(storage.Remove(file));
    EXPECT_EQ(Prefs::GetInt("level"), 7);
    // The file made again is the empty model, while level lives on in memory.
    EXPECT_EQ(Stored().size(), 59u);
  });
}

TEST_F(PrefsManagerTest, AByteOrderMarkIsSkipped) {
  const std::string saved = DataScrambler(R"({"IntData":[{"Key":"level","Value":9}]})", kKey);
  // Left in place, the mark would use up the first character of the key and shift the rest, so
  // that nothing after it could be unscrambled.
  ASSERT_FALSE(storage.Write(file, "\uFEFF" + saved));
  Run([] { EXPECT_EQ(Prefs::GetInt("level"), 9); });
}

TEST_F(PrefsManagerTest, AFileThatCannotBeParsedIsSetAside) {
  // The broken texts range from no JSON at all to a single wrong value. 4294967303 is 2^32 + 7 and
  // would pass for 7 if it were cut to 32 bits.
  for (const std::string broken : {"", "[]", R"({"IntData":[{"Key":"a","Val)", R"({"IntData":7})",
                                   R"({"IntData":[7]})", R"({"IntData":[{"Key":"a","Value":"7"}]})",
                                   R"({"IntData":[{"Key":"a","Value":4294967303}]})", "\xFF\xFE"}) {
    SCOPED_TRACE(broken);
    FailingStorage disk;
    disk.Put(file, broken);
    Run(disk, [] { EXPECT_FALSE(Prefs::HasKey("a")); }, /*key=*/"");
    // The old bytes move to the other name unchanged, even those that are no valid UTF-8, and a
    // fresh empty model takes their place.
    EXPECT_TRUE(disk.Exists(aside));
    EXPECT_EQ(disk.Read(aside).bytes, broken);
    EXPECT_EQ(disk.Read(file).bytes, R"({"StringData":[],"IntData":[],"FloatData":[],"BoolData":[]})");
  }
}

TEST_F(PrefsManagerTest, AFileThatCannotBeReadIsSetAsideOrElseLeftForALaterTry) {
  FailingStorage disk;
  const engine::Engine running({clock, disk, dataFolder.path()});
  Prefs::Initialize(/*autoSave=*/true, kKey);
  Prefs::SetInt("level", 7);
  const std::string saved = disk.Read(file).bytes;

  // A lasting fault also stops the file from being set aside, so Initialize gives up. The store
  // must not start empty here, or its next save would replace a good file. The refused SetInt
  // leaves no trace, and after the repair 7 is read again.
  disk.FailAt(0, FailingStorage::Fault::Lasting);
  EXPECT_THROW(Prefs::Initialize(/*autoSave=*/true, kKey), std::system_error);
  EXPECT_THROW(Prefs::SetInt("level", 1), std::system_error);
  disk.Repair();
  EXPECT_EQ(Prefs::GetInt("level"), 7);

  // This fault strikes once: reading fails, but setting the file aside works. The store then
  // starts empty, and the saved bytes remain under the other name.
  disk.FailAt(0);
  Prefs::Initialize(/*autoSave=*/true, kKey);
  EXPECT_FALSE(Prefs::HasKey("level"));
  EXPECT_EQ(disk.Read(aside).bytes, saved);
  EXPECT_TRUE(Logged("prefsData.txt.unreadable-1"));
}

TEST_F(PrefsManagerTest, AUseBeforeTheKeyIsGivenLeavesAScrambledSaveAlone) {
  Run([] { Prefs::SetInt("level", 7); });
  const engine::Engine running({clock, storage, dataFolder.path()});
  // Without its key the save would look like a broken file and be set aside, so the store refuses
  // to be used and leaves the file alone.
  EXPECT_THROW(Prefs::GetInt("level"), std::logic_error);
  Prefs::Initialize(/*autoSave=*/true, kKey);
  EXPECT_EQ(Prefs::GetInt("level"), 7);
}

TEST(PrefsModel, EndlessNestingIsRefusedWithoutACrash) {
  // Parsing this with one call per level could exhaust the stack; the model has to refuse it and
  // return nothing.
  const std::string nest = std::string(200'000, '[') + std::string(200'000, ']');
  EXPECT_FALSE(PrefsModel::FromJson(R"({"StringData":)" + nest + R"(,"IntData":[],"FloatData":[]})"));
}

TEST_F(PrefsManagerTest, NoFaultOfTheDiskLosesAnUnparsedFile) {
  test::ForEveryFault([&](FailingStorage& disk) { disk.Put(file, "precious"); },
                      [&](FailingStorage& disk) { RunUntilFault(disk, [] { Prefs::SetInt("level", 1); }); },
                      [&](FailingStorage& disk, bool) {
                        // Whichever step fails, the old bytes must be whole in one place: under
                        // the other name if that exists, otherwise still in the original file.
                        EXPECT_EQ(disk.Read(disk.Exists(aside) ? aside : file).bytes, "precious");
                      });
}

TEST_F(PrefsManagerTest, AfterAFaultAtAnyStepOfAWriteARestartReadsTheOldStateOrTheNew) {
  // Optional because the engine has to span two callbacks: the first starts it on the new disk,
  // and the second ends it before the check starts another one.
  std::optional<engine::Engine> running;
  bool reported = false;
  int faults = 0;
  test::ForEveryFault(
      [&](FailingStorage& disk) {
        running.emplace(engine::EngineSetup{clock, disk, dataFolder.path()});
        Prefs::Initialize(/*autoSave=*/true, kKey);
        Prefs::SetInt("level", 7);
        Prefs::SetString("player_data", "旧的进度");
      },
      [&](FailingStorage&) {
        reported = testing::Value([] { Prefs::SetString("player_data", "新的进度"); },
                                  testing::Throws<std::system_error>());
        running.reset();
      },
      [&](FailingStorage& disk, bool failed) {
        faults += failed;
        // The caller must hear of each fault, and must not get an error when nothing failed.
        EXPECT_EQ(reported, failed);
        Run(disk, [&] {
          EXPECT_EQ(Prefs::GetInt("level"), 7);
          // Without a fault only the new text will do. After one, either text is accepted, but
          // level has to be intact in both cases, so a half-written file would fail.
          EXPECT_THAT(Prefs::GetString("player_data"),
                      testing::AnyOf("新的进度", failed ? "旧的进度" : "新的进度"));
        });
      });
  // Guards against a loop that injected no fault and so proved nothing.
  EXPECT_GT(faults, 0);
}

TEST_F(PrefsManagerTest, AChangeThatCouldNotBeWrittenGoesOutWithTheNext) {
  FailingStorage disk;
  Run(disk, [&] {
    disk.FailAt(0);
    // The call throws, yet 8 stays in memory. Saving writes the whole model, so the next
    // successful change takes it along.
    EXPECT_THROW(Prefs::SetInt("level", 8), std::system_error);
    Prefs::SetBool("other", true);
  });
  Run(disk, [] { EXPECT_EQ(Prefs::GetInt("level"), 8); });
}

}  // namespace
}  // namespace game
