/*
 * Writes shapes as self-contained SVG documents, has rsvg-convert render them, and reads transform
 * attributes. WriteSvg puts the shapes in one group, lets Borrow add copies of the definitions
 * they refer to, renames the ids with NumberIds and turns the tree into text with Write. Borrowing
 * has to come before numbering, because the id table knows only the names as written.
 */
#include "content_builder/art/svg.h"

#include <set>

#include "content_builder/art/font.h"
#include "content_builder/core/process.h"
#include "content_builder/core/text.h"
#include "content_builder/template/ids.h"

namespace content {
namespace {

using engine::Affine;

constexpr int kMaxPixels = 4096;  // The longest side that every graphics card takes.

// The renderer skips what it does not know, so a misspelt tag would silently draw nothing.
bool IsSvgTag(std::string_view tag) {
  static const std::set<std::string_view> kTags = {
      "circle", "clipPath", "defs",   "ellipse", "filter",  "g",        "line",           "linearGradient",
      "marker", "mask",     "path",   "pattern", "polygon", "polyline", "radialGradient", "rect",
      "stop",   "svg",      "symbol", "text",    "tspan",   "use"};
  // The prefix lets filter primitives such as feGaussianBlur through without listing them.
  return tag.starts_with("fe") || kTags.contains(tag);
}

void Write(const Element& element, std::string& out) {
  // An element without a tag is a piece of text.
  if (element.tag.empty()) {
    RequireInFont(element.text, element.where);
    out += EscapeXml(element.text);
    return;
  }
  if (!IsSvgTag(element.tag)) element.where.Fail("<{}> cannot be drawn here", element.tag);
  out += '<' + element.tag;
  for (const auto& [name, value] : element.attributes) out += ' ' + name + "=\"" + EscapeXml(value) + '"';
  out += '>';
  for (const Element& child : element.children) Write(child, out);
  out += "</" + element.tag + '>';
}

// Appends what `tree` refers to and `present` lacks to `borrowed`, and then what that refers to.
void Borrow(Element& tree, const IdTable& ids, std::set<std::string>& present,
            std::vector<Element>& borrowed) {
  // The tree's own ids are noted first, so references within it borrow nothing.
  VisitIds(tree, [&](std::string& id, const Element&) { present.insert(id); });
  VisitReferences(tree, [&](std::string& id, const Element& holder) {
    if (present.contains(id)) return;
    if (!ids.contains(id)) holder.where.Fail("unknown id '{}' (an id inside a part is private to it)", id);
    // A copy, since the table is shared between drawings and NumberIds will rename the ids in this
    // one.
    Element definition = ids.at(id);
    // The call notes the definition's ids before it follows its references, which ends loops: if a
    // refers to b and b to a, the second a is already present.
    Borrow(definition, ids, present, borrowed);
    borrowed.push_back(std::move(definition));
  });
}

void NumberIds(Element& tree) {
  std::map<std::string, size_t> numbers;
  const auto renumber = [&](std::string& id, const Element&) {
    // An id seen before keeps its number, and a new one gets the count so far: the first becomes
    // n0, the next n1. The output thus depends on the order of the ids and not on their names.
    id = fmt::format("n{}", numbers.emplace(id, numbers.size()).first->second);
  };
  VisitIds(tree, renumber);
  VisitReferences(tree, renumber);
}

// Answers nothing for an unknown name or a wrong count of numbers, which TransformOf reports as
// malformed.
std::optional<Affine> TransformStep(std::string_view name, const std::vector<float>& n) {
  const size_t count = n.size();
  if (name == "matrix" && count == 6) return Affine{{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}};
  if (name == "translate" && (count == 1 || count == 2))
    return Affine{.origin = {n[0], count == 2 ? n[1] : 0}};
  // With a single number front and back are the same, so scale(2) scales both axes.
  if (name == "scale" && (count == 1 || count == 2)) return Affine::From({}, 0, {n.front(), n.back()});
  if (name == "skewX" && count == 1) return Affine{.yAxis = {std::tan(engine::Radians(n[0])), 1}};
  if (name == "skewY" && count == 1) return Affine{.xAxis = {1, std::tan(engine::Radians(n[0]))}};
  if (name != "rotate" || (count != 1 && count != 3)) return std::nullopt;
  const engine::Vec2 center = count == 3 ? engine::Vec2{n[1], n[2]} : engine::Vec2{};
  // The right factor acts first: the centre moves to the origin, the turn happens there, and the
  // result moves back. The centre itself stays where it was.
  return Affine::From(center, n[0], {1, 1}) * Affine{.origin = -center};
}

}  // namespace

Viewport Viewport::Of(const engine::Rect& area, double density, const Location& where) {
  if (area.empty() || density <= 0) where.Fail("size and density must be above 0");
  const auto pixels = [&](float units) {
    if (units * density > kMaxPixels) where.Fail("more than {} pixels a side; lower the density", kMaxPixels);
    // 100 units at density 1.6875 are 168.75 and give 169 pixels. A very thin side would round to
    // 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(units * density)));
  };
  return {area, pixels(area.width()), pixels(area.height())};
}

IdTable CollectIds(Element& artwork) {
  IdTable ids;
  // The table holds whole copies, so it outlives the artwork's children being moved away. If an id
  // occurs twice, the first holder stays.
  VisitIds(artwork, [&](std::string& id, const Element& holder) { ids.emplace(id, holder); });
  return ids;
}

std::string WriteSvg(std::vector<Element> shapes, const IdTable& ids, const Viewport& viewport) {
  Element body{.tag = "g", .children = std::move(shapes)};
  Element borrowed{.tag = "defs"};
  std::set<std::string> present;
  Borrow(body, ids, present, borrowed.children);
  // SVG allows references to later definitions, so these can follow the shapes. They must be in
  // the tree before NumberIds runs, or their ids would no longer match the references.
  body.children.push_back(std::move(borrowed));
  NumberIds(body);
  const engine::Rect& area = viewport.area;
  // Width and height are rounded separately, so their ratio can differ a little from that of the
  // area. Turning off preserveAspectRatio makes the drawing fill the image instead of leaving a
  // thin strip.
  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" )"
      R"(height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none" font-family="{}">)",
      viewport.width, viewport.height, area.min.x, area.min.y, area.width(), area.height(), kFontFamily);
  Write(body, svg);
  return svg + "</svg>";
}

