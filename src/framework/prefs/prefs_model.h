#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace game {

// The store's content: a list of entries for each of std::string, int, float and bool, in the order they
// came. The lists are independent, so one key can be in several.
class PrefsModel {
 public:
  template <class T>
  struct Item {
    std::string key;
    T value;
  };

  // Empty when the text is not a store. A list that is left out is an empty one.
  static std::optional<PrefsModel> FromJson(std::string_view text);
  std::string ToJson() const;

  template <class T>
  const std::vector<Item<T>>& items() const {
    return std::get<std::vector<Item<T>>>(lists_);
  }

  template <class T>
  T GetValueFromKey(std::string_view key, const T& fallback) const {
    const auto found = std::ranges::find(items<T>(), key, &Item<T>::key);
    return found == items<T>().end() ? fallback : found->value;
  }

  template <class T>
  void UpdateOrAddData(std::string_view key, T value) {
    const auto found = std::ranges::find(Edit<T>(), key, &Item<T>::key);
    if (found == Edit<T>().end()) return Edit<T>().push_back({std::string(key), std::move(value)});
    found->value = std::move(value);
  }

  template <class T>
  bool Has(std::string_view key) const {
    return std::ranges::find(items<T>(), key, &Item<T>::key) != items<T>().end();
  }
  bool HasKey(std::string_view key) const;

  template <class T>
  void Delete(std::string_view key) {
    std::erase_if(Edit<T>(), [&](const Item<T>& item) { return item.key == key; });
  }
  void DeleteKey(std::string_view key);

 private:
  template <class T>
  std::vector<Item<T>>& Edit() {
    return std::get<std::vector<Item<T>>>(lists_);
  }

  template <class... T>
  using Lists = std::tuple<std::vector<Item<T>>...>;
  Lists<std::string, int, float, bool> lists_;
};

}  // namespace game
