#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content_builder/core/element.h"
#include "content_builder/template/scope.h"

namespace content {

// All art sheets of a folder, as written, and what they share: values, parts and rigs.
class Library {
 public:
  explicit Library(const std::filesystem::path& folder);
  Library(const Library&) = delete;

  static bool IsDefinition(const Element& element);

  const std::vector<Element>& sheets() const { return sheets_; }
  const Scope& values() const { return values_; }
  // An unknown name is a fault of the place that uses it.
  const Element& Part(const std::string& name, const Location& user) const {
    return Find("part", name, user);
  }
  const Element& Rig(const std::string& name, const Location& user) const { return Find("rig", name, user); }

 private:
  void Define(const std::string& kind, const std::string& name, const Element& element);
  const Element& Find(const std::string& kind, const std::string& name, const Location& user) const;
  void ResolveValues();

  std::vector<Element> sheets_;
  std::map<std::string, std::map<std::string, const Element*>> definitions_;  // By kind, then by name.
  Scope values_;
};

}  // namespace content
