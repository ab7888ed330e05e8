#pragma once

#include <string>
#include <utility>

#include "framework/events/named_events.h"

namespace game {

// The hub only passes these on, so it needs none of the features that define them.
class FinishLayer;
class Home;
class IdiomChainAnswerItemData;
class IdiomChainQuestionItemData;
class InGame;
class PoemAnswerData;
class PoemSentenceData;
class PoemTileData;
class TileActor;
class TileActorGroup;

// The events through which features hear of each other. Whoever owns a change raises its event.
class GameEvents : public NamedEvents {
 public:
  // The app and the server.
  Signal<float, const std::string&> OnLoadingState;  // Progress from 0 to 1, or -1 for the message alone.
  Signal<> OnDataVerified;                           // Loading has ended, so saving may begin.
  Signal<bool> OnNetworkChanged;        // False after every failed handshake, true only on coming online.
  Signal<> OnResyncFromServer;          // The user data or the tuned configuration was read again.
  Signal<bool> OnApplicationFocusSync;  // Whether the sync that follows a resume is running.
  Signal<> OnGamePause;
  Signal<> OnGameResume;
  Signal<> OnNextDay;  // By the server's clock; also on the first frame.

  // The player's data.
  Signal<> OnLocalDataChanged;
  Signal<> OnUserDataChange;      // Replaced or extended as a whole.
  Signal<> OnClearUserData;       // Saving stops.
  Signal<int> BeforeLevelChange;  // The new level.
  Signal<int> OnLevelChanged;     // The new level.
  Signal<> OnUnlockOneLevel;
  Signal<int> OnEnergyChanged;  // The change to animate; 0 asks to read the count again.
  Signal<> OnGoldChanged;       // Diamonds or festival coins.
  Signal<> OnTipChanged;
  Signal<> OnNewBookIdiom;
  Signal<> OnDelBookIdiom;
  Signal<> OnRealNameChanged;

  // Screens.
  Signal<Home&> OnHomeShowing;
  Signal<InGame&> OnInGameShowing;  // Before its fade-in.
  Signal<InGame&> OnInGameShowed;   // After it.
  Signal<FinishLayer&> OnFinishShowing;
  Signal<> OnFortuneGodUpgrade;

  // A level.
  Signal<> StartLevel;   // Asks the home screen to start the current level.
  Signal<> OnShowLevel;  // A start was asked for while a level was running.
  Signal<> OnLevelStart;
  Signal<> OnStartLoadLevel;
  Signal<> OnLevelLoaded;
  Signal<TileActor&> OnWrongTile;
  Signal<TileActorGroup&> OnFinishOneGroup;
  Signal<> OnGroupManagerClean;
  Signal<> SaveGame;  // The run is saving its board.
  Signal<> OnLevelQuit;
  Signal<> OnFinishOneLevel;  // The rewards have flown in, so an ad may follow.
  Signal<> OnChallengeSuccess;

  // Ads and purchases.
  Signal<bool> OnFlowAdState;  // Whether the banner may show.
  Signal<> OnTipAdStart;
  Signal<> OnTipAdEnd;
  Signal<> OnTipAdvertisementShowed;                  // A video earned a hint.
  Signal<> OnRewardAdEnd;                             // A video was watched to its end.
  Signal<const std::string&, bool> OnPurchaseResult;  // The goods' id, and success.
  Signal<bool> OnRestorePurchaseResult;

  // The poem mode.
  Signal<PoemAnswerData&> OnPoemAnswerTileChange;
  Signal<PoemTileData&> OnPoemTileAnswerChange;
  Signal<std::pair<int, int>> OnPoemCurSelectedChange;  // The line and index selected before.
  Signal<PoemTileData&> CheckSentenceFinishedState;
  Signal<PoemSentenceData&> OnPoemSentenceStateChange;
  Signal<const std::string&> OnPoemShowTip;  // The character that faded in.
  Signal<> OnPoemLevelChange;
  Signal<> OnPoemGameAction;
  Signal<> OnPoemCountChange;  // The count of tips.
  Signal<> OnPoemQuitLevel;
  Signal<> OnPoemFinishAll;

  // The idiom chain mode.
  Signal<IdiomChainAnswerItemData&> OnIdiomChainAnswerQuestionChange;
  // The slot selected before, and the one selected now.
  Signal<IdiomChainQuestionItemData&, IdiomChainQuestionItemData&> OnIdiomChainSelectedItemChange;
  Signal<> IdiomChainCheckFill;
  Signal<> OnIdiomChainQuestionStateChange;
  Signal<> OnGameAction;
  Signal<> OnIdiomChainTipCountChange;
  Signal<> OnIdiomChainQuit;
  Signal<> OnIdiomChainFinishAllLevel;
};

}  // namespace game
