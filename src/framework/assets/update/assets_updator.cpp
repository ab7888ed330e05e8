/*
 * Runs a content update as a state machine. StartUpdate reads the device's list and asks for the
 * server's; OnServerList queues the files that differ, OnUpdate fetches them one at a time into
 * the staging folder, and Complete has MoveIn put them in place before the loader starts again. A
 * finished update raises OnComplete and a failed one OnError, which CheckUpdate turns into 1 or 0.
 * The counter check_ ties a server answer to the check that asked for it.
 */
#include "framework/assets/update/assets_updator.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file.h"
#include "engine/io/storage.h"
#include "engine/scene/component_registry.h"
#include "engine/task/wait.h"
#include "framework/assets/assets.h"
#include "framework/assets/update/move_in.h"
#include "framework/assets/update/versions.h"
#include "framework/assets/utility.h"
#include "framework/assets/web_request.h"

namespace game {
namespace {

constexpr double kPollSeconds = 0.033;

engine::Storage& storage() { return Engine::Instance().storage(); }

// A name of the server's list becomes a path in the updated folder, so it must stay inside it and must not
// stand for one of the lists kept there.
bool IsBundleName(const std::string& name) {
  return engine::IsSafeRelativePath(name) && name != AssetsUpdator::versionsTxt &&
         name != Versions::versionFile && name != MoveIn::markerFile;
}

// The folder itself, not a link's target.
std::filesystem::path FolderOf(const std::string& pathWithSlash) {
  // Drops just the trailing slash: "data/up/" becomes "data/up". Without that slash the argument
  // would lose its last folder instead.
  return std::filesystem::path(pathWithSlash).parent_path();
}

}  // namespace

REGISTER_COMPONENT(AssetsUpdator);

Ref<AssetsUpdator> AssetsUpdator::Instance() { return Singleton<Ref<AssetsUpdator>>(); }

void AssetsUpdator::OnStart() { Singleton<Ref<AssetsUpdator>>() = this; }

bool AssetsUpdator::LoadText2Map(const std::string& text, std::map<std::string, std::string>& map) {
  map.clear();
  bool unique = true;
  ForEachLine(text, [&](std::string_view line) {
    const size_t split = line.find(':');
    if (split == std::string_view::npos) return;
    const std::string_view rest = line.substr(split + 1);
    // The version ends at a second colon, so "ui:3:x" maps "ui" to "3". After the first duplicate
    // the && stops further inserts, and the map is emptied below.
    unique =
        unique && map.try_emplace(std::string(line.substr(0, split)), rest.substr(0, rest.find(':'))).second;
  });
  if (!unique) map.clear();
  return unique;
}

Task<int> AssetsUpdator::CheckUpdate() {
  const auto result = std::make_shared<std::optional<int>>();
  struct Listening {
    AssetsUpdator& updator;
    Signal<>::Handler done;
    Signal<const std::string&>::Handler failed;
    // Runs when the coroutine's frame goes, whether it returned or was destroyed while waiting, so
    // its handlers do not stay behind in the signals.
    ~Listening() {
      updator.OnComplete.Remove(done);
      updator.OnError.Remove(failed);
    }
  } listening{*this, OnComplete.Add(this, [result] { result->emplace(1); }),
              OnError.Add(this, [result] { result->emplace(0); })};
  // The handlers must be in place by now: StartUpdate can raise OnError before it returns, for
  // instance when the device's list cannot be read, and the wait below would miss it.
  StartUpdate();
  co_await Until([result] { return result->has_value(); }, kPollSeconds);
  co_return result->value_or(0);
}

void AssetsUpdator::StartUpdate() {
  // A FetchServerList still waiting for an earlier check sees another number when it wakes, and
  // gives up.
  ++check_;
  state = State::Wait;
  _downloads.clear();
  _downloadIndex = 0;
  _serverVersions.clear();
  Versions::Load();
  state = State::Checking;
  const std::string local = Utility::GetRelativePath4Update(versionsTxt);
  const engine::StoredFile updated = storage().Read(local);
  if (!updated.error) return LoadVersions(updated.bytes);
  // An unreadable list is not taken for a missing one. Going on would replace it with the shipped
  // list and forget which versions the device already has.
  if (updated.unreadable())
    return onError(fmt::format("{} cannot be read: {}", local, updated.error.message()));
  const std::string shippedPath = Utility::GetWebUrlFromDataPath(versionsTxt);
  const engine::StoredFile shipped = storage().Read(shippedPath);
  if (shipped.error)
    return onError(fmt::format("{} cannot be read: {}", shippedPath, shipped.error.message()));
  if (const std::error_code error = engine::WriteAtomically(storage(), local, shipped.bytes))
    return onError(fmt::format("{} cannot be written: {}", local, error.message()));
  LoadVersions(shipped.bytes);
}

void AssetsUpdator::LoadVersions(const std::string& text) {
  if (!LoadText2Map(text, _versions)) return onError("the device's versions.txt names a bundle twice");
  FetchServerList(check_);
}

Task<> AssetsUpdator::FetchServerList(int check) {
  const std::string url = Utility::GetDownloadURL(versionsTxt);
  LogInfo("LoadVersions url:{}", url);
  // Asked afresh for every check, never kept as a loader's handle, so that a retry sees the server anew.
  WebRequest request(url);
  co_await Until([&] { return request.done(); });
  // StartUpdate or Clear may have run during the wait. If this check is 1 and check_ is now 2, the
  // answer must not touch lists and downloads that belong to the newer check.
  if (check != check_) co_return;
  const std::optional<std::string> text = request.TakeBody();
  if (!text) co_return onError(fmt::format("{}: {}", url, request.error()));
  OnServerList(*text);
}

void AssetsUpdator::OnServerList(const std::string& text) {
  if (!LoadText2Map(text, _serverVersions)) return onError("the server's versions.txt names a bundle twice");
  // All names are checked before the first is queued, so one bad name refuses the whole list and
  // no path is built from it.
  for (const std::string& name : std::views::keys(_serverVersions)) {
    if (!IsBundleName(name)) return onError(fmt::format("the server's versions.txt names '{}'", name));
  }
  const auto add = [this](const std::string& name, const std::string& version) {
    _downloads.emplace_back();
    game::Download& file = _downloads.back();
    file.url = Utility::GetDownloadURL(name);
    file.path = name;
    file.version = version;
    file.savePath = Utility::GetRelativePath4Update(name);
    file.stagePath = game::Download::StagingFolder() + name;
  };
  for (const auto& [name, version] : _serverVersions) {
    // It comes with every update anyway.
    if (name == Utility::GetPlatform()) continue;
    const auto local = _versions.find(name);
    // Versions are compared for equality, not order, so a server that goes back from "5" to "4"
    // has the bundle fetched again. Bundles that the server does not name are left as they are.
    if (local != _versions.end() && local->second == version) continue;
    add(name, version);
    LogInfo("assetupdate:{}", name);
  }
  if (_downloads.empty()) {
    Complete();
  } else {
    add(Utility::GetPlatform(), "");
    Download();
  }
  LogInfo("LoadVersions totalCount:{}", _downloads.size());
}

void AssetsUpdator::Download() {
  _downloadIndex = 0;
  _downloads.front().Start();
  state = State::Downloading;
}

void AssetsUpdator::OnUpdate() {
  if (state != State::Downloading || _downloadIndex >= _downloads.size()) return;
  game::Download& current = _downloads[_downloadIndex];
  current.Update();
  // A failed download sets isDone along with its error, so it gets past this line and is told from
  // a whole one by the next.
  if (!current.isDone) return onProgress(current.url, current.progress);
  if (current.error) return onError(*current.error);
  LogInfo("download complete:{}", _downloadIndex);
  // The next download starts only after this one is whole; its first Update comes with the next
  // call.
  if (++_downloadIndex == _downloads.size()) return Complete();
  _downloads[_downloadIndex].Start();
}

void AssetsUpdator::Complete() {
  if (!Versions::Save()) return onError(std::string(Versions::versionFile) + " cannot be written");
  if (_downloads.empty()) {
    state = State::Completed;
    message = "nothing to update.";
    return OnComplete.Raise();
  }
  // Only now that every file is whole do the bundles in use give way, all of them or, after a kill, at the
  // next start.
  std::vector<std::pair<std::string, std::string>> moves;
  for (const game::Download& file : _downloads) {
    moves.emplace_back(file.stagePath, file.savePath);
    // The platform bundle may be missing from the server's list; the device's entry for it, if
    // there is one, then stays unchanged.
    if (const auto wanted = _serverVersions.find(file.path); wanted != _serverVersions.end())
      _versions[file.path] = wanted->second;
  }
  std::string list;
  for (const auto& [name, version] : _versions) list += fmt::format("{}:{}\n", name, version);
  // On failure the loader is left running and OnError is raised, since the restart below needs the
  // new files in place.
  if (const std::string error = MoveIn::Run(moves, list); !error.empty()) return onError(error);

  state = State::Completed;
  message = fmt::format("{} files has update.", _downloads.size());
  Assets::Clear();
  // The callbacks may come later, so each tests this Ref before it reaches for the component.
  const Ref<AssetsUpdator> self = this;
  Assets::Initialize(
      [self] {
        if (self) self->OnComplete.Raise();
      },
      [self](const std::string& error) {
        if (self) self->onError(error);
      });
}

// The message shows the current file's share, the signal the whole update's. Half-way through the
// second of four files, the text says 50% and (2/4), while OnProgress gets 1/4 + 0.5/4 = 0.375.
// Called only with a download queued, so count is not 0.
void AssetsUpdator::onProgress(const std::string& url, float progress) {
  const auto count = static_cast<float>(_downloads.size());
  message = fmt::format("{:.0f}%:{}({}/{})", progress * 100, url, _downloadIndex + 1, _downloads.size());
  OnProgress.Raise(static_cast<float>(_downloadIndex) / count + progress / count);
}

// OnUpdate works only while Downloading, so this also halts the queue. Staged files stay on disk,
// and a later check may continue them.
void AssetsUpdator::onError(const std::string& text) {
  state = State::Error;
  message = text;
  LogWarning("OnError:{}", text);
  OnError.Raise(text);
}

// Forgets everything fetched, staged copies included. With the updated folder gone, the next check
// begins from the shipped list.
void AssetsUpdator::Clear() {
  ++check_;
  std::error_code ignored;
  std::filesystem::remove_all(FolderOf(Utility::updatePath()), ignored);
  std::filesystem::remove_all(FolderOf(game::Download::StagingFolder()), ignored);
  _versions.clear();
  _serverVersions.clear();
  _downloads.clear();
  _downloadIndex = 0;
  state = State::Wait;
  message = kIdle;
  Versions::Clear();
}

}  // namespace game
