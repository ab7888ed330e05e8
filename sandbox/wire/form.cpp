/*
 * Splits a form body or query into pairs and undoes the escapes in names and values. DecodeForm
 * cuts the text at "&" and "=" before Unescape runs, so an escaped separator stays part of its
 * name or value. Unescape passes its result to IsUtf8, so the pairs hold only valid UTF-8.
 */
#include "sandbox/wire/form.h"

#include <set>

#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] != '%') {
      out += text[i];
    } else {
      // Both digits must lie inside the text, so "%4" fails. A bad first digit leaves low at -1
      // too, so one test covers both; "%41" gives 4 * 16 + 1 = 65, "A".
      const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
      const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
      if (low < 0) throw Malformed("a percent sign without two hexadecimal digits");
      out += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  // Checked on the whole result, since one character may be spread over several escapes.
  if (!IsUtf8(out)) throw Malformed("text that is not UTF-8");
  return out;
}

// How many bytes follow a lead byte, and the least value that needs them.
bool SequenceOf(unsigned char lead, int& more, char32_t& least) {
  // A continuation byte in the lead position, or a lead from 0xF8 up, matches none of these and is
  // refused.
  if (lead < 0x80) return more = 0, least = 0, true;
  if ((lead & 0xE0) == 0xC0) return more = 1, least = 0x80, true;
  if ((lead & 0xF0) == 0xE0) return more = 2, least = 0x800, true;
  if ((lead & 0xF8) == 0xF0) return more = 3, least = 0x10000, true;
  return false;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i++]);
    int more = 0;
    char32_t least = 0;
    if (!SequenceOf(lead, more, least)) return false;
    // Keeps the payload bits of the lead byte: with two bytes to follow the mask is 0x3F >> 2 =
    // 0x0F.
    char32_t code = more == 0 ? lead : lead & (0x3F >> more);
    for (int k = 0; k < more; ++k, ++i) {
      if (i >= bytes.size() || (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) return false;
      code = code << 6 | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes are for.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  }
  return true;
}

FormPairs DecodeForm(std::string_view text) {
  FormPairs pairs;
  std::set<std::string> keys;
  while (!text.empty()) {
    const size_t end = std::min(text.find('&'), text.size());
    const std::string_view pair = text.substr(0, end);
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos || equals == 0) throw Malformed("a form pair without a name");
    // Splits at the first "=" only, so "a=b=c" gives the value "b=c".
    std::string key = Unescape(pair.substr(0, equals));
    // Compared after unescaping, so "a" and "%61" count as the same key.
    if (!keys.insert(key).second) throw Malformed("the field " + key + " comes twice");
    pairs.emplace_back(std::move(key), Unescape(pair.substr(equals + 1)));
    // The last pair has no "&" after it, so the step is capped at the text's size, which
    // remove_prefix must not exceed.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pairs;
}

}  // namespace sandbox
