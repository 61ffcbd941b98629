#pragma once

#include <vector>

#include "game/network/MessageDispatcher.h"
#include "panels/army/MarchFormControllerParameters.h"
#include "panels/army/SoldierSelectItem.h"
#include "ui/Guide.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/world/March.h"
#include "world/march/SoldierChoice.h"

namespace velmora {

class MarchSelectQueue;

// A line of soldiers with its slider: one kind of the garrison's free soldiers, or of those of a fleet in port.
class MarchSoldierRow : public ListRow {
 public:
  explicit MarchSoldierRow(ListCell& cell) : ListRow(cell), m_Item(Object(), {this, &MarchSoldierRow::Changed}) {}
  SoldierSelectItem& Item() { return m_Item; }

  // What a move of the slider tells; nothing for a fleet's soldiers, which are not chosen.
  SoldierSelectItem::ValueChanged OnChanged;

 private:
  void Changed(Msg::ESoldierType type, int level, int amount) { OnChanged(type, level, amount); }

  SoldierSelectItem m_Item;
};

// Lets the player choose the fleet and the soldiers of a march. It sends nothing: its opener gets the choice. An opener
// whose request the server answers has it wait for the answer: it closes once the fleet has set out, and a refusal,
// which the server's notice explains, leaves it open.
class MarchFormController : public UGuiFormController, public IGuideBase {
 public:
  using Parameters = MarchFormControllerParameters;
  static Parameters Sample();

  using Self = MarchFormController;
  enum class MarchMode { Init, ArmyUnnecessary, NoArmy, SelectArmy, LockedArmy, AlreadyOnMarch };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override;
  void OnGuideTouch(const std::string& evt) override;

  // The answers to a request that OnConfirm sent: the fleet has set out, alone or to wait in a rally, or not.
  using Handles = Messages<Msg::NsMarchStart, Msg::NsMarchArriveInLegion, Msg::NsError>;
  void On(const Msg::NsMarchStart& message);
  void On(const Msg::NsMarchArriveInLegion& message);
  void On(const Msg::NsError& refusal);

 private:
  using Soldiers = OrderedMap<int, int>;

  bool NeedsNoSoldiers() const;
  void ListGarrison();
  void ListLockedArmy(const Soldiers& soldiers);
  void ShowGoldCost();

  void SelectStaff(int staff);
  // Both choose the chosen fleet again, as when the fleets have changed.
  void InitStaff();
  void OnStaffUpdate() { InitStaff(); }
  void OpenOnAFleetInPort();
  MarchMode ModeFor(int staff) const;
  void SetMode(MarchMode mode);

  void OnSoldierSelectChanged(Msg::ESoldierType soldierType, int soldierLevel, int selectValue);
  void SetQuickSelectOptionsDesc();
  void QuickSelect();
  void ClearSelect();
  void OnClickQuickSelect() { m_QuickSelected ? ClearSelect() : QuickSelect(); }
  void SetQuickSelected(bool selected);

  void ShowChoice();
  void UpdateSummary();
  void UpdateConfirm();
  void ForeseeMonsterBattle();
  // Those who will sail: the chosen ones, or those of a fleet that lies in a port.
  Soldiers SailingSoldiers() const;
  int TravelSeconds() const;

  void Confirm();
  bool CheckChoice() const;
  // Whether the chosen fleet has a hero to command it; a fleet that is not there is left to the other checks.
  bool HasCaptain() const;
  // Whether it has a ship to sail in; the same holds.
  bool HasShip() const;
  void JoinRally();
  void HandOver();
  void Sailed(int staff);
  static void GoToTheRally();
  void GoToBarracks();

  MarchFormControllerParameters m_Parameters;
  MarchMode m_Mode = MarchMode::Init;
  int m_SelectedStaff = 0;
  SoldierChoice m_Choice;
  bool m_QuickSelected = false;
  // The fleet whose request is out, until the server answers; -1 for none.
  int m_AwaitedStaff = -1;
  // Joining a rally leads on to the sea once the fleet has set out.
  bool m_JoinsRally = false;

  Ref<MarchSelectQueue> m_SelectQueue;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  // One for each row of the choice, and the soldiers of the fleet in port.
  ShortList<MarchSoldierRow> m_ArmyRows;
  std::vector<SoldierSelectItem*> m_Armies;
  ShortList<MarchSoldierRow> m_LockedRows;
  std::vector<std::pair<int, int>> m_Locked;
  // The sliders report the moves that the form makes itself, too.
  bool m_IsMovingSliders = false;
  MarchView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
