/*
 * Runs decoding jobs on up to two worker threads and holds their results by key until they are
 * taken. Poll queues a job and later collects its result; Wait blocks for it or runs it on the
 * caller's thread. One mutex guards the entries, the queue and the stop flag, and is released
 * while a job runs.
 */
#include "engine/render/picture_decoder.h"

#include <algorithm>

namespace engine {
namespace {

// Two keep a large picture from holding up the small ones behind it, and leave the game's own thread and
// the rasteriser their cores.
constexpr unsigned kWorkers = 2;

}  // namespace

PictureDecoder::~PictureDecoder() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  // The lock is released by now, as workers need it to see the flag. Jobs still queued are
  // dropped, but one that is running is finished before join returns.
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

std::optional<PictureDecoder::Result> PictureDecoder::Poll(uint64_t key,
                                                           const std::function<Job()>& makeJob) {
  const std::scoped_lock lock(mutex_);
  const auto found = entries_.find(key);
  if (found == entries_.end()) {
    Start(key, makeJob());
    return std::nullopt;
  }
  found->second.asked = true;
  if (!found->second.result) return std::nullopt;
  std::optional<Result> result = std::move(found->second.result);
  entries_.erase(found);
  return result;
}

std::optional<PictureDecoder::Result> PictureDecoder::Wait(uint64_t key) {
  std::unique_lock lock(mutex_);
  auto found = entries_.find(key);
  if (found == entries_.end()) return std::nullopt;
  // A key still in the queue has not reached a worker. Taking it out of both containers first
  // means that no worker can run it as well.
  if (const auto queued = std::ranges::find(queue_, key); queued != queue_.end()) {
    queue_.erase(queued);
    const Job job = std::move(found->second.job);
    entries_.erase(found);
    lock.unlock();
    return job();
  }
  // Looked up afresh at each wake, because entries added meanwhile may rehash the map and
  // invalidate the iterator.
  done_.wait(lock, [&] { return (found = entries_.find(key))->second.result.has_value(); });
  std::optional<Result> result = std::move(found->second.result);
  entries_.erase(found);
  return result;
}

void PictureDecoder::DropUnasked() {
  const std::scoped_lock lock(mutex_);
  // Entries without a result stay even if unasked, since Work looks them up again by key when it
  // takes or finishes the job.
  std::erase_if(entries_, [](const auto& entry) { return entry.second.result && !entry.second.asked; });
  for (auto& [key, entry] : entries_) entry.asked = false;
}

size_t PictureDecoder::pending() const {
  const std::scoped_lock lock(mutex_);
  return entries_.size();
}

void PictureDecoder::Start(uint64_t key, Job job) {
  entries_[key].job = std::move(job);
  queue_.push_back(key);
  // Threads start on demand: the first with the first job, the second once two jobs are queued
  // together.
  if (workers_.size() < std::min<size_t>(kWorkers, queue_.size())) workers_.emplace_back([this] { Work(); });
  wake_.notify_one();
}

void PictureDecoder::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const uint64_t key = queue_.front();
    queue_.pop_front();
    Job job = std::move(entries_.at(key).job);
    lock.unlock();
    Result result = job();
    lock.lock();
    entries_.at(key).result = std::move(result);
    done_.notify_all();
  }
}

}  // namespace engine
