/*
 * Remembers which row of Researchattributes is in force for each attribute type and reads the
 * bonus from that row. The list is asked for when UserInfo fires EAInit; a full message replaces
 * what is held, and a change message is laid over it. A second map, built from the table in
 * OnInit, leads from a research to its rows.
 */
#include "models/research/CollegeTechAttributeModel.h"

#include "base/Containers.h"
#include "data/TableMgr.h"
#include "data/rows/DRResearchattributes.h"
#include "messages/College.h"
#include "models/RequestLayer.h"
#include "models/heroes/Staff.h"
#include "models/player/UserInfo.h"

namespace velmora {

void CollegeTechAttributeModel::OnInit() {
  for (const DRResearchattributes& row : TableMgr::Rows<DRResearchattributes>()) {
    // A research may have several rows, which keep the table's order. OnClear leaves this map
    // alone, as it depends on the table and not on the player.
    m_TechnologyAttributeConfigDic[row.UnlockResearchID].push_back(row.Id);
  }
  ServerModel::OnInit();
  WhileAlive().Subscribe<UserInfo::EAInit>(this, [] { SendGetCollegeTechAttributes(); });
}

int CollegeTechAttributeModel::GetAttributeValue(Msg::TechnologyAttributeType type) const {
  // The map gives a row's id and not the bonus: an entry of 12 means the AttributesValue of row
  // 12.
  const auto rowId = FindValue(TechnologyAttributeDic, EnumValue(type));
  const auto row = rowId ? TableMgr::GetDataRow<DRResearchattributes>(*rowId) : nullptr;
  return row ? row->AttributesValue : 0;
}

Ptr<const std::vector<int>> CollegeTechAttributeModel::GetUnlockAttributes(int techId) const {
  return FindValue(m_TechnologyAttributeConfigDic, techId);
}

std::string CollegeTechAttributeModel::GetAttributesDis(Msg::TechnologyAttributeType type) {
  return AttributesDis + std::to_string(EnumValue(type));
}

int CollegeTechAttributeModel::GetUnlockTech(Msg::TechnologyAttributeType type, int attributesOrder) {
  for (const DRResearchattributes& row : TableMgr::Rows<DRResearchattributes>()) {
    if (row.AttributesID == EnumValue(type) && row.AttributesOrder == attributesOrder) return row.UnlockResearchID;
  }
  return 0;
}

void CollegeTechAttributeModel::SendGetCollegeTechAttributes() { SendRequest(Msg::NcCollegeTechAttributes()); }

void CollegeTechAttributeModel::On(const Msg::NsCollegeTechAttributes& message) {
  TechnologyAttributeDic.clear();
  Store(message.Attributes);
}

void CollegeTechAttributeModel::On(const Msg::NsCollegeTechAttributesChanged& message) {
  // The staff model learns how many fleets there are, and how many heroes each holds, only when it asks; a research
  // that changes either must not wait for the next login to open the fleet or the seat.
  using Type = Msg::TechnologyAttributeType;
  // Read before Store overwrites the entries they come from.
  const int fleets = GetAttributeValue(Type::EtFleetQueueNum);
  const int seats = GetAttributeValue(Type::EtStaffHeroNum);
  Store(message.Attributes);
  // Compares the bonuses and not the row ids, so a new row with the same value asks for nothing.
  if (GetAttributeValue(Type::EtFleetQueueNum) != fleets || GetAttributeValue(Type::EtStaffHeroNum) != seats)
    Staff::Sync();
}

// Types that are not named keep their row, which is why the full message clears the map first.
void CollegeTechAttributeModel::Store(const std::vector<Msg::CollegeTechAttribute>& attributes) {
  for (const auto& entry : attributes)
    TechnologyAttributeDic[entry.TechnologyAttributeId] = entry.TechnologyAttributeValue;
}

}  // namespace velmora
