/*
 * Keeps the mode's process-wide state, makes its server calls and builds each level's puzzle.
 * ReqStart checks the reply and stores the poems, countdown and plays left in PoemAutoGenerator.
 * GenPoemLevelConfig then makes one poem of that bank into a question line with blanks and a
 * shuffled set of candidates, and StartNextLevel loads the result into the live level. ReqCount
 * refreshes only the plays left, and ReqFinish turns the end of a run into the rewards to show.
 */
#include "modes/poem/state/poem_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "config/config_mgr.h"
#include "config/lazy_conf.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/core/utf.h"
#include "engine/engine.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"
#include "framework/util/common_utils.h"
#include "net/failure_text.h"
#include "net/http_context.h"
#include "net/requests/pastimes.h"

namespace game {
namespace {

constexpr char kBadBankText[] = "诗词题目加载失败，请稍后再试";
constexpr char kRefusedText[] = "请求失败，请稍后再试";

// The start reply's record; what it lacks stays as it was.
struct BankRecord {
  std::optional<std::vector<std::string>> bank;
  std::optional<int64_t> Cooldown;
  std::optional<int> GameLeft;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, bank, Cooldown, GameLeft); }
};

struct CountRecord {
  std::optional<int> countLeft;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, countLeft); }
};

struct FinishRecord {
  // -1 stands for a reply that names no wife; ReqFinish adds the third reward only for another
  // value.
  int wife = -1;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, wife); }
};

// A reply's "data", or null when it has none.
const Json* DataOf(const std::shared_ptr<const Json>& response) {
  // The pointer leads into the response itself, so the caller must keep the response alive for as
  // long as it uses the result.
  if (!response || !response->is_object()) return nullptr;
  const auto found = response->find("data");
  return found != response->end() && found->is_object() ? &*found : nullptr;
}

std::u32string Characters(const std::string& line) { return engine::ToUtf32(line); }

// Counts characters, not bytes. Two are the least that leave both a given character and a blank: a
// line of one would be halved to zero blanks.
bool Askable(const std::string& line) { return Characters(line).size() >= 2; }

}  // namespace

int PoemConstVal::AnswerCount(DifficultyPoem diff) {
  switch (diff) {
    case DifficultyPoem::Easy: return 10;
    case DifficultyPoem::Normal: return 12;
    case DifficultyPoem::Hard: return 15;
  }
  return 10;
}

// Each limit belongs to the harder side: level 9 is Easy, 10 to 14 are Normal, and 15 is Hard.
DifficultyPoem PoemConstVal::GetDifficulty(int level) {
  if (level < 10) return DifficultyPoem::Easy;
  if (level < 15) return DifficultyPoem::Normal;
  return DifficultyPoem::Hard;
}

PoemData& PoemData::Instance() { return Singleton<PoemData>(); }

void PoemData::set_level(int level) {
  // Stored before the event is raised, so a listener that reads level() already sees the new
  // value.
  level_ = level;
  Events().OnPoemLevelChange.Raise();
}

Task<> PoemData::Init() {
  set_level(0);
  if (!poemBank) {
    LazyConf<ConfPoem> table(kTablePath);
    const std::string error = co_await table.Load();
    if (!error.empty()) {
      LogError("The poem table cannot be read: {}", error);
      co_return;
    }
    // Tested again because another Init may have filled the table while this one waited for the
    // load; the table that came first is kept.
    if (!poemBank) poemBank = table.Value;
  }
  inited = true;
}

void PoemData::StartNextLevel(const PoemLevelConf& levelConf) {
  // The level object is made once and refilled for later levels. EndCurLevel disposes of its
  // contents but keeps the object, so a non-null `levelData` does not mean that a level is
  // running.
  if (!levelData) levelData = std::make_unique<PoemLevelData>();
  levelData->InitLevelData(levelConf);
}

void PoemData::EndCurLevel() {
  if (levelData) levelData->Dispose();
}

int PoemData::LeftTime() const { return PoemAutoGenerator::Instance().GameLeft; }

PoemAutoGenerator& PoemAutoGenerator::Instance() { return Singleton<PoemAutoGenerator>(); }

void PoemAutoGenerator::SyncBank(const Json& record) {
  // The record is read completely before the first member is written, so a key of the wrong type
  // throws while the old values are still in place.
  const auto read = JsonExtensions::FromJson<BankRecord>(record);
  bank.clear();
  if (read.bank) bank = *read.bank;
  if (read.Cooldown) Cooldown = *read.Cooldown;
  if (read.GameLeft) GameLeft = *read.GameLeft;
  PlayerData::Instance().poemGameLeft = GameLeft;
}

