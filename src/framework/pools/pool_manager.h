#pragma once

#include <memory>
#include <typeindex>

#include "framework/common.h"
#include "framework/pools/object_pool.h"

namespace game {

// Copies of a node, live or a layout's root. A new copy starts at the root of the scene.
class TemplatePool final : public ObjectPool<Ref<Node>> {
 public:
  explicit TemplatePool(const Node& source) : template_(source) {}

  bool IsFor(const Node& source) const { return template_ == &source; }
  // Its template went with its window, which a new copy of the window does not bring back.
  bool Orphaned() const { return !template_; }

 private:
  void Destroy(Ref<Node>& copy) override;
  Ref<Node> Instantiate() override;
  // A waiting copy may have gone with its window.
  bool IsUsable(const Ref<Node>& copy) const override { return copy && !copy->doomed(); }

  Ref<const Node> template_;
};

// One pool for each template and for each class, for the whole run. A template's pool goes, with the copies
// waiting in it, once the template has gone and another pool is made: a window that makes its list from a
// template of its own would otherwise leave a pool behind at each opening.
class PoolManager {
 public:
  // Answers the pool that exists, as it is, or else makes an empty one; `prepareCount` has no effect. A
  // template that is missing or destroyed throws std::invalid_argument, here and in GetPool.
  static TemplatePool& Pool(const Ref<const Node>& source, int maxCount, int prepareCount = 0);
  static bool HasPool(const Ref<const Node>& source);
  // Throws std::runtime_error when there is none.
  static TemplatePool& GetPool(const Ref<const Node>& source);

  template <class T>
  static ObjectPool<T>& Pool(int maxCount, int /*prepareCount*/ = 0) {
    if (!HasPool<T>()) {
      Register(typeid(T), std::make_unique<ObjectPool<T>>());
      GetPool<T>().MaxPoolCount = maxCount;
    }
    return GetPool<T>();
  }
  template <class T>
  static bool HasPool() {
    return Has(typeid(T));
  }
  template <class T>
  static ObjectPool<T>& GetPool() {
    return static_cast<ObjectPool<T>&>(Require(typeid(T)));
  }

 private:
  static void Register(const std::type_info& type, std::unique_ptr<AbstractPool> pool);
  static bool Has(const std::type_info& type);
  static AbstractPool& Require(const std::type_info& type);
};

}  // namespace game
