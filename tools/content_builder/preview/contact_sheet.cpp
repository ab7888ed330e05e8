/*
 * Lays out artworks in a labelled grid and draws them into one image. The artworks whose path
 * matches a pattern are rendered to exhibits, whose frames are strung together, one frame to a
 * cell. The paper with its borders and labels is drawn as SVG by an external program, and the
 * frames are then composited on top. Sheets can also come from a list, one per line of a text
 * file.
 */
#include "content_builder/preview/contact_sheet.h"

#include <regex>
#include <sstream>

#include "content_builder/art/font.h"
#include "content_builder/core/files.h"
#include "content_builder/core/process.h"
#include "content_builder/core/text.h"
#include "content_builder/preview/exhibit.h"

namespace content {
namespace {

using engine::Vec2;

constexpr int kGap = 12;
// Room for the two lines of text that CellSvg sets 16 and 32 below the cell.
constexpr int kLabelHeight = 34;
constexpr int kSheetWidth = 1800;

struct Grid {
  int cell;
  int columns;
  int rows;

  // There is a gap before the first cell and after each one: three columns of 200 take 12 + 3 *
  // 212 = 648.
  int width() const { return kGap + columns * (cell + kGap); }
  int height() const { return kGap + rows * (cell + kLabelHeight + kGap); }
  Vec2 Corner(int index) const {
    const int column = index % columns;
    const int row = index / columns;
    return {static_cast<float>(kGap + column * (cell + kGap)),
            static_cast<float>(kGap + row * (cell + kLabelHeight + kGap))};
  }
};

// The count must be above 0, or the division fails; Matching sees to that by throwing when it
// finds nothing. An explicit number of columns wins. With a clip a row holds one figure's frames,
// and otherwise as many cells as fit: 1800 / 212 = 8 at a cell of 200. Ten frames then need (10 +
// 7) / 8 = 2 rows.
Grid GridFor(int count, const SheetOptions& options) {
  const int fitting = std::max(1, kSheetWidth / (options.cell + kGap));
  const int chosen = options.columns > 0 ? options.columns : options.clip.empty() ? fitting : options.frames;
  const int columns = std::min(chosen, count);
  return {options.cell, columns, (count + columns - 1) / columns};
}

std::vector<Artwork> Matching(const Library& library, const std::string& pattern) {
  // A malformed pattern throws std::regex_error, a runtime_error, so WriteListedSheets can add the
  // line to it.
  const std::regex expression(pattern);
  std::vector<Artwork> artworks = ListArtworks(library);
  std::erase_if(artworks,
                [&](const Artwork& artwork) { return !std::regex_search(artwork.path, expression); });
  if (artworks.empty()) throw std::runtime_error(fmt::format("no picture or figure matches '{}'", pattern));
  return artworks;
}

// Shrinks to the cell's width, taking a letter to be a little over half as wide as it is high.
std::string Label(const std::string& text, Vec2 at, int cell, std::string_view color) {
  // In a cell of 200, 40 letters get 1.85 * 200 / 40 = 9.25, and short texts stay at 14. An empty
  // text counts as one letter to avoid dividing by zero.
  const double size = std::min(14.0, 1.85 * cell / std::max<size_t>(text.size(), 1));
  return fmt::format(R"(<text x="{}" y="{}" font-size="{}" fill="{}">{}</text>)", at.x, at.y, size, color,
                     EscapeXml(text));
}

std::string CellSvg(const Frame& frame, Vec2 corner, int cell) {
  const std::filesystem::path path = frame.label;
  // The middle of the cell's bottom edge, as the labels are anchored by their middle.
  const Vec2 foot = corner + Vec2{cell / 2.f, 1.f * cell};
  // The half pixel puts the one-pixel stroke onto whole pixels just outside the cell, where it
  // stays sharp and the artwork does not cover it.
  return fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{2}" fill="none" stroke="#E3D5B5"/>)",
                     corner.x - 0.5, corner.y - 0.5, cell + 1) +
         Label(path.filename(), foot + Vec2{0, 16}, cell, "#3A2E2A") +
         Label(path.parent_path().string() + "  " + frame.detail, foot + Vec2{0, 32}, cell, "#8A7A68");
}

Image DrawPaper(const std::vector<Frame>& frames, const Grid& grid) {
  std::string svg =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="{}" )"
                  R"(text-anchor="middle"><rect width="100%" height="100%" fill="#F4EAD3"/>)",
                  grid.width(), grid.height(), kFontFamily);
  for (int i = 0; i < std::ssize(frames); ++i) svg += CellSvg(frames[i], grid.Corner(i), grid.cell);
  // Given no file names, rsvg-convert reads the SVG from its input and writes a PNG to its output.
  return DecodePng(RunProgram({"rsvg-convert"}, svg + "</svg>"));
}

void DrawFrame(const Frame& frame, Vec2 corner, int cell, Image& sheet) {
  const float scale = FittedScale(frame.bounds.size(), cell);
  // Places the origin so that the centre of the bounds lands on the centre of the cell.
  const Vec2 origin = corner + Vec2{cell / 2.f, cell / 2.f} - frame.bounds.center() * scale;
  for (Stamp stamp : frame.stamps) {
    stamp.placement = engine::Affine::From(origin, 0, {scale, scale}) * stamp.placement;
    Composite(stamp, sheet);
  }
}

void WriteListedSheet(const Library& library, const std::string& line, const std::filesystem::path& out) {
  std::string name;
  SheetOptions options;
  std::istringstream fields(line);
  // The pattern is the rest of the line, so it may contain spaces. If it is missing, getline fails
  // and the check below catches it.
  std::getline(fields >> name >> options.cell >> std::ws, options.pattern);
  if (!fields || options.cell <= 0)
    throw std::runtime_error("expected a file name, a cell size and a pattern");
  ReplaceFile((out / name).replace_extension(".png"), EncodePng(DrawContactSheet(library, options)));
}

}  // namespace

Image DrawContactSheet(const Library& library, const SheetOptions& options) {
  // The stamps in the copied frames point to images that the exhibits own, so the exhibits must
  // live until the last frame is drawn.
  const std::vector<Exhibit> exhibits = RenderExhibits(library, Matching(library, options.pattern), options);
  std::vector<Frame> frames;
  for (const Exhibit& exhibit : exhibits)
    frames.insert(frames.end(), exhibit.frames.begin(), exhibit.frames.end());
  const Grid grid = GridFor(static_cast<int>(frames.size()), options);
  Image sheet = DrawPaper(frames, grid);
  for (int i = 0; i < std::ssize(frames); ++i) DrawFrame(frames[i], grid.Corner(i), grid.cell, sheet);
  return sheet;
}

void WriteListedSheets(const std::filesystem::path& source, const std::filesystem::path& out) {
  const Library library(source / "art");
  const std::filesystem::path list = source / "art/sheets.txt";
  std::istringstream lines(ReadFile(list));
  std::string line;
  // Skipped lines are counted too, so that an error names the line as an editor shows it.
  for (int number = 1; std::getline(lines, line); ++number) {
    if (Split(line).empty() || line.starts_with('#')) continue;
    try {
      WriteListedSheet(library, line, out);
    } catch (const std::runtime_error& error) {
      throw ContentError(list, number, error.what());
    }
  }
}

}  // namespace content