std::vector<std::string> PoemAutoGenerator::SplitLines(const std::string& poem) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= poem.size()) {
    // Without a further comma, find gives npos and min turns it into the end of the text; `start`
    // then passes the size and the loop ends. "a,,b" gives "a" and "b", because the empty piece
    // fails the test below.
    const size_t comma = std::min(poem.find(',', start), poem.size());
    if (comma > start) lines.push_back(poem.substr(start, comma - start));
    start = comma + 1;
  }
  return lines;
}

// ReqStart runs this before the bank is stored, so that GenPoemLevelConfig finds a line to ask in
// every stored poem.
std::string PoemAutoGenerator::BankProblem(const std::vector<std::string>& bank, int64_t cooldown) {
  if (bank.empty()) return "the bank holds no poem";
  if (cooldown <= 0) return "the countdown is not above 0";
  for (const std::string& poem : bank) {
    // Must come before the line test, which decodes the text into characters.
    if (!engine::IsValidUtf8(poem)) return "a poem is not UTF-8";
    if (std::ranges::none_of(SplitLines(poem), Askable)) return "a poem has no line of two characters";
  }
  return {};
}

PoemLevelConf PoemAutoGenerator::GenPoemLevelConfig(int level, DifficultyPoem diff) {
  // `level` is an index from 0 here: a bank of three poems serves levels 0 to 2, and 3 throws.
  if (level < 0 || level >= std::ssize(bank)) throw std::out_of_range("no poem for that level");
  Random& random = Engine::Instance().random();
  PoemLevelConf conf;
  conf.poem = SplitLines(bank[level]);

  std::vector<int> askable;
  // The positions of the lines that can be asked are collected first, so one draw picks among them
  // evenly and short lines are never chosen.
  for (int i = 0; i < std::ssize(conf.poem); ++i) {
    if (Askable(conf.poem[i])) askable.push_back(i);
  }
  if (askable.empty()) throw std::invalid_argument("the poem has no line to ask");
  conf.idxQuestion = askable[random.Int(0, std::ssize(askable))];

  const std::u32string question = Characters(conf.poem[conf.idxQuestion]);
  const int n = static_cast<int>(question.size());
  // The blanks are the smaller half and form one run at either end. For seven characters, h is 3
  // and four are given: positions 0 to 3 when the blanks are at the end, 3 to 6 when they are at
  // the start.
  const int h = n / 2;
  const bool blanksAtEnd = random.Real() >= 0.5f;
  const int firstGiven = blanksAtEnd ? 0 : h;
  for (int p = firstGiven; p < firstGiven + n - h; ++p) conf.idxTipTile.push_back(p);

  // A wrong character is drawn as a character of the whole bank, so common ones come up more often. A bank
  // too thin for the draw to find one soon falls back to the characters still free, once each, and gives
  // fewer: never a hang.
  std::vector<std::u32string> entries;
  entries.reserve(bank.size());
  for (const std::string& poem : bank) entries.push_back(Characters(poem));
  std::u32string taken;
  // Leaves out the separator, every character of the question line and every wrong character
  // already drawn. A wrong candidate therefore never matches a blank and never appears twice.
  const auto acceptable = [&](char32_t c) {
    return c != U',' && question.find(c) == std::u32string::npos && taken.find(c) == std::u32string::npos;
  };
  const auto drawWrong = [&]() -> std::optional<char32_t> {
    constexpr int kTries = 1000;
    for (int i = 0; i < kTries; ++i) {
      const std::u32string& entry = entries[random.Int(0, std::ssize(entries))];
      if (entry.empty()) continue;
      const char32_t c = entry[random.Int(0, std::ssize(entry))];
      if (acceptable(c)) return c;
    }
    // Each acceptable character is listed once here, so the draw no longer favours common ones. An
    // empty list means the bank has nothing more to give, and the caller stops drawing.
    std::u32string free;
    for (const std::u32string& entry : entries) {
      for (const char32_t c : entry) {
        if (acceptable(c) && free.find(c) == std::u32string::npos) free.push_back(c);
      }
    }
    if (free.empty()) return std::nullopt;
    return free[random.Int(0, std::ssize(free))];
  };
  const int blanks = n - std::ssize(conf.idxTipTile);
  std::vector<std::string> drawn;
  // The difficulty's count includes the right characters. A Normal level with a line of seven has
  // three blanks and so asks for nine wrong ones, twelve in all.
  for (int i = 0; i < PoemConstVal::AnswerCount(diff) - blanks; ++i) {
    const std::optional<char32_t> c = drawWrong();
    if (!c) break;
    taken.push_back(*c);
    drawn.push_back(engine::ToUtf8(*c));
  }
  // Every blank adds its own character, even one that repeats, so the candidates always suffice to
  // complete the line.
  for (int p = 0; p < n; ++p) {
    if (std::ranges::find(conf.idxTipTile, p) == conf.idxTipTile.end())
      drawn.push_back(engine::ToUtf8(question[p]));
  }
  // Moving out one random entry at a time shuffles the candidates; otherwise the right characters
  // would always stand last.
  while (!drawn.empty()) {
    const int pick = random.Int(0, std::ssize(drawn));
    conf.listAnswers.push_back(std::move(drawn[pick]));
    drawn.erase(drawn.begin() + pick);
  }
  return conf;
}

