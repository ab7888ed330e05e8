#pragma once

#include <filesystem>
#include <string>

#include "content_builder/art/image.h"
#include "content_builder/template/library.h"

namespace content {

struct SheetOptions {
  std::string pattern;  // A regular expression, searched for in each artwork's path.
  std::string clip;     // Empty shows figures at rest.
  int frames = 6;
  int cell = 200;
  int columns = 0;  // 0 chooses.
};

// The matching pictures and figures, labelled, on rice paper.
Image DrawContactSheet(const Library& library, const SheetOptions& options);

// Writes the contact sheets that art/sheets.txt lists into a folder.
void WriteListedSheets(const std::filesystem::path& source, const std::filesystem::path& out);

}  // namespace content
