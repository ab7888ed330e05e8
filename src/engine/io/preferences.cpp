/*
 * Keeps typed settings in a map and stores them as one JSON object. Loading fills the map, setters
 * and deletions mark it dirty only when something changes, and Save or the destructor writes it
 * out atomically. A file that cannot be read or parsed must be moved aside before anything is
 * written in its place, and a failed move is tried again at the next write. Failed writes leave
 * the map dirty and make Save wait for a growing number of calls.
 */
#include "engine/io/preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// In calls of Save: half a second at first, doubling to about a minute.
constexpr int kFirstRetryGap = 30;
// The longest gap is 30 << 7 = 3840 calls.
constexpr int kMaxDoublings = 7;

// Comparing as double lets 64-bit integers from the file be tested before they are narrowed:
// 3000000000 does not fit an int.
template <class T>
bool Fits(const Json& number) {
  const double value = number.get<double>();
  return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

// The file is one JSON object, in which a float always has a point or an exponent.
std::optional<Preferences::Values> Parse(std::string_view text) {
  // A syntax error gives a discarded value, which is not an object and so fails the next test.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  Preferences::Values values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_integer() && Fits<int>(value)) {
      values[key] = value.get<int>();
    } else if (value.is_number_float() && Fits<float>(value)) {
      values[key] = value.get<float>();
    } else {
      // One unsupported value, such as a bool, null or nested object, rejects the whole file.
      // Dropping just that key would lose it at the next write.
      return std::nullopt;
    }
  }
  return values;
}

std::string Serialize(const Preferences::Values& values) {
  Json json = Json::object();
  for (const auto& [key, value] : values)
    json[key] = std::visit([](const auto& v) { return Json(v); }, value);
  // Strings with invalid UTF-8 get replacement characters; the default handler would throw, and
  // Write also runs from the destructor.
  return json.dump(1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

template <class T>
T ValueOr(const Preferences::Values& values, std::string_view key, const T& fallback) {
  const auto found = values.find(key);
  // get_if gives null when the key holds another type, so a mismatch falls back just like a
  // missing key.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences(Storage& storage, std::filesystem::path file)
    : storage_(storage), file_(std::move(file)) {
  Load();
}

Preferences::~Preferences() {
  if (dirty_) Write();
}

int Preferences::GetInt(std::string_view key, int fallback) const { return ValueOr(values_, key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return ValueOr(values_, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return ValueOr(values_, key, std::string(fallback));
}

void Preferences::SetFloat(std::string_view key, float value) {
  Set(key, std::isfinite(value) ? value : 0.f);
}

void Preferences::DeleteKey(std::string_view key) { dirty_ |= values_.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  dirty_ |= !values_.empty();
  values_.clear();
}

bool Preferences::Save() {
  // After a first failure the next 30 calls return false without touching the disk, and the 31st
  // tries again.
  if (savesToSkip_ > 0) {
    --savesToSkip_;
  } else if (dirty_) {
    Write();
  }
  return !dirty_;
}

void Preferences::Load() {
  const StoredFile stored = storage_.Read(file_);
  // No file is the normal first start, so nothing is set aside and nothing is marked dirty.
  if (stored.absent()) return;
  if (auto values = stored.error ? std::nullopt : Parse(stored.bytes)) {
    values_ = std::move(*values);
    return;
  }
  unreadableFileInPlace_ = true;
  MoveUnreadableFileAside();
}

void Preferences::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  // Variants compare by type as well as value, so replacing int 1 with float 1 still counts as a
  // change.
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  dirty_ = true;
}

bool Preferences::MoveUnreadableFileAside() {
  const auto aside = SetAside(storage_, file_);
  if (aside) LogWarning("The preferences could not be read; they are kept as {}", aside->string());
  unreadableFileInPlace_ = !aside;
  return aside.has_value();
}

void Preferences::Write() {
  // If the unreadable file still cannot be moved, the write is skipped and treated as a failure,
  // which keeps that file intact.
  const bool blocked = unreadableFileInPlace_ && !MoveUnreadableFileAside();
  const std::error_code error = blocked ? make_error_code(std::errc::file_exists)
                                        : WriteAtomically(storage_, file_, Serialize(values_));
  if (!error) {
    dirty_ = false;
    failures_ = 0;
    return;
  }
  if (failures_ == 0) LogError("Cannot save {}: {}", file_.string(), error.message());
  // The shift uses the count before it is raised: gaps run 30, 60, 120 and so on, and the cap
  // holds them at 3840 from the eighth failure on.
  savesToSkip_ = kFirstRetryGap << std::min(failures_++, kMaxDoublings);
}

}  // namespace engine
