// One rally of the alliance: its commander and target, the count-down of its wait, a slot for each fleet that has
// joined with its soldiers and captains, the places still free and the one still locked. The left button offers what
// the player may do with the rally, the right one its military details.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Scope.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Legion.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/social/Legion.h"

namespace velmora {

class CommonButton;

class LegionFormController : public UGuiFormController {
 public:
  using Self = LegionFormController;
  using Parameters = Msg::PbLegion;
  static Parameters Sample();

  // What the left button does.
  enum class LeftAction { Join, Recall, Disband, RecallRally, None };
  struct LeftButton {
    LeftAction Action = LeftAction::None;
    std::string Label;
    bool Enabled = false;
  };
  static LeftButton LeftButtonFor(const Msg::PbLegion& legion);

  // How many slots of each look the rally shows: the fleets, the places still free, and always one locked.
  struct Slots {
    int InUse = 0;
    int Empty = 0;
    int Locked = 1;
    int Total() const { return InUse + Empty + Locked; }
  };
  static Slots SlotsFor(const Msg::PbLegion& legion);

  const Msg::PbLegion& Shown() const { return m_Legion; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  using Handles = Messages<Msg::NsLegionUpdated, Msg::NsLegionDisbanded>;
  void On(const Msg::NsLegionUpdated& message);
  void On(const Msg::NsLegionDisbanded& message);

 private:
  void Update();
  void InitButton();
  void OnButtonLeftClicked();
  void OnButtonRightClicked();
  void OnClickEmpty();
  void Join();

  // A place of the rally, with the soldier lines that its fleet's drop-down lists.
  class SlotRow : public ListRow {
   public:
    explicit SlotRow(ListCell& cell);
    // Soldier row and count, one line each.
    void ShowLines(std::vector<std::pair<int, int>> lines);

    // The elements of the slot's pattern, bound once.
    LegionView::ArmyTemplateView View;

   private:
    void FillLine(ListCell& line, int index);

    ShortList<> m_Lines;
    std::vector<std::pair<int, int>> m_Shown;
  };

  void FillSlot(SlotRow& slot, int index);
  void ShowArmy(SlotRow& slot, const Msg::PbLegionArmy& army, bool removable);
  void ShowEmpty(SlotRow& slot);
  static void ShowLocked(SlotRow& slot);
  void OnRemove(int64_t userId, const std::string& userName);
  static void OnGoTo(int64_t armyId);

  Msg::PbLegion m_Legion;
  LeftButton m_Left;
  ShortList<SlotRow> m_Slots;
  // Ends with each refresh: the count-down.
  Scope m_WhileShown;
  LegionView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
