/*
 * Runs preferences against a storage that can be told to fail, and checks what a later Preferences
 * object reads back from it. Values reach the disk through Save or when the object is destroyed,
 * so some tests end a scope or a temporary to force the write. The fixture counts log lines and
 * the storage counts its steps, which shows how often a failing disk is tried and reported.
 */
#include "engine/io/preferences.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/core/log.h"
#include "support/failing_storage.h"

namespace engine {
namespace {

using test::FailingStorage;

struct PreferencesTest : testing::Test {
  int logLines = 0;
  LogCapture capture{[this](LogLevel, std::string_view) { ++logLines; }};
  FailingStorage disk;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
  {
    Preferences prefs(disk, "prefs");
    prefs.SetInt("int", INT_MIN);
    prefs.SetFloat("whole", 2);
    prefs.SetFloat("third", 1 / 3.f);
    prefs.SetFloat("nan", NAN);
    prefs.SetString("名", "一心\"一意\"\n");
    // Not valid UTF-8. The checks after the restart show that such a value does not spoil the
    // others.
    prefs.SetString("broken", "\xff");
    prefs.SetInt("gone", 1);
    prefs.DeleteKey("gone");
  }
  Preferences prefs(disk, "prefs");
  EXPECT_EQ(prefs.GetInt("int"), INT_MIN);
  EXPECT_EQ(prefs.GetFloat("whole"), 2);
  // A float stays a float even when it is whole, so reading it as an int gives the default.
  EXPECT_EQ(prefs.GetInt("whole", -1), -1);
  EXPECT_EQ(prefs.GetFloat("third"), 1 / 3.f);
  EXPECT_EQ(prefs.GetString("名"), "一心\"一意\"\n");
  EXPECT_FALSE(prefs.HasKey("gone"));
  prefs.DeleteAll();
  EXPECT_TRUE(prefs.Save());
  EXPECT_FALSE(Preferences(disk, "prefs").HasKey("int"));
}

TEST_F(PreferencesTest, SavingWithoutAChangeLeavesTheDiskAlone) {
  disk.Put("prefs", R"({"a":1})");
  Preferences prefs(disk, "prefs");
  // Taken after construction, so that steps spent on loading do not count.
  const int steps = disk.steps();
  prefs.SetInt("a", 1);
  prefs.DeleteKey("b");
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(disk.steps(), steps);
}

TEST_F(PreferencesTest, ABrokenDiskIsRetriedRarelyAndReportedOnce) {
  Preferences prefs(disk, "prefs");
  disk.FailAt(0, FailingStorage::Fault::Lasting);
  for (int frame = 1; frame <= 3600; ++frame) {
    prefs.SetInt("frame", frame);
    EXPECT_FALSE(prefs.Save());
  }
  EXPECT_LT(disk.steps(), 20);
  EXPECT_EQ(logLines, 1);
  disk.Repair();
  // After failures a save is put off instead of being tried on each call, so it may take many
  // calls before one reaches the repaired disk.
  for (int frame = 0; frame < 4000; ++frame) prefs.Save();
  EXPECT_EQ(Preferences(disk, "prefs").GetInt("frame"), 3600);
}

TEST_F(PreferencesTest, AnUnreadableFileIsNeverLostWhateverFails) {
  // Empty, cut short, not an object, a null value, and 2^32, which is one more than 32 bits can
  // hold.
  for (const std::string damaged : {"", R"({"a":1)", "[]", R"({"a":null})", R"({"a":4294967296})"}) {
    test::ForEveryFault([&](FailingStorage& storage) { storage.Put("prefs", damaged); },
                        [](FailingStorage& storage) { Preferences(storage, "prefs").SetInt("b", 2); },
                        [&](FailingStorage& storage, bool failed) {
                          const bool moved = storage.Exists("prefs.unreadable-1");
                          // The damaged bytes may be in either place, depending on whether the
                          // fault struck before or after the move.
                          const StoredFile kept = storage.Read(moved ? "prefs.unreadable-1" : "prefs");
                          EXPECT_FALSE(kept.error);
                          EXPECT_EQ(kept.bytes, damaged);
                          EXPECT_TRUE(failed || Preferences(storage, "prefs").GetInt("b") == 2);
                        });
  }
}

}  // namespace
}  // namespace engine
