/*
 * Looks up what the cell holds afresh on each call, in the fleet queue, the manor model or the
 * city manager, so an answer can change while Param stays the same. Exists reads the content as an
 * int just for the two kinds whose content is one.
 */
#include "world/popup/GridPopupTarget.h"

#include "models/ModelManager.h"
#include "models/explore/CityManager.h"
#include "models/world/UserManor.h"
#include "world/actions/CoreModels.h"

namespace velmora {

auto GridPopupTarget::ShownFleet() const -> Ptr<Army> { return ArmyQueue().GetArmy(Content<int>()); }

auto GridPopupTarget::WorkingArmy() const -> Ptr<Army> { return ArmyQueue().GetWorkArmy(Param.m_Pos); }

bool GridPopupTarget::IsWorking(ArmyState state) const {
  const auto army = WorkingArmy();
  return army && army->State == state;
}

int GridPopupTarget::ManorLevel() const { return ModelManager::Get<UserManor>().GetManorLv(Param.m_Pos); }

bool GridPopupTarget::Exists() const {
  // The content is a row of Npccity here and a march slot in the next test, so the kind must be
  // checked before it is read.
  if (Type() == GridPopupType::NpcCityDetail) return static_cast<bool>(CityManager::GetCity(Content<int>()));
  return Type() != GridPopupType::ArmyInfo || ShownFleet();
}

bool GridPopupTarget::IsAboutObject() const {
  switch (Type()) {
    case GridPopupType::MonsterDetail:
    case GridPopupType::ResourceDetail:
    case GridPopupType::CollecterDetail:
    case GridPopupType::PlayerCityDetail: return true;
    default: return false;
  }
}

}  // namespace velmora
