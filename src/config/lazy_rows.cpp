/*
 * Splits a JSON object or array whose values are all strings into those strings, and logs rows
 * that later fail. The parser calls TextRows for each token, and a callback that answers false
 * stops the parse. The reason it left in error_ becomes the JsonError that Read throws.
 */
#include "config/lazy_rows.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace game::lazy_rows_detail {
namespace {

// Takes a file of rows as a stream, without building a document: a document's object looks its keys up one by
// one, which for thousands of rows costs more than all the rest of loading.
class TextRows {
 public:
  explicit TextRows(bool keyed) : keyed_(keyed) {}

  bool start_object(size_t) { return Open(keyed_, "object"); }
  bool start_array(size_t) { return Open(!keyed_, "array"); }
  bool end_object() { return true; }
  bool end_array() { return true; }
  bool key(std::string& key) {
    key_ = std::move(key);
    return true;
  }
  bool string(std::string& text) {
    if (!open_) return Refuse("string");
    // The index is taken before the row is added, so items count from 0. A repeated key gives a
    // second row here; nothing merges the two.
    rows.emplace_back(keyed_ ? std::move(key_) : std::to_string(rows.size()), std::move(text));
    return true;
  }
  bool null() { return Refuse("null"); }
  bool boolean(bool) { return Refuse("boolean"); }
  bool number_integer(int64_t) { return Refuse("number"); }
  bool number_unsigned(uint64_t) { return Refuse("number"); }
  bool number_float(double, const std::string&) { return Refuse("number"); }
  bool binary(std::vector<uint8_t>&) { return Refuse("binary"); }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) {
    error_ = error.what();
    return false;
  }

  const std::string& error() const { return error_; }

  std::vector<std::pair<std::string, std::string>> rows;

 private:
  // Accepts only the outermost container, and only of the kind asked for. When a nested one
  // starts, open_ is already set, so it is refused as a row.
  bool Open(bool expected, std::string_view found) {
    if (open_) return Refuse(found);
    if (!expected)
      return Fail(fmt::format("expected {}, found {}", keyed_ ? "an object" : "an array", found));
    return open_ = true;
  }
  // A row that is not JSON text.
  bool Refuse(std::string_view found) {
    // A bare value before any container is a wrong document, not a wrong row. Passing false makes
    // Open word it so, as in "expected an object, found string".
    if (!open_) return Open(false, found);
    // For ["a", 5] one row is already in, so the message reads "1: expected a text, found number".
    const std::string at = keyed_ ? key_ : std::to_string(rows.size());
    return Fail(fmt::format("{}: expected a text, found {}", at, found));
  }
  bool Fail(std::string error) {
    error_ = std::move(error);
    return false;
  }

  bool keyed_;
  bool open_ = false;
  std::string key_;
  std::string error_;
};

std::vector<std::pair<std::string, std::string>> Read(std::string_view json, bool keyed) {
  TextRows rows(keyed);
  if (!nlohmann::json::sax_parse(json.begin(), json.end(), &rows)) throw JsonError(rows.error());
  // A member is not moved implicitly on return, so without std::move the rows would be copied.
  return std::move(rows.rows);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ReadTextMembers(std::string_view json) {
  return Read(json, true);
}

std::vector<std::string> ReadTextItems(std::string_view json) {
  std::vector<std::string> items;
  for (auto& [index, text] : Read(json, false)) items.push_back(std::move(text));
  return items;
}

void LogBadRow(std::string_view table, std::string_view key, const JsonError& error) {
  engine::LogError("{} row {}: {}", table, key, error.what());
}

void LogRefusedRow(std::string_view table, std::string_view key, std::string_view problem) {
  engine::LogError("{} row {} is refused: {}", table, key, problem);
}

}  // namespace game::lazy_rows_detail
