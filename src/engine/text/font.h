#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/core/current.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

class Font;

// Measured in ems, from the pen's place on the baseline.
struct Glyph {
  Font* font;
  // Unique across both weights.
  uint32_t id;
  float advance;
  // The ink with a margin for its soft edge; empty for a space.
  Rect box;
};

// One typeface. Its metrics are unhinted, so text lays out the same at every window size.
class Font {
 public:
  struct Raster {
    Bitmap pixels;
    // Where the corners of Glyph::box lie in `pixels`.
    Rect box;
  };

  // Throws std::runtime_error when the file is no font.
  Font(const std::filesystem::path& file, bool bold);
  ~Font();

  bool Has(char32_t character) const;
  const Glyph& GlyphOf(char32_t character);
  Raster Rasterize(const Glyph& glyph, int pixelsPerEm);

 private:
  struct Face;

  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  bool bold_;
};

// The game's typeface in two weights. Its own heaviest cut is our regular, since lighter ones look frail
// beside the ink outlines of the art; bold is that cut thickened.
class Fonts : public Current<Fonts> {
 public:
  // An installed game carries the typeface in fonts/ beside its content folder; else the one built against.
  explicit Fonts(const std::filesystem::path& contentFolder);
  Font& Of(bool bold) { return bold ? bold_ : regular_; }

 private:
  Font regular_;
  Font bold_;
};

}  // namespace engine
