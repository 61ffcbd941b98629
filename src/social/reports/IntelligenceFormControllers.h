// The warnings of fleets and pirates heading for the harbour: their list, what the lookouts saw of one fleet, and a
// pirate fleet under way.
#pragma once

#include <memory>
#include <vector>

#include "models/world/InvestigationReportModel.h"
#include "panels/params/InvestigationDialogType.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"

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
  // The lines of one kind of soldier, folded open or closed.
  struct SoliderGroup {
    Handle<SceneObject> Object;
    int Type = 0;
    std::vector<Handle<SceneObject>> Lines;
    int SoliderCount = 0;
    bool Active = false;
    void ShowSoliders(bool shown);
  };

  void Fill(const InvItemReportData& warning);
  void StartCountDown(const InvItemReportData& warning);
  void AddSoliderItem(const InvSoliderData& soldier);
  void Update();
  void GoJump();
  void OnClickStartPos();
  void OnClickReturnBtn();
  void ChangeHerosState();

  InvItemDetailReportData m_Data;
  std::vector<Handle<SceneObject>> m_Rows;
  std::vector<std::unique_ptr<SoliderGroup>> m_Groups;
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
