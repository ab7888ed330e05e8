/*
 * Builds small archives with ZipWriter, patches single bytes where needed, and checks what
 * ZipReader makes of them. ArchiveEndingWith puts the entry under test last, so that LastRecord
 * finds its record in the central directory and a test can alter one field by offset. Extraction
 * is checked on a real folder, including that a refused archive leaves nothing behind.
 */
#include "engine/io/zip.h"

#include <gtest/gtest.h>

#include "engine/io/file.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Offsets in an entry's record of the central directory.
constexpr size_t kTimeField = 12;
constexpr size_t kSizeField = 24;
// The top byte of the external attributes, where Unix tools keep the high bits of the file mode. A
// high digit of 0xA there means a symbolic link.
constexpr size_t kFileTypeField = 41;

size_t LastRecord(const std::string& archive) { return archive.rfind("PK\1\2"); }

std::string ArchiveEndingWith(const std::string& name, int level = ZipWriter::kStored) {
  ZipWriter writer;
  writer.Add("图/first.txt", std::string(1000, 'a'));
  writer.Add(name, "payload", level);
  return writer.Finish();
}

TEST(Zip, ReadsWhatWasWrittenAndWritesNoTimeStamp) {
  test::TempFolder folder;
  const std::string archive = ArchiveEndingWith("second");
  // Two bytes of time and two of date. The date is 0x0021: year 0 counted from 1980, month 1 (1 <<
  // 5) and day 1, the earliest date the format can express.
  EXPECT_EQ(archive.substr(LastRecord(archive) + kTimeField, 4), std::string("\0\0\x21\0", 4));
  const auto zip = ZipReader::Open(folder.Write("a.zip", archive));
  ASSERT_EQ(zip.value().entries().size(), 2);
  EXPECT_EQ(zip->Read("图/first.txt"), std::string(1000, 'a'));
  EXPECT_EQ(zip->Read("second", 7), "payload");
  EXPECT_FALSE(zip->Read("second", 6));
  EXPECT_FALSE(zip->Read("third"));
  EXPECT_TRUE(ZipReader::FromBytes(ZipWriter().Finish()).value().entries().empty());
  EXPECT_THROW(ArchiveEndingWith("图/first.txt"), std::runtime_error);
}

TEST(Zip, NoticesDamage) {
  std::string archive = ArchiveEndingWith("second");
  EXPECT_FALSE(ZipReader::FromBytes(""));
  // The end record takes 22 bytes when it has no comment, so this cuts off all of it and a little
  // of the directory.
  EXPECT_FALSE(ZipReader::FromBytes(archive.substr(0, archive.size() - 30)));
  // The entry is stored uncompressed, so its text can be found and changed in place. The archive
  // still opens, and the checksum fails on reading.
  archive[archive.find("payload")] = 'P';
  EXPECT_FALSE(ZipReader::FromBytes(archive).value().Read("second"));

  std::string understated = ArchiveEndingWith("second", ZipWriter::kDefaultLevel);
  // The record now claims 3 bytes, while the data inflates to the 7 of "payload".
  understated[LastRecord(understated) + kSizeField] = 3;
  EXPECT_FALSE(ZipReader::FromBytes(understated).value().Read("second"));
}

TEST(Zip, ExtractsAndOverwritesOnlyWhenAsked) {
  test::TempFolder folder;
  const auto zip = ZipReader::FromBytes(ArchiveEndingWith("second")).value();
  folder.Write("second", "mine");
  EXPECT_TRUE(zip.ExtractTo(folder.path(), /*overwrite=*/false));
  EXPECT_EQ(ReadFile(folder / "图/first.txt"), std::string(1000, 'a'));
  EXPECT_EQ(ReadFile(folder / "second"), "mine");
  EXPECT_TRUE(zip.ExtractTo(folder.path()));
  EXPECT_EQ(ReadFile(folder / "second"), "payload");
  // The entries add up to 1000 + 7 = 1007 bytes, one above this limit.
  EXPECT_FALSE(zip.ExtractTo(folder.path(), true, 1006));
}

TEST(Zip, ExtractsNothingFromAnArchiveThatReachesOutside) {
  test::TempFolder folder;
  fs::create_directory(folder / "target");
  // A link inside the target that leads back out, so "door/escaped" has a harmless name but would
  // land beside the target.
  fs::create_directory_symlink(folder.path(), folder / "target/door");
  std::string withLink = ArchiveEndingWith("link");
  withLink[LastRecord(withLink) + kFileTypeField] = '\xa1';

  for (const std::string& archive : {ArchiveEndingWith("../escaped"), ArchiveEndingWith(folder / "escaped"),
                                     ArchiveEndingWith("door/escaped"), withLink}) {
    EXPECT_FALSE(ZipReader::FromBytes(archive).value().ExtractTo(folder / "target"));
    EXPECT_FALSE(fs::exists(folder / "escaped"));
    // The first entry is acceptable in each of these archives, so its absence shows that refusal
    // comes before anything is written.
    EXPECT_FALSE(fs::exists(folder / "target/图"));
  }
}

}  // namespace
}  // namespace engine
