/*
 * Merges the fleets held by InvestigationReportModel and the pirates held by MonsterCharge into
 * one map keyed by army id, and shows a row for each entry. Opening subscribes to the model's
 * updates and fills the list at once; each later update rebuilds the map and shows the list again.
 * FillRow reads its entry from that map by index, so the map is replaced before the list is shown.
 * A row's detail button leads either to the pirate form or to a request to the server.
 */
#include "social/reports/InvestigationReportFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "data/IdUtil.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRMarchinfo.h"
#include "data/rows/DRPirateattack.h"
#include "data/rows/DRSoldier.h"
#include "data/rows/DRSubship.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Investigation.h"
#include "models/ModelManager.h"
#include "models/city/SoldierHelper.h"
#include "models/player/UserInfo.h"
#include "models/world/InvestigationReportModel.h"
#include "models/world/MonsterCharge.h"
#include "panels/helpers/CellFocus.h"
#include "panels/helpers/ChatEscape.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "panels/params/CityMoreInfoParam.h"
#include "social/reports/FleetWarnings.h"
#include "ui/UIExtension.h"
#include "ui/helpers/StringHelper.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/city/Info.h"
#include "ui/ids/social/Reports.h"

namespace velmora {

namespace {

// The watchtower's levels: the template's texts stand as they are.
class ObservationRow : public CityMoreInfoRow {
 public:
  void Init(const Handle<SceneObject>& go) override {
    CityMoreInfoRow::Init(go);
    m_Text1 = Cell("Text1");
  }

 private:
  Handle<Text> m_Text1;
};

}  // namespace

// -- The list

void InvestigationReportFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.HelpButton->OnClick.Add(this, &Self::OnHelpButtonClick);
  m_View.Close_Btn->OnClick.Add(this, &Self::Close);
  m_List.Bind(m_View.InvItemReportList.Object(), {this, &Self::FillRow});
}

void InvestigationReportFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const bool isWarning = OpenedWith(userData, Parameters{}) == InvestigationDialogType::Warninig;
  m_View.HelpButton.Object()->SetActive(!isWarning);
  // Both subscriptions live only as long as this opening, unlike the button handlers added once in
  // OnInit. The direct call below fills the list without waiting for an update.
  WhileOpen().Subscribe<EAInvestigationReportClose>(this, &Self::Close);
  WhileOpen().Subscribe<InvestigationReportModel::UpdateModel>(this, &Self::UpDateInvReportView);
  UpDateInvReportView();
}

void InvestigationReportFormController::OnClose(const UserData& userData) {
  // Only the rows are cleared. The map is kept, and the rebuild of the next opening drops whatever
  // has ended in between.
  m_List.Clear();
  UGuiFormController::OnClose(userData);
}

// Builds the new map in passes, where an id that is already in stays as it is. With 7 and 9 held,
// marches 9 and 12 and pirate 30, the first pass takes 9 with its current data and drops 7, the
// second adds 12, the third adds 30.
void InvestigationReportFormController::UpDateInvReportView() {
  const auto& marches = ModelManager::Get<InvestigationReportModel>().GetInvQueue();
  InvestigationReportModel::Warnings shown;
  for (const auto& [armyId, warning] : m_InvReportQueue) {
    // The value comes from the marches and not from the held map, so a kept row shows the latest
    // data. A held pirate is not found among the marches and comes back in the last pass.
    if (const auto current = FindValue(marches, armyId)) shown[armyId] = *current;
  }
  for (const auto& [armyId, warning] : marches) shown.try_emplace(armyId, warning);
  for (const auto& [armyId, pirate] : ModelManager::Get<MonsterCharge>().GetInvItemReportData())
    shown.try_emplace(armyId, pirate);
  m_InvReportQueue = std::move(shown);
  m_List.Show(static_cast<int>(m_InvReportQueue.size()), true);
  m_View.EmptyList.Object()->SetActive(m_InvReportQueue.empty());
}

// A warning of no kind keeps its place but shows nothing.
void InvestigationReportFormController::FillRow(ListCell& cell, int index) {
  ReferenceCollector& rc = cell.RC();
  // A copy, because the button's handler below captures it and must keep its warning even after an
  // update has replaced the map. The index has to be below the map's size, which is the count
  // given to the list.
  const InvItemReportData warning = std::next(m_InvReportQueue.begin(), index)->second;
  InvestigationReportView::InvItemReportView rcView;  // the keys of its collector
  rcView.Bind(rc);
  // Texts and timer are reset before the early return, so a cell that showed another warning
  // earlier does not keep its words or go on counting.
  for (const auto& text : {rcView.TipType_Txt, rcView.Tip_Txt}) text->SetText("");
  rcView.CountDown_Txt->SetText("");
  rcView.CountDown_Txt.Get<CommonTimer>()->StopTimer();
  cell.WhileShown().Listen(rcView.BtnDetail->OnClick, this, [this, warning] { OnClickDetailBtn(warning); });
  if (warning.ActionType == Msg::EMarchCommand::Invalid) return;
  ShowMarchKind(rc, warning, "Icon", "TipType_Txt", "Tip_Txt");
  StartCountDown(*rcView.CountDown_Txt.Get<CommonTimer>(), warning);
}

// A fleet is described by the server, whose answer opens the detail; a pirate by the wave that the client sails.
void InvestigationReportFormController::OnClickDetailBtn(const InvItemReportData& warning) {
  if (IsPirate(warning.ArmyId)) {
    UIExtension::OpenUIForm(UIFormId::MonsterChargeDetial, warning.ArmyId);
  } else {
    InvestigationReportModel::NcSingleInvestigationReportMessage(warning.ArmyId, warning.LegionId);
  }
}

void InvestigationReportFormController::OnHelpButtonClick() {
  // The form opens only once the row's prefab has loaded, and not at all if this form closes
  // first, as the callback is bound to its opening. With a maximum level of 30, the count passed
  // on is 31.
  GameCore::Resource().Load<Prefab>(AssetUtility::GetUIEntityAsset("ObservationToweBuilding"),
                                    {&WhileOpen(), [](const Ref<Prefab>& row) {
                                       UIExtension::OpenUIForm(
                                           UIFormId::CityMoreInfo,
                                           CityMoreInfoParam{.m_Count = GetIntConst(TableConst::MaxBuildingLevel) + 1,
                                                             .m_temp = row,
                                                             .m_type = Msg::EBuildingType::BtObservationTowe,
                                                             .m_RowType = &MakeCityMoreInfoRow<ObservationRow>});
                                     }});
}

}  // namespace velmora
