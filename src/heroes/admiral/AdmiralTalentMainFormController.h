#pragma once

#include <map>
#include <memory>
#include <vector>

#include "heroes/admiral/AdmiralTalent.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/heroes/AdmiralTalentMain.h"

namespace velmora {

class AdmiralBaseInfo;
class CommonTab;
class RectTransform;

// The admiral's talent tree: three tabs of talents on a grid, joined by the lines of what each needs, with the points
// left and a reset of the whole tree.
class AdmiralTalentMainFormController : public UGuiFormController {
 public:
  enum class ETalentType { Battle = 0, Develop = 1, Assist = 2, Num = 3 };

  AdmiralTalentMainFormController();
  ~AdmiralTalentMainFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // The node of the shown tab's first talent.
  AdmiralTalent* GetGuideTalent() const { return m_GuideTalent; }

 private:
  using Self = AdmiralTalentMainFormController;

  void SwitchTab(ETalentType type);
  void Redraw();
  void RefleshTalentPoint();
  void RefleshTalentTree(bool resetScroll);
  void CaclUnlockPos();
  void Reset();
  bool Shown(int talentType) const { return talentType == static_cast<int>(m_eSelect) + 1; }

  ETalentType m_eSelect = ETalentType::Num;
  std::map<int, AdmiralTalent*> m_Talents;
  // The groups of the shown tab, in the table's order, and a node for each.
  std::vector<const DRTalentteam*> m_Groups;
  ShortList<AdmiralTalent> m_Nodes;
  AdmiralTalent* m_GuideTalent = nullptr;
  std::unique_ptr<AdmiralBaseInfo> m_BaseInfo;
  AdmiralTalentMainView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
