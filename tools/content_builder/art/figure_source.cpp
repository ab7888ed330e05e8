/*
 * Turns a figure element into the JSON of its bones and clips plus one SVG drawing per bone. The
 * constructor does the reading; once the drawings are rendered, SetSprite adds image and rectangle
 * to a bone by its index. Source coordinates have y pointing down, the stored ones up.
 */
#include "content_builder/art/figure_source.h"

#include "content_builder/art/clips.h"
#include "content_builder/art/picture.h"
#include "content_builder/art/skeleton.h"

namespace content {
namespace {

using Json = nlohmann::json;

// Keeps the noise of floats out of the file.
double Rounded(double number) { return std::round(number * 1000) / 1000 + 0.0; }

// The canvas is given as x, y, width and height: "-50 -100 100 120" spans -50, -100 to 50, 20.
Viewport ViewportOf(const Element& figure) {
  const auto canvas = figure.Numbers("canvas", 4);
  const engine::Vec2 corner{canvas[0], canvas[1]};
  return Viewport::Of({corner, corner + engine::Vec2{canvas[2], canvas[3]}},
                      figure.Number("density", kDefaultDensity), figure.where);
}

Json BoneJson(const engine::Figure::Bone& bone) {
  Json json = {{"name", bone.name},
               {"parent", bone.parent},
               {"pivot", {Rounded(bone.pivot.x), Rounded(bone.pivot.y)}}};
  // Fields are left out at their defaults of 0, 1 and false.
  if (bone.z != 0) json["z"] = bone.z;
  if (bone.alpha != 1) json["alpha"] = Rounded(bone.alpha);
  if (bone.additive) json["additive"] = true;
  return json;
}

// A later clip replaces an earlier one of its name, which lets a figure overrule its rig.
std::map<std::string, Json> ReadClips(const Skeleton& skeleton) {
  std::vector<std::string> boneNames;
  boneNames.reserve(skeleton.bones.size());
  // ReadClip stores a bone as its position in this list, so the order must be that of the bones in
  // the JSON.
  for (const auto& bone : skeleton.bones) boneNames.push_back(bone.name);
  std::map<std::string, Json> clips;
  for (const Element& clip : skeleton.clips) clips[clip.Get("name")] = ReadClip(clip, boneNames);
  return clips;
}

}  // namespace

FigureSource::FigureSource(Element element)
    : viewport_(ViewportOf(element)), wantsLayout_(element.Flag("layout")) {
  // These values are taken before the element is moved into the skeleton.
  const Location where = element.where;
  const std::string defaultClip = element.Get("default", "");
  const IdTable ids = CollectIds(element);
  Skeleton skeleton = Skeleton::Read(std::move(element));
  if (skeleton.bones.empty()) where.Fail("a figure needs a bone");
  for (const auto& bone : skeleton.bones) json_["bones"].push_back(BoneJson(bone));
  for (auto& shapes : skeleton.drawings) {
    // A bone without shapes still adds an empty string, which keeps drawing and bone indices
    // aligned.
    drawings_.push_back(shapes.empty() ? "" : WriteSvg(std::move(shapes), ids, viewport_));
  }
  auto clips = ReadClips(skeleton);
  if (!defaultClip.empty() && !clips.contains(defaultClip))
    where.Fail("unknown default clip '{}'", defaultClip);
  for (auto& [name, clip] : clips) json_["clips"].push_back(std::move(clip));
  json_["default"] = defaultClip;
}

engine::Rect FigureSource::canvas() const {
  // Flipping y swaps the bounds: -100 to 20 becomes -20 to 100.
  const auto& [min, max] = viewport_.area;
  return {{min.x, -max.y}, {max.x, -min.y}};
}

void FigureSource::SetSprite(size_t bone, const std::string& sprite, const PixelBox& box) {
  const engine::Rect& area = viewport_.area;
  const auto x = [&](int pixel) {
    // The 1.0 moves the arithmetic to doubles. With an area from -50, 100 wide and 200 pixels
    // across, pixel 50 lies at -50 + 100 * 50 / 200 = -25.
    return Rounded(area.min.x + 1.0 * area.width() * pixel / viewport_.width);
  };
  const auto y = [&](int pixel) {
    return Rounded(-area.min.y - 1.0 * area.height() * pixel / viewport_.height);
  };
  json_["bones"][bone]["sprite"] = sprite;
  // Stored as left, bottom, right, top. Pixel rows count downwards, so the bottom comes from top +
  // height.
  json_["bones"][bone]["rect"] = {x(box.left), y(box.top + box.height), x(box.left + box.width), y(box.top)};
}

}  // namespace content
