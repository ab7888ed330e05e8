#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

class AbstractPool {
 public:
  virtual ~AbstractPool() = default;

  std::string name;
};

// Keeps a few used objects for reuse, and hands back the most recent first.
template <class T>
class ObjectPool : public AbstractPool {
 public:
  // Lowering it drops nothing that is already waiting.
  int MaxPoolCount = 10;

  int PoolCount() const { return static_cast<int>(pool_.size()); }

  T Get() {
    while (!pool_.empty()) {
      T object = std::move(pool_.back());
      pool_.pop_back();
      if (IsUsable(object)) return object;
    }
    return Instantiate();
  }

  void Put(T object) { PoolCount() < MaxPoolCount ? pool_.push_back(std::move(object)) : Destroy(object); }

  // Destroys whatever is waiting.
  void Clear() {
    for (T& object : std::exchange(pool_, {})) Destroy(object);
  }

 protected:
  virtual void Destroy(T&) {}
  virtual T Instantiate() { return T(); }
  virtual bool IsUsable(const T&) const { return true; }

 private:
  std::vector<T> pool_;
};

}  // namespace game
