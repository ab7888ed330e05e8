/*
 * Carries the preferences between a PrefsModel and a scrambled file. Writing scrambles the JSON
 * and replaces the file; loading undoes this and parses, and falls back to an empty model.
 */
#include "framework/prefs/prefs_file.h"

#include "engine/core/log.h"
#include "engine/core/utf.h"

namespace game {

using namespace engine;

std::string DataScrambler(std::string_view text, std::string_view key) {
  if (key.empty()) return std::string(text);
  std::u16string units = ToUtf16(text);
  // 'A' (0x41) under 'b' (0x62) becomes '#' (0x23), and back again. An ASCII key changes only the
  // low seven bits, so surrogate pairs stay pairs and survive the conversion to UTF-8.
  for (size_t i = 0; i < units.size(); ++i) units[i] ^= key[i % key.size()];
  return ToUtf8(units);
}

PrefsModel PrefsFile::Load() {
  const StoredFile stored = storage_->Read(path_);
  if (auto model = stored.error ? std::nullopt : Decode(stored.bytes)) return std::move(*model);
  // Throws if the file cannot be moved, so the write below never replaces the only copy.
  if (!stored.absent()) MoveAside();
  Write(PrefsModel().ToJson());
  return {};
}

void PrefsFile::CreateIfMissing() {
  if (!storage_->Exists(path_)) Write(PrefsModel().ToJson());
}

void PrefsFile::Write(std::string_view json) {
  if (const std::error_code error = WriteAtomically(*storage_, path_, Scrambled(json))) {
    throw std::system_error(error, "cannot write " + path_.string());
  }
}

std::string PrefsFile::ReadAsStored() {
  StoredFile stored = storage_->Read(path_);
  if (stored.error) throw std::system_error(stored.error, "cannot read " + path_.string());
  return std::move(stored.bytes);
}

std::optional<PrefsModel> PrefsFile::Decode(std::string_view bytes) const {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The mark is not scrambled, and left in place it would shift the key by one unit.
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return IsValidUtf8(bytes) ? PrefsModel::FromJson(Scrambled(bytes)) : std::nullopt;
}

void PrefsFile::MoveAside() {
  if (!key_) throw std::logic_error("the save was used before PrefsManager::Initialize");
  const auto aside = SetAside(*storage_, path_);
  if (!aside) {
    throw std::system_error(make_error_code(std::errc::io_error), "cannot set aside " + path_.string());
  }
  LogWarning("The save could not be read; it is kept as {}", aside->string());
}

}  // namespace game
