#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/auto_level_conf.h"
#include "data/judge_init_data.h"
#include "data/progress/progress_types.h"
#include "data/record_change.h"
#include "framework/common.h"
#include "framework/json/json_codecs.h"

namespace game {

// The leaderboards own these rows; the player's data only keeps the last ones fetched.
class ChallengeRankItemInfo;
class DailyRankItemInfo;
class RankItemInfo;

// Worn and bought dress items, by dress type ("Adorn", ...).
struct DressData {
  std::map<std::string, int> makeup;
  std::map<std::string, std::vector<int>> purchase;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, makeup, purchase); }
};

struct FestivalInfoData {
  int coin = 0;                          // Owned.
  int cost = 0;                          // Of one draw.
  std::vector<std::string> lotteryList;  // Every prize of the draw.
  std::vector<std::string> gainList;     // Those already won.
  std::vector<std::string> endList;      // To hand out now that the festival is over.
  std::vector<int> exts;                 // Extra random words handed out with them.
  std::optional<std::string> desc;       // For the box of end prizes.
  std::optional<std::string> title;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, coin, cost, lotteryList, gainList, endList, exts, desc, title);
  }
};

// The last leaderboard rows, so that a panel opened again shows them at once. Never saved.
struct TempInfo {
  std::vector<std::shared_ptr<ChallengeRankItemInfo>> challengeItemInfos;
  std::vector<std::shared_ptr<DailyRankItemInfo>> dailyItemInfos;
  std::vector<std::shared_ptr<RankItemInfo>> worldItemInfos;
  std::vector<std::shared_ptr<RankItemInfo>> weekItemInfos;
  std::vector<std::shared_ptr<RankItemInfo>> comboItemInfos;
};

// The player's profile and progress. The local save and the server's user record share its field names, so
// one JSON form serves both. Times are Unix seconds.
class PlayerData : public Object {
 public:
  // The rank-up that the home screen offers.
  enum class NextLevelUpState {
    NothingUpAble = 0,
    RoleUpAble = 1,
    WifeUpAble = 2,
    HouseUpAble = 3,
    FortuneGodUpAble = 4
  };

  static PlayerData& Instance();

  // Needs the event hub.
  PlayerData();

  // The new player's values. Called once, before LoadFromLocal.
  void Init();
  // The save, the judge's state and the word book. Marks nothing as changed. A save that cannot be read
  // whole is copied to "player_data.unreadable-N" beside the store first; when even that fails, this run
  // never writes over it.
  void LoadFromLocal();
  // Raises a hero rank below 1 to 1 first.
  void SaveToLocal();

  // Compact, every saved field in order, absent values as null.
  std::string Serialize() const;
  // Lays the save over the model (see DescribeJson). Throws JsonError for a text that is no JSON object, and
  // for a member of the wrong kind, in which case the members before it stay applied.
  void Deserialize(std::string_view dataStr);

  // The server's user record, or none, which only refreshes the dress. Throws JsonError for a record that is
  // no object. A member of the wrong kind ends the apply there and is logged, and the rest runs as usual.
  void ParseUserData(const Json* data, bool notifyDress);
  // The same, for a resync that arrives while a level is played.
  void ParseUserDataInGame(const Json* data, bool notifyDress);
  // Hands the judge's part of the record to the quiz; none clears it.
  void parseActivityData(const std::optional<JudgeInitData>& record);

  // Saved fields are read and written under these names, in this order.
  // Counters may come as text; `wives` is replaced, and `newDress` and the dress maps gain the types sent.
  void DescribeJson(JsonFields& json);
  // Why a user record from the server cannot be the player's, or nothing when it can.
  static std::optional<std::string> Implausible(const Json& record);

