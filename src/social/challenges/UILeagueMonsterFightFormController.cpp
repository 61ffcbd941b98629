/*
 * Sends a fleet against an alliance monster and passes the resulting battles on to the replay. The
 * player picks the fleet in the march queue; the soldiers are not chosen but shared out evenly by
 * RefreshSoldiers among the unlocked types. m_Soldiers holds that share and is what the fight
 * button later packs into the army message, so it must be rebuilt whenever the fleet changes. The
 * battles come back as an event, which closes this form and opens the replay.
 */
#include "social/challenges/UILeagueMonsterFightFormController.h"

#include "base/Log.h"
#include "core/widgets/CommonButton.h"
#include "data/HeroUtil.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Battle.h"
#include "messages/LeagueMonster.h"
#include "models/ModelManager.h"
#include "models/city/SoldierHelper.h"
#include "models/city/UserSoldier.h"
#include "models/heroes/HeroData.h"
#include "models/heroes/Staff.h"
#include "models/heroes/UserHeros.h"
#include "models/league/League.h"
#include "models/league/UserLeagueMonsterFight.h"
#include "models/player/UserAttr.h"
#include "panels/params/ReplayParams.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Replay.h"

namespace velmora {
namespace {

using Msg::ESoldierType;

constexpr ESoldierType kSoldierTypes[] = {ESoldierType::StSwordsman, ESoldierType::StMusketeer,
                                          ESoldierType::StGrenadier, ESoldierType::StArtillery};

// The army's own limit and what each of the fleet's heroes adds to it.
int SoldiersLed(int staffIndex) {
  int total = ModelManager::Get<UserAttr>().GetMaxArmySoldierCount();
  const auto team = ModelManager::Get<Staff>().GetTeam(staffIndex);
  // Without such a fleet the army's own limit still stands, so the rows can show numbers before a
  // fleet is there.
  if (!team) return total;
  for (const int heroId : team->Heroes) {
    const auto hero = ModelManager::Get<UserHeros>().GetHeroDataById(heroId);
    if (!hero) {
      Log::Error("The fleet {0} names the hero {1}, whom the player does not have.", staffIndex, heroId);
      continue;
    }
    // With a limit of 1000 and heroes adding 200 and 150, the fleet leads 1350.
    total += HeroUtil::GetHeroCommmandNum(hero->TableId, hero->Level);
  }
  return total;
}

}  // namespace

void UILeagueMonsterFightFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_SelectQueue = std::make_unique<MarchSelectQueue>(m_View.MarchSelectQueue.Object());
  m_SelectQueue->Init(MarchSelectQueue::EType::LeagueMonsterFight, {this, &Self::OnStaffSelect});
  const auto pattern = m_View.SoliderSelectTemplate.Object();
  for (const ESoldierType type : kSoldierTypes) {
    // The pattern itself becomes the swordsmen's row and the other types get clones, so no spare
    // pattern row is left over.
    const auto row = type == ESoldierType::StSwordsman ? pattern : pattern->Clone(m_View.ScrollContent.Object());
    m_SoldierItems[type] = std::make_unique<SoldierSelectItem>(row, SoldierSelectItem::ValueChanged());
    // Rows start hidden; RefreshSoldiers shows those whose type is unlocked.
    row->SetActive(false);
  }
  m_View.BtnFight->OnClick.Add(this, &Self::OnBtnFightClick);
}

void UILeagueMonsterFightFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto monster = OpenedWith<Parameters>(userData);
  // Without a monster to fight there is nothing to set up, so the form closes before it
  // subscribes.
  if (!monster) return Close();
  m_LeagueMonsterId = monster->LeagueMonsterId;
  m_SelectQueue->Refresh();
  // Called here as well as from OnStaffSelect, so the rows are right whether or not refreshing the
  // queue reports a selection.
  RefreshSoldiers();
  // Bound to the time the form is open: battles that arrive after it has closed do not bring up a
  // replay from here.
  WhileOpen().Subscribe<UserLeagueMonsterFight::EALeagueMonsterFight>(this, &Self::OnLeagueMonsterFight);
}

// The heroes decide how many soldiers the fleet leads, so another fleet shares out another number.
void UILeagueMonsterFightFormController::OnStaffSelect(int index) {
  m_CurSelectStaffIndex = index;
  RefreshSoldiers();
}

