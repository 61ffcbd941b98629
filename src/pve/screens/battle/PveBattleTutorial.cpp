// The tutorial's script over its run, and the pointing finger of the guided dungeon.
#include "pve/screens/battle/PveBattleTutorial.h"

#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "data/LocalizedString.h"
#include "data/TableConst.h"
#include "data/rows/DRConstant.h"
#include "data/rows/DREquip.h"
#include "data/rows/DRSuit.h"
#include "dungeon/PveDefine.h"
#include "dungeon/PveLog.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "models/ModelManager.h"
#include "models/pve/PveModel.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/battle/BubbleDriving.h"
#include "pve/screens/battle/EntityInPve.h"
#include "pve/screens/battle/PveBattleRescue.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "ui/effects/EffGameObjectHelper.h"

namespace velmora {
namespace {

using namespace pve;

// The two arrays are paired by index: RemoveChestInNovicePve finds the position of an arriving
// prize in the second and takes the chest at the same position in the first. Keep their order and
// length equal, as the loop is bounded by the prizes alone.
constexpr TableConst kChestConstants[] = {TableConst::NoviceChest1, TableConst::NoviceChest2, TableConst::NoviceChest3,
                                          TableConst::NoviceChest4};
constexpr TableConst kChestItemConstants[] = {TableConst::NovicePrize1, TableConst::NovicePrize2,
                                              TableConst::NovicePrize3, TableConst::NovicePrize4};
constexpr float kSettlementDelay = 0.6f;
constexpr float kKillBossSeconds = 1.5f;
constexpr float kNoviceHintSeconds = 3;
constexpr int kNoviceSkillSource = 1090101;
constexpr int kBonusChance = 50;
constexpr int kBaseChance = 20;
// The card whose own finger points the way out of the maze.
constexpr int kWayHomeId = 1060037;

// OnKillBoss clicks just the cards whose type is listed here. A new kind of loot that is left out
// would stay on the board uncollected.
bool IsLoot(EntityType type) {
  return type == EntityType::Attribute || type == EntityType::Chest || type == EntityType::Equipment ||
         type == EntityType::Prop || type == EntityType::Scroll || type == EntityType::Missile;
}

bool IsConstant(TableConst constantRow, int tableId) {
  // A missing row gives false, so the id then matches nothing. The comparison is made in float,
  // which holds whole numbers exactly up to 16,777,216; an id such as 1060037 lies well inside
  // that.
  const auto row = TableMgr::GetDataRow<DRConstant>(constantRow);
  return row && static_cast<float>(tableId) == row->Constant;
}

}  // namespace

PveBattleTutorial::PveBattleTutorial(Stage stage) : m_Stage(std::move(stage)) {
  // Filled from m_Stage, because the parameter has already been moved from. The rescue reports
  // back through OnRescued, which leads to the same ending as a boss felled by a skill.
  m_Rescue = std::make_unique<PveBattleRescue>(PveBattleRescue::Stage{.whileOpen = m_Stage.whileOpen,
                                                                      .bubble = m_Stage.bubble,
                                                                      .ally = m_Stage.ally,
                                                                      .cards = m_Stage.cards,
                                                                      .run = m_Stage.run,
                                                                      .rescued = {this, &Self::OnRescued}});
}

// Defined here because the header only declares PveBattleRescue, and the unique_ptr needs the
// complete type to delete it.
PveBattleTutorial::~PveBattleTutorial() = default;

bool PveBattleTutorial::HasRun() const { return m_Stage.run && m_Stage.run->pveData; }

bool PveBattleTutorial::IsNovicePve() const {
  // Decided afresh on each call from the run's own data, so without a run the answer is false and
  // the handlers that ask first do nothing.
  return HasRun() && m_Stage.run->pveData->instanceZoneId == kNoviceDungeonId;
}

void PveBattleTutorial::OnOpen() {
  m_Stage.guide->SetActive(false);
  m_Stage.ally->SetActive(false);
  ModelManager::Get<PveModel>().GuidedFightBegun();
  m_Novice.m_IsNovicePveKillBoss = false;
  m_Novice.m_ChestCancelCount = 0;
  // The instance is reused, so what the last run's script left must go.
  m_Novice.m_IsNoviceBossAppear = false;
  // OnDeathWarning starts the rescue only on a change from false to true, so a mark left standing
  // would keep the next rescue from starting, and TakesTaps would refuse every tap.
  m_Novice.m_IsNoviceWarning = false;
  m_EscapeHeld = false;
  m_Rescue->Reset();
}

void PveBattleTutorial::OnNewRun(int instanceId) {
  // Only the first landing is the novice's: every ordinary dungeon is of the same mode, and may be left for now.
  ModelManager::Get<PveModel>().RunStarted(instanceId);
  // These first-time marks belong to the run and not to the screen: OnOpen leaves them alone, so
  // reopening the screen does not make a first scroll or piece of gear count as first again.
  m_Novice.m_IsNoviceEquipment = false;
  m_Novice.m_IsNoviceCollege = false;
  m_Novice.m_IsNoviceScroll = false;
}

void PveBattleTutorial::OnClose() {
  m_Novice.m_IsNovicePveKillBoss = false;
  m_Stage.guide->SetActive(false);
  // The exchange empties the member before the effect is recycled, so a second close finds nothing
  // and cannot recycle it twice.
  if (m_GuideUIObj) EffGameObjectHelper::Recycle(std::exchange(m_GuideUIObj, nullptr));
}

void PveBattleTutorial::OnDebutEnd() {
  if (!IsNovicePve()) return;
  m_Stage.bubble.SetInfo(LocalizedString("DungeonText87").Val());
  // It speaks of the crew and of the board above them: under the crew it hides neither.
  m_Stage.bubble.StandBelow(m_Stage.hero);
}

void PveBattleTutorial::AfterTap(EntityBase& entity) {
  if (IsNovicePve()) NoviceTap(entity);
}

// The tutorial's hero strikes by himself now and then, drawing from the run's seeded stream.
void PveBattleTutorial::NoviceTap(EntityBase& entity) {
  const auto hero = m_Stage.run->GetHero();
  if (!hero) return;
  if (entity.tableId == GetIntConst(TableConst::NoviceStruckMonster)) {
    SendUseSkillEvent(entity.serialId);
  } else if (entity.tableId == kCollegeId) {
    // The exchange returns the old mark: the first tap on the college gets false and hides the
    // hint, later taps get true and leave whatever the bubble is showing.
    if (!std::exchange(m_Novice.m_IsNoviceCollege, true)) m_Stage.bubble.HideUI();
  } else {
    // The roll is made against 50 with the bonus item in the equipment bag and 20 without it. It
    // belongs to this branch alone: rolling before the branches would also draw for the struck
    // monster and the college, and shift the results that follow.
    const bool bonus =
        static_cast<bool>(hero->GetItemFromEquipmentBagByTableId(GetIntConst(TableConst::NoviceBonusItem)));
    if (m_Stage.run->CompareValue2RandomRate(bonus ? kBonusChance : kBaseChance)) SendUseSkillEvent(entity.serialId);
  }
  const int suit = GetIntConst(TableConst::NoviceSuitItem);
  // Checked apart from the branches above, so one tap may send two strikes, one at the tapped
  // monster and one at another. Holding this one piece only opens the question;
  // AttackOtherMonsterInNovicePve looks for the rest of the suit.
  if (entity.GetEntityType() == EntityType::Monster && hero->GetItemFromEquipmentBagByTableId(suit)) {
    AttackOtherMonsterInNovicePve(suit, entity.serialId);
  }
}

void PveBattleTutorial::OnMoveOn() {
  // Counts only the first press after the first monster's fall. OnBulleTips reads the mark set
  // here and stays silent if the player has already moved on.
  if (IsNovicePve() && m_Novice.m_IsNovicePveKillMonster && !m_Novice.m_IsNovicePveGo) {
    m_Novice.m_IsNovicePveGo = true;
    if (m_Stage.bubbleView->ActiveSelf()) m_Stage.bubble.HideUI();
  }
}

void PveBattleTutorial::OnCardLeaving(int tableId) {
  if (!IsNovicePve()) return;
  const EntityType type = EntityHelper::GetEntityType(tableId);
  if (type == EntityType::Scroll || type == EntityType::Equipment) NoviceRemoval(static_cast<int>(type));
}

void PveBattleTutorial::NoviceRemoval(int entityType) {
  const bool scroll = static_cast<EntityType>(entityType) == EntityType::Scroll;
  // A reference, so that the test and the assignment below act on the same mark. Anything but a
  // scroll is taken for equipment, which holds because OnCardLeaving passes no other type.
  bool& first = scroll ? m_Novice.m_IsNoviceScroll : m_Novice.m_IsNoviceEquipment;
  if (first) return;
  first = true;
  GameCore::Timer().AddTask(m_Stage.whileOpen, kNoviceHintSeconds, false, {this, &Self::OnHideBulleTips});
}

// Returns true for any death in the first voyage, not only for the two monsters that move the
// script on.
bool PveBattleTutorial::OnKilledBySkill(int tableId) {
  if (!IsNovicePve()) return false;
  if (IsConstant(TableConst::NoviceFirstMonster, tableId)) {
    // The hint waits three seconds and looks at the marks only then. If the run button is pressed
    // after one second, OnMoveOn sets m_IsNovicePveGo and the hint is dropped; with no press and
    // no boss it appears.
    GameCore::Timer().AddTask(m_Stage.whileOpen, kNoviceHintSeconds, false, {this, &Self::OnBulleTips});
    m_Novice.m_IsNovicePveKillMonster = true;
    m_Novice.m_IsNovicePveGo = false;
    m_Stage.bubble.HideUI();
  } else if (IsConstant(TableConst::NoviceBoss, tableId)) {
    // Marked at once, while the loot is collected 1.5 seconds later. In between, SendsClicks and
    // MayMoveOn already answer false, so the player cannot get ahead of the collecting.
    m_Novice.m_IsNovicePveKillBoss = true;
    m_Stage.run->pveData->IsNovicePveKillBoss = true;
    GameCore::Timer().AddTask(m_Stage.whileOpen, kKillBossSeconds, false, {this, &Self::OnKillBoss});
  }
  return true;
}

void PveBattleTutorial::OnHandedOut(int tableId) {
  if (IsNovicePve() && IsConstant(TableConst::NoviceSuitItem, tableId)) {
    m_Stage.bubble.SetInfo(LocalizedString("DungeonText73").Val());
  }
}

void PveBattleTutorial::OnLootArrived(int tableId) {
  // Prizes that arrive before the boss has fallen are not counted towards the settlement.
  if (CollectsLoot()) RemoveChestInNovicePve(tableId);
}

void PveBattleTutorial::OnBossRevealed() {
  if (IsNovicePve()) OnNoviceBossAppear();
}

void PveBattleTutorial::OnDeathWarning(bool isWarning) {
  if (!IsNovicePve() || !m_Novice.m_IsNoviceBossAppear) return;
  // Worked out before the mark is overwritten. Reports of true, true, false, true start the rescue
  // on the first and the last; the repeated one changes nothing.
  const bool starts = isWarning && !m_Novice.m_IsNoviceWarning;
  m_Novice.m_IsNoviceWarning = isWarning;
  if (starts) m_Rescue->OnQuorvelAppear();
}

void PveBattleTutorial::OnKillReported(int monsterId) {
  constexpr TableConst kNoviceKills[] = {TableConst::NoviceFirstMonster, TableConst::NoviceStruckMonster,
                                         TableConst::NoviceBoss};
  for (const TableConst kill : kNoviceKills) {
    // Returns at the first match, so one report fires at most one event even if two constants held
    // the same id.
    if (IsConstant(kill, monsterId)) return NovicePveKillMonsterEvent(monsterId);
  }
}

void PveBattleTutorial::OnCloseGuide(const EAPveLeavingMaze& e) {
  if (e.isToPveBattle) m_Stage.guide->SetActive(false);
  for (const auto& [serialId, card] : m_Stage.cards) {
    if (card && card->tableId == kWayHomeId) {
      card->ClearGuideUI();
      break;
    }
  }
}

void PveBattleTutorial::OnHandleNovicePve() {
  if (!ModelManager::Get<PveModel>().IsNovicePve()) return;
  // The hint is given only while the first monster's card is on the board, but the waiting talk
  // below is handled either way.
  if (GetEntityInNovicePve(GetIntConst(TableConst::NoviceFirstMonster))) {
    m_Stage.bubble.SetInfo(LocalizedString("DungeonText71").Val());
  }
  BubbleDrivingHelper::HandleWaitDriving();
}

// Once the boss is up the run button is refused, so the hint to move on would only mislead, and it would take the
// bubble from the rescuer in the middle of his lines.
void PveBattleTutorial::OnBulleTips() {
  if (m_Novice.m_IsNovicePveGo || m_Novice.m_IsNoviceBossAppear || m_Novice.m_IsNovicePveKillBoss) return;
  m_Stage.bubble.SetInfo(LocalizedString("DungeonText72").Val());
}

void PveBattleTutorial::OnHideBulleTips() { m_Stage.bubble.HideUI(); }

void PveBattleTutorial::OnAppearCollegeInNovice() {
  if (!m_Novice.m_IsNoviceCollege) m_Stage.bubble.SetInfo(LocalizedString("DungeonText89").Val());
}

// The finger points at the way home; the way itself is open from the first depth, so that no voyage of this
// dungeon can only be ended by quitting the game.
void PveBattleTutorial::GuideHandle() {
  m_Stage.guide->SetActive(true);
  // The effect comes back through SetGuideUIObj, which keeps it so that OnClose can recycle it.
  EntityClientHelper::OnHandleBeginnerGuide(m_Stage.guideObj, {this, &Self::SetGuideUIObj}, true);
}

void PveBattleTutorial::SetGuideUIObj(const Ref<EffSceneObject>& effect) {
  // An empty result leaves the present finger in place. Otherwise the old effect is recycled
  // before its reference is replaced, since nothing here would hold it afterwards.
  if (!effect) return;
  if (m_GuideUIObj) EffGameObjectHelper::Recycle(m_GuideUIObj);
  m_GuideUIObj = effect;
}

Ptr<EntityInPve> PveBattleTutorial::GetEntityInNovicePve(int entityId) const {
  // The map is keyed by serial id, so a table id has to be searched for. If several cards share
  // it, the one with the lowest serial id is returned.
  for (const auto& [serialId, card] : m_Stage.cards) {
    if (card && card->tableId == entityId) return card.Get();
  }
  return nullptr;
}

void PveBattleTutorial::OnKillBoss() {
  // Held until OpenSettlement lets go, or until the screen is next opened.
  m_EscapeHeld = true;
  ModelManager::Get<PveModel>().NoviceBossSunk();
  if (!HasRun()) return;
  // The serial ids are gathered first and clicked afterwards, so a card that leaves the board
  // because of a click cannot upset the loop over the live map.
  std::vector<int> loot;
  for (const auto& [serialId, card] : m_Stage.cards) {
    if (card && IsLoot(EntityHelper::GetEntityType(card->tableId))) loot.push_back(serialId);
  }
  for (const int serialId : loot) m_Stage.run->Inputs().SendClickItemEventToPve(serialId, true);
}

// With the whole suit on, a struck monster's neighbour in battle is struck too.
void PveBattleTutorial::AttackOtherMonsterInNovicePve(int itemId, int tappedSerial) {
  const auto hero = HasRun() ? m_Stage.run->GetHero() : nullptr;
  const auto equip = EntityHelper::GetEntityDefineTable<DREquip>(itemId);
  if (!hero || !equip || equip->SuitId <= 0) return;
  const auto suit = TableMgr::GetDataRow<DRSuit>(equip->SuitId);
  if (!suit) return;
  for (const int piece : suit->SuitId) {
    // Entries below 1 are empty places: a list of 5, 0, 7 asks for pieces 5 and 7. The first piece
    // not in the bag ends the attempt.
    if (piece >= 1 && !hero->GetItemFromEquipmentBagByTableId(piece)) return;
  }
  for (const auto& [serialId, card] : m_Stage.cards) {
    if (!card || serialId == tappedSerial) continue;
    const auto entity = m_Stage.run->GetEntity(serialId);
    // Only one neighbour is struck, the first in serial order that is a monster in battle. The
    // tapped card was passed over above.
    if (entity && entity->GetEntityType() == EntityType::Monster && entity->InBattle()) {
      SendUseSkillEvent(serialId);
      return;
    }
  }
}

void PveBattleTutorial::RemoveChestInNovicePve(int itemId) {
  for (size_t index = 0; index < std::size(kChestItemConstants); ++index) {
    if (itemId != GetIntConst(kChestItemConstants[index])) continue;
    // Counted before the chest is looked up, so a chest already gone from the board still brings
    // the settlement nearer. The third prize, at index 2, adds one and removes the card of
    // NoviceChest3.
    ++m_Novice.m_ChestCancelCount;
    const int chestId = GetIntConst(kChestConstants[index]);
    if (const auto chest = GetEntityInNovicePve(chestId)) {
      // A copy: the removal erases the board's entry that a reference would point into.
      const Ref<EntityInPve> card = m_Stage.cards.at(chest->serialId);
      m_Stage.removeByTalk(card);
    } else {
      PveLog::Error("Id is {0} chest no have!", chestId);
    }
    break;
  }
  // The count goes from 3 to 4 with the last prize, and the settlement follows 0.6 seconds later.
  if (m_Novice.m_ChestCancelCount == m_ChestCount) {
    GameCore::Timer().AddTask(m_Stage.whileOpen, kSettlementDelay, false, {this, &Self::OpenSettlement});
  }
}

void PveBattleTutorial::NovicePveKillMonsterEvent(int monsterId) {
  EANovicePveKillMonsterEvent::Fire({.MonsterId = monsterId});
}

void PveBattleTutorial::SendUseSkillEvent(int serialId) {
  if (!HasRun()) return;
  const auto& run = m_Stage.run;
  run->Combat().SendUseSkillEvent(run->GetHeroSerialId(), serialId, kFireBallSkillId, SkillSource::Scroll,
                                  kNoviceSkillSource);
}

void PveBattleTutorial::OnRescued() {
  // The same marks and the same delay as for a boss killed by a skill, so OnKillBoss finds the
  // same state whichever way the fight ended.
  m_Novice.m_IsNovicePveKillBoss = true;
  if (HasRun()) m_Stage.run->pveData->IsNovicePveKillBoss = true;
  GameCore::Timer().AddTask(m_Stage.whileOpen, kKillBossSeconds, false, {this, &Self::OnKillBoss});
}

void PveBattleTutorial::OpenSettlement() {
  m_EscapeHeld = false;
  m_Stage.openSettlement();
}

void PveBattleTutorial::OnNoviceBossAppear() { m_Novice.m_IsNoviceBossAppear = true; }

}  // namespace velmora
