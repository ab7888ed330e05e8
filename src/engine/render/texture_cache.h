#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"

namespace engine {

enum class Effect {
  None,
  Grey,
  // Only the picture's shape, filled with the graphic's colour.
  OneColor,
};

// Gives sprites and glyphs a place in a texture when they are first drawn. Small ones share atlas pages, so
// that a screen of tiles and text is a few draw calls; a large one has its own texture until it has long gone
// unseen. Art is drawn to be sharp on a large screen; a smaller window gets it shrunk to the pixels that it
// shows, and a sharper copy only once one is drawn larger than that.
class TextureCache {
 public:
  struct Region {
    Texture* texture = nullptr;
    // `min` goes with the lower left corner of what is drawn.
    Rect uv;
  };

  // Regions are valid until this is called again. Unless the frame waits for its pictures, a large one that
  // is new is decoded meanwhile on another thread, and has no region until it is ready.
  void BeginFrame(bool waitForPictures = true);

  // `density` is the pixels a unit of the sprite that its drawing covers. No texture while the picture is
  // first decoded; a copy that is too soft serves until its sharper one is ready.
  Region Of(const Sprite& sprite, Effect effect, float density);
  // The region that Glyph::box stands for. Unless the frame waits for its pictures, none for a new glyph
  // once the frame has spent its allowance on new ones.
  Region Of(const Glyph& glyph, int pixelsPerEm);
  Region White();
  // Whether pictures or glyphs asked for are still to come.
  bool decoding() const { return decoder_.pending() > 0 || glyphsLeftOut_; }

 private:
  struct Shelf {
    int y;
    int height;
    int used;
  };
  struct Page {
    Texture texture;
    std::vector<Shelf> shelves;
  };
  struct Packed {
    Region region;
    // The most pixels a unit that this copy serves without looking soft.
    float density;
  };
  struct Large {
    Texture texture;
    float density;
    int64_t lastDrawn;
  };

  bool ScreenNeedsItsPages() const;
  std::optional<PictureDecoder::Result> Decoded(uint64_t key, const Sprite& sprite, Effect effect,
                                                float density);
  Region Pack(Bitmap pixels, Rect inner);
  static std::optional<Texture::Patch> Reserve(Page& page, int width, int height);

  std::deque<Page> pages_;
  std::unordered_map<uint64_t, Packed> sprites_;
  // The sprites of before the last reset. Only the keys still mean anything.
  std::unordered_map<uint64_t, Packed> dropped_;
  std::unordered_map<uint64_t, Region> glyphs_;
  std::unordered_map<uint64_t, Large> large_;
  Region white_;
  size_t pageLimit_ = kUsualPages;
  int64_t frame_ = 0;
  int64_t lastReset_ = 0;
  bool waitForPictures_ = true;
  // Of the small pictures decoded on the game's thread this frame.
  float areaDecodedHere_ = 0;
  std::chrono::steady_clock::duration timeDecodedHere_{};
  std::chrono::steady_clock::duration timeRasterized_{};
  bool glyphsLeftOut_ = false;
  // Last, so that its workers stop before what they might touch goes.
  PictureDecoder decoder_;

  static constexpr size_t kUsualPages = 2;
};

}  // namespace engine
