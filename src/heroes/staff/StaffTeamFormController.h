#pragma once

#include <array>
#include <memory>
#include <vector>

#include "panels/guide/GuideNodeMgr.h"
#include "panels/params/StaffTeamParameters.h"
#include "ui/UIFormController.h"

namespace velmora {

class HeroListCardEntity;
class Dropdown;

// Edits one list of heroes: a fleet's commanders or the city's defenders. The list's slots come first, then every
// other hero to choose from. What the player changes is sent once, when the screen closes, and only if it differs.
class StaffTeamFormController : public UGuiFormController, public IGuideBase {
 public:
  using Parameters = StaffTeamParameters;
  using OperateType = StaffTeamParameters::OperateType;
  static Parameters Sample() { return {}; }

  // A slot or a hero to choose: locked, empty, or showing a hero.
  class HeroTemplate : public Trackable {
   public:
    HeroTemplate(StaffTeamFormController& owner, const Handle<SceneObject>& root);
    ~HeroTemplate() override;

    void Lock();
    void ShowEmpty(Delegate<void(HeroTemplate&)> callback);
    void ShowHero(int heroId, int staffIndex);
    void SetTeam(int index);
    void ShowInDefenseArrow(bool show) { m_InDefense->SetActive(show); }
    void EnableAddingEffect(bool enable) { m_Effect->SetActive(enable); }
    HeroTemplate& SetForDefense(bool forDefense) {
      IsForDefense = forDefense;
      return *this;
    }
    bool IsEmpty() const { return m_Empty->ActiveSelf(); }
    bool WaitForOperation() const { return m_Effect->ActiveInHierarchy(); }
    void Release();

    Handle<SceneObject> Root;
    int HeroId = -1;
    Ref<HeroListCardEntity> HeroCard;
    bool IsForDefense = false;

   private:
    void Show(bool locked, bool empty, bool avatar);

    StaffTeamFormController& m_Owner;
    Handle<SceneObject> m_Locked, m_Empty, m_Effect, m_Avatar, m_AvatarHolder, m_InDefense;
    std::array<Handle<SceneObject>, 4> TeamNumArray;
  };

  StaffTeamFormController();
  ~StaffTeamFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return guide_node_mgr_.Get(); }
  void OnGuideTouch(const std::string& evt) override;

  // The slots' heroes in order, -1 for an empty one.
  std::vector<int> SlotHeroes() const;

 private:
  using Self = StaffTeamFormController;
  using Cell = std::unique_ptr<HeroTemplate>;

  bool IsDefense() const { return m_Parameters.m_OperateType == OperateType::Defense; }
  int Capacity() const;
  bool PassesFilter(int heroId) const;
  Cell MakeCell();
  Cell MakeHeroCell(int heroId, int staffIndex);
  Cell MakeEmptyCell();
  void Reorder();
  void SortCandidates();
  void Summary();
  void ApplyFilter(int rarity, int star);
  void OpenFilter();
  void OpenFormation();
  void OnEmptyClick(HeroTemplate& cell);
  void UnlockHint(const HeroTemplate& cell);
  void SelectHero(int heroId);
  void AddHero(int heroId, HeroTemplate& slot);
  void RemoveHero(int heroId);
  void ReleaseAll();

  Parameters m_Parameters;
  // From an opening with a fleet until the close that sends its changes.
  bool m_Editing = false;
  int staff_id_ = 0;
  std::vector<Cell> curInTeamHeros;
  Cell locked_cell_;
  std::vector<Cell> candidates_;
  int rarity_ = 15;
  int star_ = 31;
  Ref<GuideNodeMgr> guide_node_mgr_;
  Handle<Dropdown> m_Sort;

  friend class HeroTemplate;
};

}  // namespace velmora
