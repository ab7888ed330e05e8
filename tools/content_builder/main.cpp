/*
 * Offers the builder as a command line with three subcommands: build, preview and sheets. Each one
 * binds its arguments to a shared set of options and registers a callback that does the work.
 * Parsing fills the options and then runs the callback of the chosen command, so the work happens
 * inside the parse call and its exceptions surface there.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "content_builder/build.h"
#include "content_builder/core/files.h"
#include "content_builder/preview/contact_sheet.h"

namespace {

// CLI11 keeps references to these fields and the callbacks capture them, so the object must
// outlive the parsing.
struct Options {
  std::string source;
  std::string out;
  std::string cache;
  std::string levels;
  content::SheetOptions sheet;
};

CLI::App& AddCommand(CLI::App& app, const char* name, const char* purpose, Options& options) {
  CLI::App& command = *app.add_subcommand(name, purpose);
  command.add_option("--source", options.source, "The content folder")
      ->required()
      ->check(CLI::ExistingDirectory);
  command.add_option("--out", options.out, "Where the result goes")->required();
  return command;
}

void AddBuild(CLI::App& app, Options& options) {
  CLI::App& command = AddCommand(app, "build", "Build the assets and pack them into bundles", options);
  command.add_option("--cache", options.cache, "Keeps rendered results between builds")->required();
  // Not required; the path stays empty if it is left out.
  command.add_option("--levels", options.levels, "Holds the level tables that the level generator made")
      ->check(CLI::ExistingDirectory);
  command.callback([&] {
    const auto summary = content::Build({options.source, options.out, options.cache, options.levels});
    fmt::print("content: {} files, {} written, {} removed\n", summary.files, summary.written,
               summary.removed);
  });
}

void AddPreview(CLI::App& app, Options& options) {
  CLI::App& command =
      AddCommand(app, "preview", "Draw a contact sheet of some pictures and figures", options);
  content::SheetOptions& sheet = options.sheet;
  command.add_option("--clip", sheet.clip, "Show figures across this clip");
  command.add_option("--frames", sheet.frames, "Frames of the clip")->check(CLI::Range(1, 100));
  command.add_option("--cell", sheet.cell, "Side of a cell")->check(CLI::Range(16, 4096));
  // The range applies to a given value. Leaving the option out keeps 0, which lets the sheet
  // choose.
  command.add_option("--columns", sheet.columns, "Cells in a row")->check(CLI::Range(1, 100));
  // Without leading dashes this is a positional argument.
  command.add_option("regex", sheet.pattern, "Searched for in paths like Textures/ui/btn_red")->required();
  command.callback([&] {
    const content::Library library(options.source + "/art");
    content::ReplaceFile(options.out, content::EncodePng(content::DrawContactSheet(library, sheet)));
  });
}

void AddSheets(CLI::App& app, Options& options) {
  AddCommand(app, "sheets", "Draw the contact sheets listed in art/sheets.txt", options).callback([&] {
    content::WriteListedSheets(options.source, options.out);
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Turns the game's content from source into what the game loads", "content-builder");
  Options options;
  // Exactly one subcommand must be given.
  app.require_subcommand(1);
  AddBuild(app, options);
  AddPreview(app, options);
  AddSheets(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives here as well; exit prints the fitting text and answers the exit
    // code, which is 0 for help.
    return app.exit(error);
  } catch (const std::exception& error) {
    // Failures of the work itself, thrown from a callback, end up here.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
