// The hero's professions.
#include "dungeon/Rules.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"

namespace velmora::pve {

// The result points into the vector. Do not keep it across AddProfession, whose push_back may move
// the elements.
Ptr<EntityProfession> HeroEntity::GetProfessionById(int professionId) {
  return FindIf(entityProfessions,
                [&](const EntityProfession& each) { return each.professionTableId == professionId; });
}

int HeroEntity::GetProfessionMaxLevelCount() const {
  return static_cast<int>(std::ranges::count_if(entityProfessions, &EntityProfession::isMaxLevel));
}

void HeroEntity::SetProfessionSlotCount(int count) {
  if (m_ProfessionSlotCount >= PveDefine::MaxCollegeLearnProfession) return pve->Notices().PopTip("UIPvePopupTips21");
  m_ProfessionSlotCount = count;
}

void HeroEntity::AddProfession(int professionTableId, EntityProfessionSource source) {
  if (GetProfessionById(professionTableId)) return PveLog::Info("同样的职业无法再次增加 {0}", professionTableId);
  // A profession with source None takes no slot, so it is left out when the free slots are worked
  // out.
  const auto takesSlot = [](const EntityProfession& each) {
    return each.professionSource != EntityProfessionSource::None;
  };
  if (std::ranges::count_if(entityProfessions, takesSlot) >= m_ProfessionSlotCount)
    return pve->Notices().PopTip("UIPvePopupTips3");

  const auto row = TableMgr::GetDataRow<DRProfession>(professionTableId);
  const auto first = row ? TableMgr::GetDataRow<DRProfessionattribute>(row->ProfessionId) : nullptr;
  if (!first) return PveLog::Error("Profession {0} has no first step.", professionTableId);
  // Both step ids start at the first step: it is recorded as the current one and is also what the
  // next level-up leads to. The first LevelupProfession therefore takes this same step, and only
  // then does the next id move on.
  entityProfessions.push_back({professionTableId, first->Id, first->Id, first->ProfessionLv, source, false});
  if (source == EntityProfessionSource::HeroSelf) GlobalInterfaceHelper::LevelupProfession(*this, professionTableId);
}

Ptr<const DRProfessionattribute> HeroEntity::NextStepOf(const EntityProfession& profession) const {
  const int next = profession.nextProfessionAttributeTableId;
  return next > 0 ? TableMgr::GetDataRow<DRProfessionattribute>(next) : nullptr;
}

// A missing step or too few coins returns false before the profession is changed. The caller's
// object is updated in place, so pass the hero's own entry and not a copy from GetUpProfessions.
bool HeroEntity::LevelupProfession(EntityProfession& profession) {
  constexpr auto kCoins = AttributeDefine::AncientCoins;
  const auto step = NextStepOf(profession);
  if (!step) return false;
  const int coins = GetFinalAttribute(kCoins);
  const int cost =
      GlobalInterfaceHelper::GetReducingConsumptionCoins(*this, ConsumeCoinsChannel::Profession, step->Cost, true);
  // The HeroSelf source works as a voucher for one free step. Changing it to College uses it up,
  // so later steps cost coins, while the profession goes on taking a slot.
  if (profession.professionSource == EntityProfessionSource::HeroSelf) {
    profession.professionSource = EntityProfessionSource::College;
  } else if (coins >= cost) {
    Attributes().SubtractAttribute(kCoins, cost);
    AttributeChangeBehavior::ClientAttributeChange(*pve, serialId, kCoins, GetFinalAttribute(kCoins), cost,
                                                   AttributeChangeReason::Profession());
  } else {
    pve->Notices().PopTip("UIPvePopupTips2");
    return false;
  }

  const auto row = TableMgr::GetDataRow<DRProfession>(profession.professionTableId);
  profession.professionAttributeTableId = step->Id;
  profession.nextProfessionAttributeTableId = step->NextLv;
  profession.professionLevel = step->ProfessionLv;
  // The top is reached when the step just taken is the one the profession's row names as its last.
  // Without a row the profession never counts as finished.
  profession.isMaxLevel = row && row->ProfessionMax == step->Id;
  return true;
}

// The steps of a profession have consecutive ids. Of those reached, the highest of each group counts.
std::vector<int> HeroEntity::HighestStepOfEach(int DRProfessionattribute::*group) const {
  std::vector<int> ids;
  for (const EntityProfession& profession : entityProfessions) {
    const auto row = TableMgr::GetDataRow<DRProfession>(profession.professionTableId);
    // Empty at the start, so the step reached always counts.
    std::optional<int> previous;
    // Walks down from the step reached to the profession's first. With steps 101 to 104 in groups
    // 1, 1, 2, 2 and 104 reached, 104 and 102 are listed. Only neighbours are compared, so the
    // steps of a group must lie together; a gap in the ids ends the walk.
    for (int id = profession.professionAttributeTableId; row && id >= row->ProfessionId; --id) {
      const auto step = TableMgr::GetDataRow<DRProfessionattribute>(id);
      if (!step) break;
      if (previous != (*step).*group) ids.push_back(id);
      previous = (*step).*group;
    }
  }
  return ids;
}

// Grouping by level gives one row for each level reached, while the trait version below keeps just
// the highest step of each trait group.
std::vector<int> HeroEntity::GetProfessionAttributes() const {
  return HighestStepOfEach(&DRProfessionattribute::ProfessionLv);
}

std::vector<int> HeroEntity::GetProfessionTraits() const {
  return HighestStepOfEach(&DRProfessionattribute::TraitGroup);
}

std::vector<EntityProfession> HeroEntity::GetUpProfessions() const {
  std::vector<EntityProfession> rising;
  for (const EntityProfession& profession : entityProfessions) {
    if (!profession.isMaxLevel) rising.push_back(profession);
  }
  return rising;
}

// Only the ids are drawn from, so a hero whose professions are all at the top passes an empty list
// to the pick.
std::vector<int> HeroEntity::GetRandomProfessionList() {
  std::vector<int> rising;
  for (const EntityProfession& profession : GetUpProfessions()) rising.push_back(profession.professionTableId);
  return EntityHelper::PickByClock(*pve, rising, PveDefine::CollegeProfessionCount - 1);
}

}  // namespace velmora::pve
