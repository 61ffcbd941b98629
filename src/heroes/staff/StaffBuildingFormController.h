#pragma once

#include <array>
#include <memory>
#include <vector>

#include "panels/guide/GuideNodeMgr.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/heroes/StaffBuilding.h"

namespace velmora {

class AdmiralFleetTab;
class CommonTab;
class HeroListCardEntity;
class Text;

// The four fleets: for the chosen one its ship and what the ship adds, its heroes, and the ways to change them, to
// rename the fleet and to see the heroes' strength together.
class StaffBuildingFormController : public UGuiFormController, public IGuideBase {
 public:
  static constexpr int m_AttrDescCount = 4;
  static constexpr int kMinNameLength = 4;
  static constexpr int kMaxNameLength = 12;

  // One hero of the fleet, with its card.
  class HeroTemplate : public ListRow {
   public:
    explicit HeroTemplate(ListCell& cell);
    void Show(int heroId);

    int HeroId = -1;

   private:
    StaffBuildingView::HeroTemplateView m_View;  // the elements of its copy of the slot, bound once
  };

  StaffBuildingFormController();
  ~StaffBuildingFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeMgr.Get(); }
  void OnGuideTouch(const std::string& evt) override;

  // The name that the player gave the fleet on this device, or the ship's.
  static std::string FleetName(int staffIndex, const std::string& shipName);

 private:
  using Self = StaffBuildingFormController;

  void SelectTab(int index);
  // Every fleet at once, in place of the chosen one.
  void ShowOverview(bool shown);
  void OnLockedTab(int index);
  void Refresh();
  void ShowStaff(int index);
  void ClearHeroes();
  void EditHero();
  void ReplaceFleet();
  void NamedFleet();
  void Rename(const std::string& name);
  void AttrOverview();

  int m_StaffIndex = 0;
  Handle<CommonTab> CurTab;
  std::unique_ptr<AdmiralFleetTab> m_FleetTab;
  std::vector<Handle<Text>> m_ArrtDescList;
  // The shown fleet's heroes, one card each.
  std::vector<int> m_HeroIds;
  ShortList<HeroTemplate> m_StaffHeros;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  StaffBuildingView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
