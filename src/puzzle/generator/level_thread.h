#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "config/tables/conf_first.h"
#include "data/auto_level_conf.h"
#include "framework/common.h"

namespace game {

class LevelMaker;
class LevelWorker;

// Progress of the current request for a level.
enum class MakeState { Invalid = -1, Prepare = 0, End = 1 };

// Hands the level screen the record of the level about to be played. Past the adaptive start a level is built
// on a worker thread, started as soon as the previous level is passed; the level screen's request waits about
// a second for it and then takes a stand-in from the backup list. The record last answered is kept under
// kCacheKey, so that a restarted game shows the same board again.
class LevelThread : public Object {
 public:
  static constexpr char kCacheKey[] = "auto_level";

  // How a job builds its level; the maker's own build unless a test stands in for it. Runs on the worker.
  using Build = std::function<std::optional<ConfFirst>(LevelMaker& maker, const AutoLevelConf& params)>;

  static LevelThread& Instance() { return Singleton<LevelThread>(); }

  LevelThread();
  ~LevelThread() override;

  // Once at start-up, after the tables are loaded and before the player's save is read. A test may hand in
  // its own build.
  void Init(Build build = {});
  // Starts the work for the level after a passed one; nothing while a build is running.
  void Prepare(int level);
  // The record to play for `level`: a finished build, the cached record, or else what the work for `level`
  // answers within about a second, a stand-in from the backup list after that. Null only when there is none
  // of these.
  Task<std::shared_ptr<ConfFirst>> MakeLevelConf(int level);
  // Forgets the cached record; after a passed level, before Prepare.
  void ClearCache();
  void SaveConfFirstLocal(const ConfFirst& record);
  // The cached record; null when there is none, or when what is stored is no sound level.
  std::shared_ptr<ConfFirst> ReadConfFirstLocal() const;
  void SetState(MakeState state);
  MakeState state() const { return state_.load(std::memory_order_acquire); }
  // For developers: builds one large level from random parameters and answers it. It waits for a level in
  // hand for the player, and leaves the player's request as it found it.
  Task<std::shared_ptr<ConfFirst>> GeneratorHard();

 private:
  void StartMake();
  void Queue(const AutoLevelConf& params);
  void Publish(uint64_t ticket, std::optional<ConfFirst> record);
  std::shared_ptr<ConfFirst> TakeResult();
  std::shared_ptr<ConfFirst> Fallback(int level);
  bool HardDone();

  int level_ = 0;
  // Guards result_, the tickets and the developer's build, which the worker touches when it publishes.
  std::mutex mutex_;
  std::shared_ptr<ConfFirst> result_;
  // Names the current request; a job of an older one publishes nothing.
  uint64_t ticket_ = 0;
  // The developer's build in hand, which publishes here and never in result_.
  uint64_t hardTicket_ = 0;
  bool hardDone_ = false;
  std::shared_ptr<ConfFirst> hardResult_;
  // A request that came while the developer's build held the maker; it starts once that ends.
  bool startAfterHard_ = false;
  std::atomic<MakeState> state_ = MakeState::Invalid;
  std::unique_ptr<LevelWorker> worker_;
};

}  // namespace game
