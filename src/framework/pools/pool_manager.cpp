/*
 * Holds the pools of the whole run in one shared object, and finds them by template node or by
 * class. Template pools are searched one by one, and a miss in Pool first clears out those whose
 * template has gone. Class pools are looked up by type.
 */
#include "framework/pools/pool_manager.h"

#include <list>
#include <stdexcept>

#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

struct Pools {
  std::unordered_map<std::type_index, std::unique_ptr<AbstractPool>> typePools;
  // Not by address, which a destroyed template may pass on to a new node.
  std::list<TemplatePool> templatePools;
};

Pools& pools() { return Singleton<Pools>(); }

TemplatePool* FindPool(const Ref<const Node>& source) {
  if (!source) throw std::invalid_argument("a pool's template is missing");
  for (TemplatePool& pool : pools().templatePools) {
    if (pool.IsFor(*source)) return &pool;
  }
  return nullptr;
}

[[noreturn]] void ThrowNoPool(const std::string& name) {
  throw std::runtime_error('"' + name + "\" pool does not exist.");
}

}  // namespace

void TemplatePool::Destroy(Ref<Node>& copy) {
  if (copy) copy->Destroy();
}

Ref<Node> TemplatePool::Instantiate() { return engine::Instantiate(*template_, Scene::Instance().root()); }

TemplatePool& PoolManager::Pool(const Ref<const Node>& source, int maxCount, int) {
  // Comes before the cleanup, so `maxCount` counts only for a new pool.
  if (TemplatePool* existing = FindPool(source)) return *existing;
  std::erase_if(pools().templatePools, [](TemplatePool& pool) {
    if (!pool.Orphaned()) return false;
    // Erasing a pool does not destroy the copies waiting in it, so they are destroyed here first.
    pool.Clear();
    return true;
  });
  // A list does not move its elements, so references to other pools stay valid.
  TemplatePool& pool = pools().templatePools.emplace_back(*source);
  pool.name = source->name;
  pool.MaxPoolCount = maxCount;
  return pool;
}

// The first test matters, as FindPool throws for a missing template.
bool PoolManager::HasPool(const Ref<const Node>& source) { return source && FindPool(source); }

TemplatePool& PoolManager::GetPool(const Ref<const Node>& source) {
  if (TemplatePool* pool = FindPool(source)) return *pool;
  ThrowNoPool(source->name);
}

void PoolManager::Register(const std::type_info& type, std::unique_ptr<AbstractPool> pool) {
  pool->name = TypeName(type);
  pools().typePools[type] = std::move(pool);
}

bool PoolManager::Has(const std::type_info& type) { return pools().typePools.contains(type); }

AbstractPool& PoolManager::Require(const std::type_info& type) {
  if (!Has(type)) ThrowNoPool(FullTypeName(type));
  // Indexing would insert a null pool for an unknown type, so Has must be asked first.
  return *pools().typePools[type];
}

}  // namespace game
