#pragma once

#include <algorithm>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <vector>

namespace game {

// A first-in, first-out queue for handing things from one thread to another.
template <class T>
class SafedQueue {
 public:
  SafedQueue() = default;
  template <class Range>
  explicit SafedQueue(const Range& items) : queue_(std::begin(items), std::end(items)) {}

  int Count() const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(queue_.size());
  }

  void Enqueue(T item) {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(item));
  }
  // No other thread's item comes between them.
  template <class Range>
  void EnqueueRange(const Range& items) {
    const std::scoped_lock lock(mutex_);
    queue_.insert(queue_.end(), std::begin(items), std::end(items));
  }

  std::optional<T> TryDequeue() {
    const std::scoped_lock lock(mutex_);
    if (queue_.empty()) return std::nullopt;
    std::optional<T> head = std::move(queue_.front());
    queue_.pop_front();
    return head;
  }
  std::optional<T> TryPeek() const {
    const std::scoped_lock lock(mutex_);
    return queue_.empty() ? std::nullopt : std::optional<T>(queue_.front());
  }
  void Clear() {
    const std::scoped_lock lock(mutex_);
    queue_.clear();
  }

  // These two hold the lock while they call back, so the callback must leave the queue alone.
  template <class Predicate>
  bool Any(Predicate matches) const {
    const std::scoped_lock lock(mutex_);
    return std::ranges::any_of(queue_, matches);
  }
  template <class Visit>
  void Foreach(Visit visit) const {
    const std::scoped_lock lock(mutex_);
    std::ranges::for_each(queue_, visit);
  }
  std::vector<T> ToArray() const {
    const std::scoped_lock lock(mutex_);
    return {queue_.begin(), queue_.end()};
  }

  // Without the lock: only while no other thread writes.
  auto begin() const { return queue_.begin(); }
  auto end() const { return queue_.end(); }

 private:
  mutable std::mutex mutex_;
  std::deque<T> queue_;
};

}  // namespace game
