/*
 * Replaces the expressions in braces within a text by their values. Substitute finds the braces
 * and hands what is between them to Evaluate, which first tries the whole of it as a name and
 * otherwise runs an Evaluator. The Evaluator reads from the front of the text and shortens it as
 * it goes, with one method per level of binding, and computes values while reading. Its
 * ExpressionErrors know no location, so Evaluate turns them into faults at the element.
 */
#include "content_builder/template/expression.h"

#include <charconv>
#include <cmath>

#include "content_builder/template/value.h"

namespace content {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '#'; }

// Recursive descent, from the loosest operator to the tightest.
class Evaluator {
 public:
  Evaluator(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

  Value Whole() {
    const Value value = Choice();
    SkipSpaces();
    // Each method stops at what it cannot use, so leftovers show up here. In 12px, Number takes 12
    // and px remains.
    if (!rest_.empty()) throw ExpressionError(fmt::format("unexpected '{}'", rest_));
    return value;
  }

 private:
  Value Choice() {
    Value condition = Comparison();
    if (!Take("?")) return condition;
    // Both branches have to be read to get past them, so both are also computed: a division by
    // zero fails even in the branch not chosen. Calling Choice again lets a ? 1 : b ? 2 : 3 work
    // without parentheses.
    const Value yes = Choice();
    Expect(":");
    const Value no = Choice();
    return condition.truth() ? yes : no;
  }

  // Takes one comparison at most: in 1 < 2 < 3 the second sign is left over, and Whole refuses it.
  Value Comparison() {
    Value left = Sum();
    if (Take("==")) return left == Sum();
    if (Take("!=")) return left != Sum();
    // The two-character signs must be tried before < and >, which would otherwise match their
    // first half and leave the = behind.
    if (Take("<=")) return left.number() <= Sum().number();
    if (Take(">=")) return left.number() >= Sum().number();
    if (Take("<")) return left.number() < Sum().number();
    if (Take(">")) return left.number() > Sum().number();
    return left;
  }

  Value Sum() {
    Value sum = Product();
    // Folds from the left, so 7 - 2 - 1 is 4 and not 6.
    while (const char sign = TakeOneOf("+-"))
      sum = sum.number() + (sign == '+' ? 1 : -1) * Product().number();
    return sum;
  }

  Value Product() {
    Value product = Unary();
    while (const char operation = TakeOneOf("*/%")) {
      const double left = product.number();
      const double right = Unary().number();
      if (operation != '*' && right == 0) throw ExpressionError("division by zero");
      // The remainder keeps fractions and the sign of the left side: 5.5 % 2 is 1.5 and -7 % 3 is
      // -1.
      product = operation == '*' ? left * right : operation == '/' ? left / right : std::fmod(left, right);
    }
    return product;
  }

  Value Unary() {
    // Binds tighter than any operator between two values, so !a == b compares the opposite of a
    // with b.
    if (Take("-")) return -Unary().number();
    if (Take("!")) return !Unary().truth();
    if (Take("'")) return Quoted();
    // The failed Take has already skipped the spaces, so the first character left decides between
    // a number and a word.
    if (!Take("(")) return !rest_.empty() && (IsDigit(rest_[0]) || rest_[0] == '.') ? Number() : Word();
    const Value inner = Choice();
    Expect(")");
    return inner;
  }

  Value Number() {
    double number = 0;
    const auto result = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    if (result.ec != std::errc{}) throw ExpressionError(fmt::format("malformed number '{}'", rest_));
    rest_.remove_prefix(result.ptr - rest_.data());
    return number;
  }

  Value Quoted() {
    // TakeWhile does not skip spaces, so those inside the quotes are kept.
    const std::string text = TakeWhile([](char c) { return c != '\''; });
    Expect("'");
    return text;
  }

  Value Word() {
    const std::string word = TakeWhile(IsWordCharacter);
    if (word.empty()) throw ExpressionError("expected a value");
    // Stands for itself, so a color such as #fff needs no quotes.
    if (word.starts_with('#')) return word;
    if (Take("(")) return CallFunction(word, Arguments());
    if (const std::string* value = scope_.Find(word)) return *value;
    throw ExpressionError(fmt::format("unknown value '{}'", word));
  }

  std::vector<Value> Arguments() {
    std::vector<Value> arguments{Choice()};
    while (Take(",")) arguments.push_back(Choice());
    Expect(")");
    return arguments;
  }

  std::string TakeWhile(bool (*belongs)(char)) {
    std::string taken;
    for (; !rest_.empty() && belongs(rest_[0]); rest_.remove_prefix(1)) taken += rest_[0];
    return taken;
  }

  char TakeOneOf(std::string_view operators) {
    for (const char& symbol : operators) {
      if (Take({&symbol, 1})) return symbol;
    }
    return 0;
  }

  // Skips spaces even when the token does not follow, and takes nothing else in that case.
  bool Take(std::string_view token) {
    SkipSpaces();
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) throw ExpressionError(fmt::format("expected '{}'", token));
  }

  void SkipSpaces() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
  }

  std::string_view rest_;
  const Scope& scope_;
};

std::string Evaluate(std::string_view expression, const Scope& scope, const Location& where) {
  // The commonest case by far, and the only way to reach a name like stroke-width.
  if (const std::string* value = scope.Find(expression)) return *value;
  try {
    return Evaluator(expression, scope).Whole().text();
  } catch (const ExpressionError& error) {
    where.Fail("{} in {{{}}}", error.what(), expression);
  }
}

}  // namespace

std::string Substitute(std::string_view text, const Scope& scope, const Location& where) {
  std::string result;
  // Where in the result each open brace began. For a{b{i}} with i = 2, these are 1 and 2: the
  // first closing brace turns abi into ab2, and the second looks up b2 and replaces it from
  // position 1 on.
  std::vector<size_t> opened;
  for (const char c : text) {
    if (c == '{') {
      opened.push_back(result.size());
    } else if (c == '}') {
      if (opened.empty()) where.Fail("unmatched '}}' in \"{}\"", text);
      // The value goes into the result and is not scanned again, so braces inside a value stay as
      // they are.
      result.replace(opened.back(), result.npos, Evaluate(result.substr(opened.back()), scope, where));
      opened.pop_back();
    } else {
      result += c;
    }
  }
  if (!opened.empty()) where.Fail("unmatched '{{' in \"{}\"", text);
  return result;
}

}  // namespace content
