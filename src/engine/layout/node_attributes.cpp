/*
 * Sets a node's properties from textual attributes by walking one table of setters. The table's
 * order decides the outcome where attributes interact: a general anchor comes before its two ends,
 * and stretching comes after pivot, position and size. Attributes are used up as they are applied,
 * and one left over is an error.
 */
#include "engine/layout/node_attributes.h"

#include <fmt/format.h>

#include "engine/scene/field_types.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Vec2> kPoints[] = {
    {"topLeft", {0, 1}},    {"top", {0.5f, 1}},       {"topRight", {1, 1}},
    {"left", {0, 0.5f}},    {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottomLeft", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottomRight", {1, 0}},
};

constexpr std::pair<std::string_view, SortingLayer> kLayers[] = {
    {"default", SortingLayer::Default}, {"guide", SortingLayer::Guide}, {"top", SortingLayer::Top}};

template <class T>
T Parse(std::string_view text, Node& node) {
  return FieldType<T>::Parse(text, node);
}

Vec2 ParsePoint(std::string_view text, Node& node) {
  // Digits, signs, dots and spaces sort before 'a' in ASCII, so "0.5 1" is read as numbers and
  // "top" as a name. Empty text goes to the number parser.
  const bool named = !text.empty() && text[0] >= 'a';
  return named ? ParseChoice<Vec2>(text, kPoints) : Parse<Vec2>(text, node);
}

// Stretches along one axis; the text gives the margins at its low and high end.
void Span(Node& node, int axis, Vec2 margins) {
  node.anchorMin[axis] = 0;
  node.anchorMax[axis] = 1;
  // The size is relative to the parent's extent: margins of 10 and 30 give -40.
  node.sizeDelta[axis] = -margins.x - margins.y;
  // With those margins and a pivot of 0.5 the position is 10 - 40 * 0.5 = -10; with a pivot of 0
  // it is 10, the low margin itself.
  node.anchoredPosition[axis] = margins.x + node.sizeDelta[axis] * node.pivot[axis];
}

Sorting ParseSorting(std::string_view text, Node& node) {
  const size_t space = text.find(' ');
  // "top 5" splits into the layer and 5; without a space the whole text is the layer and the
  // number is 0.
  return {ParseChoice<SortingLayer>(text.substr(0, space), kLayers),
          space == std::string_view::npos ? 0 : Parse<int>(text.substr(space + 1), node)};
}

using Text = std::string_view;

// In the order they are applied: stretching needs the pivot, and overrides the position and size.
constexpr std::pair<const char*, void (*)(Node&, Text)> kSetters[] = {
    {"name", [](Node& node, Text text) { node.name = text; }},
    {"anchor", [](Node& node, Text text) { node.SetAnchor(ParsePoint(text, node)); }},
    {"anchorMin", [](Node& node, Text text) { node.anchorMin = ParsePoint(text, node); }},
    {"anchorMax", [](Node& node, Text text) { node.anchorMax = ParsePoint(text, node); }},
    {"pivot", [](Node& node, Text text) { node.pivot = ParsePoint(text, node); }},
    {"pos", [](Node& node, Text text) { node.anchoredPosition = Parse<Vec2>(text, node); }},
    {"size", [](Node& node, Text text) { node.sizeDelta = Parse<Vec2>(text, node); }},
    {"inset", [](Node& node, Text text) { node.Stretch(Parse<Insets>(text, node)); }},
    {"spanX", [](Node& node, Text text) { Span(node, 0, Parse<Vec2>(text, node)); }},
    {"spanY", [](Node& node, Text text) { Span(node, 1, Parse<Vec2>(text, node)); }},
    {"scale", [](Node& node, Text text) { node.scale = Parse<Vec2>(text, node); }},
    {"rotation", [](Node& node, Text text) { node.rotation = Parse<float>(text, node); }},
    {"alpha", [](Node& node, Text text) { node.alpha = Parse<float>(text, node); }},
    {"active", [](Node& node, Text text) { node.SetActive(Parse<bool>(text, node)); }},
    {"clip", [](Node& node, Text text) { node.clipsChildren = Parse<bool>(text, node); }},
    {"touchable", [](Node& node, Text text) { node.touchable = Parse<bool>(text, node); }},
    {"ignoreParentTouch", [](Node& node, Text text) { node.ignoreParentTouch = Parse<bool>(text, node); }},
    {"sorting", [](Node& node, Text text) { node.sorting = ParseSorting(text, node); }},
};

}  // namespace

void ApplyNodeAttributes(Node& node, std::map<std::string, std::string> attributes) {
  // Walking the map instead would go alphabetically and put inset before pivot, pos and size,
  // which would then undo it.
  for (const auto& [name, set] : kSetters) {
    if (const auto given = attributes.extract(name)) set(node, given.mapped());
  }
  // The known attributes have been set by now, so the node is already changed when this throws.
  if (!attributes.empty())
    throw std::runtime_error(fmt::format("unknown attribute \"{}\"", attributes.begin()->first));
}

}  // namespace engine
