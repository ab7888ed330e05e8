/*
 * Plugs the downloader into the interface's remote images as a texture fetch without retries. A
 * failed job has no texture, so the image's done receives null.
 */
#include "net/download/remote_images.h"

#include "net/download/file_downloader.h"
#include "ui_toolkit/images/remote_image_ui.h"

namespace game {

void ConnectRemoteImages() {
  RemoteImageUI::SetDownloader([](RemoteImageUI::Request request) {
    const auto done = [done = std::move(request.done)](const FileDownloadContext& job) { done(job.texture); };
    FileDownloader::Download(std::move(request.url), FileDownloadType::Texture, {nullptr, done},
                             std::move(request.cachePath));
  });
}

}  // namespace game
