/*
 * Passes each line to the registered captures, oldest first, then to standard error unless one of
 * them diverts it. One mutex guards the list throughout, so a capture cannot unregister while its
 * sink runs.
 */
#include "engine/core/log.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex mutex;
std::vector<LogCapture*> captures;

std::string_view Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}

}  // namespace

void WriteLog(LogLevel level, std::string_view text) {
  std::scoped_lock lock(mutex);
  bool diverted = false;
  for (LogCapture* capture : captures) {
    // The lock is still held here and is not recursive, which is why a sink must not log.
    capture->sink_(level, text);
    diverted |= capture->mode_ == LogCapture::Mode::Divert;
  }
  if (!diverted) std::fputs(fmt::format("{}{}\n", Prefix(level), text).c_str(), stderr);
}

LogCapture::LogCapture(Sink sink, Mode mode) : sink_(std::move(sink)), mode_(mode) {
  std::scoped_lock lock(mutex);
  captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::scoped_lock lock(mutex);
  std::erase(captures, this);
}

}  // namespace engine
