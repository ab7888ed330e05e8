#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "config/tables/conf_first.h"
#include "data/auto_level_conf.h"

namespace game {

class LevelMaker;

// The one thread besides the main one that runs game code: it builds levels on its maker, one at a time.
class LevelWorker {
 public:
  // Called on the worker's thread when a build ends: its ticket, and its record or none.
  using Publish = std::function<void(uint64_t ticket, std::optional<ConfFirst> record)>;

  using Build = std::function<std::optional<ConfFirst>(LevelMaker& maker, const AutoLevelConf& params)>;

  LevelWorker(std::unique_ptr<LevelMaker> maker, Build build, Publish publish);
  // Waits for the build in hand, if any.
  ~LevelWorker();
  LevelWorker(const LevelWorker&) = delete;
  LevelWorker& operator=(const LevelWorker&) = delete;

  // Builds after the build in hand. A build that is still waiting is replaced: only the newest request
  // matters. `work` is held until the build has ended.
  void Run(uint64_t ticket, const AutoLevelConf& params, std::shared_ptr<const void> work);

 private:
  struct Job {
    uint64_t ticket;
    AutoLevelConf params;
    std::shared_ptr<const void> work;
  };

  void Loop();

  std::unique_ptr<LevelMaker> maker_;
  Build build_;
  Publish publish_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> waiting_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace game
