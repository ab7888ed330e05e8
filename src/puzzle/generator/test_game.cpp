/*
 * Collects a reading for each character from the dictionary, and uses these to put together
 * readings for idioms the dictionary lacks. InitWordInfo has to fill the two reading maps before
 * GetPron or GetPron_0 is of use, and TestWrongIdiom calls it first. Characters that have no
 * reading are gathered in two further maps as a side effect, which TestWrongIdiom writes out at
 * the end. The server checks stand apart: each sends one request and reports the reply.
 */
#include "puzzle/generator/test_game.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/core/utf.h"
#include "framework/util/common_utils.h"
#include "net/requests.h"

namespace game {
namespace {

// Characters that the dictionary's readings do not cover: toned, then toneless.
constexpr std::array<std::array<const char*, 3>, 18> kExtraReadings = {{
    {"猪", "zhū", "zhu"},
    {"娼", "chāng", "chang"},
    {"挖", "wā", "wa"},
    {"孰", "shú", "shu"},
    {"赛", "sài", "sai"},
    {"忪", "sōng", "song"},
    {"瘼", "mò", "mo"},
    {"棼", "fén", "fen"},
    {"库", "kù", "ku"},
    {"屁", "pì", "pi"},
    {"砸", "zá", "za"},
    {"溲", "sōu", "sou"},
    {"熔", "róng", "rong"},
    {"硎", "xíng", "xing"},
    {"愉", "yú", "yu"},
    {"馘", "xù", "xu"},
    {"笯", "nú", "nu"},
    {"痌", "tōng", "tong"},
}};

// Splits by code point, not by byte, so that each Chinese character becomes one UTF-8 string
// usable as a map key.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (const char32_t character : engine::ToUtf32(text)) characters.push_back(engine::ToUtf8(character));
  return characters;
}

// A reading with fewer syllables than characters gives only those it has.
void AddReadings(const std::string& idiom, const std::string& reading,
                 std::map<std::string, std::string>& into) {
  std::istringstream syllables(reading);
  for (const std::string& character : Characters(idiom)) {
    std::string syllable;
    if (!(syllables >> syllable)) return;
    // The first reading met for a character stays; emplace ignores later ones, so a character with
    // several readings keeps just one.
    into.emplace(character, syllable);
  }
}

std::string Pron(const std::string& idiom, const std::map<std::string, std::string>& readings,
                 std::map<std::string, std::string>& missing) {
  std::string joined;
  for (const std::string& character : Characters(idiom)) {
    const auto found = readings.find(character);
    // An empty reading counts as unknown.
    const bool known = found != readings.end() && !found->second.empty();
    // Keyed by idiom, so only the first unknown character of an idiom is recorded. With the second
    // and fourth of four unknown, the second is noted, while the result still has "xxx" in both
    // places.
    if (!known) missing.emplace(idiom, character);
    joined += (joined.empty() ? "" : " ") + (known ? found->second : std::string("xxx"));
  }
  return joined;
}

void WriteJson(const std::filesystem::path& file, const Json& json) { std::ofstream(file) << json.dump(); }

// Takes the pointer by value, so the coroutine keeps the request's context alive while it waits. A
// null context skips the wait and ends in the failure toast, without an error text.
Task<> Report(std::shared_ptr<HttpContext> sent) {
  const auto reply = sent ? co_await sent->WaitForResponseAsync() : nullptr;
  if (!reply || reply->code != ResponseCode::OK) {
    CommonUtils::ShowToast("请求失败" + (reply ? reply->error : std::string()), 1000);
    co_return;
  }
  LogInfo("resp: {}", reply->responseTxt);
}

}  // namespace

void TestGame::InitWordInfo() {
  auto& dictionary = *ConfigMgr::Instance().confWordInfo.Value;
  for (const std::string& idiom : dictionary.Keys()) {
    const auto entry = dictionary.TryGetValue(idiom);
    if (!entry) continue;
    AddReadings(idiom, entry->pron, listPron);
    AddReadings(idiom, entry->pron_0, listPron_0);
  }
  // Added after the dictionary, so a reading found there wins over one from this list.
  for (const auto& [character, toned, toneless] : kExtraReadings) {
    listPron.emplace(character, toned);
    listPron_0.emplace(character, toneless);
  }
}

std::string TestGame::GetPron(const std::string& idiom) { return Pron(idiom, listPron, wordToPron); }
std::string TestGame::GetPron_0(const std::string& idiom) { return Pron(idiom, listPron_0, wordToPron0); }

void TestGame::TestWrongIdiom(const std::filesystem::path& folder) {
  InitWordInfo();
  ConfigMgr& config = ConfigMgr::Instance();
  Json collected = Json::object();
  for (const int key : config.confFirst.Value->Keys()) {
    const auto record = config.confFirst.Value->TryGetValue(key);
    if (!record) continue;
    for (const std::string& idiom : record->idiom) {
      // Skips idioms of more than four characters, and those already collected from an earlier
      // level.
      if (Characters(idiom).size() > 4 || collected.contains(idiom)) continue;
      const auto entry = config.confWordInfo.Value->TryGetValue(idiom);
      // Each value is the entry's JSON as a string, not a nested object. GetPron and GetPron_0
      // also note unknown characters here, so the two noPron files must be written after the loop.
      collected[idiom] =
          JsonExtensions::ToText(entry ? *entry : ConfWordInfo{GetPron(idiom), GetPron_0(idiom)});
    }
  }
  WriteJson(folder / "wrongidiom.json", collected);
  WriteJson(folder / "noPron.json", Json(wordToPron));
  WriteJson(folder / "noPron0.json", Json(wordToPron0));
}

// The division is between integers, so the rate rises once every three levels: 0 for levels 1 and
// 2, 0.3 from level 3, 0.51 from level 6, and it stays below 1 at first, nearing it as levels
// grow.
void TestGame::TestAdvertisementRate() { adRate = static_cast<float>(1 - std::pow(0.7, level / 3)); }

Task<> TestGame::TestGetKeyInfo() {
  Requets::KeyInfo request;
  request.uid = PlayerData::Instance().GetUidStr();
  co_await Report(request.Send());
}

Task<> TestGame::TestSafePos() {
  Requets::MultiRedInfo request;
  request.uid = PlayerData::Instance().uid;
  co_await Report(request.Send());
}

}  // namespace game
