/*
 * Works out which children of an element are used, how often and with which counters, and hands
 * each to a visitor. A repeat is never visited itself: its children are, once per round.
 */
#include "content_builder/template/control.h"

#include "content_builder/core/text.h"
#include "content_builder/template/expression.h"
#include "content_builder/template/value.h"

namespace content {
namespace {

constexpr int kMaxRepeats = 10000;

bool IsKept(const Element& element, const Scope& scope) {
  const std::string* condition = element.Find("if");
  // An element without a condition is kept.
  return !condition || Value(Substitute(*condition, scope, element.where)).truth();
}

int CountOf(const Element& repeat, const Scope& scope) {
  repeat.AllowOnly({"n", "as", "if"});
  const std::string text = Substitute(repeat.Get("n"), scope, repeat.where);
  const auto count = ToNumber(text);
  if (!count || *count > kMaxRepeats)
    repeat.where.Fail("n=\"{}\" must be a number up to {}", text, kMaxRepeats);
  // Negative counts become 0 and fractions are cut off, so 2.7 gives two rounds.
  return static_cast<int>(std::max(*count, 0.0));
}

}  // namespace

void ForEachChild(const Element& parent, const Scope& scope,
                  const std::function<void(const Element&, const Scope&)>& visit) {
  for (const Element& child : parent.children) {
    if (!IsKept(child, scope)) continue;
    if (child.tag != "repeat") {
      visit(child, scope);
      continue;
    }
    // The counter is set in a copy, so it is seen by nested repeats but not by the siblings that
    // follow.
    Scope counted = scope;
    for (int i = 0, count = CountOf(child, scope); i < count; ++i) {
      if (const std::string* counter = child.Find("as")) counted.Set(*counter, std::to_string(i));
      ForEachChild(child, counted, visit);
    }
  }
}

}  // namespace content
