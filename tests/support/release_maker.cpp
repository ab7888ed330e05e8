/*
 * Builds release files for update tests by running the build's release tool or by writing a
 * package directly. Content releases start from a copy of the built bundles, in which one layout
 * and the ui version line are changed, before the tool packs them. Results go to root_, while
 * scratch_ holds the content being prepared.
 */
#include "support/release_maker.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/options.h"
#include "app/update/bootstrap.h"
#include "engine/io/file.h"
#include "engine/io/zip.h"

namespace test {

namespace fs = std::filesystem;

namespace {

// Copies the bundle entry by entry and replaces only the first match in the chosen layout. A
// missing layout or text fails the test but still yields a bundle.
std::string Changed(const fs::path& bundle, const std::string& layout, const std::string& from,
                    const std::string& to) {
  const auto zip = engine::ZipReader::Open(bundle).value();
  engine::ZipWriter changed;
  bool found = false;
  for (const auto& entry : zip.entries()) {
    std::string bytes = zip.Read(entry.name).value();
    if (entry.name == layout) {
      const size_t at = bytes.find(from);
      EXPECT_NE(at, std::string::npos) << layout << " holds no " << from;
      if (at != std::string::npos) bytes.replace(at, from.size(), to);
      found = true;
    }
    changed.Add(entry.name, std::move(bytes));
  }
  EXPECT_TRUE(found) << "the ui bundle holds no " << layout;
  return changed.Finish();
}

}  // namespace

void RunTool(const std::string& command) {
  const fs::path bin = game::BuiltInContentFolder().parent_path() / "bin";
  // The assertion leaves only this function, so callers carry on after a failed command.
  ASSERT_EQ(std::system(fmt::format("'{}'/{} >/dev/null", bin.string(), command).c_str()), 0) << command;
}

void ReleaseMaker::PackContent(const std::string& version, const std::string& layout, const std::string& from,
                               const std::string& to) const {
  const fs::path bundles = scratch_ / "AssetBundles/Android";
  fs::create_directories(bundles);
  // Overwriting restores the built ui bundle, so changes from an earlier call do not add up.
  fs::copy(game::BuiltInContentFolder() / "AssetBundles/Android", bundles,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  scratch_.Write("AssetBundles/Android/ui", Changed(bundles / "ui", layout, from, to));
  std::string list = engine::ReadFile(bundles / "versions.txt").value();
  const size_t line = list.find("ui:");
  ASSERT_NE(line, std::string::npos);
  // Replaces up to the line's end and keeps the newline: for version 1.2 the line becomes
  // "ui:1.2-changed".
  list.replace(line, list.find('\n', line) - line, "ui:" + version + "-changed");
  scratch_.Write("AssetBundles/Android/versions.txt", list);
  RunTool(fmt::format("release --content '{}' --version {} --out '{}'", scratch_.path().string(), version,
                      root().string()));
}

std::string ReleaseMaker::PackCodePatch(const std::string& version, const fs::path& library) const {
  RunTool(fmt::format("release --version {} --library {}='{}' --out '{}'", version,
                      game::Bootstrap::get_arch_abi(), library.string(), root().string()));
  // Answers an empty string when the package cannot be read.
  return engine::ReadFile(root() / fmt::format("VersionPatch_{}.zip", version)).value_or("");
}

void ReleaseMaker::PutPackage(const std::string& version, const std::string& package,
                              const std::string& digest) const {
  root_.Write(fmt::format("VersionPatch_{}.zip", version), package);
  // The digest is written as given, not computed, so a test may announce one that does not match.
  root_.Write(fmt::format("VersionPatch_{}.sha256", version), digest + "\n");
}

}  // namespace test