namespace poem {

Task<StartReply> C2S::ReqStart() {
  Requets::PoemStart request;
  request.uid = PlayerData::Instance().GetUidStr();
  const auto sent = request.Send();
  if (!sent) co_return StartReply{.error = CommonUtils::kNoNetworkText};
  const auto context = co_await sent->WaitForResponseAsync();
  if (context->code != ResponseCode::OK) {
    // The server's own message is preferred; the general text stands in when it sent none.
    co_return StartReply{.error = context->error.empty() ? kRefusedText : context->error};
  }
  const Json* data = DataOf(context->response);
  PoemAutoGenerator& generator = PoemAutoGenerator::Instance();
  BankRecord record;
  try {
    // A reply without data takes the same way out as one with a wrong type: a log entry and one
    // text for the player.
    if (!data) throw JsonError("the reply has no data");
    record = JsonExtensions::FromJson<BankRecord>(*data);
  } catch (const JsonError& error) {
    LogError("The poem start reply cannot be read: {}", error.what());
    co_return StartReply{.error = kBadBankText};
  }
  // The play is spent either way, so its count is taken even from a bank that cannot be played.
  if (record.GameLeft) {
    generator.GameLeft = *record.GameLeft;
    PlayerData::Instance().poemGameLeft = generator.GameLeft;
  }
  // A missing bank counts as an empty one and is refused. A missing countdown is judged by the
  // present value, because SyncBank would keep that one.
  const std::string problem = PoemAutoGenerator::BankProblem(record.bank.value_or(std::vector<std::string>()),
                                                             record.Cooldown.value_or(generator.Cooldown));
  if (!problem.empty()) {
    LogError("The poem start reply gives no game: {}", problem);
    co_return StartReply{.error = kBadBankText};
  }
  // Reads the same data a second time. The types were already accepted above, so a JsonError is
  // not expected here.
  generator.SyncBank(*data);
  co_return StartReply{.ok = true};
}

Task<std::string> C2S::ReqCount() {
  Requets::PoemCount request;
  request.uid = PlayerData::Instance().GetUidStr();
  const auto sent = request.Send();
  if (!sent) co_return kCannotConnectText;
  const auto context = co_await sent->WaitForResponseAsync();
  if (context->code != ResponseCode::OK) co_return FailureText(*context);
  const Json* data = DataOf(context->response);
  try {
    // Missing data becomes an empty record, so it fails the same test as data without countLeft,
    // and GameLeft keeps its old value.
    const auto record = data ? JsonExtensions::FromJson<CountRecord>(*data) : CountRecord();
    if (!record.countLeft) throw JsonError("the reply has no countLeft");
    PoemAutoGenerator::Instance().GameLeft = *record.countLeft;
  } catch (const JsonError& error) {
    LogError("The poem count reply cannot be read: {}", error.what());
    co_return kCannotConnectText;
  }
  co_return "";
}

Task<std::optional<std::vector<ItemNode>>> C2S::ReqFinish() {
  Requets::PoemFinish request;
  request.uid = PlayerData::Instance().GetUidStr();
  const auto reply = co_await CommonUtils::CheckRequest(request, true, true, false);
  if (!reply) co_return std::nullopt;
  FinishRecord record;
  try {
    if (const Json* data = DataOf(reply)) record = JsonExtensions::FromJson<FinishRecord>(*data);
  } catch (const JsonError& error) {
    // The run is paid on the server all the same; only the wife is not shown.
    LogError("The poem finish reply cannot be read: {}", error.what());
  }
  // The energy and diamond amounts come from the configuration, not from the reply. A reply that
  // cannot be read therefore still gives these two items.
  const auto& conf = ConfigMgr::Instance().GetOnlineConf().poemFight;
  std::vector<ItemNode> items = {ItemNode::ParseOneItem(ItemType::Energy, conf.baseReward),
                                 ItemNode::ParseOneItem(ItemType::Diamond, conf.diamondReward)};
  if (record.wife != -1) items.push_back(ItemNode::ParseOneItem(ItemType::Wife, record.wife));
  co_return items;
}

}  // namespace poem
}  // namespace game
