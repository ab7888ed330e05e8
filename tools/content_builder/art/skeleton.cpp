/*
 * Takes a figure apart in one recursive walk. Sift sorts the elements, ReadBone opens a bone and
 * sifts its content, and the shapes left over become that bone's drawing. Groups may lie around
 * bones, so groups_ tracks the open ones: pivots are mapped through them and drawings are wrapped
 * in copies of them. Both thus end up in the space of the whole figure, not in that of the parent
 * bone. `bones` and `drawings` grow together and share their indices.
 */
#include "content_builder/art/skeleton.h"

#include <algorithm>
#include <ranges>

#include "content_builder/art/svg.h"

namespace content {
namespace {

// Shapes that only serve others; a bone that refers to one gets its own copy.
bool IsResource(const Element& element) {
  constexpr std::string_view kTags[] = {"defs",   "linearGradient", "radialGradient", "clipPath", "mask",
                                        "filter", "pattern",        "symbol",         "marker"};
  return std::ranges::count(kTags, element.tag) > 0;
}

class SkeletonReader {
 public:
  Skeleton Read(Element figure) {
    // The parent -1 means that no bone is open, so a shape that comes back here belongs to none.
    const std::vector<Element> loose = Sift(std::move(figure.children), -1);
    if (!loose.empty()) loose.front().where.Fail("<{}> must be inside a bone", loose.front().tag);
    return std::move(skeleton_);
  }

 private:
  // Takes the bones and clips out of some elements, and answers the shapes that are left.
  std::vector<Element> Sift(std::vector<Element> elements, int bone) {
    std::vector<Element> shapes;
    for (Element& element : elements) {
      if (element.tag == "bone") {
        ReadBone(std::move(element), bone);
      } else if (element.tag == "clip") {
        skeleton_.clips.push_back(std::move(element));
      } else if (element.tag == "g") {
        SiftGroup(element, bone);
        // A group that held only bones, clips or resources is empty by now. Keeping it would make
        // a mere wrapper around bones count as a loose shape.
        if (!element.children.empty()) shapes.push_back(std::move(element));
      } else if (!IsResource(element)) {
        shapes.push_back(std::move(element));
      }
    }
    return shapes;
  }

  void SiftGroup(Element& group, int bone) {
    // The group must be on the stack while its children are sifted, since bones among them read
    // groups_.
    groups_.push_back(group.WithoutChildren());
    group.children = Sift(std::move(group.children), bone);
    groups_.pop_back();
  }

  void ReadBone(Element element, int parent) {
    // The index is taken before the children are sifted, because nested bones append to the same
    // vectors. Growth can also move the entries, so the drawing is stored by index and not through
    // a reference.
    const int index = static_cast<int>(skeleton_.bones.size());
    skeleton_.bones.push_back(Describe(element, parent));
    skeleton_.drawings.emplace_back();
    std::vector<Element> shapes = Sift(std::move(element.children), index);
    // Groups inside the bone are already popped and remain part of `shapes`, so only those around
    // the bone are added. A bone without shapes keeps an empty drawing instead of bare wrappers.
    if (!shapes.empty()) skeleton_.drawings[index] = InsideGroups(std::move(shapes));
  }

  engine::Figure::Bone Describe(const Element& element, int parent) const {
    element.AllowOnly({"name", "pivot", "z", "alpha", "blend"});
    const std::string& name = element.Get("name");
    // Names are unique in the whole figure, not just among siblings; enclosing bones are already
    // in the list.
    if (std::ranges::count(skeleton_.bones, name, &engine::Figure::Bone::name) > 0) {
      element.where.Fail("there is already a bone '{}'", name);
    }
    const std::string blend = element.Get("blend", "normal");
    if (blend != "normal" && blend != "add")
      element.where.Fail("blend is 'normal' or 'add', not '{}'", blend);
    // A written z replaces the parent's and is not added to it: under a parent at 3, z 1 gives 1,
    // and no z gives 3.
    return {.name = name,
            .parent = parent,
            .pivot = PivotOf(element),
            .z = static_cast<int>(element.Number("z", parent < 0 ? 0 : skeleton_.bones[parent].z)),
            .alpha = std::clamp(static_cast<float>(element.Number("alpha", 1)), 0.f, 1.f),
            .additive = blend == "add"};
  }

  engine::Vec2 PivotOf(const Element& bone) const {
    const auto written = bone.Find("pivot") ? bone.Numbers("pivot", 2) : std::vector<float>(2);
    engine::Affine placement;
    // Outermost first, so that the innermost transform is the first to act on the point.
    for (const Element& group : groups_) placement = placement * TransformOf(group);
    const engine::Vec2 pivot = placement.Map({written[0], written[1]});
    // SVG has y down and the bones have it up: a pivot of 10 20 in a group with translate(5)
    // becomes (15, -20).
    return {pivot.x, -pivot.y};
  }

  std::vector<Element> InsideGroups(std::vector<Element> shapes) const {
    // Wraps from the inside out. The stored groups have no children, so each swap empties
    // `shapes`, which then takes the wrapper as its one element.
    for (const Element& group : std::views::reverse(groups_)) {
      Element wrapper = group;
      wrapper.children.swap(shapes);
      shapes.push_back(std::move(wrapper));
    }
    return shapes;
  }

  Skeleton skeleton_;
  std::vector<Element> groups_;  // Those around the element at hand, outermost first.
};

}  // namespace

// The reader gathers state and gives it away at the end, so each figure needs a new one.
Skeleton Skeleton::Read(Element figure) { return SkeletonReader().Read(std::move(figure)); }

}  // namespace content
