#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game {

// Both raise the local-change flag, so that the save and the next login pick the change up.
void MarkLocalDataChanged();

// A value whose every real change marks the player's data as changed. Constructing it marks nothing.
template <class T>
class RecordChangeField {
 public:
  RecordChangeField() = default;
  explicit RecordChangeField(T value) : value_(std::move(value)) {}

  const T& Value() const { return value_; }
  void SetValue(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    MarkLocalDataChanged();
  }

 private:
  T value_{};
};

// A list whose own edits mark the player's data as changed. Reached as a plain vector, it marks nothing.
template <class T>
class RecordChangeList : public std::vector<T> {
 public:
  using Base = std::vector<T>;
  using Base::Base;

  void Add(T item) {
    Base::push_back(std::move(item));
    MarkLocalDataChanged();
  }
  template <class Range>
  void AddRange(const Range& items) {
    Base::insert(Base::end(), std::begin(items), std::end(items));
    MarkLocalDataChanged();
  }
  void Insert(size_t index, T item) {
    Base::insert(Base::begin() + Checked(index, 0), std::move(item));
    MarkLocalDataChanged();
  }
  template <class Range>
  void InsertRange(size_t index, const Range& items) {
    Base::insert(Base::begin() + Checked(index, 0), std::begin(items), std::end(items));
    MarkLocalDataChanged();
  }
  // Both answer whether anything went.
  bool Remove(const T& item) {
    const auto found = std::ranges::find(*this, item);
    if (found == Base::end()) return false;
    Base::erase(found);
    MarkLocalDataChanged();
    return true;
  }
  template <class Predicate>
  size_t RemoveAll(Predicate match) {
    const size_t removed = std::erase_if(static_cast<Base&>(*this), match);
    if (removed > 0) MarkLocalDataChanged();
    return removed;
  }
  void RemoveAt(size_t index) { RemoveRange(index, 1); }
  void RemoveRange(size_t index, size_t count) {
    Checked(index, count);
    Base::erase(Base::begin() + index, Base::begin() + index + count);
    MarkLocalDataChanged();
  }

  // One list is equal only to itself.
  bool operator==(const RecordChangeList& other) const { return this == &other; }

 private:
  size_t Checked(size_t index, size_t count) const {
    if (index > Base::size() || count > Base::size() - index) throw std::out_of_range("RecordChangeList");
    return index;
  }
};

}  // namespace game
