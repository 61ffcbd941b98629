/*
 * Holds the state of a run: who is on the board, which row the hero has reached and the values
 * that are saved. Entities enter and leave through AddEntityToBattle and RemoveEntityFromBattle,
 * which keep a list and an index by serial id in step; the lookups search the list, and the index
 * is rebuilt after loading. The row checks build on those lookups to decide whether the hero may
 * go on. PveDataHelper fills the state for a new run, or moves it into a dark room, and there the
 * hero must be on the board before the steps that use it.
 */
#include "dungeon/run/PveData.h"

#include "dungeon/Rules.h"
#include "dungeon/run/SinglePve.h"
#include "dungeon/save/SavedRounds.h"

namespace velmora::pve {

void PveData::Fields(Archive& archive) {
  // The index entitiesInBattleDic is not among these fields. A new field that must survive a save
  // belongs here, or needs rebuilding in AfterRead.
  PVE_VISIT(archive, entitiesInBattle, heroIdsList, currentRound, lastRound, waitForPlayer, traits,
            entitiesBeforeRealBattle, dropItemsBeforeRealBattle, instanceZoneId, singlePve, currentBehaviorGroups,
            globalDictionary, globalDynamicRandomGroup, pveEntitiesInBattleDict, heroSerialId, currentRow,
            currentDataRow, currentDataLayer, ReviveCount, UserId, IsDarkroom, LayerCount, IsNovicePveKillBoss,
            AdditiveDic, IsClearance, EnterPveCountPreDay, DropItemPoss, heroesNotInBattle, allHeros);
  KeepRounds(archive, currentRound);
  KeepRounds(archive, lastRound);
}

void PveData::AfterRead() {
  // Needs entitiesInBattle to be loaded already, since the index is derived from it.
  for (const auto& entity : entitiesInBattle) entitiesInBattleDic[entity->serialId] = entity;
}

void PveData::BahaviorGroupInfo::Fields(Archive& archive) {
  RunObject::Fields(archive);
  PVE_VISIT(archive, behaviorGroups, pveEntity);
}

void PveData::AddEntityToBattle(const Ref<EntityBase>& entity, bool calcAttribute) {
  // Rows are shown from the current one on: at row 3 with four rows to show, an entity on row 6
  // enters in Battle and one on row 7 waits in Prepare.
  const bool inView = entity->entityPosition.row < currentRow + RowToShow;
  GlobalInterfaceHelper::SetEntityState(*entity, inView ? EntityState::Battle : EntityState::Prepare, calcAttribute);
  entitiesInBattle.push_back(entity);
  entitiesInBattleDic[entity->serialId] = entity;
  if (const auto item = entity.As<ItemBase>()) item->SetValid(true);
}

void PveData::RemoveEntityFromBattle(const EntityBase& entity) {
  // List and index must change together, or an entity would be found through one and missing from
  // the other.
  RemoveFirst(entitiesInBattle, &entity);
  entitiesInBattleDic.erase(entity.serialId);
}

Ref<EntityBase> PveData::GetBoardEntity(int serialId) const {
  for (const auto& entity : entitiesInBattle) {
    if (entity->serialId == serialId) return entity;
  }
  return nullptr;
}

Ref<EntityBase> PveData::GetEntity(int serialId) const {
  // Zero and negative ids stand for no entity. Others are sought on the board first and then among
  // the items the hero carries, so a carried item can be found only while the hero is on the
  // board.
  if (serialId <= 0) return nullptr;
  if (auto entity = GetBoardEntity(serialId)) return entity;
  const auto hero = GetHero();
  return hero ? hero->FindCarriedItem(serialId) : nullptr;
}

Ref<HeroEntity> PveData::GetHero() const { return GetBoardEntity(heroSerialId).As<HeroEntity>(); }

bool PveData::IsBossInBattle() const {
  // A boss that is on the board but not in battle, such as one waiting in Prepare on a later row,
  // does not count.
  return std::ranges::any_of(entitiesInBattle,
                             [](const auto& entity) { return entity->IsBoss() && entity->InBattle(); });
}

bool PveData::IsEnemyOnCurrentRow() const {
  const auto hero = GetHero();
  return hero && std::ranges::any_of(entitiesInBattle, [&](const auto& entity) {
           return entity->entityPosition.row == currentRow && EntityHelper::IsEnemy(*entity, *hero);
         });
}

// The screens ask it whenever they show the way on; without a hero there is none.
bool PveData::CanMoveToNextRow() {
  if (!GetHero() || IsBossInBattle() || IsNovicePveKillBoss) return false;
  const auto instance = EntityHelper::GetEntityDefineTable<DRInstance>(instanceZoneId);
  if (!instance) return false;
  // Asking has a side effect: on the last row the run is marked as cleared. With a FloorNum of 20,
  // row 19 can still lead on, while row 20 sets IsClearance and returns false.
  if (currentRow >= instance->FloorNum) {
    IsClearance = true;
    return false;
  }
  return instance->DarkRoom != 1 && !IsEnemyOnCurrentRow();
}

namespace {

// All three heroes bring the trait of their star level, and the one hero card carries them.
void BuildHeroTraits(HeroEntity& hero, const PveInitParam& param) {
  for (size_t i = 0; i < param.heroIds.size(); ++i) {
    // An id of zero or less is an empty slot. It is skipped and not removed, because the index
    // also selects the hero's star level.
    if (param.heroIds[i] <= 0) continue;
    const auto star = TableMgr::GetDataRow<DRStartemplate>(param.GetHeroStar(i));
    if (star) EntityHelper::GiveTrait(hero, star->PVESkill);
  }
}

}  // namespace

void PveDataHelper::InitBattleData(PveData& data, const PveInitParam& param) {
  Pve& pve = *data.pve;
  data.currentRound = 1;
  // Set before the hero is added, because AddEntityToBattle compares the entity's row with it. The
  // caller must supply at least one hero id, as the first becomes the card on the board.
  data.currentRow = 1;
  data.instanceZoneId = param.instanceZoneId;
  data.LayerCount = param.layerCount;
  data.heroIdsList = param.heroIds;

  const EntitySetupParam setup(pve, param.heroIds.front(), EntityPosition());
  // GetHero finds the hero by this id, so it is stored before the hero joins the board and hooks
  // can ask for it.
  data.heroSerialId = setup.serialId;
  const auto hero = EntityHelper::CreateHeroEntity(setup, param.blood, param.attack, param.intelligence);
  GlobalInterfaceHelper::EntityAddToPve(pve, hero, true);

  const int startMoney = EntityHelper::GetEntityDefineTable<DRInstance>(param.instanceZoneId)->StartMoney;
  // Sent as a change and not written directly, so the starting coins go through the same bonus as
  // coins gained later.
  hero->SendChange(AttributeDefine::AncientCoins, AttributeChangeType::AddByValue, startMoney, {});
  BuildHeroTraits(*hero, param);
  pve.hooks.Call(&IDistributeSpecialItem::DistributeSpecialItem, *hero);
  data.singlePve = EntityHelper::CreateInstance(pve, param.instanceZoneId);
  hero->SetProfessionSlotCount(PveDefine::InitCollegeLearnProfession);
}

void PveDataHelper::InitDarkRoomData(PveData& main, PveData& darkRoom, int darkRoomTableId) {
  darkRoom.IsDarkroom = true;
  darkRoom.UserId = main.UserId;
  darkRoom.heroIdsList = main.heroIdsList;
  darkRoom.heroSerialId = main.heroSerialId;
  darkRoom.traits = main.traits;
  darkRoom.currentRound = 1;
  darkRoom.instanceZoneId = darkRoomTableId;
  darkRoom.currentDataLayer = main.currentDataLayer;
  // These two are swapped and not copied: the dark room takes over the run's values, and main
  // keeps what the dark room held until they are moved back.
  darkRoom.globalDictionary.swap(main.globalDictionary);
  darkRoom.globalDynamicRandomGroup.swap(main.globalDynamicRandomGroup);

  for (const auto& entity : main.entitiesInBattle) {
    if (entity->remainBetweenLayer) GlobalInterfaceHelper::EntityAddToPve(*main.pve, entity, true);
  }
  // The instance must exist before GetDarkRoomData, which writes the counters into it.
  darkRoom.singlePve = EntityHelper::CreateInstance(*main.pve, darkRoomTableId);
  GetDarkRoomData(darkRoom, main);
}

void PveDataHelper::GetDarkRoomData(PveData& target, const PveData& source) {
  target.ReviveCount = source.ReviveCount;
  target.singlePve->TakeCountersOf(*source.singlePve);
}

void PveDataHelper::BuildHeroProfessions(HeroEntity& hero) {
  // A LayerCount below 1 is treated as the first layer. If no profession is on offer, no selection
  // is added.
  auto ids = GlobalInterfaceHelper::PveProfessionIds(hero, std::max(1, hero.Data().LayerCount));
  if (!ids.empty()) hero.AddProfessionSelectId(std::move(ids));
}

bool PveDataHelper::ShowSkillLevel(const Pve& pve) {
  // The presence of the key decides, whatever value is stored under it.
  return pve.pveData->globalDictionary.contains(PveDefine::SinglePve_UseSkillLevel);
}

}  // namespace velmora::pve
