/*
 * Puts a logged error and a bool in place of the JSON exceptions, and connects the conversions to
 * the engine's storage. Reading and writing both run inside Attempt; file access adds its own log
 * lines.
 */
#include "framework/json/json_data.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/common.h"

namespace game {
namespace {

// Catches JsonError alone; any other exception still reaches the caller.
bool Attempt(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const JsonError& error) {
    LogError("{}", error.what());
    return false;
  }
}

}  // namespace

bool JsonDataReader::Read(std::string_view text, const std::function<void(const Json&)>& take) {
  // An empty text answers false without a log. The parsed value lives only until `take` returns.
  return !text.empty() && Attempt([&] { take(*JsonExtensions::Parse(text)); });
}

std::string JsonDataReader::TextOf(const std::filesystem::path& file) {
  StoredFile stored = Engine::Instance().storage().Read(file);
  if (stored.unreadable()) LogError("cannot read {}: {}", file.string(), stored.error.message());
  return stored.error ? "" : std::move(stored.bytes);
}

bool JsonDataWriter::WriteToString(JsonExtensions::AnyValue json, std::string& str) {
  std::string text;
  const bool written = Attempt([&] { text = JsonExtensions::ToText(json); });
  // Also runs after a failure, when `text` is still empty, and so clears old contents.
  str = std::move(text);
  return written;
}

bool JsonDataWriter::WriteToFile(JsonExtensions::AnyValue json, const std::filesystem::path& fileName) {
  std::string text;
  // Fails before the storage is touched, so an existing file stays.
  if (!WriteToString(json, text)) return false;
  const std::error_code error = WriteAtomically(Engine::Instance().storage(), fileName, text);
  if (error) LogError("cannot write {}: {}", fileName.string(), error.message());
  return !error;
}

}  // namespace game
