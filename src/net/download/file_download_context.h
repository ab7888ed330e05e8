#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "framework/common.h"

namespace game {

enum class FileDownloadType { Binary = 0, Texture = 1 };

struct FileDownloadContext;
using FileDownloadCallback = Handler<const FileDownloadContext&>;

// One job. Once it has called back, exactly one of `error`, `bytes` (Binary) or `texture` (Texture) is set.
struct FileDownloadContext {
  std::string url;
  // The cache folder's name; nothing keeps the job off the disk.
  std::optional<std::string> cachePath;
  FileDownloadType type = FileDownloadType::Binary;
  // Further attempts after a failed one.
  int retry = 0;

  std::optional<std::string> error;
  std::optional<std::string> bytes;
  SpritePtr texture;

  // Emptied by the call, so that nothing can call it twice.
  std::optional<FileDownloadCallback> callback;
};

}  // namespace game
