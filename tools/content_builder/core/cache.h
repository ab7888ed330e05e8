#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace content {

// Slow results, filed under a hash of their input. Any number of threads and builders may share the folder,
// and it may be deleted between builds.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // `input` holds all that the result depends on. `recipe` names how it is made: change it when `make`
  // changes.
  std::string Get(std::string_view recipe, std::string_view input,
                  const std::function<std::string()>& make) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace content
