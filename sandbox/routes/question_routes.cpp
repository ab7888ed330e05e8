#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/rankings.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

using nlohmann::json;

constexpr size_t kCells = 81;

// The players' levels came after the first tables, so their table is made where it is first needed.
void MakeTable(Store& store) {
  store.db().Execute(
      "CREATE TABLE IF NOT EXISTS questions(qid INTEGER PRIMARY KEY AUTOINCREMENT, uid INTEGER NOT NULL, "
      "ques TEXT NOT NULL, signed INTEGER NOT NULL, answers INTEGER NOT NULL DEFAULT 0, at INTEGER NOT "
      "NULL)");
}

size_t ListOf(const json& level, const char* name, bool texts) {
  const auto found = level.find(name);
  if (found == level.end() || !found->is_array())
    throw Malformed(fmt::format("the level has no {} list", name));
  for (const json& item : *found) {
    if (texts ? !item.is_string() : !item.is_number_integer())
      throw Malformed(fmt::format("the level's {} list holds the wrong kind", name));
  }
  return found->size();
}

// Kept as the player sent it, once it reads as a level record: the server answers it to its maker and to
// those who play it, and each reads it for themselves.
std::string LevelText(const Fields& fields) {
  std::string text = fields.Text("ques");
  const json level = json::parse(text, nullptr, false);
  if (!level.is_object()) throw Malformed("the level is not a JSON object");
  const size_t cells = ListOf(level, "word", true);
  if (cells == 0 || cells > kCells || ListOf(level, "posx", false) != cells ||
      ListOf(level, "posy", false) != cells)
    throw Malformed("the level's cells do not add up");
  if (ListOf(level, "idiom", true) == 0) throw Malformed("the level has no idiom");
  return text;
}

int64_t QuestionId(const Fields& fields) {
  const std::string text = fields.Text("qid");
  int64_t qid = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), qid);
  if (error != std::errc() || end != text.data() + text.size() || qid <= 0)
    throw Refusal(errcode::kNothingDue, "没有这个关卡");
  return qid;
}

}  // namespace

json UploadQuestion(const Context& context) {
  const Player player = context.PlayerByAccount("userId");
  const std::string level = LevelText(context.fields);
  const bool sign = context.fields.Bool("isSign");
  MakeTable(context.store);
  context.store.db()
      .Prepare("INSERT INTO questions(uid, ques, signed, at) VALUES (?, ?, ?, ?)")
      .Bind(1, player.uid)
      .Bind(2, level)
      .Bind(3, sign ? 1 : 0)
      .Bind(4, context.now)
      .Run();
  Database::Statement added = context.store.db().Prepare("SELECT last_insert_rowid()");
  added.Step();
  return Ok({{"qid", std::to_string(added.Long(0))}});
}

// Only the maker gets a level back this way.
json GetQuestion(const Context& context) {
  const Player player = context.PlayerByUid();
  const int64_t qid = QuestionId(context.fields);
  MakeTable(context.store);
  Database::Statement found =
      context.store.db().Prepare("SELECT ques, answers, at FROM questions WHERE qid = ? AND uid = ?");
  found.Bind(1, qid).Bind(2, player.uid);
  if (!found.Step()) throw Refusal(errcode::kNothingDue, "没有这个关卡");
  // The same count as the level's rank list, which the editor opens only when someone took the level.
  const int takers = QuestionTakers(found.Long(2), found.Long(1), context.now);
  return Ok({{"ques", found.Text(0)}, {"quesAnsCnt", takers}});
}

}  // namespace sandbox
