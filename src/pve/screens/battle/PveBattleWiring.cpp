// The run's events, each to the part of the battle screen that shows it: the one list of what the screen hears.
#include <algorithm>

#include "base/Format.h"
#include "pve/core/behaviours/PanelBehaviors.h"
#include "pve/core/rules/EntityHelper.h"
#include "pve/core/run/Pve.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "ui/UIExtension.h"

namespace velmora {
namespace {

using namespace pve;

bool FliesWithoutBag(const DistributeItemInfo& item) {
  const EntityType type = EntityHelper::GetEntityType(item.itemTableId);
  return type == EntityType::Scroll || type == EntityType::Missile;
}

}  // namespace

// Each handler calls the screen while it is there.
#define VELMORA_SCREEN(Event, call)                          \
  events.Subscribe<Event>(this, [self](const Event& event) { \
    [[maybe_unused]] const Event& e = event;                 \
    if (const auto screen = self.Get()) screen->call;        \
  })

void PveBattleFormController::WireRun(EventManager& events) {
  const Handle<Self> self = this;
  VELMORA_SCREEN(TalkPanelClientEvent, OnTalkPanel());
  VELMORA_SCREEN(InteractivePanelClientEvent, InteractivePanel(e.param));
  VELMORA_SCREEN(PopTipClientEvent, PopTips(LocalizedString(e.param.tip).Val()));
  VELMORA_SCREEN(DistributeItemClientEvent, OnDistributeItem(e.param));
  VELMORA_SCREEN(RemoveEntityClientEvent, Board().RemoveEntity(e.param));
  VELMORA_SCREEN(AddEntityClientEvent,
                 Board().AddEntity(e.param.entitySerialId, e.param.skillTableId, e.param.traitTableId));
  VELMORA_SCREEN(SubmitItemClientEvent, SubmitItem(e.param));
  VELMORA_SCREEN(OpenCollegeClientEvent, OpenCollege(e.param));
  VELMORA_SCREEN(OpenStoreClientEvent, OpenStore(e.param));
  VELMORA_SCREEN(PlayEffectClientEvent, Effects().PlayEffectClient(e.param));
  VELMORA_SCREEN(EquipItemClientEvent, EquipItem());
  VELMORA_SCREEN(UnequipItemClientEvent, UnequipItem());
  VELMORA_SCREEN(RemoveItemFromItemBagClientEvent, RemoveItemFromItemBag());
  VELMORA_SCREEN(RemoveItemFromScrollBagClientEvent, Skills().UpdateSkillPanel(e.param.tableId, false, std::nullopt));
  VELMORA_SCREEN(AddItemToScrollBagClientEvent,
                 Skills().UpdateSkillPanel(e.param.tableId, true, e.param.entityPosition));
  VELMORA_SCREEN(AttributeChangeClientEvent, OnAttributeChange(e.param));
  VELMORA_SCREEN(StartRowClientEvent, StartRow(e.param));
  VELMORA_SCREEN(StartRoundClientEvent, Board().StartRound());
  VELMORA_SCREEN(ChangeIconClientEvent, Board().ChangeIcon(e.param));
  VELMORA_SCREEN(BattleFinishClientEvent, BattleFinish());
  VELMORA_SCREEN(UseSkillClientEvent, Skills().UseSkill(e));
  VELMORA_SCREEN(ProfessionChangeClientEvent, ProfessionChange());
  VELMORA_SCREEN(ComposeItemClientEvent, ComposeItem(e.param));
  VELMORA_SCREEN(OpenInlayUIFormClientEvent, OnOpenInlay(e.param));
  VELMORA_SCREEN(ComposeItemCompleteClientEvent, ComposeItemComplete(e.param));
  VELMORA_SCREEN(CloseUIClientEvent, CloseForm(e.param.uiId));
  VELMORA_SCREEN(SacrificeItemClientEvent, SacrificeItem(e.param));
  VELMORA_SCREEN(SacrificeItemCompleteClientEvent, SacrificeItemCompelete(e.param));
  VELMORA_SCREEN(HeroPopTipsClientEvent, PopHeroTips(e.tips));
  VELMORA_SCREEN(PerformanceClientEvent, Performance());
  VELMORA_SCREEN(OpenItemBagClientEvent, OpenItemBag(e.openType, e.justRefresh));
  VELMORA_SCREEN(PlayMusicEvent, Effects().PlaySkillSound(e));
  VELMORA_SCREEN(SavePveBattleDataClientEvent, SerializePveDataByWoodenPlacard());
  VELMORA_SCREEN(PlayMusicClientEvent, Effects().PlayMusicEvent(e.musicId));
  VELMORA_SCREEN(OnUpdateRoundClientEvent, Board().OnUpdateRound(e.serialId));
  VELMORA_SCREEN(BossSkillEffectClientEvent,
                 Effects().OpenBossSkillEffect(e.serialId, e.skillTableId, e.effectBasetableId));
  VELMORA_SCREEN(NovicePveKillMonsterClientEvent, Tutorial().OnKillReported(e.MonsterId));
  VELMORA_SCREEN(ThreeChooseOneClientEvent, OnThreeChooseOneClientEvent(e.param));
  VELMORA_SCREEN(OpenSettlementUIClientEvent, OnOpenSettlementUI());
  VELMORA_SCREEN(ReviveByItemBagClientEvent, OnReviveByItemBag(e.TableId));
}

#undef VELMORA_SCREEN

// No panel is shown for a talk: the run hears at once that it is over.
void PveBattleFormController::OnTalkPanel() {
  if (pve) pve->FireEvent(TalkPanelFinishClientEvent());
}

void PveBattleFormController::OnDistributeItem(const DistributeItemClientEventParam& param) {
  for (const auto& item : param.itemInfos) {
    PopTips(Format("{0} x{1}", EntityHelper::GetEntityName(item.itemTableId), item.itemCount));
  }
  m_Board->DistributeItem(param);
  if (!std::ranges::all_of(param.itemInfos, FliesWithoutBag)) OpenItemBag(PveItemBagFormOpenType::None, true);
}

void PveBattleFormController::OnAttributeChange(const AttributeChangeClientEventParam& param) {
  if (pve && pve->GetEntity(param.entitySerialId)) PropertyChange(param);
}

void PveBattleFormController::OnOpenInlay(const Ref<OpenInlayUIFormBehaviorParam>& request) {
  if (!request) return;
  OpenInlayFormUIParam param;
  param.SetPve(pve);
  param.SetOpenUIFromBag(false);
  param.SetItemSerialId(request->itemSerialId);
  OpenInlayUIForm(param);
}

void PveBattleFormController::CloseForm(int formId) { UIExtension::CloseUIForm(static_cast<UIFormId>(formId)); }

}  // namespace velmora
