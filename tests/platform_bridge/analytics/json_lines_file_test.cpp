/*
 * Fills real log files in a temporary folder and reads them back line by line, to check that a
 * capped log drops its oldest lines whole, both while it grows and when it is opened over an
 * oversized file.
 */
#include "sandbox/analytics/json_lines_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace sandbox {
namespace {

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Numbered(int n) { return R"({"n":)" + std::to_string(n) + R"(,"pad":"........"})"; }

TEST(JsonLinesFileTest, KeepsTheNewestWholeLinesWithinItsCap) {
  const test::TempFolder folder;
  JsonLinesFile file(folder / "log.jsonl", 1000);
  // With its line break each line takes 25 to 27 bytes, so 300 of them come to about 8000 bytes
  // and pass the cap many times over.
  for (int n = 0; n < 300; ++n) {
    file.Append(Numbered(n));
    ASSERT_LE(std::filesystem::file_size(file.path()), 1000) << "after line " << n;
  }
  const std::vector<std::string> lines = LinesOf(file.path());
  ASSERT_GT(lines.size(), 10);
  // Consecutive, ending with the last, and none cut.
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], Numbered(300 - int(lines.size()) + int(i)));
}

TEST(JsonLinesFileTest, ALineTooLongIsRefusedAndAnOversizedFileIsTrimmedWhenOpened) {
  const test::TempFolder folder;
  std::string old;
  for (int n = 0; n < 100; ++n) old += Numbered(n) + "\n";
  const std::filesystem::path path = folder.Write("log.jsonl", old);

  JsonLinesFile file(path, 1000);
  EXPECT_LE(std::filesystem::file_size(path), 500);
  EXPECT_EQ(LinesOf(path).back(), Numbered(99));
  // 600 bytes would fit under the cap of 1000, yet the line is refused and the one before it stays
  // last.
  file.Append(std::string(600, 'x'));
  EXPECT_EQ(LinesOf(path).back(), Numbered(99));
  file.Append(Numbered(100));
  EXPECT_EQ(LinesOf(path).back(), Numbered(100));
}

}  // namespace
}  // namespace sandbox
