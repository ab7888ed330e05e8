/*
 * Runs builds on a thread of its own, fed through a single waiting slot under the mutex. Run fills
 * the slot and wakes the loop, which empties it, builds without the lock and hands the outcome to
 * the publish callback. The destructor sets the stop flag, and the loop looks at it before taking
 * a job.
 */
#include "puzzle/generator/level_worker.h"

#include "engine/core/log.h"
#include "puzzle/generator/level_maker.h"

namespace game {

LevelWorker::LevelWorker(std::unique_ptr<LevelMaker> maker, Build build, Publish publish)
    : maker_(std::move(maker)),
      build_(std::move(build)),
      publish_(std::move(publish)),
      thread_([this] { Loop(); }) {}

LevelWorker::~LevelWorker() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    // A job still waiting is dropped unbuilt and never published.
    waiting_.reset();
  }
  wake_.notify_one();
  thread_.join();
}

void LevelWorker::Run(uint64_t ticket, const AutoLevelConf& params, std::shared_ptr<const void> work) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_ = Job{ticket, params, std::move(work)};
  }
  wake_.notify_one();
}

void LevelWorker::Loop() {
  for (;;) {
    std::optional<Job> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || waiting_; });
      if (stopping_) return;
      // Emptying the slot lets Run queue the next job during this build.
      job.swap(waiting_);
    }
    if (!job) continue;
    engine::LogInfo("线程开始计算");
    std::optional<ConfFirst> record = build_(*maker_, job->params);
    if (!record)
      engine::LogWarning("no level for {} idioms after {} restarts", job->params.sum, maker_->restarts());
    engine::LogInfo("线程结束");
    publish_(job->ticket, std::move(record));
  }
}

}  // namespace game
