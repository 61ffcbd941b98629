#include "pve/screens/battle/PveClient.h"

#include <algorithm>

#include "base/Format.h"
#include "data/TableConst.h"
#include "data/rows/DRConstant.h"
#include "pve/core/behaviours/PanelBehaviors.h"
#include "pve/core/entities/HeroEntity.h"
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

PveClient::PveClient() = default;

Ptr<PveBattleFormController> PveClient::ClientController() {
  if (m_PveBattleFormController) return m_PveBattleFormController.Get();
  const auto form = UIExtension::GetUIFormByTableId(UIFormId::PveBattle);
  if (form) m_PveBattleFormController = dynamic_cast<PveBattleFormController*>(&form->Controller());
  return m_PveBattleFormController.Get();
}

void PveClient::SetController(PveBattleFormController& screen) { m_PveBattleFormController = &screen; }

// Each handler calls the battle screen, when there is one.
template <class E>
void PveClient::On(void (PveClient::*handler)(const E&)) {
  m_EventManager.Subscribe<E>(this, [this, handler](const E& event) { (this->*handler)(event); });
}

#define VELMORA_SCREEN(Event, call)                                  \
  m_EventManager.Subscribe<Event>(this, [this](const Event& event) { \
    [[maybe_unused]] const Event& e = event;                         \
    if (const auto screen = ClientController()) screen->call;        \
  })

void PveClient::InitBattleEvent() {
  m_EventManager.Shutdown();
  On(&PveClient::OnTalkPanelClientEvent);
  VELMORA_SCREEN(InteractivePanelClientEvent, InteractivePanel(e.param));
  VELMORA_SCREEN(PopTipClientEvent, PopTips(LocalizedString(e.param.tip).Val()));
  On(&PveClient::OnDistributeItemClientEvent);
  VELMORA_SCREEN(RemoveEntityClientEvent, RemoveEntity(e.param));
  VELMORA_SCREEN(AddEntityClientEvent, AddEntity(e.param.entitySerialId, e.param.skillTableId, e.param.traitTableId));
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
  On(&PveClient::OnAttributeChangeClientEvent);
  VELMORA_SCREEN(StartRowClientEvent, StartRow(e.param));
  VELMORA_SCREEN(StartRoundClientEvent, StartRound(e.param));
  On(&PveClient::OnChangeIconClientEvent);
  VELMORA_SCREEN(BattleFinishClientEvent, BattleFinish());
  VELMORA_SCREEN(UseSkillClientEvent, Skills().UseSkill(e));
  VELMORA_SCREEN(ProfessionChangeClientEvent, ProfessionChange());
  VELMORA_SCREEN(ComposeItemClientEvent, ComposeItem(e.param));
  On(&PveClient::OnOpenInlayUIFormEvent);
  VELMORA_SCREEN(ComposeItemCompleteClientEvent, ComposeItemComplete(e.param));
  On(&PveClient::OnCloseUIClientEvent);
  VELMORA_SCREEN(SacrificeItemClientEvent, SacrificeItem(e.param));
  VELMORA_SCREEN(SacrificeItemCompleteClientEvent, SacrificeItemCompelete(e.param));
  VELMORA_SCREEN(HeroPopTipsClientEvent, PopHeroTips(e.tips));
  VELMORA_SCREEN(PerformanceClientEvent, Performance());
  VELMORA_SCREEN(OpenItemBagClientEvent, OpenItemBag(e.openType, e.justRefresh));
  VELMORA_SCREEN(PlayMusicEvent, Effects().PlaySkillSound(e));
  VELMORA_SCREEN(SavePveBattleDataClientEvent, SerializePveDataByWoodenPlacard());
  VELMORA_SCREEN(PlayMusicClientEvent, Effects().PlayMusicEvent(e.musicId));
  VELMORA_SCREEN(OnUpdateRoundClientEvent, OnUpdateRound(e.serialId));
  VELMORA_SCREEN(BossSkillEffectClientEvent,
                 Effects().OpenBossSkillEffect(e.serialId, e.skillTableId, e.effectBasetableId));
  On(&PveClient::OnNovicePveKillMonsterClientEvent);
  VELMORA_SCREEN(ThreeChooseOneClientEvent, OnThreeChooseOneClientEvent(e.param));
  VELMORA_SCREEN(OpenSettlementUIClientEvent, OnOpenSettlementUI());
  VELMORA_SCREEN(ReviveByItemBagClientEvent, OnReviveByItemBag(e.TableId));
}

#undef VELMORA_SCREEN

// No panel is shown for a talk: the run hears at once that it is over.
void PveClient::OnTalkPanelClientEvent(const TalkPanelClientEvent&) {
  if (pve) pve->FireEvent(TalkPanelFinishClientEvent());
}

void PveClient::OnDistributeItemClientEvent(const DistributeItemClientEvent& event) {
  const auto screen = ClientController();
  if (!screen) return;
  for (const auto& item : event.param.itemInfos) {
    screen->PopTips(Format("{0} x{1}", EntityHelper::GetEntityName(item.itemTableId), item.itemCount));
  }
  screen->DistributeItem(event.param);
  if (!std::ranges::all_of(event.param.itemInfos, FliesWithoutBag)) {
    screen->OpenItemBag(PveItemBagFormOpenType::None, true);
  }
}

void PveClient::OnAttributeChangeClientEvent(const AttributeChangeClientEvent& event) {
  const auto screen = ClientController();
  if (screen && pve && pve->GetEntity(event.param.entitySerialId)) screen->PropertyChange(event.param);
}

void PveClient::OnOpenInlayUIFormEvent(const OpenInlayUIFormClientEvent& event) {
  const auto screen = ClientController();
  if (!screen || !event.param) return;
  OpenInlayFormUIParam param;
  param.SetPve(pve);
  param.SetOpenUIFromBag(false);
  param.SetItemSerialId(event.param->itemSerialId);
  screen->OpenInlayUIForm(param);
}

void PveClient::OnCloseUIClientEvent(const CloseUIClientEvent& event) {
  UIExtension::CloseUIForm(static_cast<UIFormId>(event.param.uiId));
}

void PveClient::OnNovicePveKillMonsterClientEvent(const NovicePveKillMonsterClientEvent& event) {
  const auto screen = ClientController();
  if (screen) screen->Tutorial().OnKillReported(event.MonsterId);
}

void PveClient::OnChangeIconClientEvent(const ChangeIconClientEvent& event) {
  if (const auto screen = ClientController()) screen->ChangeIcon(event.param);
}

void PveClient::RestorePveClient(Pve& restored) {
  const auto screen = ClientController();
  const auto hero = restored.GetHero();
  if (!screen || !hero) return;
  for (const auto& item : hero->GetScrollBagItems()) {
    screen->Skills().UpdateSkillPanel(item->tableId, true, item->entityPosition);
  }
}

}  // namespace velmora
