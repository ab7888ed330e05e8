/*
 * Maps names to the functions that make components, and turns a type_info into a readable class
 * name.
 */
#include "engine/scene/component_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <stdexcept>

namespace engine {
namespace {

auto& Factories() {
  // Built on first use, as REGISTER_COMPONENT runs during static initialisation, whose order
  // across source files is not set.
  static std::map<std::string, ComponentFactory, std::less<>> factories;
  return factories;
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
  if (Factories().emplace(name, factory).second) return true;
  throw std::logic_error("two components are named " + std::string(name));
}

ComponentFactory FindComponentFactory(std::string_view name) {
  const auto found = Factories().find(name);
  return found == Factories().end() ? nullptr : found->second;
}

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return demangled ? demangled.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Without a colon rfind gives npos, and npos + 1 is 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
