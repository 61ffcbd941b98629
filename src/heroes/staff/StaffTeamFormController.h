#pragma once

#include <array>
#include <vector>

#include "panels/guide/GuideNodeMgr.h"
#include "panels/params/StaffTeamParameters.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/heroes/StaffTeam.h"

namespace velmora {

class Dropdown;

// Edits one list of heroes: a fleet's commanders or the city's defenders. The list's slots come first, then every
// other hero to choose from. What the player changes is sent once, when the screen closes, and only if it differs.
class StaffTeamFormController : public UGuiFormController, public IGuideBase {
 public:
  using Parameters = StaffTeamParameters;
  using OperateType = StaffTeamParameters::OperateType;
  static Parameters Sample() { return {}; }

  // A slot or a hero to choose: locked, empty, or showing a hero. A row of the screen's list, whose controls are
  // wired once and act on what its last filling showed.
  class HeroTemplate : public ListRow {
   public:
    explicit HeroTemplate(ListCell& cell);

    void ShowLocked(StaffTeamFormController& owner);
    // `waiting`: the slot takes the next hero chosen.
    void ShowEmpty(StaffTeamFormController& owner, int slot, bool waiting);
    // `team`: the number of the fleet it commands (from 0), or -1.
    void ShowHero(StaffTeamFormController& owner, int heroId, int team, bool inDefense);

    int HeroId = -1;

   private:
    void Show(bool locked, bool empty, bool avatar);
    void SetTeam(int index);

    StaffTeamFormController* m_Owner = nullptr;
    int m_Slot = -1;
    StaffTeamView::HeroTemplateView m_View;  // the elements of its copy of the slot, bound once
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

  bool IsDefense() const { return m_Parameters.m_OperateType == OperateType::Defense; }
  int Capacity() const;
  bool PassesFilter(int heroId) const;
  // Shows the slots, the locked slot and the heroes to choose, in that order; those that the filter leaves out hidden.
  void Redraw();
  void FillCell(HeroTemplate& cell, int index);
  void SortCandidates();
  void Summary();
  void ApplyFilter(int rarity, int star);
  void OpenFilter();
  void OpenFormation();
  void OnEmptyClick(int slot);
  void UnlockHint() const;
  void SelectHero(int heroId);
  void AddHero(int heroId, int slot);
  void RemoveHero(int heroId);

  // One cell of the list: a slot (its hero, or -1 when it is empty), the locked slot, or a hero to choose.
  struct Entry {
    enum class Kind { Slot, Locked, Candidate };
    Kind What = Kind::Slot;
    // Of the slot, or of the hero among the candidates.
    int Index = 0;
  };

  Parameters m_Parameters;
  // From an opening with a fleet until the close that sends its changes.
  bool m_Editing = false;
  int staff_id_ = 0;
  // The list's heroes in order, -1 for an empty slot.
  std::vector<int> m_Slots;
  // The empty slot that takes the next hero chosen, after a tap on it; -1 for none.
  int m_Waiting = -1;
  // Whether the list can grow, shown as a locked slot after the others.
  bool m_Extendable = false;
  // Every other hero, in the order chosen.
  std::vector<int> m_Candidates;
  std::vector<Entry> m_Entries;
  ShortList<HeroTemplate> m_Cells;
  int rarity_ = 15;
  int star_ = 31;
  Ref<GuideNodeMgr> guide_node_mgr_;

  friend class HeroTemplate;
  StaffTeamView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
