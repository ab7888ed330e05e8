#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/storage.h"
#include "framework/prefs/prefs_model.h"

namespace game {

// XORs each UTF-16 unit with the repeating ASCII key, so that doing it twice gives the text back; an empty
// key changes nothing. It keeps casual eyes out of the save and is no protection beyond that.
std::string DataScrambler(std::string_view text, std::string_view key);

// The store on the disk. Whatever the disk refuses is thrown as std::system_error.
class PrefsFile {
 public:
  // Until the key is known the file is taken as plain, and is never set aside: it may only be scrambled.
  PrefsFile(engine::Storage& storage, std::filesystem::path path, std::optional<std::string> key)
      : storage_(&storage), path_(std::move(path)), key_(std::move(key)) {}

  // A missing file starts empty. So does one that cannot be read or parsed, once it has been set aside.
  PrefsModel Load();
  void CreateIfMissing();
  void Write(std::string_view json);
  // Still scrambled.
  std::string ReadAsStored();

 private:
  std::optional<PrefsModel> Decode(std::string_view bytes) const;
  std::string Scrambled(std::string_view text) const { return DataScrambler(text, key_.value_or("")); }
  void MoveAside();

  engine::Storage* storage_;
  std::filesystem::path path_;
  std::optional<std::string> key_;
};

}  // namespace game
