/*
 * Reads a font file through FreeType and turns characters into metrics and bitmaps. GlyphOf loads
 * unscaled metrics once per character and caches them in ems, while Rasterize loads the outline
 * again at the pixel size asked for. Both use the face's single glyph slot, so what they need is
 * copied out before the next load. Bold thickens the same outlines when rendering and leaves the
 * metrics as they are.
 */
#include "engine/text/font.h"

#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <unistd.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr float kMargin = 0.03f;
// In ems; half of it falls on each side of a stroke, well within the margin.
constexpr float kBoldening = 0.018f;
// The low bits of Glyph::id hold the glyph index and the bit above them the weight: index 5 is 5
// in regular and 16777221 in bold.
constexpr int kIndexBits = 24;
constexpr char32_t kNoBreakSpace = 0xA0;

FT_UInt IndexOf(FT_Face face, char32_t character) {
  // These borrow the space's glyph, so they advance the pen without ink even if the font lacks
  // them.
  const bool blank = character == kNoBreakSpace || character == '\t';
  return FT_Get_Char_Index(face, blank ? ' ' : character);
}

bool Render(FT_Face face, FT_UInt index, int pixelsPerEm, bool bold) {
  if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0) return false;
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
  if (bold) {
    // Outlines are in 64ths of a pixel: at 100 pixels per em this is 115, about 1.8 pixels.
    const auto strength = static_cast<FT_Pos>(kBoldening * static_cast<float>(pixelsPerEm) * 64);
    FT_Outline_Embolden(&face->glyph->outline, strength);
    // Emboldening grows the outline to the right and upwards; half the strength back centres it
    // again.
    FT_Outline_Translate(&face->glyph->outline, -strength / 2, -strength / 2);
  }
  return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0;
}

// A count of 0 asks only whether the place exists.
unsigned long ReadAt(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  if (count == 0) return offset <= stream->size ? 0 : 1;
  const ssize_t read = pread(stream->descriptor.value, buffer, count, static_cast<off_t>(offset));
  return read < 0 ? 0 : static_cast<unsigned long>(read);
}

std::filesystem::path TypefaceFile(const std::filesystem::path& contentFolder) {
  const std::filesystem::path builtAgainst = FONT_FILE;
  // A content folder of /game/content leads to /game/fonts.
  const auto shipped = (contentFolder / ".." / "fonts" / builtAgainst.filename()).lexically_normal();
  std::error_code ignored;
  return std::filesystem::is_regular_file(shipped, ignored) ? shipped : builtAgainst;
}

}  // namespace

// The file is read as glyphs are needed rather than mapped, since every page of a mapping that a glyph once
// touched would stay in the game's memory, and a game that meets new characters level after level would
// seem to grow without end.
struct Font::Face {
  ~Face() {
    // Frees the face too, which may still use the stream, so the descriptor is closed after it.
    // This also runs when Font's constructor throws, with whatever was opened by then.
    FT_Done_FreeType(library);
    if (stream.descriptor.value >= 0) close(static_cast<int>(stream.descriptor.value));
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // FreeType keeps a pointer to this while the face is open, so it must not move.
  FT_StreamRec stream{};
};

Font::Font(const std::filesystem::path& file, bool bold) : face_(std::make_unique<Face>()), bold_(bold) {
  FT_StreamRec& stream = face_->stream;
  stream.descriptor.value = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  const off_t size =
      stream.descriptor.value < 0 ? -1 : lseek(static_cast<int>(stream.descriptor.value), 0, SEEK_END);
  stream.size = size < 0 ? 0 : static_cast<unsigned long>(size);
  stream.read = ReadAt;
  FT_Open_Args source{};
  source.flags = FT_OPEN_STREAM;
  source.stream = &stream;
  // A size of zero or less covers a failed open, a failed seek and an empty file.
  if (size <= 0 || FT_Init_FreeType(&face_->library) != 0 ||
      FT_Open_Face(face_->library, &source, 0, &face_->face) != 0) {
    throw std::runtime_error("cannot open the font " + file.string());
  }
}

Font::~Font() = default;

bool Font::Has(char32_t character) const { return IndexOf(face_->face, character) != 0; }

const Glyph& Font::GlyphOf(char32_t character) {
  // Layouts keep pointers to these glyphs; they stay valid as the map grows, since it does not
  // move its elements.
  if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;

  FT_Face face = face_->face;
  const FT_UInt index = IndexOf(face, character);
  Glyph glyph{this, uint32_t{bold_} << kIndexBits | index};
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0) {
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const auto ems = [&](FT_Pos units) { return static_cast<float>(units) / face->units_per_EM; };
    // Y points up and the bearing is the top edge: with 1000 units per em, a bearing of 700 and a
    // height of 900 span -0.2 to 0.7.
    const Rect ink{{ems(metrics.horiBearingX), ems(metrics.horiBearingY - metrics.height)},
                   {ems(metrics.horiBearingX + metrics.width), ems(metrics.horiBearingY)}};
    glyph.advance = ems(metrics.horiAdvance);
    if (!ink.empty()) glyph.box = ink.Grown({kMargin, kMargin});
  }
  return glyphs_[character] = glyph;
}

Font::Raster Font::Rasterize(const Glyph& glyph, int pixelsPerEm) {
  FT_Face face = face_->face;
  const FT_UInt index = glyph.id & ((1 << kIndexBits) - 1);
  if (!Render(face, index, pixelsPerEm, bold_)) return {Bitmap(2, 2), {{1, 1}, {1, 1}}};

  const auto em = static_cast<float>(pixelsPerEm);
  // Leaves room for the box's margin plus rounding and boldening: at 64 pixels per em the margin
  // is 1.92, cut to 1, and the border 3.
  const int border = static_cast<int>(kMargin * em) + 2;
  const FT_Bitmap& coverage = face->glyph->bitmap;
  const auto width = static_cast<int>(coverage.width);
  const auto height = static_cast<int>(coverage.rows);
  Bitmap pixels(width + 2 * border, height + 2 * border);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows lie `pitch` bytes apart, which can be more than the width.
      const uint8_t ink = coverage.buffer[y * coverage.pitch + x];
      pixels.at(x + border, y + border) = {ink, ink, ink, ink};
    }
  }
  // The pen's place in the bitmap, whose rows run downwards: a border of 3, a left of 2 and a top
  // of 45 put it at (1, 48).
  const Vec2 pen{static_cast<float>(border - face->glyph->bitmap_left),
                 static_cast<float>(border + face->glyph->bitmap_top)};
  // Flips y, so box.min ends up with the larger y of the two corners.
  const Vec2 toPixels{em, -em};
  return {std::move(pixels), {pen + glyph.box.min * toPixels, pen + glyph.box.max * toPixels}};
}

Fonts::Fonts(const std::filesystem::path& contentFolder)
    : regular_(TypefaceFile(contentFolder), false), bold_(TypefaceFile(contentFolder), true) {}

}  // namespace engine
