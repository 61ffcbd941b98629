// Entities coming and going, the traits and buffs they gain, and the items that reach the hero's bags.
#include "dungeon/run/PveBoard.h"

#include "base/Log.h"
#include "dungeon/Rules.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/run/HeroForStep.h"

namespace velmora::pve {
namespace {

// The cells in view that nothing covers and no drop has reserved, in ascending order.
std::vector<int> FreeCells(const PveData& data) {
  std::vector<int> cells;
  // The cells in view are consecutive indices, starting at column 0 of the current row.
  const int first = EntityPosition{data.currentRow, 0}.GetIndex();
  for (int i = 0; i < PveData::RowToShow * PveData::ColumnToShow; ++i) {
    if (!Contains(data.DropItemPoss, first + i)) cells.push_back(first + i);
  }
  for (const auto& entity : data.entitiesInBattle) {
    // A dead or invalid entity can still be on the list, for instance after a removal that was not
    // immediate, but its cells already count as free.
    if (entity->GetEntityState() == EntityState::Die || entity->GetEntityState() == EntityState::Invalid) continue;
    // One entity may cover several cells. Those outside the view are not in the list, and erasing
    // them does nothing.
    for (const EntityPosition cell : EntityHelper::GetDropPositionDefine(*entity)) std::erase(cells, cell.GetIndex());
  }
  return cells;
}

// Gives the record a cell unless it has one. A record's own cell stays in the list.
bool TakeCell(std::vector<int>& cells, EntitySetupParam& setup, AddEntityPosition mode) {
  const OptionalPosition own = setup.entityPosition;
  // A summoned entity may use its own cell even when something covers it. With cells {4, 5} and
  // its own cell 7 the list becomes {4, 5, 7}; the record keeps 7, and the next one without a cell
  // takes 4.
  if (own && mode == AddEntityPosition::Summoned && !Contains(cells, own->GetIndex())) cells.push_back(own->GetIndex());
  // This test comes first, so when no cell is left even a record with its own cell is refused,
  // unless the line above has just added that cell.
  if (cells.empty()) {
    PveLog::Warning("位置满了，无法增加实体 {0}", setup.tableId);
    return false;
  }
  // Only Fix insists that the record's own cell is free; in the other modes the record keeps its
  // cell without this check.
  if (own && mode == AddEntityPosition::Fix && !Contains(cells, own->GetIndex())) {
    PveLog::Info("位置有实体，无法刷新 {0}", own->GetIndex());
    return false;
  }
  // Takes the front of the list, which is the lowest free cell, or the highest when the caller has
  // reversed it. Erasing it keeps the next record of the same event off that cell.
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
    // UnlimitedNum gets here without the room check, because the condition stops at its first
    // half.
    given = GlobalInterfaceHelper::AddItemToScrollBag(hero, item.itemTableId, type, item.itemCount, from);
  } else {
    hero.pve->Notices().PopTip("PveDungeon02");
  }
  // Nothing was given if there was no room, and an item that is no longer valid does not count as
  // arrived either.
  return given && given->IsValid();
}

template <class List>
void LogClassNames(LogPattern title, const List& objects) {
  if (!objects.empty()) Log::Info(title);
  for (const auto& object : objects) Log::Info("\t\t\t\t{0}", object->ClassName());
}

}  // namespace

// The parameter type of each method picks the event it receives. Pve::InitBattleEvent shuts the
// manager down first, so binding a client again does not leave a handler subscribed twice.
void PveBoard::Subscribe(EventManager& events) {
  events.Subscribe(this, &PveBoard::OnRemoveEntityEvent);
  events.Subscribe(this, &PveBoard::OnAddEntityEvent);
  events.Subscribe(this, &PveBoard::OnAddTraitEvent);
  events.Subscribe(this, &PveBoard::OnAddBuffEvent);
  events.Subscribe(this, &PveBoard::OnDistributeItemEvent);
  events.Subscribe(this, &PveBoard::OnPickupItemEvent);
  events.Subscribe(this, &PveBoard::OnItemRemoveFromItemBagEvent);
  events.Subscribe(this, &PveBoard::OnItemRemoveFromScrollBagEvent);
}

