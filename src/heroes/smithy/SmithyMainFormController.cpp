/*
 * Runs the smithy's hall: its buttons open the workshop forms, and a help button opens a table of
 * the smithy's levels. The view is bound once at init, while the click and event handlers are
 * registered again at each opening in the scope that WhileOpen returns. Strengthening and
 * decomposing share one form and one parameter record, filled just before the form opens. Help
 * runs in three steps: the row prefab is loaded, the info form is opened with it, and that form
 * calls back into SetupRow with a row and its index.
 */
#include "heroes/smithy/SmithyMainFormController.h"

#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRBuilding3.h"
#include "data/rows/DRPartsown.h"
#include "engine/prefab/Prefab.h"
#include "game/ErrorCodeManager.h"
#include "messages/Admiral.h"
#include "messages/Building.h"
#include "messages/Player.h"
#include "models/city/UserCity.h"
#include "panels/items/SLGItemHelper.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/ids/city/Info.h"
#include "ui/ids/heroes/Admiral.h"
#include "ui/ids/heroes/Smithy.h"

namespace velmora {

void SmithyMainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_UIParam = {};
}

void SmithyMainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  Scope& open = WhileOpen();
  open.Listen(m_View.ReturnBtn->OnClick, this, &Self::ReturnClick);
  open.Listen(m_View.ManufactureButton->OnClick, this, &Self::ManufactureClick);
  open.Listen(m_View.ReinForceButton->OnClick, this, &Self::ReinforceClick);
  open.Listen(m_View.DecomposeButton->OnClick, this, &Self::DecomposeClick);
  open.Listen(m_View.InlayButton->OnClick, this, &Self::InlayClick);
  open.Listen(m_View.ComposeButton->OnClick, this, &Self::ComposeClick);
  open.Listen(m_View.OverallButton->OnClick, this, &Self::OverallClick);
  open.Listen(m_View.HelpButton->OnClick, this, &Self::HelpClick);
  open.Subscribe<WorldEvents::EABuildingLevelUp>(this, &Self::OnBuildLevelUp);
  open.Subscribe<UserCity::EABuildingInQueue>(this, &Self::OnBuildingInQueue);
  // The badge follows the same red dot id that the manufacture form falls back on for a slot
  // without a badge of its own.
  RedDotController::Instance().BindUI(open, Msg::ERedDotId::SmithyManufacture, m_View.ManufactureRedPoint.Object());
}

void SmithyMainFormController::ManufactureClick() { UIExtension::OpenUIForm(UIFormId::SmithyManufacture); }

void SmithyMainFormController::ReinforceClick() {
  // The first argument is what separates the two uses of the strengthening form: true here, false
  // for decomposing.
  m_UIParam = SmithyStrengthenParam::Fill(true, 0);
  UIExtension::OpenUIForm(UIFormId::SmithyStrengthen, m_UIParam);
}

void SmithyMainFormController::DecomposeClick() {
  m_UIParam = SmithyStrengthenParam::Fill(false, 0);
  UIExtension::OpenUIForm(UIFormId::SmithyStrengthen, m_UIParam);
}

// Opens no form; a click is answered with a localized message.
void SmithyMainFormController::InlayClick() { ErrorCodeManager::ShowLocalizedMessage("message1119"); }

void SmithyMainFormController::ComposeClick() { UIExtension::OpenUIForm(UIFormId::SmithyCompose); }

void SmithyMainFormController::OverallClick() {
  UIExtension::OpenUIForm(UIFormId::AdmiralConfig, Msg::EAdmiralPart::AcBow);
}

// Only an upgrade of the smithy that is bought outright; a timed one that ends leaves the hall open.
void SmithyMainFormController::OnBuildLevelUp(const WorldEvents::EABuildingLevelUp& e) {
  if (e.Type == static_cast<int>(Msg::EBuildingType::BtSmithy) && e.Immediate) Close();
}

void SmithyMainFormController::HelpClick() {
  // The row template has to be loaded before the info form can open, so opening happens in the
  // callback. The callback is handed over together with the scope of the current opening.
  GameCore::Resource().Load<Prefab>(AssetUtility::GetUIFormAsset("RowShipBuliding"),
                                    {&WhileOpen(), [this](const Ref<Prefab>& row) { OpenLevels(row); }});
}

void SmithyMainFormController::OpenLevels(const Ref<Prefab>& rowTemplate) {
  // One row more than the highest building level, because row 0 holds the headings. With a highest
  // level of 30 the form gets 31 rows, and indices 1 to 30 are the levels themselves.
  UIExtension::OpenUIForm(UIFormId::CityMoreInfo,
                          CityMoreInfoParam{.m_Count = GetIntConst(TableConst::MaxBuildingLevel) + 1,
                                            .m_temp = rowTemplate,
                                            .m_type = Msg::EBuildingType::BtSmithy,
                                            .m_RowType = &MakeCityMoreInfoRow<CityMoreInfoThreeColRow>,
                                            .m_SetupAction = {this, &Self::SetupRow}});
}

void SmithyMainFormController::SetupRow(CityMoreInfoRow& row, int index) {
  // The cast relies on OpenLevels naming CityMoreInfoThreeColRow as the row type; change both
  // together.
  auto& cells = static_cast<CityMoreInfoThreeColRow&>(row);
  if (index == 0) return cells.Setup(Localize("intensivedataText1"), Localize("intensivedataText2"));
  const auto level =
      TableMgr::GetDataRow<DRBuilding3>(SLGItemHelper::GetBuildingTableIdByLevel(Msg::EBuildingType::BtSmithy, index));
  // A level without a table row leaves its cells as they were.
  if (!level) return;
  // Expects exactly two part ids. "101,102" gives both names joined; "101" or "101,x" gives an
  // empty cell, since both ids must parse. An id that parses but has no part row contributes an
  // empty name, and the separator stays.
  const std::vector<std::string> parts = Split(level->ProduceParts, ',');
  const auto first = parts.size() == 2 ? TryParse<int>(parts[0]) : std::nullopt;
  const auto second = parts.size() == 2 ? TryParse<int>(parts[1]) : std::nullopt;
  const auto name = [](int id) {
    const auto part = TableMgr::GetDataRow<DRPartsown>(id);
    return part ? part->Name.GetString() : std::string();
  };
  const std::string forged = first && second ? Format("{0}，{1}", name(*first), name(*second)) : "";
  // The table holds the reduction in tenths of a percent: 50 is shown as 5%.
  cells.Setup(forged, Format("{0}%", level->ReduceEnhanceCost / 10));
}

}  // namespace velmora
