#pragma once

#include <iterator>
#include <memory>
#include <vector>

namespace game {

// A container's contents at one moment. Copies and iterators share the array and keep it alive, so a walk is
// safe whatever happens to the container meanwhile.
template <class T>
class Snapshot {
  using Array = std::shared_ptr<const std::vector<T>>;

 public:
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(Array array) : array_(std::move(array)) {}

    decltype(auto) operator*() const { return (*array_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    void operator++(int) { ++index_; }
    bool operator==(std::default_sentinel_t) const { return index_ == array_->size(); }

   private:
    Array array_;
    size_t index_ = 0;
  };

  explicit Snapshot(std::vector<T> items) : array_(std::make_shared<std::vector<T>>(std::move(items))) {}

  const std::vector<T>& items() const { return *array_; }
  Iterator begin() const { return Iterator(array_); }
  std::default_sentinel_t end() const { return {}; }

  // The very same array, not just equal contents.
  bool operator==(const Snapshot&) const = default;

 private:
  Array array_;
};

}  // namespace game
