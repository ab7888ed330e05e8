/*
 * Turns the artworks of the sheets into plain element trees. ListArtworks finds them and keeps the
 * scope each stands in; Expand later works one out with an Expander of its own. ExpandChildren and
 * ExpandPlain copy ordinary elements with their braces replaced, while Draw puts the content of a
 * part in place of a draw element. Parts may draw further parts, so these methods call each other
 * until no draw is left. The artworks point into the library, which must outlive them.
 */
#include "content_builder/template/expander.h"

#include <algorithm>

#include "content_builder/core/parallel.h"
#include "content_builder/template/control.h"
#include "content_builder/template/expression.h"
#include "content_builder/template/ids.h"

namespace content {
namespace {

// Parts nested 64 deep still pass; the next level is taken for a part that draws itself.
constexpr int kMaxPartDepth = 64;
// These apply to a drawing as a whole, so Draw puts them on the group around it. Its other
// attributes are values for the part.
constexpr std::string_view kGroupAttributes[] = {"transform", "opacity", "clip-path", "filter"};

class Expander {
 public:
  explicit Expander(const Library& library) : library_(library) {}

  Element ExpandArtwork(const Artwork& artwork) {
    const Element& source = *artwork.source;
    Scope scope(&artwork.scope);
    Element result{.tag = source.tag, .where = source.where};
    for (const auto& [name, text] : source.attributes) {
      // Set in the order written, so an attribute can use the ones before it.
      result.attributes.push_back({name, Substitute(text, scope, source.where)});
      // Every artwork has a name, which must not displace a default of that name.
      if (name != "name") scope.Set(name, result.attributes.back().value);
    }
    // Comes before the figure's own children: they can then use the rig's defaults, and they
    // follow the rig's elements, which in SVG paints them on top.
    if (artwork.isFigure() && result.Find("rig")) TakeInRig(scope, result);
    ExpandChildren(source, scope, result);
    return result;
  }

 private:
  void TakeInRig(Scope& scope, Element& figure) {
    const Element& rig = library_.Rig(figure.Get("rig"), figure.where);
    ApplyDefaults(rig, scope);
    for (const auto& [name, text] : rig.attributes) {
      // The figure's own attributes win. The value comes from the scope, where ApplyDefaults has
      // just put it with its braces worked out.
      if (!figure.Find(name)) figure.attributes.push_back({name, *scope.Find(name)});
    }
    ExpandChildren(rig, scope, figure);
  }

  static void ApplyDefaults(const Element& definition, Scope& scope) {
    for (const auto& [name, text] : definition.attributes) {
      // Defaults are also set in order, so a later one can build on an earlier one or on a value
      // that was given.
      if (name != "name" && !scope.WasGiven(name)) scope.Set(name, Substitute(text, scope, definition.where));
    }
  }

  void ExpandChildren(const Element& source, const Scope& scope, Element& parent) {
    ForEachChild(source, scope, [&](const Element& child, const Scope& inner) {
      if (Library::IsDefinition(child)) child.where.Fail("<{}> belongs directly in <art>", child.tag);
      // Adds to the parent itself, since a part may come to several elements or none.
      if (child.tag == "draw") return Draw(child, inner, parent);
      parent.children.push_back(ExpandPlain(child, inner));
    });
  }

  Element ExpandPlain(const Element& source, const Scope& scope) {
    Element result{
        .tag = source.tag, .text = Substitute(source.text, scope, source.where), .where = source.where};
    for (const auto& [name, text] : source.attributes) {
      // ForEachChild has already decided the condition, and it has no place in the result.
      if (name != "if") result.attributes.push_back({name, Substitute(text, scope, source.where)});
    }
    ExpandChildren(source, scope, result);
    return result;
  }

  void Draw(const Element& draw, const Scope& caller, Element& parent) {
    if (!draw.children.empty()) draw.where.Fail("<draw> takes no content");
    const std::string partName = Substitute(draw.Get("part"), caller, draw.where);
    // Checked before the library is asked, so no such part has to exist. A name like hat_{kind}
    // draws nothing when kind is none.
    if (partName.ends_with("none")) return;
    Scope scope(&caller);
    Element group{.tag = "g", .where = draw.where};
    for (const auto& [name, text] : draw.attributes) {
      if (name == "part" || name == "if") continue;
      // Worked out in the caller's scope and set in the part's, so x="{x}" hands on the caller's
      // x.
      std::string value = Substitute(text, caller, draw.where);
      if (std::ranges::count(kGroupAttributes, name) > 0) {
        group.attributes.push_back({name, std::move(value)});
      } else {
        scope.Set(name, std::move(value));
      }
    }
    group.children = ExpandPart(library_.Part(partName, draw.where), scope, draw.where);
    AddGroup(std::move(group), parent);
  }

  std::vector<Element> ExpandPart(const Element& part, Scope& scope, const Location& user) {
    if (++depth_ > kMaxPartDepth) user.Fail("part '{}' draws itself without end", part.Get("name"));
    ApplyDefaults(part, scope);
    Element drawing;
    ExpandChildren(part, scope, drawing);
    // Parts drawn inside this one are finished by now and have their numbers. If A draws B, the
    // ids of B get 1 and those of A get 2, and MakeIdsPrivate leaves B's alone.
    MakeIdsPrivate(drawing, ++drawings_);
    --depth_;
    return std::move(drawing.children);
  }

  // A bare group is left out, so that parts also serve where SVG allows none, as in a clipPath or a gradient.
  static void AddGroup(Element group, Element& parent) {
    if (group.attributes.empty()) {
      std::ranges::move(group.children, std::back_inserter(parent.children));
    } else {
      parent.children.push_back(std::move(group));
    }
  }

  const Library& library_;
  // Both counters start anew with each artwork, so its ids do not depend on which artworks were
  // expanded before it or alongside it.
  int depth_ = 0;
  int drawings_ = 0;
};

std::string PathOf(const Element& sheet, const Element& artwork, const Scope& scope) {
  // Uses the artwork's scope, so the folder of a sheet may contain the counter of a repeat.
  const std::filesystem::path folder = Substitute(sheet.Get("dir", ""), scope, sheet.where);
  return (folder / Substitute(artwork.Get("name"), scope, artwork.where)).lexically_normal();
}

}  // namespace

std::vector<Artwork> ListArtworks(const Library& library) {
  std::vector<Artwork> artworks;
  for (const Element& sheet : library.sheets()) {
    ForEachChild(sheet, Scope(&library.values()), [&](const Element& child, const Scope& scope) {
      if (Library::IsDefinition(child)) return;
      if (child.tag != "picture" && child.tag != "figure")
        child.where.Fail("a sheet cannot hold <{}>", child.tag);
      // The scope is copied because the one passed in ends with the visit.
      artworks.push_back({PathOf(sheet, child, scope), &child, scope});
    });
  }
  return artworks;
}

Element Expand(const Library& library, const Artwork& artwork) {
  return Expander(library).ExpandArtwork(artwork);
}

void ForEachArtwork(const std::vector<Artwork>& artworks, const std::function<void(size_t)>& job) {
  ParallelFor(artworks.size(), [&](size_t i) {
    try {
      job(i);
    } catch (const ContentError& error) {
      throw error.WithNote(fmt::format("{}: in {}", artworks[i].source->where.ToString(), artworks[i].path));
    }
  });
}

}  // namespace content
