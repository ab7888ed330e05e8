#include "puzzle/generator/level_thread.h"

#include <nlohmann/json.hpp>

#include "config/config_mgr.h"
#include "config/tables/conf_first_check.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform_bridge/analytics/track_util.h"
#include "puzzle/generator/auto_level_gennerator.h"
#include "puzzle/generator/level_maker.h"
#include "puzzle/generator/level_worker.h"

namespace game {
namespace {

constexpr double kPoll = 0.033;
constexpr int kPollMs = 33;
constexpr int kPatienceMs = 1000;

}  // namespace

LevelThread::LevelThread() = default;

LevelThread::~LevelThread() {
  Retire();
  worker_.reset();
}

void LevelThread::Init(Build build) {
  if (worker_) return;
  auto maker = std::make_unique<LevelMaker>(Engine::Instance().random().Next());
  if (!build)
    build = [](LevelMaker& made, const AutoLevelConf& params) { return made.CreateConfFirstSync(params); };
  // The maker indexes the word bank on the worker, before its first build, rather than in the frame that
  // ends the start. The bank is held, so a table loaded anew meanwhile leaves it as it was.
  build = [bank = std::shared_ptr<const ConfWordBank>(ConfigMgr::Instance().confWordBank.Value),
           build = std::move(build), indexed = false](LevelMaker& made, const AutoLevelConf& params) mutable {
    if (!indexed) made.Init(*bank);
    indexed = true;
    return build(made, params);
  };
  worker_ = std::make_unique<LevelWorker>(
      std::move(maker), std::move(build),
      [this](uint64_t ticket, std::optional<ConfFirst> record) { Publish(ticket, std::move(record)); });
  AutoLevelGennerator::Instance().Init();
}

void LevelThread::Prepare(int level) {
  level_ = level;
  StartMake();
}

void LevelThread::SetState(MakeState state) {
  if (state_.load(std::memory_order_acquire) != state) state_.store(state, std::memory_order_release);
}

void LevelThread::StartMake() {
  if (state() == MakeState::Prepare) {
    if (hardTicket_ != 0) startAfterHard_ = true;
    return;
  }
  std::optional<AutoLevelConf> params;
  if (worker_) params = AutoLevelGennerator::Instance().GetAutoLevelNormalConf(level_);
  if (params) {
    LogInfo("auto config: {}", JsonExtensions::ToText(*params));
    Queue(*params);
    return;
  }
  LogInfo("use auto null");
  auto record = ConfigMgr::Instance().GetQuestionConfByLvl(level_);
  const std::scoped_lock lock(mutex_);
  result_ = std::move(record);
  SetState(MakeState::End);
}

void LevelThread::Queue(const AutoLevelConf& params) {
  uint64_t ticket = 0;
  {
    const std::scoped_lock lock(mutex_);
    result_.reset();
    ticket = ++ticket_;
    SetState(MakeState::Prepare);
  }
  worker_->Run(ticket, params, Engine::Instance().BeginBackgroundWork());
}

// On the worker's thread. A build of an abandoned request changes nothing.
void LevelThread::Publish(uint64_t ticket, std::optional<ConfFirst> record) {
  const std::scoped_lock lock(mutex_);
  if (hardTicket_ != 0 && ticket == hardTicket_) {
    if (record) hardResult_ = std::make_shared<ConfFirst>(std::move(*record));
    hardDone_ = true;
    return;
  }
  if (ticket != ticket_) return;
  if (record) result_ = std::make_shared<ConfFirst>(std::move(*record));
  SetState(record ? MakeState::End : MakeState::Invalid);
}

std::shared_ptr<ConfFirst> LevelThread::TakeResult() {
  const std::scoped_lock lock(mutex_);
  return result_;
}

Task<std::shared_ptr<ConfFirst>> LevelThread::MakeLevelConf(int level) {
  LogInfo("auto judge 1");
  if (state() == MakeState::End) {
    std::shared_ptr<ConfFirst> answer = TakeResult();
    // A built record has no mode of its own: it plays as the table's level would.
    if (const auto table = ConfigMgr::Instance().GetQuestionConfByLvl(level); answer && table)
      answer->mod = table->mod;
    if (answer) SaveConfFirstLocal(*answer);
    co_return answer;
  }
  LogInfo("auto judge 2");
  if (auto cached = ReadConfFirstLocal()) co_return cached;
  level_ = level;
  StartMake();
  LogInfo("auto judge 3");
  const auto table = ConfigMgr::Instance().GetQuestionConfByLvl(level);
  const int mod = table ? table->mod : 0;
  std::shared_ptr<ConfFirst> answer;
  // The state is looked at before each wait, never after the last one: a build that ends during it comes
  // too late, like any other.
  for (int waited = 0;;) {
    const MakeState now = state();
    if (now == MakeState::End) {
      answer = TakeResult();
      break;
    }
    if (now != MakeState::Invalid) {
      co_await RealDelay(kPoll);
      waited += kPollMs;
      if (waited < kPatienceMs) continue;
    }
    // The build gave up, or takes too long.
    answer = Fallback(level);
    break;
  }
  if (answer) {
    answer->mod = mod;
    SaveConfFirstLocal(*answer);
  }
  TrackUtil::Track("autolevel_success");
  co_return answer;
}

std::shared_ptr<ConfFirst> LevelThread::Fallback(int level) {
  ConfigMgr& config = ConfigMgr::Instance();
  auto& backups = *config.backupFirst.Value;
  std::shared_ptr<ConfFirst> backup;
  if (backups.Count() > 0) backup = backups.TryGetValue(Engine::Instance().random().Int(0, backups.Count()));
  // With no stand-in the table's own level is played.
  auto record = backup ? std::make_shared<ConfFirst>(*backup) : config.GetQuestionConfByLvl(level);
  if (record) LogWarning("default auto:{}", JsonExtensions::ToText(*record));
  const AutoLevelConf params =
      AutoLevelGennerator::Instance().GetAutoLevelNormalConf(level).value_or(AutoLevelConf());
  TrackUtil::Track("autolevel_fail", {{"lvl", level},
                                      {"sum", params.sum},
                                      {"hard", params.hard},
                                      {"easy", params.easy},
                                      {"middle", params.middle},
                                      {"diff", params.diff}});
  const std::scoped_lock lock(mutex_);
  ++ticket_;
  result_ = record;
  SetState(MakeState::End);
  return record;
}

void LevelThread::ClearCache() {
  Preferences& preferences = Engine::Instance().preferences();
  preferences.SetString(kCacheKey, "");
  preferences.Save();
}

void LevelThread::SaveConfFirstLocal(const ConfFirst& record) {
  Preferences& preferences = Engine::Instance().preferences();
  preferences.SetString(kCacheKey, JsonExtensions::ToText(record));
  preferences.Save();
}

std::shared_ptr<ConfFirst> LevelThread::ReadConfFirstLocal() const {
  const std::string text = Engine::Instance().preferences().GetString(kCacheKey);
  if (text.empty()) return nullptr;
  try {
    auto record = std::make_shared<ConfFirst>(JsonExtensions::FromText<ConfFirst>(text));
    if (const auto problem = ConfFirstProblem(*record)) {
      LogWarning("the cached level is no sound level: {}", *problem);
      return nullptr;
    }
    return record;
  } catch (const JsonError& error) {
    LogWarning("the cached level does not read: {}", error.what());
    return nullptr;
  }
}

bool LevelThread::HardDone() {
  const std::scoped_lock lock(mutex_);
  return hardDone_;
}

Task<std::shared_ptr<ConfFirst>> LevelThread::GeneratorHard() {
  Random& random = Engine::Instance().random();
  AutoLevelConf params;
  params.sum = random.Int(13, 15);
  params.easy = 6;
  params.hard = random.Int(0, 3);
  params.middle = random.Int(0, 3);
  params.take = random.Int(29, 33);
  if (!worker_) co_return nullptr;
  // The maker builds one level at a time, and the player's comes first.
  while (state() == MakeState::Prepare) co_await RealDelay(kPoll);
  const MakeState before = state();
  uint64_t ticket = 0;
  {
    const std::scoped_lock lock(mutex_);
    ticket = hardTicket_ = ++ticket_;
    hardDone_ = false;
    hardResult_.reset();
    // So that a request meanwhile waits instead of replacing this build.
    SetState(MakeState::Prepare);
  }
  worker_->Run(ticket, params, Engine::Instance().BeginBackgroundWork());
  while (!HardDone()) co_await RealDelay(kPoll);
  std::shared_ptr<ConfFirst> record;
  bool startNow = false;
  {
    const std::scoped_lock lock(mutex_);
    record = std::move(hardResult_);
    hardTicket_ = 0;
    // Unless a stand-in was answered meanwhile, the player's request is as it was, and one that came
    // meanwhile starts now.
    if (ticket_ == ticket) {
      SetState(before);
      startNow = startAfterHard_;
    }
  }
  startAfterHard_ = false;
  if (startNow) StartMake();
  co_return record;
}

}  // namespace game