// Only queues the request: the entity is not on the board when this returns, and may still be
// refused for want of a cell.
void PveBoard::SendAddEntityInBattle(EntitySetupParam setup, AddEntityPosition position, int skillTableId,
                                     int traitTableId) {
  m_Run.FireEvent(AddEntityEvent{{std::move(setup)}, position, false, skillTableId, traitTableId});
}

void PveBoard::SendRemoveEntityInBattle(RemoveEntityType type, int id, bool immediately) {
  m_Run.FireEvent(RemoveEntityEvent{type, id, immediately});
}

// Runs OnRemoveEntityEvent before returning, ahead of everything queued. That is separate from
// `immediately`, which decides whether the handler takes the entity off the board or only marks
// it.
void PveBoard::SendRemoveEntityInBattleImidiately(RemoveEntityType type, int id, bool immediately) {
  m_Run.FireEventNow(RemoveEntityEvent{type, id, immediately});
}

void PveBoard::SendAddBuffEvent(int targetId, const Ref<IBuff>& buff, int skillTableId) {
  const auto state = buff.As<BuffBase>();
  // The hooks get the buff before it is queued, so what they set on it is in place when it reaches
  // the target. Without a skill id above 0 they are not asked.
  if (state && skillTableId > 0) m_Run.hooks.Call(&IInfectTrait::SetBuffInfectTrait, skillTableId, *state);
  m_Run.FireEvent(AddBuffEvent{targetId, {buff}});
}

void PveBoard::SendDistributeItemEvent(DistributeItemType type, int itemTableId, OptionalPosition from, int count) {
  m_Run.FireEvent(DistributeItemEvent{type, {{itemTableId, count}}, from});
}

// Puts all the ids into one event, so the client is shown them together.
void PveBoard::SendDistributeItemEvent(DistributeItemType type, const std::vector<int>& itemTableIds,
                                       OptionalPosition from) {
  std::vector<DistributeItemInfo> items;
  for (const int id : itemTableIds) AddItem(items, id, 1);
  m_Run.FireEvent(DistributeItemEvent{type, std::move(items), from});
}

void PveBoard::SendAddTraitEvent(int targetSerialId, std::vector<int> traits) {
  m_Run.FireEvent(AddTraitEvent{targetSerialId, std::move(traits)});
}

void PveBoard::SendPickupItemEvent(int ownerSerialId, int entitySerialId) {
  m_Run.FireEvent(PickupItemEvent{ownerSerialId, entitySerialId});
}

void PveBoard::SendItemRemoveFromItemBagEvent(int ownerSerialId, int itemSerialId) {
  m_Run.FireEvent(ItemRemoveFromItemBagEvent{ownerSerialId, itemSerialId});
}

void PveBoard::SendItemRemoveFromScrollBagEvent(int ownerSerialId, int itemSerialId, bool isUse) {
  m_Run.FireEvent(ItemRemoveFromScrollBagEvent{ownerSerialId, itemSerialId, isUse});
}

void PveBoard::DebugEntityInBattleInfo() const {
  for (const auto& entity : m_Run.pveData->entitiesInBattle) {
    Log::Info("\t\t{0}", entity->ClassName());
    LogClassNames("\t\t\t特性：", entity->GetTraits());
    if (const auto hero = entity.As<HeroEntity>()) {
      LogClassNames("\t\t\t背包：", hero->GetItemBagItems());
      LogClassNames("\t\t\t装备：", hero->GetEquipmentItems());
    }
  }
}

// The free cells are worked out once for the whole event, and the records then draw on that one
// list in order. A refused record is skipped and the rest are still tried.
void PveBoard::OnAddEntityEvent(AddEntityEvent& event) {
  std::vector<int> cells = FreeCells(*m_Run.pveData);
  // With free cells {4, 5, 6}, Back hands out 6 first.
  if (event.addEntityPosition == AddEntityPosition::Back) std::ranges::reverse(cells);
  for (EntitySetupParam& setup : event.entityParams) {
    if (!TakeCell(cells, setup, event.addEntityPosition)) continue;
    // The reservation ends once its cell is used; left in place, it would keep FreeCells from
    // offering the cell after the entity has gone.
    RemoveFirst(m_Run.pveData->DropItemPoss, setup.entityPosition->GetIndex());
    PlaceEntity(setup, event);
  }
}

