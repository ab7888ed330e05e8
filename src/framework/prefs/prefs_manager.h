#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The store that holds the player's save: typed values in one scrambled file, which every change rewrites in
// one step. Each type has keys of its own. Main thread only.
//
// When the disk fails, the call throws std::system_error. The change stays in memory for the next write.
class PrefsManager {
 public:
  using Key = std::string_view;

  static constexpr char SaveFileName[] = "prefsData.txt";

  // The key is ASCII; an empty one leaves the file plain. Until this is called, the store saves by itself and
  // is plain, and finding a scrambled file throws std::logic_error.
  static void Initialize(bool autoSave, std::string_view scramblerKey = {});

  static void SetString(Key key, std::string_view value);
  static void SetInt(Key key, int value);
  // JSON has no infinity or NaN, so those are kept as 0.
  static void SetFloat(Key key, float value);
  static void SetBool(Key key, bool value);
  static std::string GetString(Key key, std::string_view fallback = {});
  static int GetInt(Key key, int fallback = 0);
  static float GetFloat(Key key, float fallback = 0);
  static bool GetBool(Key key, bool fallback = false);

  // An array is one text entry, joined with commas. Reading an element of the wrong kind throws
  // std::invalid_argument.
  static void SetStringArray(Key key, const std::vector<std::string>& values);
  static void SetIntArray(Key key, const std::vector<int>& values);
  static void SetFloatArray(Key key, const std::vector<float>& values);
  static void SetBoolArray(Key key, const std::vector<bool>& values);
  static std::vector<std::string> GetStringArray(Key key);
  static std::vector<int> GetIntArray(Key key);
  static std::vector<float> GetFloatArray(Key key);
  static std::vector<bool> GetBoolArray(Key key);

  static bool HasKey(Key key);
  static bool HasKeyForString(Key key);
  static bool HasKeyForInt(Key key);
  static bool HasKeyForFloat(Key key);
  static bool HasKeyForBool(Key key);

  static void DeleteKey(Key key);
  static void DeleteString(Key key);
  static void DeleteInt(Key key);
  static void DeleteFloat(Key key);
  static void DeleteBool(Key key);

  // These three write even when saving is not automatic.
  static void DeleteAll();
  static void ManualySave();
  static void OverwriteLocalSaveFile(std::string_view json);
  // Exactly as stored, so still scrambled.
  static std::string GetSaveFileAsJson();
};

}  // namespace game
