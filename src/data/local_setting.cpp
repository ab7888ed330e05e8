/*
 * Keeps the device's settings as one JSON text in the preferences. The first call of Instance
 * builds a LoadedSetting, whose constructor reads that text, and Save later writes the whole
 * object back. Loading and saving share the names in DescribeJson, so a field missing there does
 * not outlive the run.
 */
#include "data/local_setting.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/common.h"
#include "framework/json/json_extensions.h"

namespace game {
namespace {

// Builds the setting from what is stored, or from nothing.
struct LoadedSetting : LocalSetting {
  LoadedSetting() {
    const std::string text = Engine::Instance().preferences().GetString(SAVE_KEY);
    if (text.empty()) return;
    try {
      JsonExtensions::Populate(*JsonExtensions::Parse(text), static_cast<LocalSetting&>(*this));
    } catch (const JsonError& error) {
      LogError("The local settings cannot be read, so they start afresh: {}", error.what());
      // Some fields may have been filled before the error, so all are set back to their defaults
      // rather than left half read.
      static_cast<LocalSetting&>(*this) = LocalSetting();
    }
  }
};

}  // namespace

LocalSetting& LocalSetting::Instance() { return Singleton<LoadedSetting>(); }

void LocalSetting::DescribeJson(JsonFields& json) {
  json.Field("chall_title_idx", chall_title_idx_)
      .Field("wrongTileGuideDone", wrongTileGuideDone_)
      .Field("idleGuideDone", idleGuideDone_)
      .Field("lastNotifyTime", lastNotifyTime_)
      .Field("lastJudgeNotifyTime", lastJudgeNotifyTime_)
      .Field("lastIdiomNotifyTime", lastIdiomNotifyTime_)
      .Field("lastPoemNotifyTime", lastPoemNotifyTime_)
      .Field("lastNewYearTime", lastNewYearTime_)
      .Field("lastFestivalTime", lastFestivalTime_)
      .Field("fakeID", fakeID_)
      .Field("_fakeID", fakeIDCopy_);
}

void LocalSetting::Save() {
  // Refreshed before writing, so both stored ids agree whatever was loaded.
  fakeIDCopy_ = fakeID_;
  Engine::Instance().preferences().SetString(SAVE_KEY, JsonExtensions::ToText(*this));
}

}  // namespace game
