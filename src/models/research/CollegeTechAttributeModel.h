#pragma once

#include <map>
#include <string>
#include <vector>

#include "models/ServerModel.h"

namespace velmora {

// The bonuses that finished research grants, as rows of Researchattributes.
class CollegeTechAttributeModel : public ServerModel<CollegeTechAttributeModel> {
 public:
  // 0 for a type that the server has not named, which for the unlocks means locked.
  int GetAttributeValue(Msg::TechnologyAttributeType type) const;
  // The rows that a research brings into force; empty when there are none.
  Ptr<const std::vector<int>> GetUnlockAttributes(int techId) const;
  // The key of a type's description is this followed by the type's number.
  static constexpr const char* AttributesDis = "TechAttributesDis_";
  static std::string GetAttributesDis(Msg::TechnologyAttributeType type);
  // The research that grants the nth step of a type, or 0.
  static int GetUnlockTech(Msg::TechnologyAttributeType type, int attributesOrder);

  static void SendGetCollegeTechAttributes();

  using Handles = Messages<Msg::NsCollegeTechAttributes, Msg::NsCollegeTechAttributesChanged>;
  void On(const Msg::NsCollegeTechAttributes& message);
  void On(const Msg::NsCollegeTechAttributesChanged& message);

  // The row in force for each type.
  std::map<int, int> TechnologyAttributeDic;

 protected:
  void OnInit() override;
  void OnClear() override { TechnologyAttributeDic.clear(); }

 private:
  void Store(const std::vector<Msg::CollegeTechAttribute>& attributes);

  std::map<int, std::vector<int>> m_TechnologyAttributeConfigDic;
};

}  // namespace velmora