void UILeagueMonsterFightFormController::RefreshSoldiers() {
  // Rebuilt from nothing each time, since both the unlocked types and their highest level may have
  // changed since the last call.
  m_Soldiers.clear();
  for (const ESoldierType type : kSoldierTypes) {
    if (UserSoldier::IsSoldierUnlock(type))
      m_Soldiers.push_back({.SoldierType = type, .Level = UserSoldier::GetSolderProductMaxLevel(type)});
  }
  // All rows are hidden first, so that one shown by an earlier call does not linger.
  for (const auto& [type, item] : m_SoldierItems) item->gameObject->SetActive(false);
  // Also keeps the division below from dividing by zero.
  if (m_Soldiers.empty()) return;
  // Integer division drops the remainder: 1350 soldiers over four types give 337 each, and 2 stay
  // behind.
  const int each = SoldiersLed(m_CurSelectStaffIndex) / static_cast<int>(m_Soldiers.size());
  for (FightSoldierData& soldier : m_Soldiers) {
    soldier.Count = each;
    SoldierSelectItem& item = *m_SoldierItems.at(soldier.SoldierType);
    item.gameObject->SetActive(true);
    item.Reset(soldier.SoldierType, soldier.Level, each, each);
    // The share is fixed, so the row only displays it. This keeps what is shown equal to the Count
    // that is sent.
    item.SetInteractable(false);
  }
}

// The form stays open until the battles come.
void UILeagueMonsterFightFormController::OnBtnFightClick() {
  if (m_Soldiers.empty()) return;
  const auto team = ModelManager::Get<Staff>().GetTeam(m_CurSelectStaffIndex);
  if (!team) return;
  // From here on a refusal is explained to the player, in this order: no heroes in the fleet, a
  // monster still locked, no attempts left.
  if (team->Heroes.empty()) return ErrorCodeManager::ShowLocalizedMessage("UnionMonster_msg02");
  if (!ModelManager::Get<League>().IsLeagueMonsterUnlock(m_LeagueMonsterId))
    return ErrorCodeManager::ShowLocalizedMessage("UnionMonster_5");
  if (!ModelManager::Get<UserLeagueMonsterFight>().IsFightTimesEnough(m_LeagueMonsterId))
    return ErrorCodeManager::ShowLocalizedMessage("UnionMonster_6");
  // Taking the first hero for the icon relies on the check above that the fleet has one.
  Msg::PbArmy army({.StaffId = m_CurSelectStaffIndex, .HeadIconId = team->Heroes.front()});
  for (const int hero : team->Heroes) army.Heros.push_back(Msg::PbHero({.TableId = hero}));
  for (const FightSoldierData& soldier : m_Soldiers) {
    // The table id is looked up from type and level together, and the soldiers' number travels in
    // the Health field.
    army.Soldiers.push_back(Msg::PbSoldier(
        {.TableId = SoldierHelper::GetSoldierTableId(soldier.SoldierType, soldier.Level), .Health = soldier.Count}));
  }
  UserLeagueMonsterFight::NcLeagueMonsterFight(m_LeagueMonsterId, army);
}

void UILeagueMonsterFightFormController::OnLeagueMonsterFight(
    const UserLeagueMonsterFight::EALeagueMonsterFight& event) {
  ReplayAdapaterParam replay{.ReplayType = ReplayAdapaterParam::EReplayType::LeagueMonster,
                             .LeagueMonsterId = event.m_MonsterId};
  for (const Msg::PbBattle& battle : event.m_PbBattles)
    replay.BattleList.push_back(MakeRef<const Msg::PbBattle>(battle));
  // Counts as a win only if there are at least AllBossCount battles and the intruder won the last.
  // Were the count 3, two battles would be a loss however the second ended. The size is tested
  // first, so the last battle is read only once enough have come.
  replay.IsWin = static_cast<int>(event.m_PbBattles.size()) >= AllBossCount &&
                 event.m_PbBattles.back().Result == Msg::EFightResule::FrIntruderWin;
  Close();
  UIExtension::OpenUIForm(UIFormId::ReplayBattle, replay);
}

}  // namespace velmora
