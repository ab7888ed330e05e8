#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

// A texture as the game sees it: a size, and the pixels that the display has yet to take over.
struct Texture {
  struct Patch {
    int x;
    int y;
    Bitmap pixels;
  };

  int width = 0;
  int height = 0;
  std::vector<Patch> patches;
  // The display's own copy.
  std::shared_ptr<void> native;
};

// Colours are premultiplied, which lets one blend mode serve for both covering and glowing.
struct Vertex {
  Vec2 position;
  Pixel color;
  Vec2 uv;
};

// One frame, in world units and ready to be rasterised. Every four vertices are a quad; every batch is a draw
// call.
struct DrawList {
  struct Batch {
    Texture* texture;
    Rect clip;
    int firstVertex;
    int vertexCount;
  };

  Rect view;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace engine
