#pragma once

#include <filesystem>

#include "framework/json/json_extensions.h"

// Whole values to and from texts and files, for callers that want an error logged instead of thrown.
namespace game {

// On false, `data` is as it was. An empty text or an absent file is no error.
class JsonDataReader {
 public:
  template <class T>
  static bool ReadFromString(T& data, std::string_view str) {
    return Read(str, [&](const Json& json) { data = JsonExtensions::FromJson<T>(json); });
  }

  template <class T>
  static bool ReadFromFile(T& data, const std::filesystem::path& fileName) {
    return ReadFromString(data, TextOf(fileName));
  }

 private:
  static bool Read(std::string_view text, const std::function<void(const Json&)>& take);
  static std::string TextOf(const std::filesystem::path& file);
};

class JsonDataWriter {
 public:
  // Leaves `str` empty on an error.
  static bool WriteToString(JsonExtensions::AnyValue json, std::string& str);
  // Creates the folder, and replaces the file in one step.
  static bool WriteToFile(JsonExtensions::AnyValue json, const std::filesystem::path& fileName);
};

}  // namespace game