void PveBoard::PlaceEntity(const EntitySetupParam& setup, const AddEntityEvent& event) {
  const auto entity = EntityHelper::CreateEntity(setup);
  if (!entity) return;
  GlobalInterfaceHelper::EntityAddToPve(m_Run, entity, true);
  PveLog::Info("增加事件：场景中增加 {0}", *entity);

  if (!event.appendAddEntity) {
    // The hooks' answers are added up, and a sum of 2 queues two more events of one entity each.
    // These are marked as appended so that a copy does not ask the hooks again, which could go on
    // without end.
    const int copies = m_Run.hooks.Sum(&IAddMoreEntitiesWhenEntityAddToPve::AddMoreEntitiesWhenEntityAddToPve, *entity);
    for (int i = 0; i < copies; ++i) {
      m_Run.FireEvent(
          AddEntityEvent{{EntitySetupParam(m_Run, setup.tableId, {}, setup.priority)}, event.addEntityPosition, true});
    }
  }
  if (entity->IsMonster()) {
    const auto row = TableMgr::GetDataRow<DREntity>(setup.tableId);
    if (row) m_Run.Notices().SendPlayMusicEvent(row->AppearAudio);
  } else if (entity->GetEntityType() == EntityType::Attendant) {
    // Without a hero only the scrolls are skipped; the companion is on the board and the client
    // still hears of it.
    if (const auto hero = HeroForStep(m_Run, "a companion's scrolls"))
      m_Run.hooks.Call(&IGetSummonSpecialScroll::GetSummonSpecialScroll, *hero, setup.tableId);
  }
  // The copies are merely queued at this point, so the client is told of the original before any
  // of them.
  AddEntityBehavior::ClientAddEntity(m_Run, entity->serialId, event.skillTableId, event.traitTableId);
}

void PveBoard::OnRemoveEntityEvent(RemoveEntityEvent& event) {
  const auto entity = m_Run.GetEntity(event.serialId);
  // A second request for an entity that has already left ends here.
  if (!entity) return;
  PveLog::Info("移除事件：{0} 在场景中移除", *entity);
  // Marked Invalid in either case, which frees its cells for FreeCells at once. Without
  // `immediately` it stays on the list, and the client is not told from here.
  GlobalInterfaceHelper::SetEntityState(*entity, EntityState::Invalid, true);
  entity->SetEntityRemoveType(event.removeEntityType);
  if (event.immediately) {
    GlobalInterfaceHelper::EntityRemoveFromPve(m_Run, entity);
    RemoveEntityBehavior::ClientRemoveEntity(m_Run, event.removeEntityType, event.serialId);
  }
  // The local reference keeps the entity alive, so its table id can still be read after it has
  // left the board.
  const auto row = TableMgr::GetDataRow<DREntity>(entity->tableId);
  if (row && row->DeadAudio > 0) m_Run.Notices().SendPlayMusicEvent(row->DeadAudio);
}

void PveBoard::OnAddTraitEvent(AddTraitEvent& event) {
  const auto target = m_Run.GetEntity(event.targetSerialId);
  if (!target) return;
  for (const int traitId : event.traits) {
    const auto trait = EntityHelper::CreateTrait(*target, traitId);
    // An id that yields no trait is passed over, and the others are still added.
    if (!trait) continue;
    PveLog::Info("增加特性：{0} 增加 {1}", *target, traitId);
    GlobalInterfaceHelper::TraitAddToEntity(*target, trait);
  }
}

