/*
 * Gives expressions their values, each held as a number or as text, and the functions they can
 * call. Text is read as a number only when one is asked for, and numbers turn to text for
 * comparison and truth. Functions are looked up by name in a fixed table, and faults leave as
 * ExpressionError.
 */
#include "content_builder/template/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content_builder/core/text.h"

namespace content {
namespace {

using Arguments = const std::vector<Value>&;

double Radians(const Value& degrees) { return degrees.number() * std::numbers::pi / 180; }

// A hash, not a generator: a drawing looks the same on every machine and whatever was drawn before it.
double FixedRandom(double seed) {
  // Seeds count in thousandths: 1 and 1.0004 both round to 1000 and give the same result.
  uint64_t bits = static_cast<uint64_t>(std::llround(seed * 1000)) + 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  // Dropping 11 of 64 bits leaves 53, which a double holds exactly; scaled by 2^-53 the result is
  // at least 0 and below 1.
  return std::ldexp(static_cast<double>((bits ^ (bits >> 31)) >> 11), -53);
}

std::array<int, 3> ReadColor(const std::string& text) {
  const bool hex = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
  // A lone "#" passes the digit test, so the length check is what rejects it.
  if (!hex || (text.size() != 4 && text.size() != 7)) {
    throw ExpressionError(fmt::format("'{}' is not a colour like #C8402F", text));
  }
  const size_t digits = text.size() / 3;
  const auto channel = [&](size_t i) {
    // A single digit stands for itself doubled: in "#F80", F is 15 * 17 = 255 and 8 is 136, as in
    // "#FF8800".
    return std::stoi(text.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
  };
  return {channel(0), channel(1), channel(2)};
}

Value Mix(Arguments a) {
  const auto from = ReadColor(a[0].text());
  const auto to = ReadColor(a[1].text());
  const auto channel = [&](size_t i) {
    // A share outside 0 to 1 runs past either colour, so the clamp keeps each channel to two hex
    // digits. From 0 to 255, a share of 0.5 gives 127.5, rounded to 128.
    return std::clamp(std::lround(std::lerp(from[i], to[i], a[2].number())), 0L, 255L);
  };
  return fmt::format("#{:02X}{:02X}{:02X}", channel(0), channel(1), channel(2));
}

struct Function {
  std::string_view name;
  size_t arity;
  Value (*call)(Arguments);
};

constexpr Function kFunctions[] = {
    {"sin", 1, [](Arguments a) -> Value { return std::sin(Radians(a[0])); }},
    {"cos", 1, [](Arguments a) -> Value { return std::cos(Radians(a[0])); }},
    {"abs", 1, [](Arguments a) -> Value { return std::abs(a[0].number()); }},
    {"floor", 1, [](Arguments a) -> Value { return std::floor(a[0].number()); }},
    {"sqrt", 1, [](Arguments a) -> Value { return std::sqrt(a[0].number()); }},
    {"rand", 1, [](Arguments a) -> Value { return FixedRandom(a[0].number()); }},
    {"min", 2, [](Arguments a) -> Value { return std::min(a[0].number(), a[1].number()); }},
    {"max", 2, [](Arguments a) -> Value { return std::max(a[0].number(), a[1].number()); }},
    {"mix", 3, Mix},
};

}  // namespace

Value::Value(double number) : held_(number) {
  // Function results pass through here too, so sqrt(-1) is reported and no NaN travels on.
  if (!std::isfinite(number)) throw ExpressionError("the result is not a finite number");
}

double Value::number() const {
  if (const double* number = std::get_if<double>(&held_)) return *number;
  if (const auto number = ToNumber(text())) return *number;
  throw ExpressionError(fmt::format("'{}' is not a number", text()));
}

std::string Value::text() const {
  const double* number = std::get_if<double>(&held_);
  return number ? FormatNumber(*number) : std::get<std::string>(held_);
}

bool Value::truth() const {
  const std::string word = text();
  // Text that is no number has no value to equal 0, so a word such as "red" is true.
  return !word.empty() && word != "false" && word != "none" && ToNumber(word) != 0;
}

bool Value::operator==(const Value& other) const {
  const auto mine = ToNumber(text());
  // The left side decides: if it reads as a number, the right must read as an equal one; otherwise
  // the texts must match exactly.
  return mine ? mine == ToNumber(other.text()) : text() == other.text();
}

Value CallFunction(std::string_view name, Arguments arguments) {
  const Function* function = std::ranges::find(kFunctions, name, &Function::name);
  if (function == std::end(kFunctions)) throw ExpressionError(fmt::format("unknown function '{}'", name));
  // The functions index their arguments unchecked and rely on this count.
  if (arguments.size() != function->arity) {
    throw ExpressionError(fmt::format("{}() takes {} argument(s)", name, function->arity));
  }
  return function->call(arguments);
}

}  // namespace content
