/*
 * Sets up the plain items: what a click, equipping or unequipping does, and which events a kind of
 * item takes at all. Each Setup runs the base one first and then adds behaviour groups, while
 * Supports rules events out. The registration at the end ties class names to these types, and many
 * names share one type because they differ only in their rows.
 */
#include "dungeon/entities/Items.h"

#include "dungeon/Rules.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"

namespace velmora::pve {
namespace {

using enum BehaviorGroupEvent;

// What it gives is up to its row; the traits that care about clicks are told afterwards.
class AttributeItem : public ItemBase {
  void Setup(const EntitySetupParam& setup) override {
    ItemBase::Setup(setup);
    Behaviors().AddBehaviors(Click, {MakeBehavior<ItemClickBehavior>(*this)});
  }
};

// Refuses only Equip and Cast, so a chest can still be used, unlike a decoration.
class ChestBase final : public AttributeItem {
  bool Supports(BehaviorGroupEvent event) const override { return event != Equip && event != Cast; }
};

}  // namespace

bool DecorationBase::Supports(BehaviorGroupEvent event) const {
  return event != Use && event != Equip && event != Cast;
}

void EquipmentBase::Setup(const EntitySetupParam& setup) {
  ItemBase::Setup(setup);
  // The item passes its own serialId, so equipping and removal act on this one piece and not on
  // others with the same table id.
  Behaviors().AddBehaviors(Equip, {EquipItemBehavior::Create(*this, serialId)});
  Behaviors().AddBehaviors(Unequip, {MakeBehavior<UnequipItemBehavior>(*this)});
  Behaviors().AddBehaviors(Click, {RemoveEntityBehavior::Create(*this, serialId)});
}

EquipmentType EquipmentBase::Part() const {
  // Looked up on each call and not stored. An item without an equipment row has the part None.
  const auto row = EntityHelper::GetEntityDefineTable<DREquip>(tableId);
  return row ? static_cast<EquipmentType>(row->Part) : EquipmentType::None;
}

// AttributeItem and ChestBase are local to this file, so this is where they get their names.
void RegisterBoardItems(ClassRegistry& classes) {
  classes.AddAs<ItemBase>({"ItemBase", "PropBase", "DefaultProp", "TheseusTokenProp", "ClewNormalProp",
                           "ClewSeniorProp", "ClewUltimateProp", "FeatherProp", "SurfaceBase", "DefaultSurface",
                           "NpcBase", "DefaultNpc"});
  classes.AddAs<AttributeItem>({"AttributeItem", "DefaultAttributeItem"});
  classes.AddAs<ChestBase>({"ChestBase", "DefaultChest"});
  classes.AddAs<DecorationBase>({"DefaultDecoration", "AltarProp"});
  classes.AddAs<EquipmentBase>({"EquipmentBase", "DefaultEquipment", "ShipOfTheseusEquipment", "MagicSwordEquipment"});
  classes.AddAs<ScrollBase>({"ScrollBase", "DefaultScroll", "MissileBase", "DefaultMissile"});
}

}  // namespace velmora::pve
