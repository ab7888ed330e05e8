/*
 * Builds a detached tree of nodes from layout XML in two passes. The first walks the elements,
 * resolves includes, sets node attributes and creates the components; the second parses component
 * fields, once the whole tree exists to look parts up in. Plain exceptions thrown while an element
 * is handled gain its file and line on the way out.
 */
#include "engine/layout/layout.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/layout/layout_source.h"
#include "engine/layout/node_attributes.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"

namespace engine {
namespace {

// The top file has depth 0, so sixteen nested includes pass and the seventeenth throws, which also
// ends a file that includes itself.
constexpr int kDeepestInclude = 16;

class LayoutBuilder {
 public:
  std::unique_ptr<Node> Build(const std::string& path, std::string text) {
    const LayoutFile& file = source_.Add(path, std::move(text));
    // The file stem is only a starting name: "UI/shop.ui" gives "shop", and a name attribute
    // replaces it in Fill.
    auto root = std::make_unique<Node>(std::filesystem::path(path).stem().string());
    Fill(*root, source_.RootOf(file, {}), {}, 0);
    // Only now, because a part may lie anywhere in the tree.
    for (const Pending& pending : components_) pending.element.Try([&] { Configure(pending); });
    return root;
  }

 private:
  struct Pending {
    Component* component;
    XmlElement element;
    Attributes attributes;
  };

  // `overrides` come from the includes that led here, and win over the element's own attributes.
  void Fill(Node& node, const XmlElement& element, Attributes overrides, int depth) {
    element.Try([&] {
      // Merging fills gaps only: with pos="5 5" from the include, a pos on the included root is
      // dropped.
      overrides.merge(source_.AttributesOf(element));
      if (element.name() == "include") return Include(node, std::move(overrides), depth);
      if (element.name() != "node")
        throw std::runtime_error(fmt::format("unknown element <{}>", element.name()));
      ApplyNodeAttributes(node, overrides);
    });
    // Also reached after an include, since the return above leaves only the lambda: children
    // written inside <include> follow those of the included root on the same node.
    for (const XmlElement& child : element.children()) AddChild(node, child, depth);
  }

  void Include(Node& node, Attributes attributes, int depth) {
    if (depth >= kDeepestInclude) throw std::runtime_error("layouts include each other without end");
    // Taken out before the rest travels on as overrides, or it would replace the layout of a root
    // that is itself an include.
    const auto layout = attributes.extract("layout");
    if (!layout) throw std::runtime_error("<include> needs a layout");
    const LayoutFile& file = source_.Open(layout.mapped());
    const XmlElement root = source_.RootOf(file, TakeParameters(file, attributes));
    Fill(node, root, std::move(attributes), depth + 1);
  }

  void AddChild(Node& node, const XmlElement& element, int depth) {
    // An upper-case first letter marks a component. The cast matters because isupper is undefined
    // for negative char values.
    if (!std::isupper(static_cast<unsigned char>(element.name().front())))
      return Fill(node.AddChild(), element, {}, depth);
    element.Try([&] {
      const ComponentFactory factory = FindComponentFactory(element.name());
      if (!factory) throw std::runtime_error(fmt::format("unknown component <{}>", element.name()));
      if (!element.children().empty()) throw std::runtime_error("a component holds no elements");
      components_.push_back({&node.Add(factory), element, source_.AttributesOf(element)});
    });
  }

  static void Configure(const Pending& pending) {
    Component& component = *pending.component;
    // A copy to consume: known attributes are extracted one by one, so whatever is left at the end
    // is unknown.
    Attributes attributes = pending.attributes;
    if (const auto enabled = attributes.extract("enabled")) {
      component.SetEnabled(FieldType<bool>::Parse(enabled.mapped(), component.node()));
    }
    const Fields fields(component);
    for (const Fields::Field& field : fields.all()) {
      if (const auto given = attributes.extract(std::string(field.name))) {
        field.parse(given.mapped(), component.node());
      } else if (field.bindByName) {
        field.bindByName(component.node());
      }
    }
    if (!attributes.empty())
      throw std::runtime_error(fmt::format("unknown attribute \"{}\"", attributes.begin()->first));
    // Checks run last, after given values and name bindings are in place.
    for (const auto& check : fields.checks()) check();
  }

  LayoutSource source_;
  std::vector<Pending> components_;
};

}  // namespace

Layout::Layout(const std::string& path, std::string text)
    : root_(LayoutBuilder().Build(path, std::move(text))) {}

// The qualified name is needed, as the member would otherwise hide the free function.
Node& Layout::Instantiate(Node& parent) const { return engine::Instantiate(*root_, parent); }

}  // namespace engine