Image Rasterize(std::string_view svg, const Location& where) {
  // A runtime_error, such as Check throws for bytes that are no PNG, becomes a fault at `where`.
  try {
    return DecodePng(RunProgram({"rsvg-convert"}, svg));
  } catch (const std::runtime_error& error) {
    where.Fail("{}", error.what());
  }
}

Affine TransformOf(const Element& element) {
  const std::string text = element.Get("transform", "");
  Affine transform;
  // "translate(10 20) scale(2)" is cut into "translate(10 20" and " scale(2"; the next split then
  // yields the name followed by its numbers.
  for (const std::string_view call : Split(text, ")")) {
    const auto words = Split(call, " ,(");
    if (words.empty()) continue;
    std::vector<float> numbers;
    for (size_t i = 1; i < words.size(); ++i) {
      if (const auto number = ToNumber(words[i])) numbers.push_back(static_cast<float>(*number));
    }
    const auto step = TransformStep(words[0], numbers);
    // Words that are no numbers were left out above, so the counts expose them: translate(10 x)
    // has three words but one number, and fails although translate(10) would be valid.
    if (!step || numbers.size() + 1 != words.size()) element.where.Fail("malformed transform \"{}\"", text);
    // Multiplying on the right makes the last step written act first, as SVG demands.
    transform = transform * *step;
  }
  return transform;
}

}  // namespace content
