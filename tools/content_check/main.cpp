// Loads every built layout as the game would, looks for characters that the font cannot show, and for
// layouts, pictures, sounds and clips that the code or a layout names and the content lacks.
// Each fault is printed as "file:line: reason".

#include <fmt/format.h>

#include <filesystem>
#include <set>

#include "content_check/code_names.h"
#include "engine/core/utf.h"
#include "engine/engine.h"
#include "engine/io/file.h"
#include "engine/layout/layout_source.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

std::vector<fs::path> FilesBelow(const fs::path& folder, const std::set<fs::path>& extensions) {
  std::vector<fs::path> files;
  // The iterator would throw for a missing folder; here it simply yields no files.
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && extensions.contains(entry.path().extension()))
      files.push_back(entry.path());
  }
  return files;
}

class Checker {
 public:
  Checker(fs::path project, fs::path built) : project_(std::move(project)), built_(std::move(built)) {}

  std::set<std::string> Run() {
    // Layouts are required by paths relative to this folder, so it is mounted before the first of
    // them is loaded.
    Resources::Instance().Mount(std::make_shared<FolderSource>(built_));
    for (const fs::path& file : FilesBelow(built_ / kResourceFolder, {".ui"}))
      CheckLayout(file.lexically_relative(built_));
    // A lacking character is reported where it is first met, so the order of these three passes
    // decides which file is named: code, then content, then built JSON.
    for (const fs::path& file : FilesBelow(project_ / "src", {".h", ".cpp"})) CheckCharacters(file);
    for (const fs::path& file : FilesBelow(project_ / "content", {".ui", ".tsv", ".json"}))
      CheckCharacters(file);
    // The poems come from outside the project, so they can only be seen here.
    for (const fs::path& file : FilesBelow(built_ / kResourceFolder, {".json"})) CheckCharacters(file);
    const content_check::BuiltContent content = content_check::BuiltContent::Read(built_);
    for (const fs::path& file : FilesBelow(project_ / "src", {".h", ".cpp"}))
      CheckNames(file.string(), file, content);
    for (const fs::path& file : FilesBelow(built_ / kResourceFolder, {".ui"}))
      CheckNames(InSources(file.lexically_relative(built_).string()), file, content);
    return faults_;
  }

 private:
  void CheckLayout(const std::string& path) {
    try {
      // Only whether loading throws matters; the layout itself is dropped. The styles file is
      // passed over, though it may lie among the .ui files.
      if (path != LayoutSource::kStylesPath) Resources::Instance().Require<Layout>(path);
    } catch (const std::exception& error) {
      faults_.insert(InSources(error.what()));
    }
  }

  // Turns a leading built path into its place in the project, leaving the rest of the message as
  // it is. Below the resource folder, "UI/Shop.ui: reason" becomes "content/ui/Shop.ui: reason" in
  // the project, and anything outside UI/ goes under "_Res".
  std::string InSources(std::string_view fault) const {
    if (!fault.starts_with(kResourceFolder)) return std::string(fault);
    fault.remove_prefix(kResourceFolder.size());
    return project_ / "content/ui" /
           (fault.starts_with("UI/") ? fs::path(fault.substr(3)) : "_Res" / fs::path(fault));
  }

  // The name shown also steers the check: MissingNames treats a file as a layout if that name ends
  // in ".ui".
  void CheckNames(const std::string& shownAs, const fs::path& file,
                  const content_check::BuiltContent& content) {
    for (std::string& fault : content_check::MissingNames(shownAs, ReadFile(file).value_or(""), content))
      faults_.insert(std::move(fault));
  }

  void CheckCharacters(const fs::path& file) {
    int line = 1;
    for (const char32_t character : ToUtf32(ReadFile(file).value_or(""))) {
      if (character == '\n') ++line;
      if (character < 0x80 || Fonts::Instance().Of(false).Has(character)) continue;
      // The insertion succeeds only for a character not seen lacking before, in this file or an
      // earlier one.
      if (lacking_.insert(character).second) {
        faults_.insert(fmt::format("{}:{}: the font lacks {} (U+{:04X})", file.string(), line,
                                   ToUtf8(character), static_cast<uint32_t>(character)));
      }
    }
  }

  fs::path project_;
  fs::path built_;
  std::set<char32_t> lacking_;
  std::set<std::string> faults_;
};

}  // namespace

int main(int argc, char** argv) {
  // The program's own name is the first of the three. The exit code is 2 for wrong usage, 1 for
  // faults found and 0 for none.
  if (argc != 3) {
    fmt::print(stderr, "usage: content-check PROJECT_FOLDER BUILT_CONTENT_FOLDER\n");
    return 2;
  }
  const VirtualClock clock;
  DiskStorage storage;
  // The engine is built before the checker uses the shared Resources and Fonts. The clock and
  // storage are declared first, so they are destroyed after it.
  const Engine engine({clock, storage, /*dataFolder=*/argv[2], /*contentFolder=*/argv[2]});

  const std::set<std::string> faults = Checker(argv[1], argv[2]).Run();
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? 0 : 1;
}
