/*
 * Provides what concrete traits share: their table row, saved state, random rolls, tips and
 * changes to the hero. The row is looked up by tableId at each use and may be null, so its readers
 * test it. Items and attribute changes go out through the board and the entity, not by writing to
 * either here.
 */
#include "dungeon/traits/TraitBase.h"

#include "dungeon/Rules.h"
#include "dungeon/entities/HeroPerformanceHelper.h"

namespace velmora::pve {

Ptr<const DRTrait> TraitBase::config() const { return TableMgr::GetDataRow<DRTrait>(tableId); }

// Derived traits that save more call this first, then add their own fields.
void TraitBase::Fields(Archive& archive) {
  EffectBase::Fields(archive);
  PVE_VISIT(archive, Conditions);
  ParamFields(archive);
}

bool TraitBase::Roll(int percent) { return pve->CompareValue2RandomRate(percent); }

void TraitBase::PopUp() {
  const auto row = config();
  const auto owner = GetOwner();
  // A missing row, a row without a tip and a trait without an owner all end quietly here.
  if (!row || row->TraitPopupTips.key.empty() || !owner) return;
  pve->Notices().SendHeroPopTipsClientEvent(*owner, row->TraitPopupTips.GetString());
}

void TraitBase::Perform(const EntityBase& entity) { HeroPerformanceHelper::HeroPerformance(entity, tableId); }

void TraitBase::Announce(const EntityBase& entity) {
  PopUp();
  Perform(entity);
}

std::string TraitBase::TraitEff() const {
  const auto row = config();
  return row ? row->TraitEff : "";
}

void TraitBase::Give(int itemTableId, int count) {
  // A count of 0 or less sends no event.
  if (count > 0) pve->Board().SendDistributeItemEvent(DistributeItemType::ItemAddToBag, itemTableId, {}, count);
}

void TraitBase::Raise(EntityBase& entity, AttributeDefine attribute, int value) {
  entity.SendChange(attribute, AttributeChangeType::AddByValue, value, AttributeChangeReason::Trait());
}

}  // namespace velmora::pve
