// Entities coming and going, the traits and buffs they gain, and the items that reach the hero's bags.
#include "base/Log.h"
#include "dungeon/Rules.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"

namespace velmora::pve {
namespace {

// The cells in view that nothing covers and no drop has reserved, in ascending order.
std::vector<int> FreeCells(const PveData& data) {
  std::vector<int> cells;
  const int first = EntityPosition{data.currentRow, 0}.GetIndex();
  for (int i = 0; i < PveData::RowToShow * PveData::ColumnToShow; ++i) {
    if (!Contains(data.DropItemPoss, first + i)) cells.push_back(first + i);
  }
  for (const auto& entity : data.entitiesInBattle) {
    if (entity->GetEntityState() == EntityState::Die || entity->GetEntityState() == EntityState::Invalid) continue;
    for (const EntityPosition cell : EntityHelper::GetDropPositionDefine(*entity)) std::erase(cells, cell.GetIndex());
  }
  return cells;
}

// Gives the record a cell unless it has one. A record's own cell stays in the list.
bool TakeCell(std::vector<int>& cells, EntitySetupParam& setup, AddEntityPosition mode) {
  const OptionalPosition own = setup.entityPosition;
  if (own && mode == AddEntityPosition::Summoned && !Contains(cells, own->GetIndex())) cells.push_back(own->GetIndex());
  if (cells.empty()) {
    PveLog::Warning("位置满了，无法增加实体 {0}", setup.tableId);
    return false;
  }
  if (own && mode == AddEntityPosition::Fix && !Contains(cells, own->GetIndex())) {
    PveLog::Info("位置有实体，无法刷新 {0}", own->GetIndex());
    return false;
  }
  if (!own) {
    setup.entityPosition = EntityPosition::FromIndex(cells.front());
    cells.erase(cells.begin());
  }
  return true;
}

// Whether the item arrived.
bool GiveItem(HeroEntity& hero, const DistributeItemInfo& item, DistributeItemType type, OptionalPosition from) {
  Ref<ItemBase> given;
  if (!EntityHelper::GoesIntoScrollBag(EntityHelper::GetEntityType(item.itemTableId))) {
    given = GlobalInterfaceHelper::AddItemToItemBag(hero, item.itemTableId, item.itemCount);
  } else if (type == DistributeItemType::UnlimitedNum || EntityHelper::IsCanAddScroll(hero, item.itemTableId)) {
    given = GlobalInterfaceHelper::AddItemToScrollBag(hero, item.itemTableId, type, item.itemCount, from);
  } else {
    hero.pve->PopTip("PveDungeon02");
  }
  return given && given->IsValid();
}

template <class List>
void LogClassNames(LogPattern title, const List& objects) {
  if (!objects.empty()) Log::Info(title);
  for (const auto& object : objects) Log::Info("\t\t\t\t{0}", object->ClassName());
}

}  // namespace

void Pve::DebugEntityInBattleInfo() const {
  for (const auto& entity : pveData->entitiesInBattle) {
    Log::Info("\t\t{0}", entity->ClassName());
    LogClassNames("\t\t\t特性：", entity->GetTraits());
    if (const auto hero = entity.As<HeroEntity>()) {
      LogClassNames("\t\t\t背包：", hero->GetItemBagItems());
      LogClassNames("\t\t\t装备：", hero->GetEquipmentItems());
    }
  }
}

void Pve::OnAddEntityEvent(AddEntityEvent& event) {
  std::vector<int> cells = FreeCells(*pveData);
  if (event.addEntityPosition == AddEntityPosition::Back) std::ranges::reverse(cells);
  for (EntitySetupParam& setup : event.entityParams) {
    if (!TakeCell(cells, setup, event.addEntityPosition)) continue;
    RemoveFirst(pveData->DropItemPoss, setup.entityPosition->GetIndex());
    PlaceEntity(setup, event);
  }
}

void Pve::PlaceEntity(const EntitySetupParam& setup, const AddEntityEvent& event) {
  const auto entity = EntityHelper::CreateEntity(setup);
  if (!entity) return;
  GlobalInterfaceHelper::EntityAddToPve(*this, entity, true);
  PveLog::Info("增加事件：场景中增加 {0}", *entity);

  if (!event.appendAddEntity) {
    const int copies = hooks.Sum(&IAddMoreEntitiesWhenEntityAddToPve::AddMoreEntitiesWhenEntityAddToPve, *entity);
    for (int i = 0; i < copies; ++i) {
      FireEvent(
          AddEntityEvent{{EntitySetupParam(*this, setup.tableId, {}, setup.priority)}, event.addEntityPosition, true});
    }
  }
  if (entity->IsMonster()) {
    SendPlayMusicEvent(TableMgr::GetDataRow<DREntity>(setup.tableId)->AppearAudio);
  } else if (entity->GetEntityType() == EntityType::Attendant) {
    hooks.Call(&IGetSummonSpecialScroll::GetSummonSpecialScroll, *GetHero(), setup.tableId);
  }
  AddEntityBehavior::ClientAddEntity(*this, entity->serialId, event.skillTableId, event.traitTableId);
}

void Pve::OnRemoveEntityEvent(RemoveEntityEvent& event) {
  const auto entity = GetEntity(event.serialId);
  if (!entity) return;
  PveLog::Info("移除事件：{0} 在场景中移除", *entity);
  GlobalInterfaceHelper::SetEntityState(*entity, EntityState::Invalid, true);
  entity->SetEntityRemoveType(event.removeEntityType);
  if (event.immediately) {
    GlobalInterfaceHelper::EntityRemoveFromPve(*this, entity);
    RemoveEntityBehavior::ClientRemoveEntity(*this, event.removeEntityType, event.serialId);
  }
  const auto row = TableMgr::GetDataRow<DREntity>(entity->tableId);
  if (row && row->DeadAudio > 0) SendPlayMusicEvent(row->DeadAudio);
}

void Pve::OnAddTraitEvent(AddTraitEvent& event) {
  const auto target = GetEntity(event.targetSerialId);
  if (!target) return;
  for (const int traitId : event.traits) {
    const auto trait = EntityHelper::CreateTrait(*target, traitId);
    if (!trait) continue;
    PveLog::Info("增加特性：{0} 增加 {1}", *target, traitId);
    GlobalInterfaceHelper::TraitAddToEntity(*target, trait);
  }
}

void Pve::OnAddBuffEvent(AddBuffEvent& event) {
  const auto target = GetEntity(event.targetSerialId);
  for (const auto& buff : event.buffs) {
    if (target) {
      PveLog::Info("增加BUFF：{0} 增加 {1}", *target, buff->tableId);
      GlobalInterfaceHelper::BuffAddToEntity(*target, buff);
    } else {
      buff->UnRegistTraitInterface();
    }
  }
}

void Pve::OnDistributeItemEvent(DistributeItemEvent& event) {
  std::vector<DistributeItemInfo> given;
  for (const DistributeItemInfo& item : event.items) {
    if (!TableMgr::GetDataRow<DREntity>(item.itemTableId)) {
      return PveLog::Error("this item ID_{0} is not in DREntity", item.itemTableId);
    }
    if (GiveItem(*GetHero(), item, event.distributeItemType, event.entityPosition)) given.push_back(item);
  }
  if (event.distributeItemType != DistributeItemType::None && !given.empty()) {
    DistributeItemBehavior::ClientDistributeItem(*this, event.distributeItemType, std::move(given),
                                                 event.entityPosition);
  }
}

void Pve::OnPickupItemEvent(PickupItemEvent& event) {
  const auto card = pveData->GetBoardEntity(event.entitySerialId).As<ItemBase>();
  if (!card) return;
  const EntityType type = card->GetEntityType();
  if (!EntityHelper::GoesIntoItemBag(type) && !EntityHelper::GoesIntoScrollBag(type)) {
    return GlobalInterfaceHelper::ItemClick(*GetHero(), *card);
  }
  // A scroll for which there is no room leaves the board all the same.
  GiveItem(*GetHero(), {card->tableId, 1}, DistributeItemType::None, card->entityPosition);
  if (!card->IsValid()) return;
  GlobalInterfaceHelper::SetEntityState(*card, EntityState::Die, true);
  GlobalInterfaceHelper::EntityRemoveFromPve(*this, card);
  RemoveEntityBehavior::ClientRemoveEntity(*this, RemoveEntityType::ItemAddToBag, card->serialId);
}

void Pve::OnItemRemoveFromItemBagEvent(ItemRemoveFromItemBagEvent& event) {
  const auto owner = GetEntity(event.ownerSerialId).As<HeroEntity>();
  if (!owner) return;
  if (const auto item = GlobalInterfaceHelper::RemoveItemFromItemBagBySerialId(*owner, event.itemSerialId, 1)) {
    RemoveItemFromItemBagBehavior::ClientRemoveItemFromItemBag(*this, item->serialId, item->tableId);
  }
}

void Pve::OnItemRemoveFromScrollBagEvent(ItemRemoveFromScrollBagEvent& event) {
  if (const auto owner = GetEntity(event.ownerSerialId).As<HeroEntity>()) {
    GlobalInterfaceHelper::RemoveItemFromScrollBagBySerialId(*owner, event.itemSerialId, HandleScrollType::Use,
                                                             event.isUse, 1);
  }
}

}  // namespace velmora::pve
