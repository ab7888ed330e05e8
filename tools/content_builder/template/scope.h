#pragma once

#include <map>
#include <string>
#include <string_view>

namespace content {

// The named values in force at one place of a sheet. A scope must not outlive the one around it.
class Scope {
 public:
  explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

  void Set(const std::string& name, std::string value) { values_[name] = std::move(value); }

  const std::string* Find(std::string_view name) const {
    if (const auto found = values_.find(name); found != values_.end()) return &found->second;
    return outer_ ? outer_->Find(name) : nullptr;
  }

  // Whether the value was passed or inherited. The outermost scope holds the shared values, which are
  // neither.
  bool WasGiven(std::string_view name) const {
    return outer_ && (values_.contains(name) || outer_->WasGiven(name));
  }

 private:
  const Scope* outer_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace content
