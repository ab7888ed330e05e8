#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/field_types.h"

namespace engine {

// What a component tells about itself in Describe(). The one description serves the layout loader, the
// content check and the copying of nodes.
//
//   void Describe(Fields& fields) override {
//     fields.Value("showTime", showTime);             // <InfoBox showTime="2"/>
//     fields.Part("startBtn", startBtn);              // the node below named startBtn, or startBtn="other"
//     fields.Action("OnClose", this, &Panel::OnClose);  // <Button onClick="OnClose"/>
//   }
class Fields {
 public:
  struct Field {
    std::string_view name;
    void* address;
    // Sets the field from a layout's text; throws std::runtime_error when that does not fit.
    std::function<void(std::string_view, Node&)> parse;
    void (*copy)(void* to, const void* from, const CopyMap&);
    // Set for parts: binds the field when the layout does not mention it.
    std::function<void(Node&)> bindByName;
  };

  explicit Fields(Component& component) { component.Describe(*this); }

  // A number, text, colour, resource, Ref or Action, or a vector of them; see FieldType.
  template <class T>
  void Value(std::string_view name, T& value) {
    Add(name, value,
        [&value](std::string_view text, Node& node) { value = FieldType<T>::Parse(text, node); });
  }

  template <class T>
  void Choice(std::string_view name, T& value,
              std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> options) {
    Add(name, value, [&value, all = std::vector(options)](std::string_view text, Node&) {
      value = ParseChoice<T>(text, all);
    });
  }

  // A node, or a component on one, that the layout must have. Unless the layout names another, it is the node
  // below that carries the field's name.
  template <class T>
  void Part(std::string_view name, Ref<T>& part) {
    Value(name, part);
    fields_.back().bindByName = [name, &part](Node& node) {
      part = PartOn<T>(RequireDescendant(node, name));
    };
  }

  template <class T>
  void OptionalPart(std::string_view name, Ref<T>& part) {
    Value(name, part);
    fields_.back().bindByName = [name, &part](Node& node) {
      if (Node* found = node.FindDescendant(name)) part = PartOn<T>(*found);
    };
  }

  // Another component that the layout must have, on this one's own node unless it names another.
  template <class T>
  void Sibling(std::string_view name, Ref<T>& sibling) {
    Value(name, sibling);
    fields_.back().bindByName = [&sibling](Node& node) { sibling = node.Require<T>(); };
  }

  // A method that a layout can bind to a button or an animation.
  template <class T, class Method>
  void Action(std::string_view name, T* component, Method method) {
    actions_.emplace_back(name, [component, method] { std::invoke(method, component); });
  }

  // Runs when a layout has set and bound everything; throws std::runtime_error if the values make no sense
  // together.
  void Check(std::function<void()> check) { checks_.push_back(std::move(check)); }

  const std::vector<Field>& all() const { return fields_; }
  const std::vector<std::function<void()>>& checks() const { return checks_; }
  // Empty when there is no such action.
  std::function<void()> FindAction(std::string_view name) const;

 private:
  template <class T, class Parse>
  void Add(std::string_view name, T& value, Parse parse) {
    fields_.push_back({name, &value, std::move(parse), [](void* to, const void* from, const CopyMap& map) {
                         Repoint(*static_cast<T*>(to) = *static_cast<const T*>(from), map);
                       }});
  }

  std::vector<Field> fields_;
  std::vector<std::function<void()>> checks_;
  std::vector<std::pair<std::string_view, std::function<void()>>> actions_;
};

}  // namespace engine
