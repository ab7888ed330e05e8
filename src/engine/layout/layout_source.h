#pragma once

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/layout/layout.h"

namespace engine {

using Attributes = std::map<std::string, std::string>;

struct LayoutFile {
  std::string path;
  std::string text;
  pugi::xml_document document;

  [[noreturn]] void Fail(ptrdiff_t offset, std::string_view reason) const;
};

// An element together with the file it stands in and the values of that file's parameters.
struct XmlElement {
  const LayoutFile* file;
  pugi::xml_node xml;
  std::shared_ptr<const Attributes> parameters;

  std::string_view name() const { return xml.name(); }
  // Without the <param> declarations.
  std::vector<XmlElement> children() const;

  // Gives an error that has no place yet this element's.
  template <class Call>
  void Try(Call call) const {
    try {
      call();
    } catch (const LayoutError&) {
      throw;
    } catch (const std::exception& error) {
      file->Fail(xml.offset_debug(), error.what());
    }
  }
};

// The text side of loading a layout: its files, the shared styles and values, and parameters.
class LayoutSource {
 public:
  // Holds <style> and <values> elements rather than nodes.
  static constexpr std::string_view kStylesPath = "Assets/Res/UI/styles.ui";

  LayoutSource();

  const LayoutFile& Add(const std::string& path, std::string text);
  // By its path below the UI folder, without the extension.
  const LayoutFile& Open(const std::string& name);
  // Parameters that are not given take their defaults.
  XmlElement RootOf(const LayoutFile& file, Attributes parameters) const;
  // With styles merged in, and {parameters} and {values} filled in.
  Attributes AttributesOf(const XmlElement& element) const;

 private:
  std::string Substituted(std::string text, const Attributes& parameters) const;

  std::map<std::string, LayoutFile> files_;
  std::map<std::string, XmlElement> styles_;
  Attributes values_;
};

// Takes out of `attributes` those that `file` declares as its parameters.
Attributes TakeParameters(const LayoutFile& file, Attributes& attributes);

}  // namespace engine
