#include <nlohmann/json.hpp>

#include <algorithm>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

using nlohmann::json;

// The game's default capacity of the book.
constexpr int kBookCapacity = 1000;
constexpr size_t kLongestIdiom = 64;

// An idiom as the book keeps it: a comma would split it in the book's sync.
std::string Idiom(std::string_view text) {
  if (text.empty() || text.size() > kLongestIdiom || text.find(',') != std::string_view::npos)
    throw Malformed("an idiom that is empty, too long or holds a comma");
  return std::string(text);
}

std::vector<std::string> IdiomList(const std::string& joined) {
  std::vector<std::string> idioms;
  for (size_t start = 0; start < joined.size();) {
    const size_t end = std::min(joined.find(',', start), joined.size());
    idioms.push_back(Idiom(std::string_view(joined).substr(start, end - start)));
    start = end + 1;
  }
  return idioms;
}

// One already in the book is no addition, also when the book is full.
void Add(const Context& context, int64_t uid, const std::string& idiom) {
  if (std::ranges::count(context.store.Book(uid), idiom)) return;
  if (context.store.BookSize(uid) >= kBookCapacity)
    throw Refusal(errcode::kBookFull, "收藏的成语已经达到数量上限");
  context.store.AddToBook(uid, idiom);
}

}  // namespace

json RecordIdiom(const Context& context) {
  const Player player = context.PlayerByUid();
  Add(context, player.uid, Idiom(context.fields.Text("str")));
  return Ok();
}

// Removing an idiom that is not there changes nothing and is no fault.
json DelIdiom(const Context& context) {
  const Player player = context.PlayerByAccount("uid");
  context.store.RemoveFromBook(player.uid, Idiom(context.fields.Text("str")));
  return Ok();
}

json GetIdiom(const Context& context) {
  const Player player = context.PlayerByUid();
  const std::vector<std::string> added = IdiomList(context.fields.OptionalText("add").value_or(""));
  const std::vector<std::string> removed = IdiomList(context.fields.OptionalText("del").value_or(""));
  for (const std::string& idiom : added) Add(context, player.uid, idiom);
  for (const std::string& idiom : removed) context.store.RemoveFromBook(player.uid, idiom);
  return Ok({{"book", context.store.Book(player.uid)}});
}

json ReportIdiom(const Context& context) {
  const Player player = context.PlayerByUid();
  context.store.AddReport(player.uid, Idiom(context.fields.Text("str")));
  return Ok();
}

}  // namespace sandbox
