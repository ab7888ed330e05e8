/*
 * Checks the promises that saving relies on: a write that replaces a file whole or not at all,
 * damaged files moved aside without overwriting earlier ones, relative paths that stay inside
 * their folder, and a lock with one holder. Faults are simulated with FailingStorage, while
 * DiskStorage and the lock run on a real temporary folder. Errors come back as values from storage
 * and as exceptions from the lock.
 */
#include "engine/io/storage.h"

#include <gmock/gmock.h>

#include "engine/io/file.h"
#include "engine/io/folder_lock.h"
#include "support/failing_storage.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using test::FailingStorage;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Storage, AnAtomicWriteLeavesTheOldBytesOrTheNewWhereverItFails) {
  std::error_code error;
  test::ForEveryFault([](FailingStorage& disk) { disk.Put("data/save", "old state"); },
                      [&](FailingStorage& disk) { error = WriteAtomically(disk, "data/save", "new state"); },
                      [&](FailingStorage& disk, bool failed) {
                        EXPECT_EQ(static_cast<bool>(error), failed);
                        // After a fault both states are acceptable, since it may strike before or
                        // after the replacement. Without one, both alternatives are the new bytes.
                        EXPECT_THAT(disk.Read("data/save").bytes,
                                    testing::AnyOf("new state", failed ? "old state" : "new state"));
                      });
}

TEST(Storage, TheDiskKeepsAnyBytesAndTellsAbsentFromUnreadable) {
  test::TempFolder folder;
  DiskStorage disk;
  // A zero byte, a byte that is not UTF-8 and a line ending would each show up a text-mode or
  // C-string shortcut.
  const std::string bytes = "a\0\xff\r\n"s + std::string(200'000, 'x');
  EXPECT_TRUE(disk.Read(folder / "new/save").absent());
  // The folder "new" does not exist yet, so the write has to create it.
  ASSERT_FALSE(WriteAtomically(disk, folder / "new/save", bytes));
  EXPECT_EQ(ReadFile(folder / "new/save"), bytes);
  EXPECT_EQ(MappedFile::Open(folder / "new/save")->bytes(), bytes);
  EXPECT_EQ(MappedFile::Open(folder.Write("empty", ""))->bytes(), "");

  EXPECT_TRUE(disk.Read(folder / "new").unreadable());
  EXPECT_FALSE(MappedFile::Open(folder / "new"));
  // The target is a folder and cannot be replaced. The write must report that and also clear away
  // its temporary file.
  EXPECT_TRUE(WriteAtomically(disk, folder / "new", "over a folder"));
  EXPECT_FALSE(disk.Exists(folder / "new.tmp"));
}

TEST(Storage, SettingAsideKeepsEarlierFiles) {
  test::TempFolder folder;
  DiskStorage disk;
  const auto first = SetAside(disk, folder.Write("save", "first"));
  const auto second = SetAside(disk, folder.Write("save", "second"));
  EXPECT_EQ(ReadFile(first.value()), "first");
  EXPECT_EQ(ReadFile(second.value()), "second");
  // The second call moved "save" away, so there is nothing left to set aside.
  EXPECT_FALSE(SetAside(disk, folder / "save"));
}

TEST(SafeRelativePath, RefusesWhatCouldLeaveTheFolder) {
  for (const char* name : {"a", "ui/home.bundle", "..a/b..", "成语/.hidden"}) {
    EXPECT_TRUE(IsSafeRelativePath(name)) << name;
  }
  // These are std::string values because of the last one: as a C string it would end at the zero
  // byte and merely repeat "..".
  for (const auto& name : {""s, "."s, ".."s, "/etc"s, "../a"s, "a/../../b"s, "a/"s, "..\\a"s, "..\0a"s}) {
    EXPECT_FALSE(IsSafeRelativePath(name)) << name;
  }
}

TEST(FolderLock, AdmitsOneHolderAtATime) {
  test::TempFolder folder;
  {
    const FolderLock first(folder / "data");
    EXPECT_THAT([&] { FolderLock{folder / "data"}; },
                ThrowsMessage<FolderLock::Error>(HasSubstr("another copy")));
  }
  EXPECT_NO_THROW(FolderLock{folder / "data"});
  // The parent is a plain file, so the folder to lock cannot be created.
  EXPECT_THAT([&] { FolderLock{folder.Write("file", "") / "data"}; },
              ThrowsMessage<FolderLock::Error>(HasSubstr("cannot write")));
}

}  // namespace
}  // namespace engine
