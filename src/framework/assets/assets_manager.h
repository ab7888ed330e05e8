#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/resources/resource.h"
#include "framework/common.h"

namespace game {

// Loads content by full path, such as "Assets/Res/UI/Common/Toast.ui". What is loaded here stays loaded.
// T is Layout, Sprite, FigureAsset, Sound or TextAsset; the answer is null when there is no such T.
class AssetsManager {
 public:
  // Answers "" on success, or else what went wrong.
  static Task<std::string> Initialize();

  template <class T>
  static std::shared_ptr<const T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<const T>(LoadResource(path, typeid(T)));
  }

  // Takes a few frames even for what is loaded already, unless `atOnceIfLoaded`, as a window's opening is.
  template <class T>
  static Task<std::shared_ptr<const T>> LoadAsync(std::string path, bool atOnceIfLoaded = false) {
    auto loaded =
        std::dynamic_pointer_cast<const T>(co_await LoadResourceAsync(path, typeid(T), atOnceIfLoaded));
    if (!loaded) LogLoadError(path);
    co_return loaded;
  }

 private:
  static std::shared_ptr<const Resource> LoadResource(const std::string& path, std::type_index type);
  static Task<std::shared_ptr<const Resource>> LoadResourceAsync(std::string path, std::type_index type,
                                                                 bool atOnceIfLoaded);
  static void LogLoadError(const std::string& path);
};

}  // namespace game
