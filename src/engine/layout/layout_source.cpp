/*
 * Loads and parses layout files and turns an element's raw attributes into final ones. The
 * constructor reads the shared styles file first, and its styles and values then serve later
 * lookups. Parsed files stay in a map for the life of the source, since elements hold pointers
 * into them. Parameters and values are filled into attributes first, then styles supply what the
 * element itself lacks.
 */
#include "engine/layout/layout_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/resources/resources.h"
#include "engine/scene/field_types.h"

namespace engine {

void LayoutFile::Fail(ptrdiff_t offset, std::string_view reason) const {
  const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
  throw LayoutError(fmt::format("{}:{}: {}", path, 1 + std::count(text.begin(), end, '\n'), reason));
}

std::vector<XmlElement> XmlElement::children() const {
  std::vector<XmlElement> elements;
  for (const pugi::xml_node child : xml.children()) {
    if (child.type() != pugi::node_element) file->Fail(child.offset_debug(), "text belongs in an attribute");
    if (child.name() != std::string_view("param")) elements.push_back({file, child, parameters});
  }
  return elements;
}

LayoutSource::LayoutSource() {
  const std::string path(kStylesPath);
  std::optional<std::string> text = Resources::Instance().Read(path);
  if (!text) return;
  for (const XmlElement& element : RootOf(Add(path, std::move(*text)), {}).children()) {
    if (element.name() == "values") {
      // Values from earlier elements are already in place, so later ones may refer to them; on a
      // repeated name the first stays.
      values_.merge(AttributesOf(element));
    } else if (element.name() != "style" ||
               !styles_.emplace(element.xml.attribute("name").value(), element).second) {
      element.file->Fail(element.xml.offset_debug(),
                         "expected <values>, or a <style> with a name of its own");
    }
  }
}

const LayoutFile& LayoutSource::Add(const std::string& path, std::string text) {
  // Map nodes do not move, so references and element pointers to this file hold as more are added.
  LayoutFile& file = files_[path];
  file.path = path;
  file.text = std::move(text);
  // load_buffer parses a copy, so `text` keeps the original bytes in which Fail counts lines.
  const pugi::xml_parse_result result = file.document.load_buffer(file.text.data(), file.text.size());
  if (!result) file.Fail(result.offset, result.description());
  return file;
}

const LayoutFile& LayoutSource::Open(const std::string& name) {
  const std::string path = fmt::format("{}UI/{}{}", kResourceFolder, name, Layout::kExtension);
  if (const auto known = files_.find(path); known != files_.end()) return known->second;
  std::optional<std::string> text = Resources::Instance().Read(path);
  // A plain error, which the including element's Try turns into one with a place.
  if (!text) throw std::runtime_error(path + " is missing");
  return Add(path, std::move(*text));
}

XmlElement LayoutSource::RootOf(const LayoutFile& file, Attributes parameters) const {
  const pugi::xml_node root = file.document.document_element();
  for (const pugi::xml_node declaration : root.children("param")) {
    for (const pugi::xml_attribute parameter : declaration.attributes()) {
      // A value that was given stays. Defaults fill in order, so <param w="10" size="{w} {w}"/>
      // yields "10 10" for size, or "20 20" when w is given as 20.
      parameters.emplace(parameter.name(), Substituted(parameter.value(), parameters));
    }
  }
  return {&file, root, std::make_shared<Attributes>(std::move(parameters))};
}

Attributes LayoutSource::AttributesOf(const XmlElement& element) const {
  Attributes attributes;
  for (const pugi::xml_attribute attribute : element.xml.attributes()) {
    attributes[attribute.name()] = Substituted(attribute.value(), *element.parameters);
  }
  const auto styleNames = attributes.extract("style");
  if (!styleNames) return attributes;

  // Merging keeps what is there, so the element wins over its styles and a later style over an earlier one.
  const std::vector<std::string_view> names = SplitList(styleNames.mapped(), ' ');
  // For style="a b", b is merged first and a only fills what is still absent.
  for (const std::string_view name : std::views::reverse(names)) {
    const auto style = styles_.find(std::string(name));
    if (style == styles_.end()) throw std::runtime_error(fmt::format("unknown style \"{}\"", name));
    // Demanding an earlier position rules out cycles among styles, which would recurse forever.
    if (element.name() == "style" && style->second.xml.offset_debug() >= element.xml.offset_debug()) {
      throw std::runtime_error("a style builds only on those above it");
    }
    Attributes styled = AttributesOf(style->second);
    // Otherwise the style's own name could become the node's.
    styled.erase("name");
    attributes.merge(styled);
  }
  return attributes;
}

// Braces around anything else stay, since texts hold placeholders such as {0}.
std::string LayoutSource::Substituted(std::string text, const Attributes& parameters) const {
  // "{w} x {0}" with w = 10 becomes "10 x {0}". The search resumes after an inserted value, so
  // braces inside it are not expanded again and cannot loop; after an unknown name it moves one
  // character on.
  for (size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    const std::string name = text.substr(open + 1, close - open - 1);
    // A parameter hides a shared value of the same name.
    const Attributes& scope = parameters.contains(name) ? parameters : values_;
    const auto value = scope.find(name);
    if (value != scope.end()) text.replace(open, close + 1 - open, value->second);
    open += value != scope.end() ? value->second.size() : 1;
  }
  return text;
}

Attributes TakeParameters(const LayoutFile& file, Attributes& attributes) {
  Attributes taken;
  for (const pugi::xml_node declaration : file.document.document_element().children("param")) {
    // Extracting an absent name gives an empty handle, and inserting that does nothing, so
    // parameters not given are left to their defaults.
    for (const pugi::xml_attribute parameter : declaration.attributes())
      taken.insert(attributes.extract(parameter.name()));
  }
  return taken;
}

}  // namespace engine
