#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace content {

struct ExpressionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What stands in braces. Named values are text, and count as numbers where arithmetic needs them to.
class Value {
 public:
  Value(double number);
  Value(std::string text) : held_(std::move(text)) {}

  double number() const;
  std::string text() const;
  // False for an empty text, 0, "false" and "none".
  bool truth() const;
  bool operator==(const Value& other) const;

 private:
  std::variant<double, std::string> held_;
};

Value CallFunction(std::string_view name, const std::vector<Value>& arguments);

}  // namespace content
