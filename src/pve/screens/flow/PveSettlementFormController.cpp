/*
 * Chooses which page the end of a run shows, and moves between the pages as buttons are pressed.
 * OnOpen hides every page, readies the settlement and spoils pages with the run, and shows the one
 * that the settlement type asks for. The question leads either back to the run or on to the
 * settlement, and the settlement can lead to the spoils. The run learns the answer to the question
 * through its Inputs. Closing the form clears the pages, which ends their handlers and tweens.
 */
#include "pve/screens/flow/PveSettlementFormController.h"

#include "base/Log.h"
#include "core/widgets/CommonButton.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "pve/screens/common/PveSampleRun.h"
#include "ui/UIExtension.h"

namespace velmora {

void PveSettlementFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Spoils.Object()->SetActive(false);
  m_View.LeavingMaze.Object()->SetActive(false);
  m_View.PveRevive.Object()->SetActive(false);
  m_View.FinishCancel->OnClick.Add(this, &Self::OnFinishCancel);
  m_View.FinishOK->OnClick.Add(this, &Self::OnFinishOK);
}

PveSettlementFormController::Parameters PveSettlementFormController::Sample() {
  PveSettlementBehaviorParam param;
  param.pve = &PveSampleRun::Run();
  param.settlementType = OpenSettlementType::ItemClick;
  return param;
}

void PveSettlementFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_View.PveSettlement.Object()->SetActive(true);
  const auto found = OpenedWith<Parameters>(userData);
  if (!found) return Close();
  const Parameters& param = *found;
  m_Pve = param.pve;
  // The same view serves every opening, so a page left active by the last one would show beside
  // the new one.
  for (const Handle<SceneObject>& part :
       {m_View.SettlementInPve.Object(), m_View.LabyrinthSettlement_.Object(), m_View.Spoils.Object(),
        m_View.PveRevive.Object(), m_View.FinishSettlement.Object()}) {
    part->SetActive(false);
  }
  if (!m_Pve) {
    // Only the question needs no run: its buttons tell the run nothing when there is none.
    m_View.FinishSettlement.Object()->SetActive(param.settlementType == OpenSettlementType::ItemClick);
    return Log::Warning("The settlement opened without a run.");
  }
  m_Pve->MainData().waitForPlayer = true;

  // Both pages are readied whatever the type, because the question can still lead to them:
  // OnFinishOK calls ShowSettlement, and Continue may go on to SwitchToSpoils.
  m_Labyrinth.Init(m_View.LabyrinthSettlement_, *this, m_Pve);
  m_SpoilsInfo.Init(m_View.Spoils.Keys, m_Pve);
  switch (param.settlementType) {
    case OpenSettlementType::ForceClose:
    case OpenSettlementType::Clearance: ShowSettlement(); break;
    case OpenSettlementType::DeathExit:
      m_View.SettlementInPve.Object()->SetActive(true);
      m_PveReviveUI = std::make_unique<PveRevive>();
      // This comes after m_Labyrinth.Init on purpose: the revive page sets up a settlement page of
      // its own on the same elements, and its Continue handler is the one to remain.
      m_PveReviveUI->Init(m_View.PveRevive, *this, m_View.LabyrinthSettlement_, m_Pve);
      m_PveReviveUI->OpenReviveUI();
      break;
    case OpenSettlementType::ItemClick: m_View.FinishSettlement.Object()->SetActive(true); break;
  }
  m_View.LeavingMaze.Object()->SetActive(false);
}

// The pages answer nothing once the form has closed.
void PveSettlementFormController::OnClose(const UserData& userData) {
  CloseUI();
  UGuiFormController::OnClose(userData);
}

void PveSettlementFormController::CloseUI() {
  m_Labyrinth.RemoveAllLabyrinthObj();
  m_SpoilsInfo.RemoveAllSpoilsObj();
  // Only a death creates the revive page, so the pointer is null after the other openings.
  if (m_PveReviveUI) m_PveReviveUI->Release();
  m_PveReviveUI.reset();
}

void PveSettlementFormController::ShowSettlement() {
  m_View.SettlementInPve.Object()->SetActive(true);
  m_View.LabyrinthSettlement_->SetActive(true);
  m_Labyrinth.ShowSettlementAttribute();
}

void PveSettlementFormController::OnFinishCancel() {
  // The run is kept in a local handle, so that sending the answer after Close does not depend on
  // the form's own state.
  const Handle<pve::Pve> run = m_Pve;
  m_View.FinishSettlement.Object()->SetActive(false);
  Close();
  if (run) run->Inputs().SendOpenSettlementFinishClientEvent(false);
}

void PveSettlementFormController::OnFinishOK() {
  if (m_Pve) m_Pve->Inputs().SendOpenSettlementFinishClientEvent(true);
  m_View.FinishSettlement.Object()->SetActive(false);
  ShowSettlement();
  EAPveLeavingMaze::Fire({.leaveType = LeaveConfirmBoxType::Settlement, .isToPveBattle = true});
}

void PveSettlementFormController::SwitchToSpoils(const OrderedMap<int, int>& items) {
  m_View.LabyrinthSettlement_->SetActive(false);
  // The items come by reference from the settlement page's own map. Clearing that page leaves the
  // map alone, which is what keeps the reference usable for SetSpoilsInfo below; emptying the map
  // there would empty the spoils here.
  m_Labyrinth.RemoveAllLabyrinthObj();
  m_View.Spoils.Object()->SetActive(true);
  m_SpoilsInfo.SetSpoilsInfo(items);
}

}  // namespace velmora
