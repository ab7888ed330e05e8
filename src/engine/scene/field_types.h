#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace engine {

// Methods that a layout binds to an event: "OnClose" is looked for on the node and then on its ancestors,
// "panel:OnClose" on the node of that name. Several are separated by commas.
class Action {
 public:
  void operator()() const;

  struct Call {
    Ref<Component> target;
    std::string method;
  };
  std::vector<Call> calls;
};

// How a layout writes a T. Specialise it to give layouts a new kind of value.
template <class T>
struct FieldType {
  static T Parse(std::string_view text, Node& node);
};

// A Vec2 is "x y" or one number for both; Insets are "left top right bottom", "sideways upright" or one
// number.
template <>
bool FieldType<bool>::Parse(std::string_view, Node&);
template <>
int FieldType<int>::Parse(std::string_view, Node&);
template <>
float FieldType<float>::Parse(std::string_view, Node&);
template <>
std::string FieldType<std::string>::Parse(std::string_view, Node&);
template <>
Vec2 FieldType<Vec2>::Parse(std::string_view, Node&);
template <>
Insets FieldType<Insets>::Parse(std::string_view, Node&);
template <>
Color FieldType<Color>::Parse(std::string_view, Node&);
template <>
Action FieldType<Action>::Parse(std::string_view, Node&);

[[noreturn]] void ThrowBadValue(std::string_view text, std::string_view expected);
std::vector<std::string_view> SplitList(std::string_view text, char separator = ',');
std::vector<float> ParseNumbers(std::string_view text);
Node& RequireDescendant(Node& node, std::string_view name);
// A path from `node`, or else the nearest node of that name: below it first, then ever further up.
Node& ResolveNode(Node& node, std::string_view reference);

template <class T>
T ParseChoice(std::string_view text, std::span<const std::pair<std::string_view, T>> options) {
  std::string names;
  for (const auto& [name, value] : options) {
    if (name == text) return value;
    names.append(names.empty() ? "one of " : ", ").append(name);
  }
  ThrowBadValue(text, names);
}

template <class T>
T* PartOn(Node& node) {
  if constexpr (std::is_same_v<T, Node>) {
    return &node;
  } else {
    return &node.Require<T>();
  }
}

template <class T>
struct FieldType<Ref<T>> {
  static Ref<T> Parse(std::string_view text, Node& node) {
    return text.empty() ? nullptr : PartOn<T>(ResolveNode(node, text));
  }
};

// A resource is named by its path below the resource folder, without the extension.
template <std::derived_from<Resource> T>
struct FieldType<std::shared_ptr<const T>> {
  static std::shared_ptr<const T> Parse(std::string_view text, Node&) {
    if (text.empty()) return nullptr;
    return Resources::Instance().Require<T>(std::string(kResourceFolder).append(text).append(T::kExtension));
  }
};

template <class T>
struct FieldType<std::vector<T>> {
  static std::vector<T> Parse(std::string_view text, Node& node) {
    std::vector<T> values;
    for (std::string_view item : SplitList(text)) values.push_back(FieldType<T>::Parse(item, node));
    return values;
  }
};

// Empty unless the layout sets it.
template <class T>
struct FieldType<std::optional<T>> {
  static std::optional<T> Parse(std::string_view text, Node& node) { return FieldType<T>::Parse(text, node); }
};

// From each node and component of a copied subtree to its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

// Turns references into the copied subtree towards the copy. Overload it for a value that holds Refs.
template <class T>
void Repoint(T&, const CopyMap&) {}

template <class T>
void Repoint(Ref<T>& ref, const CopyMap& map) {
  if (const auto copy = map.find(ref.get()); copy != map.end()) ref = static_cast<T*>(copy->second);
}

inline void Repoint(Action& action, const CopyMap& map) {
  for (Action::Call& call : action.calls) Repoint(call.target, map);
}

template <class T>
void Repoint(std::vector<T>& values, const CopyMap& map) {
  for (auto&& value : values) Repoint(value, map);
}

}  // namespace engine
