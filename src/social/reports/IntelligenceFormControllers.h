// The warnings of fleets and pirates heading for the harbour: their list, what the lookouts saw of one fleet, and a
// pirate fleet under way.
#pragma once

#include <memory>
#include <vector>

#include "models/world/InvestigationReportModel.h"
#include "panels/params/InvestigationDialogType.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "ui/widgets/ShortList.h"

namespace velmora {

class CommonTimer;

// Opened with InvestigationDialogType::Warninig from the HUD; with nothing, as the watchtower's view, which also offers
// the tower's table of levels.
class InvestigationReportFormController : public UGuiFormController {
 public:
  using Parameters = InvestigationDialogType;
  static Parameters Sample() { return InvestigationDialogType::Warninig; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = InvestigationReportFormController;

  // Drops the warnings that are gone, keeps the others in place and adds the new ones, pirates last.
  void UpDateInvReportView();
  void FillRow(ListCell& cell, int index);
  void OnClickDetailBtn(const InvItemReportData& warning);
  void OnHelpButtonClick();

  InvestigationReportModel::Warnings m_InvReportQueue;
  LoopList<> m_List;
};

class InvItemDetailFormController : public UGuiFormController {
 public:
  using Parameters = InvItemDetailReportData;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = InvItemDetailFormController;
  // The lines of one kind of soldier, folded open or closed; the fold's button is wired once, for the row's life.
  class SoliderGroup : public ListRow {
   public:
    explicit SoliderGroup(ListCell& cell);
    void Show(int type, const std::vector<InvSoliderData>& lines);
    void ShowSoliders(bool shown);

   private:
    void FillLine(ListCell& line, int index);

    ShortList<> m_Lines;
    std::vector<InvSoliderData> m_Shown;
    bool m_Active = false;
  };
  struct SoliderKind {
    int Type = 0;
    std::vector<InvSoliderData> Lines;
  };

  void Fill(const InvItemReportData& warning);
  void StartCountDown(const InvItemReportData& warning);
  void FillHero(ListCell& row, int index);
  void FillGroup(SoliderGroup& group, int index);
  void Update();
  void GoJump();
  void OnClickStartPos();
  void OnClickReturnBtn();
  void ChangeHerosState();

  InvItemDetailReportData m_Data;
  ShortList<> m_Heroes;
  ShortList<SoliderGroup> m_Groups;
  // In the order each kind first comes in the fleet.
  std::vector<SoliderKind> m_Kinds;
};

// A pirate fleet of the running wave, by the id of its warning.
class MonsterChargeDetialFormController : public UGuiFormController {
 public:
  // The id of the pirate's warning.
  using Parameters = int64_t;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = MonsterChargeDetialFormController;

  void GoJump();

  int64_t m_ArmyId = 0;
};

}  // namespace velmora
