#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "level_tables/level_tables.h"

// Makes the built-in level tables from the dictionary: content/idioms.tsv in, first.json and firstBackup.json
// out. A file whose text is unchanged is not touched, so that nothing after it is built again.
namespace {

namespace fs = std::filesystem;

// The idiom and pool columns; the content builder checks the rest.
game::ConfWordBank ReadPools(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  game::ConfWordBank bank;
  bool header = true;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    // True just once, so the first line that is neither empty nor a # comment is skipped as the
    // column names.
    if (std::exchange(header, false)) continue;
    std::vector<std::string> cells;
    // The empty cell is added before getline fills it, so the read that fails at the end leaves
    // one too many, which pop_back drops: three columns make four cells, then three.
    for (std::stringstream row(line); cells.emplace_back(), std::getline(row, cells.back(), '\t');) {
    }
    cells.pop_back();
    if (cells.size() < 3) continue;
    // A pool other than hard or normal counts as easy.
    const std::string& pool = cells[2];
    (pool == "hard" ? bank.hard : pool == "normal" ? bank.normal : bank.easy).push_back(cells[0]);
  }
  return bank;
}

void WriteIfChanged(const fs::path& file, const std::string& text) {
  if (std::ifstream in(file); in) {
    std::stringstream old;
    old << in.rdbuf();
    if (old.str() == text) return;
  }
  fs::create_directories(file.parent_path());
  const fs::path temporary = file.string() + ".new";
  // The unnamed stream closes at the end of this statement, so the text is written out before the
  // rename.
  std::ofstream(temporary) << text;
  fs::rename(temporary, file);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Makes the built-in level tables with the level generator", "level-tables");
  std::string idioms, out;
  int levels = 150, backups = 100;
  app.add_option("--idioms", idioms, "The dictionary, idioms.tsv")->required()->check(CLI::ExistingFile);
  app.add_option("--out", out, "Where first.json and firstBackup.json go")->required();
  app.add_option("--levels", levels, "Levels of the table")->check(CLI::Range(1, 10000));
  app.add_option("--backups", backups, "Stand-ins")->check(CLI::Range(1, 10000));
  CLI11_PARSE(app, argc, argv);
  try {
    const levels::LevelTables tables = levels::MakeLevelTables(ReadPools(idioms), levels, backups);
    WriteIfChanged(fs::path(out) / "first.json", levels::FirstJson(tables.first));
    WriteIfChanged(fs::path(out) / "firstBackup.json", levels::BackupJson(tables.backup));
  } catch (const std::exception& error) {
    fmt::print(stderr, "level-tables: {}\n", error.what());
    return 1;
  }
}
