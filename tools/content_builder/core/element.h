#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content_builder/core/content_error.h"

namespace content {

struct Location {
  std::shared_ptr<const std::filesystem::path> file;
  int line = 0;

  static Location Of(const std::filesystem::path& file, int line = 0) {
    return {std::make_shared<const std::filesystem::path>(file), line};
  }

  std::string ToString() const {
    return line > 0 ? fmt::format("{}:{}", file->string(), line) : file->string();
  }

  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> text, Args&&... args) const {
    throw ContentError(*file, line, fmt::format(text, std::forward<Args>(args)...));
  }
};

struct Attribute {
  std::string name;
  std::string value;
};

// An XML element that remembers where it was written. Its readers throw ContentError for that place.
struct Element {
  std::string tag;  // Empty for a run of text.
  std::string text;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  Location where;

  // Answers the file's root.
  static Element Load(const std::filesystem::path& file);

  Element WithoutChildren() const { return {tag, text, attributes, {}, where}; }

  const std::string* Find(std::string_view name) const;
  const std::string& Get(std::string_view name) const;
  std::string Get(std::string_view name, std::string_view fallback) const;
  double Number(std::string_view name) const;
  double Number(std::string_view name, double fallback) const;
  std::vector<float> Numbers(std::string_view name, size_t count) const;
  // "true" or "1"; false if absent.
  bool Flag(std::string_view name) const;
  void AllowOnly(std::initializer_list<std::string_view> names) const;
};

}  // namespace content
