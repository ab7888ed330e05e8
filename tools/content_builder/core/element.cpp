/*
 * Parses an XML file into a tree of elements that carry their line, and answers typed questions
 * about their attributes. A reader loads the whole text, notes where its lines end, lets pugixml
 * parse it and copies the result, so the tree outlives the parser's document. All elements share
 * one copy of the path. The typed getters build on Find and Get, and a value that does not fit
 * throws with the element's own place.
 */
#include "content_builder/core/element.h"

#include <pugixml.hpp>

#include <algorithm>

#include "content_builder/core/files.h"
#include "content_builder/core/text.h"

namespace content {
namespace {

class Reader {
 public:
  explicit Reader(const std::filesystem::path& file)
      : file_(std::make_shared<const std::filesystem::path>(file)), text_(ReadFile(file)) {
    // The offsets come out in ascending order, which the binary search in At needs.
    for (size_t at = text_.find('\n'); at != text_.npos; at = text_.find('\n', at + 1))
      lineEnds_.push_back(at);
  }

  Element ReadRoot() const {
    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) At(parsed.offset).Fail("malformed XML: {}", parsed.description());
    const pugi::xml_node root = document.document_element();
    // pugixml accepts several top-level elements, so a second one has to be refused here.
    if (root.next_sibling()) At(root.next_sibling().offset_debug()).Fail("malformed XML: a second root");
    return Read(root);
  }

 private:
  Location At(size_t offset) const {
    return {file_, 1 + static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin())};
  }

  Element Read(pugi::xml_node node) const {
    Element element{.tag = node.name(), .text = node.value(), .where = At(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes()) {
      // pugixml keeps duplicates, and Find would quietly answer the first.
      if (element.Find(attribute.name()))
        element.where.Fail("attribute '{}' is given twice", attribute.name());
      element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : node.children()) element.children.push_back(Read(child));
    return element;
  }

  std::shared_ptr<const std::filesystem::path> file_;
  std::string text_;
  std::vector<size_t> lineEnds_;
};

}  // namespace

Element Element::Load(const std::filesystem::path& file) { return Reader(file).ReadRoot(); }

const std::string* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

const std::string& Element::Get(std::string_view name) const {
  const std::string* value = Find(name);
  if (!value) where.Fail("<{}> needs the attribute '{}'", tag, name);
  return *value;
}

std::string Element::Get(std::string_view name, std::string_view fallback) const {
  const std::string* value = Find(name);
  return value ? *value : std::string(fallback);
}

double Element::Number(std::string_view name) const {
  const auto number = ToNumber(Get(name));
  if (!number) where.Fail("{}=\"{}\" is not a number", name, Get(name));
  return *number;
}

double Element::Number(std::string_view name, double fallback) const {
  // The fallback stands in for an absent attribute; one that is present but malformed still
  // throws.
  return Find(name) ? Number(name) : fallback;
}

std::vector<float> Element::Numbers(std::string_view name, size_t count) const {
  const auto words = Split(Get(name), " ,");
  std::vector<float> numbers;
  numbers.reserve(words.size());
  for (const std::string_view word : words) {
    const auto number = ToNumber(word);
    // Stopping early leaves fewer numbers than words. That is why both sizes are compared below:
    // "1 x" with a count of 1 would otherwise pass.
    if (!number) break;
    numbers.push_back(static_cast<float>(*number));
  }
  if (numbers.size() != count || numbers.size() != words.size()) {
    where.Fail("{}=\"{}\" must be {} numbers", name, Get(name), count);
  }
  return numbers;
}

bool Element::Flag(std::string_view name) const {
  const std::string value = Get(name, "false");
  if (value == "true" || value == "1") return true;
  // Any other spelling, such as "True" or an empty value, throws instead of passing for false.
  if (value != "false" && value != "0") where.Fail("{}=\"{}\" must be true or false", name, value);
  return false;
}

void Element::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const Attribute& attribute : attributes) {
    if (std::ranges::count(names, attribute.name) == 0)
      where.Fail("<{}> has no attribute '{}'", tag, attribute.name);
  }
}

}  // namespace content
