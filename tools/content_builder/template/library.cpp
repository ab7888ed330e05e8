/*
 * Loads the sheets below a folder, indexes their values, parts and rigs by kind and name, then
 * works the values out into one scope. The index points into the loaded sheets, so all of them are
 * read before the first definition is recorded. Within a kind, a name may be defined once across
 * all sheets.
 */
#include "content_builder/template/library.h"

#include "content_builder/core/files.h"
#include "content_builder/template/expression.h"

namespace content {

Library::Library(const std::filesystem::path& folder) {
  for (const auto& file : FilesBelow(folder, ".xml")) sheets_.push_back(Element::Load(file));
  for (const Element& sheet : sheets_) {
    if (sheet.tag != "art") sheet.where.Fail("a sheet's root is <art>, not <{}>", sheet.tag);
    sheet.AllowOnly({"dir"});
    for (const Element& child : sheet.children) {
      if (child.tag == "values") {
        // Each attribute is a value of its own, so several names may share this element; the name
        // later picks the attribute.
        for (const Attribute& value : child.attributes) Define("value", value.name, child);
      } else if (IsDefinition(child)) {
        Define(child.tag, child.Get("name"), child);
      }
    }
  }
  ResolveValues();
}

bool Library::IsDefinition(const Element& element) {
  return element.tag == "values" || element.tag == "part" || element.tag == "rig";
}

void Library::Define(const std::string& kind, const std::string& name, const Element& element) {
  const auto [known, added] = definitions_[kind].emplace(name, &element);
  if (!added)
    element.where.Fail("{} '{}' is already defined at {}", kind, name, known->second->where.ToString());
}

const Element& Library::Find(const std::string& kind, const std::string& name, const Location& user) const {
  const auto named = definitions_.find(kind);
  if (named == definitions_.end() || !named->second.contains(name)) user.Fail("unknown {} '{}'", kind, name);
  return *named->second.at(name);
}

// Values may build on those of any sheet, so each round settles the ones whose ingredients are ready.
void Library::ResolveValues() {
  const auto resolve = [this](const auto& entry) {
    // Substitute runs before Set, so a failed attempt leaves no entry behind.
    const auto& [name, element] = entry;
    values_.Set(name, Substitute(element->Get(name), values_, element->where));
  };
  const auto resolves = [&](const auto& entry) {
    try {
      resolve(entry);
      return true;
    } catch (const ContentError&) {
      return false;
    }
  };
  auto pending = definitions_["value"];
  while (std::erase_if(pending, resolves) > 0) continue;
  // The last round settled nothing, so trying again without the catch lets the real error out.
  // With a="{b}" and b="2", round one settles b, round two a, and nothing is left here.
  if (!pending.empty()) resolve(*pending.begin());
}

}  // namespace content
