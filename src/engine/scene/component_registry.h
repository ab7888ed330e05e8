#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/component.h"

namespace engine {

bool RegisterComponent(std::string_view name, ComponentFactory factory);
// Null for a name that nobody registered.
ComponentFactory FindComponentFactory(std::string_view name);

// A class's name, with and without its namespaces.
std::string FullTypeName(const std::type_info& type);
std::string TypeName(const std::type_info& type);

}  // namespace engine

// Makes a component known to layouts under its class name. Goes in the component's source file.
#define REGISTER_COMPONENT(Type)                           \
  [[maybe_unused]] static const bool k##Type##Registered = \
      ::engine::RegisterComponent(#Type, &::engine::MakeComponent<Type>)
