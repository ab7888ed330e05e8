/*
 * Flattens marked-up text into a list of characters that each carry the style in force. One pass
 * over the UTF-32 text tries a tag at each '<' and, when the parser refuses it, adds the bracket
 * as an ordinary character. The parser keeps a separate stack for size, colour and weight, so tags
 * of different kinds may overlap without nesting.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/core/utf.h"

namespace engine {
namespace {

// Counts both brackets, and bounds the search for '>' after a stray '<'.
constexpr size_t kLongestTag = 40;
constexpr int kLargestSize = 1000;
constexpr char32_t kPlaceholder = 0xFFFC;

// Takes `prefix` and the whole number after it off the front of `text`.
std::optional<int> TakeNumber(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data() + prefix.size(), text.data() + text.size(), number);
  // from_chars accepts a minus sign, so negative numbers are refused here; overflow arrives as an
  // error.
  if (error != std::errc() || number < 0) return std::nullopt;
  text.remove_prefix(end - text.data());
  return number;
}

std::optional<float> TakeSize(std::string_view& text, std::string_view prefix) {
  const std::optional<int> size = TakeNumber(text, prefix);
  return size && *size <= kLargestSize ? std::optional<float>(*size) : std::nullopt;
}

class Parser {
 public:
  Parser(float size, bool bold) : sizes_{size}, colors_{std::nullopt}, bolds_{bold} {}

  void AddCharacter(char32_t character, int index) {
    characters.push_back({character, index, sizes_.back(), colors_.back(), bolds_.back()});
  }

  // False when the text between the brackets is no tag.
  bool AddTag(std::string_view tag, int index) {
    if (tag == "b") return Open(bolds_, std::optional(true));
    if (tag == "/b") return Close(bolds_);
    if (tag == "/size") return Close(sizes_);
    if (tag == "/color") return Close(colors_);
    if (tag.starts_with("color=")) return Open(colors_, Color::Parse(tag.substr(6)));
    // Anything left after the number, as in "size=30x", refuses the tag before a size is pushed.
    if (const auto size = TakeSize(tag, "size=")) return tag.empty() && Open(sizes_, size);

    const auto size = TakeSize(tag, "quad size=");
    const auto id = TakeNumber(tag, " id=");
    if (!size || !id || !tag.empty()) return false;
    // A quad has no closing tag, so it touches no stack.
    characters.push_back({kPlaceholder, index, *size, colors_.back(), false, id});
    return true;
  }

  std::vector<StyledCharacter> characters;

 private:
  template <class Stack, class T>
  static bool Open(Stack& stack, std::optional<T> value) {
    if (value) stack.emplace_back(*value);
    return value.has_value();
  }

  template <class Stack>
  static bool Close(Stack& stack) {
    // The bottom entry is the style the text began with; a closing tag without an opening one is
    // refused and shows as text.
    if (stack.size() == 1) return false;
    stack.pop_back();
    return true;
  }

  std::vector<float> sizes_;
  std::vector<std::optional<Color>> colors_;
  std::vector<bool> bolds_;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, float size, bool bold, bool richText) {
  const std::u32string characters = ToUtf32(text);
  Parser parser(size, bold);
  int index = 0;
  for (std::u32string_view rest = characters; !rest.empty();) {
    // For "<b>" this is 2, and the text between the brackets is one character long.
    const size_t close = richText && rest[0] == '<' ? rest.substr(0, kLongestTag).find('>') : rest.npos;
    const bool isTag = close != rest.npos && parser.AddTag(ToUtf8(rest.substr(1, close - 1)), index);
    // A carriage return is dropped but still counts in the index.
    if (!isTag && rest[0] != '\r') parser.AddCharacter(rest[0], index);
    const size_t taken = isTag ? close + 1 : 1;
    // Characters above 0xFFFF take two UTF-16 units, so a letter after a leading emoji has index
    // 2.
    index += static_cast<int>(taken) + (rest[0] > 0xFFFF ? 1 : 0);
    rest.remove_prefix(taken);
  }
  return std::move(parser.characters);
}

}  // namespace engine
