#pragma once

#include <string>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/text/text_layout.h"

namespace engine {

// Text in a node's rectangle. Unlike other graphics it lets touches through unless told otherwise.
class Label : public Graphic {
 public:
  // One character of the mesh.
  struct GlyphQuad : Quad {
    // Null for a placeholder, which shows `sprite` if an effect gives it one.
    const Glyph* glyph;
    float size;
    std::optional<int> quadId;
    SpritePtr sprite;
  };
  using Mesh = std::vector<GlyphQuad>;

  // Which sides of its node the label keeps at its preferred size.
  enum class Fit { None, Width, Height, Both };

  Label();

  TextStyle style;
  Fit fit = Fit::None;
  // When set, text that would overflow the rectangle is drawn smaller, down to this size.
  int minFontSize = 0;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // The text without its tags.
  std::string PlainText() const;

  // The width of the longest line if nothing wrapped, and the height at the node's present width.
  // Both are known as soon as the text is set.
  float PreferredWidth();
  float PreferredHeight();
  // Sizes the node as `fit` asks. Happens by itself when the text is set and before each frame is drawn.
  void FitNode();

  // The quads as they are drawn, effects included.
  const Mesh& mesh() { return MeshFor(NodeRect()); }

  void Draw(Painter& painter, const Rect& rect) override;
  void Describe(Fields& fields) override;

 protected:
  // Runs before text is measured or laid out whenever the text or the style has changed; may rewrite the
  // text.
  virtual void OnTextChanged(std::string& /*text*/) {}
  // Runs on each newly laid out mesh: the place for outlines, gradients and inline pictures.
  virtual void ModifyMesh(Mesh& /*mesh*/) {}
  void InvalidateMesh() { meshKey_.reset(); }

 private:
  struct MeshKey {
    Rect rect;
    Color color;
    int minFontSize;
    bool operator==(const MeshKey&) const = default;
  };

  void OnLateUpdate() override { FitNode(); }
  Rect NodeRect() const;
  void NoticeChanges();
  TextLayout LayOutToFit(const Rect& rect) const;
  const Mesh& MeshFor(const Rect& rect);

  std::string text_;
  // What the caches below were made from.
  std::optional<TextStyle> noticedStyle_;
  std::optional<float> preferredWidth_;
  std::optional<Vec2> wrappedSize_;
  std::optional<MeshKey> meshKey_;
  Mesh mesh_;
};

// Lets a component take an alignment from a layout.
void DescribeAlignment(Fields& fields, std::string_view name, TextAnchor& alignment);

}  // namespace engine
