#include "models/research/CollegeTechAttributeModel.h"

#include "base/Containers.h"
#include "data/TableMgr.h"
#include "data/rows/DRResearchattributes.h"
#include "messages/College.h"
#include "models/RequestLayer.h"
#include "models/player/UserInfo.h"

namespace velmora {

void CollegeTechAttributeModel::OnInit() {
  for (const DRResearchattributes& row : TableMgr::Rows<DRResearchattributes>()) {
    m_TechnologyAttributeConfigDic[row.UnlockResearchID].push_back(row.Id);
  }
  ServerModel::OnInit();
  WhileAlive().Subscribe<UserInfo::EAInit>(this, [] { SendGetCollegeTechAttributes(); });
}

int CollegeTechAttributeModel::GetAttributeValue(Msg::TechnologyAttributeType type) const {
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

void CollegeTechAttributeModel::On(const Msg::NsCollegeTechAttributesChanged& message) { Store(message.Attributes); }

void CollegeTechAttributeModel::Store(const std::vector<Msg::CollegeTechAttribute>& attributes) {
  for (const auto& entry : attributes)
    TechnologyAttributeDic[entry.TechnologyAttributeId] = entry.TechnologyAttributeValue;
}

}  // namespace velmora
