/*
 * Turns the text of layout attributes into typed values and runs the actions that they bind. Text
 * that does not fit its type ends in a std::runtime_error that quotes it. An action is resolved to
 * a component and a method name when it is parsed, so an unknown method fails then; calling it
 * looks the name up afresh in the component's Fields.
 */
#include "engine/scene/field_types.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "engine/scene/fields.h"

namespace engine {
namespace {

template <class T>
T ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over is an error too: from_chars reads 12 from "12px" but stops short of the end.
  if (error != std::errc() || end != text.data() + text.size()) ThrowBadValue(text, "a number");
  return value;
}

Component* WithAction(Node& node, std::string_view method) {
  for (const auto& component : node.components()) {
    if (Fields(*component).FindAction(method)) return component.get();
  }
  return nullptr;
}

Action::Call ParseCall(std::string_view text, Node& node) {
  const size_t colon = text.find(':');
  // Without a colon, npos + 1 is 0 and the whole text is the method; "panel:OnClose" splits at 5
  // into "panel" and "OnClose".
  const std::string_view method = text.substr(colon + 1);
  Node* host = colon == std::string_view::npos ? &node : &ResolveNode(node, text.substr(0, colon));
  // A named part is only where the search starts; its ancestors are tried as well.
  for (; host; host = host->parent()) {
    if (Component* target = WithAction(*host, method)) return {target, std::string(method)};
  }
  throw std::runtime_error(fmt::format("no component offers the action \"{}\"", text));
}

}  // namespace

void ThrowBadValue(std::string_view text, std::string_view expected) {
  throw std::runtime_error(fmt::format("\"{}\" is not {}", text, expected));
}

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
  std::vector<std::string_view> items;
  while (!text.empty()) {
    const std::string_view item = text.substr(0, text.find(separator));
    // The last item has no separator after it, so the step is held to what is left.
    text.remove_prefix(std::min(item.size() + 1, text.size()));
    const size_t first = item.find_first_not_of(' ');
    // Items of nothing but spaces are dropped, so "a, ,b" gives two, and doubled spaces between
    // numbers do no harm.
    if (first != std::string_view::npos)
      items.push_back(item.substr(first, item.find_last_not_of(' ') + 1 - first));
  }
  return items;
}

std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (std::string_view item : SplitList(text, ' ')) numbers.push_back(ParseNumber<float>(item));
  return numbers;
}

Node& RequireDescendant(Node& node, std::string_view name) {
  if (Node* found = node.FindDescendant(name)) return *found;
  throw std::runtime_error(fmt::format("the part \"{}\" is missing", name));
}

Node& ResolveNode(Node& node, std::string_view reference) {
  for (Node* scope = &node; scope; scope = scope->parent()) {
    // At each level a path from the scope is tried first, then a part below it, then the scope
    // itself, before the parent's turn; a nearer part thus hides one of the same name further up.
    if (Node* found = scope->Find(reference)) return *found;
    if (Node* found = scope->FindDescendant(reference)) return *found;
    if (scope->name == reference) return *scope;
  }
  throw std::runtime_error(fmt::format("the part \"{}\" is missing", reference));
}

template <>
bool FieldType<bool>::Parse(std::string_view text, Node&) {
  if (text != "true" && text != "false") ThrowBadValue(text, "true or false");
  return text == "true";
}

template <>
int FieldType<int>::Parse(std::string_view text, Node&) {
  return ParseNumber<int>(text);
}

template <>
float FieldType<float>::Parse(std::string_view text, Node&) {
  return ParseNumber<float>(text);
}

template <>
std::string FieldType<std::string>::Parse(std::string_view text, Node&) {
  // XML turns a line break in an attribute into a space, so layouts write it as \n.
  std::string value(text);
  for (size_t at = 0; (at = value.find("\\n", at)) != std::string::npos;) value.replace(at, 2, "\n");
  return value;
}

template <>
Vec2 FieldType<Vec2>::Parse(std::string_view text, Node&) {
  const std::vector<float> numbers = ParseNumbers(text);
  if (numbers.empty() || numbers.size() > 2) ThrowBadValue(text, "one or two numbers");
  // One number is both front and back, so it fills both axes.
  return {numbers.front(), numbers.back()};
}

template <>
Insets FieldType<Insets>::Parse(std::string_view text, Node&) {
  const std::vector<float> numbers = ParseNumbers(text);
  const size_t count = numbers.size();
  if (count != 1 && count != 2 && count != 4) ThrowBadValue(text, "one, two or four numbers");
  // The remainder repeats a short list: "4 8" takes indices 0, 1, 0, 1 and gives 4, 8, 4, 8, while
  // a single number fills all four.
  return {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

template <>
Color FieldType<Color>::Parse(std::string_view text, Node&) {
  if (const std::optional<Color> color = Color::Parse(text)) return *color;
  ThrowBadValue(text, "a colour");
}

template <>
Action FieldType<Action>::Parse(std::string_view text, Node& node) {
  Action action;
  for (std::string_view item : SplitList(text)) action.calls.push_back(ParseCall(item, node));
  return action;
}

void Action::operator()() const {
  for (const Call& call : calls) {
    if (call.target) Fields(*call.target).FindAction(call.method)();
  }
}

std::function<void()> Fields::FindAction(std::string_view name) const {
  for (const auto& [actionName, call] : actions_) {
    if (actionName == name) return call;
  }
  return nullptr;
}

}  // namespace engine
