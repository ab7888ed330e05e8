/*
 * Finds ids and the references to them in a tree, and renames them so that drawings of the same
 * part do not clash. In drawing 3 the id glow becomes glow@3, and url(#glow) becomes url(#glow@3).
 */
#include "content_builder/template/ids.h"

#include <set>

namespace content {
namespace {

constexpr char kPrivateMark = '@';

// Visits the id between `start` and `end`, and answers where it ends afterwards.
size_t VisitSpan(std::string& text, size_t start, size_t end, const Element& holder, const IdVisitor& visit) {
  std::string id = text.substr(start, end - start);
  visit(id, holder);
  text.replace(start, end - start, id);
  return start + id.size();
}

}  // namespace

void VisitIds(Element& tree, const IdVisitor& visit) {
  for (Attribute& attribute : tree.attributes) {
    if (attribute.name == "id") visit(attribute.value, tree);
  }
  for (Element& child : tree.children) VisitIds(child, visit);
}

void VisitReferences(Element& tree, const IdVisitor& visit) {
  constexpr std::string_view kUrl = "url(#";
  for (auto& [name, value] : tree.attributes) {
    if (name.ends_with("href") && value.starts_with('#')) VisitSpan(value, 1, value.size(), tree, visit);
    for (size_t at = value.find(kUrl); at != value.npos; at = value.find(kUrl, at)) {
      // Goes on after the id as it now stands, since the visitor may have changed its length.
      at = VisitSpan(value, at + kUrl.size(), value.find(')', at), tree, visit);
    }
  }
  for (Element& child : tree.children) VisitReferences(child, visit);
}

void MakeIdsPrivate(Element& tree, int drawing) {
  const std::string suffix = kPrivateMark + std::to_string(drawing);
  std::set<std::string> own;
  VisitIds(tree, [&](std::string& id, const Element&) {
    // Already marked by a drawing inside this one, whose references were changed along with it.
    if (id.find(kPrivateMark) != id.npos) return;
    own.insert(id);
    id += suffix;
  });
  if (own.empty()) return;
  // Needs a second pass, because a reference may come before its id. References to ids from
  // outside the drawing stay as they are.
  VisitReferences(tree, [&](std::string& id, const Element&) {
    if (own.contains(id)) id += suffix;
  });
}

}  // namespace content
