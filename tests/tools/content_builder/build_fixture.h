/*
 * Gives a test a temporary folder with source, out and cache inside: the test writes sources, Run
 * builds them, and Asset reads a result by its path below Assets/Res.
 */
#pragma once

#include <gmock/gmock.h>

#include "content_builder/build.h"
#include "content_builder/core/files.h"
#include "support/temp_folder.h"

namespace content {

// A content folder to fill and build.
class BuildFixture : public testing::Test {
 protected:
  void WriteSource(const std::string& path, std::string_view text) { folder_.Write("source/" + path, text); }
  // The wrapper adds no newline, so line numbers in faults count from the start of the body.
  void WriteSheet(const std::string& body) {
    WriteSource("art/sheet.xml", "<art dir='T'>" + body + "</art>");
  }
  BuildSummary Run() { return Build({folder_ / "source", folder_ / "out", folder_ / "cache"}); }
  std::filesystem::path AssetFile(const std::string& path) const { return folder_ / "out/Assets/Res" / path; }
  std::string Asset(const std::string& path) const { return ReadFile(AssetFile(path)); }

  test::TempFolder folder_;
};

}  // namespace content
