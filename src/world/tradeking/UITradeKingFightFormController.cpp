/*
 * Lets the player choose a staff team and soldiers for a fight at one port, sends the army, and
 * opens the replay when the result comes. SelectSoldierNum is the state in the middle:
 * RefreshSoldiers starts it with the full supply, the sliders change it, and the fight button
 * turns it into the message. The answer arrives as an event subscribed to in OnOpen, and its
 * handler closes this form before opening the replay.
 */
#include "world/tradeking/UITradeKingFightFormController.h"

#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRTradeofkingdifficulty.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Battle.h"
#include "messages/TradeKing.h"
#include "models/ModelManager.h"
#include "models/city/SoldierHelper.h"
#include "models/explore/UserTradeKing.h"
#include "models/heroes/Staff.h"
#include "models/research/CollegeTech.h"
#include "panels/army/MarchSelectQueue.h"
#include "panels/army/SoldierSelectItem.h"
#include "panels/params/ReplayParams.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Replay.h"

namespace velmora {
namespace {

constexpr int kSoldierTypes = 4;

}  // namespace

void UITradeKingFightFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  SelectQueue = std::make_unique<MarchSelectQueue>(m_View.MarchSelectQueue.Object());
  SelectQueue->Init(MarchSelectQueue::EType::LeagueMonsterFight, {this, &Self::OnStaffSelect});
  const auto pattern = m_View.SoliderSelectTemplate.Object();
  for (int type = 1; type <= kSoldierTypes; ++type) {
    const auto row = type == 1 ? pattern : pattern->Clone(m_View.ScrollContent.Object());
    SoldierItemsDic[type] =
        std::make_unique<SoldierSelectItem>(row, SoldierSelectItem::ValueChanged(this, &Self::OnSoldierSelectChanged));
    // Rows stay hidden until RefreshSoldiers finds a supply of their type.
    row->SetActive(false);
  }
  m_View.BtnFight->OnClick.Add(this, &Self::OnBtnFightClick);
}

void UITradeKingFightFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  if (!parameters) return Close();
  CityId = parameters->CityId;
  SelectQueue->Refresh();
  RefreshSoldiers();
  WhileOpen().Subscribe<UserTradeKing::EATradeKingFight>(this, &Self::OnTradeKingFight);
}

void UITradeKingFightFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  // RefreshSoldiers only shows rows and sets counts, so both are undone here; otherwise the next
  // opening could begin with soldiers left over from this one.
  for (const auto& [type, item] : SoldierItemsDic) item->gameObject->SetActive(false);
  SelectSoldierNum.clear();
}

void UITradeKingFightFormController::OnSoldierSelectChanged(Msg::ESoldierType type, int level, int value) {
  // The key is rebuilt from type and level and has to equal the SupplySoldierId stored by
  // RefreshSoldiers, so that moving a slider replaces the starting count instead of adding a
  // second entry.
  SelectSoldierNum[SoldierHelper::GetSoldierTableId(type, level)] = value;
}

// Every slider starts at the whole supply of its soldiers.
void UITradeKingFightFormController::RefreshSoldiers() {
  const auto difficulty =
      TableMgr::FindDataRow<DRTradeofkingdifficulty>(ModelManager::Get<CollegeTech>().CurResearchGroup);
  if (!difficulty) return;
  for (const auto& supply : difficulty->supply) {
    if (supply.SupplySoldierId < 1 || supply.SupplyNum < 1) continue;
    const auto item = SoldierItemsDic.find(supply.SupplySoldierId / SoldierHelper::kIdsPerType);
    if (item == SoldierItemsDic.end()) continue;
    item->second->gameObject->SetActive(true);
    item->second->Reset(static_cast<Msg::ESoldierType>(item->first),
                        supply.SupplySoldierId % SoldierHelper::kIdsPerType, supply.SupplyNum, supply.SupplyNum);
    // Recorded here as well, so soldiers whose slider is never touched still go to the fight.
    SelectSoldierNum[supply.SupplySoldierId] = supply.SupplyNum;
  }
}

bool UITradeKingFightFormController::CheckTradeFight() const {
  // A slider moved to zero leaves its entry in the map, so the counts are tested and not just
  // whether the map is empty.
  for (const auto& [soldier, count] : SelectSoldierNum) {
    if (count > 0) return true;
  }
  ErrorCodeManager::ShowLocalizedMessage("todo:没有士兵，无法战斗!");
  return false;
}

// The form stays open until the fight's record comes.
void UITradeKingFightFormController::OnBtnFightClick() {
  const auto team = ModelManager::Get<Staff>().GetTeam(CurSelectStaffIndex);
  if (!team) return;
  if (team->Heroes.empty()) return ErrorCodeManager::ShowLocalizedMessage("UnionMonster_msg02");
  if (!CheckTradeFight()) return;
  Msg::PbArmy army({.StaffId = CurSelectStaffIndex});
  for (const int hero : team->Heroes) {
    army.Heros.push_back(Msg::PbHero({.TableId = hero}));
    // Zero means that no icon is chosen yet, so the first hero gives it: heroes 11 and 14 lead to
    // icon 11.
    if (army.HeadIconId == 0) army.HeadIconId = hero;
  }
  for (const auto& [soldier, count] : SelectSoldierNum) {
    // Soldiers set to zero are left out of the message; Health carries the number chosen.
    if (count >= 1) army.Soldiers.push_back(Msg::PbSoldier({.TableId = soldier, .Health = count}));
  }
  UserTradeKing::NcTradeFight(CityId, army);
}

void UITradeKingFightFormController::OnTradeKingFight(const UserTradeKing::EATradeKingFight& event) {
  // Counts as won only when there is a battle record and its result is the intruder's win; a null
  // record gives false.
  ReplayAdapaterParam replay{.ReplayType = ReplayAdapaterParam::EReplayType::TradingKing,
                             .BattleList = {event.m_PbBattle},
                             .LootResultList = event.m_LootResultList,
                             .IsWin = event.m_PbBattle && event.m_PbBattle->Result == Msg::EFightResule::FrIntruderWin,
                             .CityId = event.m_CityId,
                             .SupplyList = event.m_SupplySoldiers};
  Close();
  UIExtension::OpenUIForm(UIFormId::ReplayBattle, replay);
}

}  // namespace velmora
