/*
 * Each added node gets the next higher sorting order from a shared counter.
 */
#include "framework/windows/top_ui_order.h"

#include <set>

namespace game::TopUIOrder {
namespace {

struct Orders {
  int order = 0;
  std::set<const Node*> uis;
};

}  // namespace

void Add(Node& ui) {
  if (!ui.sorting) return;
  Orders& orders = Singleton<Orders>();
  ui.sorting->order = orders.order++;
  orders.uis.insert(&ui);
}

void Remove(const Node& ui) {
  Orders& orders = Singleton<Orders>();
  orders.uis.erase(&ui);
  // Restarting while a node remains could place a newer one beneath it.
  if (orders.uis.empty()) orders.order = 0;
}

}  // namespace game::TopUIOrder
