#include <nlohmann/json.hpp>

#include "config/online_conf.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/progress/progress_support.h"
#include "data/sync_local.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"
#include "framework/util/common_utils.h"
#include "net/requests/progress.h"

namespace game {
namespace {

using Idioms = std::set<std::string>;

constexpr char kBookKey[] = "idiom";
constexpr char kRecordKey[] = "recordIdiom";
constexpr char kDelKey[] = "delIdiom";

Preferences& Prefs() { return Engine::Instance().preferences(); }

void StoreBook(const std::optional<Idioms>& book) {
  Prefs().SetString(kBookKey, JsonExtensions::ToText(book.value_or(Idioms())));
}

std::string Joined(const Idioms& idioms) {
  std::string joined;
  for (const std::string& idiom : idioms) joined += (joined.empty() ? "" : ",") + idiom;
  return joined;
}

// Takes what the server now knows out of the queues. A change that was sent and then undone while the sync
// was under way goes back into them the other way round, since the server has made it.
void TakeSent(const Idioms& added, const Idioms& removed, const std::optional<Idioms>& book) {
  const auto inBook = [&](const std::string& idiom) { return book && book->contains(idiom); };
  for (const std::string& idiom : added) {
    if (!SyncLocal::Record().erase(idiom) && !inBook(idiom)) SyncLocal::DelIdiom(idiom);
  }
  for (const std::string& idiom : removed) {
    if (!SyncLocal::Del().erase(idiom) && inBook(idiom)) SyncLocal::RecordIdiom(idiom);
  }
}

// The server's book joins the local one, but for removals that it has not heard of yet.
void Merge(std::optional<Idioms>& book, const Json& server) {
  if (!server.is_array()) return LogWarning("the server's word book is no list");
  if (!book) book.emplace();
  for (const Json& idiom : server) {
    if (idiom.is_string() && !SyncLocal::Del().contains(idiom.get<std::string>())) {
      book->insert(idiom.get<std::string>());
    }
  }
}

}  // namespace

bool PlayerData::IsIdiomRecorded(const std::string& idiom) const {
  return collectIdiom && collectIdiom->contains(idiom);
}

std::optional<std::string> PlayerData::RecordIdiom(const std::string& idiom) {
  if (collectIdiom) {
    if (collectIdiom->contains(idiom)) return idiom + "已经添加到生词本";
    if (std::ssize(*collectIdiom) >= progress::Conf().strangeMax) return "收藏的成语已经达到数量上限";
  } else {
    collectIdiom.emplace();
  }
  collectIdiom->insert(idiom);
  // A removal still queued from offline would undo this at the next sync: cancelling it keeps both in step.
  if (!progress::Online() || SyncLocal::Del().contains(idiom)) SyncLocal::RecordIdiom(idiom);
  if (progress::Online()) SendRecordIdiom(idiom);
  StoreBook(collectIdiom);
  Events().OnNewBookIdiom.Raise();
  return std::nullopt;
}

std::optional<std::string> PlayerData::DelIdiom(const std::string& idiom) {
  if (!collectIdiom || !collectIdiom->erase(idiom)) return "您的生词本中没有该成语";
  // Likewise for an addition still queued, which the server has not heard of.
  if (!progress::Online() || SyncLocal::Record().contains(idiom)) SyncLocal::DelIdiom(idiom);
  if (progress::Online()) SendDelIdiom(idiom);
  StoreBook(collectIdiom);
  Events().OnDelBookIdiom.Raise();
  return std::nullopt;
}

// A change lost to the network waits for the next sync; one the server refused is dropped.
Task<> PlayerData::SendRecordIdiom(std::string idiom) {
  Requets::RecordIdiom request;
  request.uid = GetUidStr();
  request.str = idiom;
  const auto context = co_await progress::Exchange(request);
  if (!context || progress::LogReport("word book addition", *context)) co_return;
  if (context->code == ResponseCode::TIMEOUT) SyncLocal::RecordIdiom(idiom);
}

Task<> PlayerData::SendDelIdiom(std::string idiom) {
  Requets::DelIdiom request;
  request.uid = InitMark::Instance().userId;
  request.str = idiom;
  const auto context = co_await progress::Exchange(request);
  if (!context || progress::LogReport("word book removal", *context)) co_return;
  if (context->code == ResponseCode::TIMEOUT) SyncLocal::DelIdiom(idiom);
}

void PlayerData::ReportIdiom(const std::string& idiom) {
  if (!SyncLocal::AddReportIdioms(idiom)) return;
  CommonUtils::ShowToast("感谢反馈！我们会对该词进行审查", 3000);
  if (!progress::Online()) return;  // It still counts as reported.
  Requets::Report request;
  request.uid = GetUidStr();
  request.str = idiom;
  [](std::shared_ptr<HttpContext> context) -> Task<> {
    if (context) progress::LogReport("wrong idiom", *co_await context->WaitForResponseAsync());
  }(request.Send());
}

bool PlayerData::IdiomHaveReport(const std::string& word) const {
  return SyncLocal::ReportIdioms().contains(word);
}

// Only what this sync sent leaves the queues: changes made while it was under way go with the next one.
Task<> PlayerData::SyncIdiomBook() {
  if (!progress::Online()) co_return;
  const Idioms added = SyncLocal::Record();
  const Idioms removed = SyncLocal::Del();
  Requets::GetIdiom request;
  request.uid = GetUidStr();
  request.add = Joined(added);
  request.del = Joined(removed);
  const auto context = co_await progress::Exchange(request);
  if (!context || !progress::LogReport("word book sync", *context)) co_return;
  TakeSent(added, removed, collectIdiom);
  const Json* data = progress::DataObject(*context);
  if (const Json* book = data ? progress::Member(*data, "book") : nullptr) Merge(collectIdiom, *book);
  // Together, so that a restart neither sends the queues again nor loses the server's additions.
  Prefs().SetString(kRecordKey, JsonExtensions::ToText(SyncLocal::Record()));
  Prefs().SetString(kDelKey, JsonExtensions::ToText(SyncLocal::Del()));
  StoreBook(collectIdiom);
  Prefs().Save();
}

void PlayerData::ForgetWordBook() {
  SyncLocal::Record().clear();
  SyncLocal::Del().clear();
  collectIdiom = Idioms();
  Prefs().SetString(kRecordKey, "[]");
  Prefs().SetString(kDelKey, "[]");
  StoreBook(collectIdiom);
  Prefs().Save();
}

}  // namespace game