  int uid = 0;  // From the server; 0 until the first login.
  std::optional<std::string> name;
  int gender = 0;
  std::optional<std::string> headImg;
  int64_t loginAt = 0;
  int64_t createAt = 0;
  bool isAuth = false;       // Bound to WeChat.
  int level = 1;             // The next level to play.
  int round = 0;             // 1 while the current level is started and its energy spent.
  int energy = 10;           // Above 99999 it counts as infinite.
  int diamond = 0;           // Gold ingots.
  int64_t lastUEnergyT = 0;  // The server time up to which the refill is credited.
  int tipCnt = 0;
  int roleLvl = 1;
  int houseLvl = 1;
  int fortuneGodLevel = 0;
  std::vector<int> wives;  // Ordered by rank, lowest first.
  int nextWife = 0;        // The next draw: a wife when positive, a consolation when 0 or less.
  int marryCnt = 0;
  int dayStartLvl = 1;
  int flower = 0;
  std::optional<std::string> questionId;  // The player's own uploaded level.
  int quesAnsCnt = 0;
  int64_t lastQuesT = 0;
  std::optional<DressData> dress;
  int poemGameLeft = 0;
  int onlinePackCount = 0;
  bool allowNotify = false;
  bool hasGift = false;
  // A gift request is out; not saved.
  bool giftAsking = false;
  // The level being played; not saved.
  int finishScore = 0;
  int curLevelMaxCombo = 0;
  int curUseTipCnt = 0;
  int usedServerTipCnt = 0;                           // Hints used that the server has not acknowledged.
  std::map<std::string, std::vector<int>> newDress;   // Items not yet looked at, by dress type.
  std::optional<std::set<std::string>> collectIdiom;  // The word book: not in the save, but under "idiom".
  int64_t membership = 0;
  bool isForeverMember = false;
  TempInfo temp;            // Not saved.
  bool hasHandled = false;  // Not saved: the model holds real data, from a save or the server.
  int nianProgress = 0;
  int fireProgress = 0;
  int lastHasResultBossLevel = 0;
  std::optional<FestivalInfoData> festivalInfo;
  // The adaptive generator's state, written by the generator alone.
  int autoLevelGrade = 0;
  int autoLevelState = 0;
  int autoLevelCurStateCnt = 0;
  int curAutoLevel = 0;
  std::optional<AutoLevelConf> curAutolevelConf;

  // ---- Progress operations: energy, levels, tips, ranks, wives, dress, word book (progress/) ----
  // Each change raises the local-change flag. Reports to the server go out only online, run in the background
  // and are not retried: the next login pushes the whole progress anyway.

  // Energy. A negative count spends; the flag also tells the energy bar.
  void AddEnergy(int count, bool fireChnaged);
  // The energy bar animates the change; 0 makes it read the count again.
  void FireEnergyChangedForUI(int add);
  bool UseEnergy(int cnt);
  bool HasEnergy(int cnt) const { return energy >= cnt; }
  bool IsEnergyInfinite() const { return energy > 99999; }
  // Seconds for one point to refill.
  int GetEnergyRecoverT() const;
  // The refill by time, once a second.
  void UpdateEnergy();
  int GetFreeEnergy(int add);
  Task<> SendGetEnergy();

  // The current level: started once its energy is spent, passed by PassRound.
  bool isUnlocked() const { return round != 0; }
  // Starts the current level; false, with a notice, when there is none or no energy.
  bool UnlockLvl();
  // Reports a start and keeps the server's answer; true when the server turned the start down.
  Task<bool> SendUnlockLevel(int lvl);
  std::optional<RedUnlockInfo> GetLevelSaveInfo() const;
  std::optional<RedBagInfo> GetLevelRedBagInfo() const;
  // The level's cash bag was taken; its token stays.
  void ClearLevelRedInfo();
  // The level lastLevel is done, with specialCount gold ingots, or festival coins in a festival level.
  void PassRound(int lastLevel, int specialCount);
  Task<> SendPassLevel(int goldCount, int festivalCoin);
  // A SpecialLevelMod: 5 festival, 4 boss, 3 gold or 0.
  int GetCurSpecialLevelMod();

  // Hints and currencies.
  bool CanUseTips() const { return tipCnt > 0; }
  bool UseTips();
  Task<> SendUseTip();
  void AddTipCnt(int count, bool needFire);
  void AddDiamond(int count);
  void AddFestival(int count);

  // Membership and identity.
  bool IsVIP() const;
  bool isLifeVIP() const { return isForeverMember; }
  std::string GetUidStr() const { return std::to_string(uid); }
  // The id shown to the player.
  int64_t GetFakeUid() const;

