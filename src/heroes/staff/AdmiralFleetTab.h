#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Scope.h"
#include "engine/prefab/ReferenceCollector.h"
#include "models/heroes/Staff.h"
#include "ui/widgets/TabBase.h"
#include "views/heroes/AdmiralFleetTab.h"

namespace velmora {

struct DRSubshipopen;

// Every fleet slot at a glance: each open one with its ship and the name the player gave it, each shut one with what
// opens it and a way to the building.
class AdmiralFleetTab : public TabBase {
 public:
  // One slot, over a copy of the panel template.
  class ShipInfo : public Trackable {
   public:
    explicit ShipInfo(const Handle<SceneObject>& go);

    void Init(int index, const DRSubshipopen& row);
    void SetStaffInfo(Ptr<Staff::StaffTeam> team);
    void Lock(bool locked);
    // Refuses a name of the wrong length; a good one is kept on this device only.
    void EditNameConfirm(const std::string& text);

   private:
    void Reset();
    void EditName();
    void Goto();

    Handle<SceneObject> m_Go;
    AdmiralFleetTabView::ShipItemView m_View;
    int m_SerialNum = 0;
    const DRSubshipopen* m_Subshipopen = nullptr;
  };

  // The panel's template is loaded under the parent.
  AdmiralFleetTab(Handle<SceneObject> parent, int eTab);
  ~AdmiralFleetTab();

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void InitShips();
  void ShowShips();
  void OnStaffChangeShip();

  std::vector<std::unique_ptr<ShipInfo>> m_Ships;
  Scope m_WhileShown;
  AdmiralFleetTabView m_TabView;  // the elements of the tab's template, bound once
};

}  // namespace velmora