void PveBoard::OnAddBuffEvent(AddBuffEvent& event) {
  const auto target = m_Run.GetEntity(event.targetSerialId);
  for (const auto& buff : event.buffs) {
    if (target) {
      PveLog::Info("增加BUFF：{0} 增加 {1}", *target, buff->tableId);
      GlobalInterfaceHelper::BuffAddToEntity(*target, buff);
    } else {
      // The target left before the event was delivered, so the buff will never be attached; its
      // hooks are taken out here so that they do not stay behind.
      buff->UnRegistTraitInterface();
    }
  }
}

void PveBoard::OnDistributeItemEvent(DistributeItemEvent& event) {
  const auto hero = HeroForStep(m_Run, "a hand-out of items");
  if (!hero) return;
  std::vector<DistributeItemInfo> given;
  for (const DistributeItemInfo& item : event.items) {
    // The items before and after an unknown one are given, and shown, all the same.
    if (!TableMgr::GetDataRow<DREntity>(item.itemTableId)) {
      PveLog::Error("this item ID_{0} is not in DREntity", item.itemTableId);
      continue;
    }
    // Only what arrived is shown. Of a known item, an unknown one and a scroll without room, the
    // client hears of the first alone.
    if (GiveItem(*hero, item, event.distributeItemType, event.entityPosition)) given.push_back(item);
  }
  // None is the silent kind: the items are given, but the client gets no hand-out event from here.
  if (event.distributeItemType != DistributeItemType::None && !given.empty()) {
    DistributeItemBehavior::ClientDistributeItem(m_Run, event.distributeItemType, std::move(given),
                                                 event.entityPosition);
  }
}

void PveBoard::OnPickupItemEvent(PickupItemEvent& event) {
  const auto card = m_Run.pveData->GetBoardEntity(event.entitySerialId).As<ItemBase>();
  if (!card) return;
  const auto hero = HeroForStep(m_Run, "picking up a card");
  if (!hero) return;
  const EntityType type = card->GetEntityType();
  // A card that belongs in neither bag is handed to ItemClick instead, and the removal below is
  // not run for it.
  if (!EntityHelper::GoesIntoItemBag(type) && !EntityHelper::GoesIntoScrollBag(type)) {
    return GlobalInterfaceHelper::ItemClick(*hero, *card);
  }
  // A scroll for which there is no room leaves the board all the same.
  GiveItem(*hero, {card->tableId, 1}, DistributeItemType::None, card->entityPosition);
  // Checked again because the card may have become invalid during the hand-over, and it must not
  // be removed twice.
  if (!card->IsValid()) return;
  // Removes the card directly instead of through RemoveEntityEvent, so OnRemoveEntityEvent does
  // not run and plays no DeadAudio for it.
  GlobalInterfaceHelper::SetEntityState(*card, EntityState::Die, true);
  GlobalInterfaceHelper::EntityRemoveFromPve(m_Run, card);
  RemoveEntityBehavior::ClientRemoveEntity(m_Run, RemoveEntityType::ItemAddToBag, card->serialId);
}

void PveBoard::OnItemRemoveFromItemBagEvent(ItemRemoveFromItemBagEvent& event) {
  const auto owner = m_Run.GetEntity(event.ownerSerialId).As<HeroEntity>();
  if (!owner) return;
  // Takes one item per event, and tells the client only if the bag really held it.
  if (const auto item = GlobalInterfaceHelper::RemoveItemFromItemBagBySerialId(*owner, event.itemSerialId, 1)) {
    RemoveItemFromItemBagBehavior::ClientRemoveItemFromItemBag(m_Run, item->serialId, item->tableId);
  }
}

void PveBoard::OnItemRemoveFromScrollBagEvent(ItemRemoveFromScrollBagEvent& event) {
  if (const auto owner = m_Run.GetEntity(event.ownerSerialId).As<HeroEntity>()) {
    // The handling type is Use whatever the event says; `isUse` is passed on separately. Unlike
    // the item bag's handler, this one sends the client nothing itself.
    GlobalInterfaceHelper::RemoveItemFromScrollBagBySerialId(*owner, event.itemSerialId, HandleScrollType::Use,
                                                             event.isUse, 1);
  }
}

}  // namespace velmora::pve
