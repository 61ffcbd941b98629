// The tutorial's script over its run, and the pointing finger of the guided dungeon.
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "data/TableConst.h"
#include "data/rows/DREquip.h"
#include "data/rows/DRSuit.h"
#include "models/ModelManager.h"
#include "models/pve/PveModel.h"
#include "pve/core/PveLog.h"
#include "pve/core/entities/HeroEntity.h"
#include "pve/core/rules/EntityHelper.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "ui/effects/EffGameObjectHelper.h"

namespace velmora {
namespace {

using namespace pve;

// Parallel to kChestItemConstants below: the prize at one index belongs to the chest at the same
// index, so index 1 pairs NovicePrize2 with NoviceChest2. RemoveChestInNovicePve loops over the
// size of the prize table and uses that index here, so both tables must keep the same length and
// order.
constexpr TableConst kChestConstants[] = {TableConst::NoviceChest1, TableConst::NoviceChest2, TableConst::NoviceChest3,
                                          TableConst::NoviceChest4};
constexpr TableConst kChestItemConstants[] = {TableConst::NovicePrize1, TableConst::NovicePrize2,
                                              TableConst::NovicePrize3, TableConst::NovicePrize4};
constexpr float kSettlementDelay = 0.6f;
constexpr float kKillBossSeconds = 1.5f;

// Decides what OnKillBoss collects for the player. A card whose type is missing from this list is
// not clicked and stays where it is.
bool IsLoot(EntityType type) {
  return type == EntityType::Attribute || type == EntityType::Chest || type == EntityType::Equipment ||
         type == EntityType::Prop || type == EntityType::Scroll || type == EntityType::Missile;
}

}  // namespace

void PveBattleFormController::OnHandleNovicePve() {
  // The hint needs the first monster's card to be on the board and loaded. The wait driving below
  // runs either way.
  if (GetEntityInNovicePve(GetIntConst(TableConst::NoviceFirstMonster))) {
    m_CBubbleTips->SetInfo(LocalizedString("DungeonText71").Val());
  }
  BubbleDrivingHelper::HandleWaitDriving();
}

// Once the boss is up the run button is refused, so the hint to move on would only mislead, and it would take the
// bubble from the rescuer in the middle of his lines.
void PveBattleFormController::OnBulleTips() {
  if (m_Novice.m_IsNovicePveGo || m_Novice.m_IsNoviceBossAppear || m_Novice.m_IsNovicePveKillBoss) return;
  m_CBubbleTips->SetInfo(LocalizedString("DungeonText72").Val());
}

void PveBattleFormController::OnHideBulleTips() { m_CBubbleTips->HideUI(); }

// The mark is only read here, so each call shows the hint again until something else sets it.
void PveBattleFormController::OnAppearCollegeInNovice() {
  if (!m_Novice.m_IsNoviceCollege) m_CBubbleTips->SetInfo(LocalizedString("DungeonText89").Val());
}

void PveBattleFormController::GuideHandle() {
  m_IsCanClick = true;
  m_Guide->SetActive(true);
  EntityClientHelper::OnHandleBeginnerGuide(m_GuideObj, {this, &Self::SetGuideUIObj}, true);
}

void PveBattleFormController::SetGuideUIObj(const Ref<EffSceneObject>& effect) {
  // A null effect leaves the finger already shown in place. A new one first recycles the old,
  // which would otherwise lose its last owner here without going back.
  if (!effect) return;
  if (m_GuideUIObj) EffGameObjectHelper::Recycle(m_GuideUIObj);
  m_GuideUIObj = effect;
}

// Searches by table id, while the board is keyed by serial id. Cards that still load have empty
// entries and are skipped, so nullptr means either absent or not loaded yet. If several cards
// share the table id, the one with the lowest serial id is returned.
Ptr<EntityInPve> PveBattleFormController::GetEntityInNovicePve(int entityId) const {
  for (const auto& [serialId, card] : m_Cards.All()) {
    if (card && card->tableId == entityId) return card.Get();
  }
  return nullptr;
}

void PveBattleFormController::OnKillBoss() {
  m_IsCanEsc = false;
  // Cleared before the run is tested, so the model leaves the tutorial state even when there is no
  // run to collect from.
  ModelManager::Get<PveModel>().IsNovicePve = false;
  if (!HasRun()) return;
  // The serial ids are gathered first and clicked afterwards, because a click that took a card off
  // the board during the walk would invalidate the map's iterator. With a monster at 4, a chest at
  // 7 and a scroll at 9, the clicks go to 7 and then 9.
  std::vector<int> loot;
  for (const auto& [serialId, card] : m_Cards.All()) {
    if (card && IsLoot(EntityHelper::GetEntityType(card->tableId))) loot.push_back(serialId);
  }
  for (const int serialId : loot) pve->SendClickItemEventToPve(serialId, true);
}

// With the whole suit on, a struck monster's neighbour in battle is struck too.
void PveBattleFormController::AttackOtherMonsterInNovicePve(int itemId, int tappedSerial) {
  const auto hero = HasRun() ? pve->GetHero() : nullptr;
  const auto equip = EntityHelper::GetEntityDefineTable<DREquip>(itemId);
  if (!hero || !equip || equip->SuitId <= 0) return;
  const auto suit = TableMgr::GetDataRow<DRSuit>(equip->SuitId);
  if (!suit) return;
  for (const int piece : suit->SuitId) {
    // Entries below 1 name no piece and are passed over: a suit listing 101, 102 and 0 needs just
    // 101 and 102. The first piece the hero lacks ends the method without a strike.
    if (piece >= 1 && !hero->GetItemFromEquipmentBagByTableId(piece)) return;
  }
  // No distance is compared. The first other monster in battle by serial id is struck, and the
  // return keeps it to one extra strike for each call.
  for (const auto& [serialId, card] : m_Cards.All()) {
    if (!card || serialId == tappedSerial) continue;
    const auto entity = pve->GetEntity(serialId);
    if (entity && entity->GetEntityType() == EntityType::Monster && entity->InBattle()) {
      SendUseSkillEvent(serialId);
      return;
    }
  }
}

void PveBattleFormController::RemoveChestInNovicePve(int itemId) {
  for (size_t index = 0; index < std::size(kChestItemConstants); ++index) {
    if (itemId != GetIntConst(kChestItemConstants[index])) continue;
    // Counted before the chest is looked up, so a chest whose card is absent logs an error but
    // still brings the settlement nearer.
    ++m_Novice.m_ChestCancelCount;
    const int chestId = GetIntConst(kChestConstants[index]);
    if (const auto chest = GetEntityInNovicePve(chestId)) {
      // A copy: the removal erases the board's entry that a reference would point into.
      const Ref<EntityInPve> card = m_Cards.All().at(chest->serialId);
      RemoveEntityDueToTalk(card);
    } else {
      PveLog::Error("Id is {0} chest no have!", chestId);
    }
    break;
  }
  if (m_Novice.m_ChestCancelCount == m_ChestCount) {
    GameCore::Timer().AddTask(WhileOpen(), kSettlementDelay, false, {this, &Self::OnOpenSettlement});
  }
}

void PveBattleFormController::NovicePveKillMonsterEvent(int monsterId) {
  EANovicePveKillMonsterEvent::Fire({.MonsterId = monsterId});
}

void PveBattleFormController::OnRescued() {
  // The mark is kept twice, on the screen and in the run's data. The screen's copy already
  // silences OnBulleTips during the 1.5 seconds before OnKillBoss collects the loot.
  m_Novice.m_IsNovicePveKillBoss = true;
  if (HasRun()) pveData().IsNovicePveKillBoss = true;
  GameCore::Timer().AddTask(WhileOpen(), kKillBossSeconds, false, {this, &Self::OnKillBoss});
}

void PveBattleFormController::OnNoviceBossAppear() { m_Novice.m_IsNoviceBossAppear = true; }

}  // namespace velmora