  // Special levels.
  bool IsGoldOpen() const;
  // Levels to the next gold level; -1 when none is within ten or they are closed.
  int GoldLevelCD();
  bool IsGoldLevel();
  bool IsBossOpen() const;
  bool IsBossLevel();
  void RecordBossLevel(int bossLevel) { lastHasResultBossLevel = bossLevel, MarkLocalDataChanged(); }
  bool IsFestivalOpen() const;
  // Every prize of the festival draw won.
  bool IsFestivalComplete() const;
  bool IsGetFestival(const std::string& id) const;

  // Ranks of the hero, the house and the fortune god.
  bool CanPlayerUpgradeStatus() const;
  // The next rank-up row ahead of the player; null when none.
  const ConfLvl* FindNextLevelUpConf() const;
  NextLevelUpState findNextLevelUpState();
  Task<bool> UpgradeRoleLvl();
  Task<> SendUpdateRole();
  bool UpgradeHouseLvl();
  Task<> SendUpdateHouse();
  bool CanFortuneGodUpgrade() const;
  bool UpgradeFortuneGodLevel();
  bool IsFortuneGodOpen() const;

  // Wives.
  int GetWifeCnt() const { return static_cast<int>(wives.size()); }
  int GetSinceWifeCnt() const { return marryCnt; }
  std::vector<int> GetWifeIdArr() const { return wives; }
  // Draws again when the coming wife is already owned.
  int GetSafeNextWife();
  // The new wife's place in `wives`, or -1 for a consolation of energy or hints.
  int MarryWife();
  // Inserts by rank, after those of equal rank; answers the place.
  int AddWife(int newWife);
  Task<> SendMarryWife();

  // Dress-up.
  Task<> ParseDressData(bool forceNotify);
  // The worn item of a type; 0 for an "Adorn" that is not worn, otherwise at least 1.
  int GetDressedId(const std::string& type) const;
  const ConfDressInfo* GetDressConfig(const std::string& type, int id) const;
  bool IsDressNew() const;
  bool IsDressNew(const std::string& type) const;
  bool IsDressNew(const std::string& type, int id) const;
  // The player has looked at the item.
  void OnDressOld(const std::string& type, int id);
  // Marks the items that reaching `newLevel` (else the current level) unlocks.
  void CheckDressNew(std::optional<int> newLevel = std::nullopt);
  void CheckPurchaseDressNewWhenSync(const std::map<std::string, std::vector<int>>* oldPurchase,
                                     const std::map<std::string, std::vector<int>>& newPurchase);

  // The word book. The two changes answer a message for a toast, or none when done.
  bool IsIdiomRecorded(const std::string& idiom) const;
  std::optional<std::string> RecordIdiom(const std::string& idiom);
  std::optional<std::string> DelIdiom(const std::string& idiom);
  Task<> SendRecordIdiom(std::string idiom);
  Task<> SendDelIdiom(std::string idiom);
  // Reports a wrong idiom, once.
  void ReportIdiom(const std::string& idiom);
  bool IdiomHaveReport(const std::string& word) const;
  // Sends the changes made offline and takes in the server's book.
  Task<> SyncIdiomBook();
  // After a switch of account: the book and its queues were the old account's.
  void ForgetWordBook();

  // Gifts and events.
  // Takes the gifts waiting on the server into the reward popup; true when there were any.
  Task<bool> CheckHasGift(bool force, Vec2 pos);
  Task<> SyncFestivalData(bool needReTry);
  Task<> SyncNewYearData();
  // A boss level won.
  void AddSpringProgress();
  // ---- End of progress operations ----

 private:
  Task<> StartOnServer(int lvl);
  void Apply(const Json& data);
  void ApplyOnlineConf(const Json& conf);
  void ApplyJudgeRecord(const Json& typo);
  void MoveEngineSave();
  void LoadSave();
  void LoadWordBook();

  bool isDressInited = false;  // The worn set has been announced once.
  int nextUpdateLvl = 1;       // Where the next rank-up search starts.
  // A stored save that could not be read and could not be set aside either: it must not be written over.
  bool keepStoredSave_ = false;
};

// The same object, under its other name.
struct UserData {
  static PlayerData& me() { return PlayerData::Instance(); }
};

}  // namespace game
