#include "modes/chain/game/idiom_chain_game.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "framework/time/timer_tool.h"
#include "ui_toolkit/buttons/only_one_click_button.h"

namespace game {

REGISTER_COMPONENT(IdiomChainGame);

IdiomChainGame* IdiomChainGame::Instance() { return nullptr; }
bool IdiomChainGame::IsPerforming() { return false; }

void IdiomChainGame::Describe(Fields& fields) {
  fields.Part("timer", timer);
  fields.Part("btnReturn", btnReturn);
  fields.Part("btnTip", btnTip);
  fields.Part("groupIdiom", groupIdiom);
}

void IdiomChainGame::OnCreate() {}
void IdiomChainGame::OnDestroy() {}
Task<bool> IdiomChainGame::ReqStart() { co_return false; }
Task<> IdiomChainGame::StartGame() { co_return; }
Task<bool> IdiomChainGame::ReStartGame() { co_return false; }
Task<bool> IdiomChainGame::ExpendTime() { co_return false; }
Task<> IdiomChainGame::QuitCurLevel() { co_return; }
void IdiomChainGame::Answer(IdiomChainAnswerItemData&, bool) {}
void IdiomChainGame::UnAnswer(IdiomChainQuestionItemData&) {}
Task<> IdiomChainGame::TryUseTip() { co_return; }
void IdiomChainGame::OnBtnReturnClick() {}
void IdiomChainGame::OnBtnTipClick() {}
Task<> IdiomChainGame::WaitForLevelChange() { co_return; }

}  // namespace game
