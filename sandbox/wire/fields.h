#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sandbox/wire/form.h"

namespace sandbox {

// The fields of one request, read the same way whatever the encoding. A form or a query holds only texts,
// which must read as the type asked for; a scrambled JSON body holds typed values, which must be of it.
// Every accessor throws Malformed on a missing field or one of the wrong type.
class Fields {
 public:
  static Fields FromForm(const FormPairs& pairs);
  // Throws Malformed unless `body` is one JSON object of plain members.
  static Fields FromJson(std::string_view body);

  std::string Text(std::string_view name) const;
  // Absent, or null in a JSON body.
  std::optional<std::string> OptionalText(std::string_view name) const;
  int Int(std::string_view name) const;
  int64_t Long(std::string_view name) const;
  bool Bool(std::string_view name) const;
  // Whole numbers between commas, "3,17"; none when the field is absent or empty.
  std::vector<int> IntList(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }

 private:
  using Value = std::variant<std::monostate, std::string, int64_t, bool>;

  const Value* Find(std::string_view name) const;
  const Value& Require(std::string_view name) const;

  std::vector<std::pair<std::string, Value>> values_;
  bool textual_ = true;
};

}  // namespace sandbox
