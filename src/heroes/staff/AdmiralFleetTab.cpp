/*
 * Fills the staff form's tab of fleets with one panel for each row of DRSubshipopen. OnInit clones
 * the panels once; each later ShowShips hands panel i the team with index i, and a null team means
 * that the slot is still locked. The order of the table's rows therefore has to agree with the
 * indexes of Staff. The event subscriptions last from OnShow to OnHide, and a fleet's own name is
 * read from and written to GameSetting under a key that the team supplies.
 */
#include "heroes/staff/AdmiralFleetTab.h"

#include "base/Containers.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/StringLengthUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRBuildingsurface.h"
#include "data/rows/DRSubship.h"
#include "data/rows/DRSubshipopen.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/GameSetting.h"
#include "models/ModelManager.h"
#include "panels/items/SLGItemHelper.h"
#include "panels/params/SimpleBuildingParam.h"
#include "panels/rename/ConfirmChangeNameParam.h"
#include "ui/UIExtension.h"
#include "ui/ids/city/Info.h"
#include "ui/ids/heroes/Staff.h"
#include "ui/ids/panels/Rename.h"

namespace velmora {
namespace {

// Values of Subshipopen's ConditionType.
constexpr int kBuildingLevel = 1;

Staff& Teams() { return ModelManager::Get<Staff>(); }

}  // namespace

AdmiralFleetTab::ShipInfo::ShipInfo(const Handle<SceneObject>& go) : m_Go(go) {
  m_View.Bind(*go->GetComponent<ReferenceCollector>());
  // The number is read at the tap, not here, so it is right although Init sets it only after the
  // constructor.
  m_View.BtnChangeAvatar->OnClick.Add(this, [this] { UIExtension::OpenUIForm(UIFormId::ShipList, m_SerialNum); });
  m_View.BtnEditName->OnClick.Add(this, &ShipInfo::EditName);
  m_View.BtnGoto->OnClick.Add(this, &ShipInfo::Goto);
}

void AdmiralFleetTab::ShipInfo::Init(int index, const DRSubshipopen& row) {
  m_SerialNum = index;
  // Goto reads this row later, so the row has to outlive the panel.
  m_Subshipopen = &row;
  m_View.LabUnlockTips->SetText(row.LockTips.ToString());
  // Slots count from 0 but are shown from 1: index 0 reads as 1.
  m_View.LabOrderNum->SetText(Localize("SubshipUi01", index + 1));
  // The condition needs both a building type and a level. Without them there is no building to
  // name or go to, so only the tips text remains.
  const bool byBuilding = row.ConditionType == kBuildingLevel && row.ConditionPara.size() >= 2;
  m_View.BtnGoto.Object()->SetActive(byBuilding);
  if (!byBuilding) return;
  const int building =
      SLGItemHelper::GetBuildingTableIdByLevel(Msg::EBuildingType{row.ConditionPara[0]}, row.ConditionPara[1]);
  if (const auto surface = TableMgr::GetDataRow<DRBuildingsurface>(building))
    m_View.LabGoto->SetText(Localize("SubshipUi02", surface->Buildingname.ToString()));
}

void AdmiralFleetTab::ShipInfo::Reset() {
  for (const auto& line : m_View.LabDes) line->SetText("");
}

// Clears the old lines first, so that neither a locked slot nor a fleet without a ship keeps the
// text of an earlier one.
void AdmiralFleetTab::ShipInfo::SetStaffInfo(Ptr<Staff::StaffTeam> team) {
  Reset();
  if (!team) return Lock(true);
  Lock(false);
  const auto ship = team->ShipId > 0 ? TableMgr::GetDataRow<DRSubship>(team->ShipId) : nullptr;
  // A fleet whose ship went to another shows none, not the one it had.
  m_View.Icon.Object()->SetActive(static_cast<bool>(ship));
  if (!ship) return m_View.LabName->SetText(Localize("StaffBuilding_NoShip"));
  // Runs over the labels and not the texts: with three labels and two texts, the last label is
  // left blank.
  for (int i = 0; i < CountOf(m_View.LabDes); ++i) {
    const auto text = ElementAt(ship->Dis, i);
    m_View.LabDes[i]->SetText(text ? text->ToString() : "");
  }
  Utility::SetSprite(m_View.Icon, AssetUtility::GetSlgShipIconAsset(ship->Icon));
  // The name the player saved comes first; the ship's own name from the table is the default.
  m_View.LabName->SetText(GameSetting::GetUserString(team->NameSettingKey(), ship->Name.ToString()));
}

void AdmiralFleetTab::ShipInfo::Lock(bool locked) {
  m_View.Lock.Object()->SetActive(locked);
  m_View.Unlock.Object()->SetActive(!locked);
}

void AdmiralFleetTab::ShipInfo::EditName() {
  const auto team = Teams().GetTeam(m_SerialNum);
  if (!team) return;
  // A fleet without a ship can be renamed too; its default name is then empty.
  const auto ship = TableMgr::FindDataRow<DRSubship>(team->ShipId);
  ConfirmChangeNameParam param;
  param.m_Title = Localize("SubshipText1");
  param.m_Desc = Localize("SubshipText2");
  param.m_NeedCost = false;
  param.m_Originate = GameSetting::GetUserString(team->NameSettingKey(), ship ? ship->Name.ToString() : "");
  param.maxCharNum = StringLengthUtil::GenericNameMaxCount;
  param.minCharNum = StringLengthUtil::GenericNameMinCount;
  param.m_Confirm = {this, &ShipInfo::EditNameConfirm};
  UIExtension::OpenUIForm(UIFormId::ConfirmChangeName, param);
}

// A refused name leaves the dialog open, to be written again.
void AdmiralFleetTab::ShipInfo::EditNameConfirm(const std::string& text) {
  constexpr int kMax = StringLengthUtil::GenericNameMaxCount;
  constexpr int kMin = StringLengthUtil::GenericNameMinCount;
  // The check takes the maximum first, while the message takes the minimum first.
  if (StringLengthUtil::StringLengthIllegal(text, kMax, kMin)) {
    return ErrorCodeManager::ShowLocalizedMessage("message1147", Format("{0}", kMin), Format("{0}", kMax));
  }
  // Looked up again, since the dialog has been open in between.
  const auto team = Teams().GetTeam(m_SerialNum);
  if (!team) return;
  GameSetting::SetUserString(team->NameSettingKey(), text);
  GameSetting::Save();
  m_View.LabName->SetText(text);
  UIExtension::CloseUIForm(UIFormId::ConfirmChangeName);
}

void AdmiralFleetTab::ShipInfo::Goto() {
  // Only the building type is needed here, so one parameter is enough, where Init asks for two.
  if (!m_Subshipopen || m_Subshipopen->ConditionType != kBuildingLevel || m_Subshipopen->ConditionPara.empty()) return;
  UIExtension::OpenUIForm(UIFormId::CitySimpleBuilding,
                          SimpleBuildingParam{.m_eBuildingType = Msg::EBuildingType{m_Subshipopen->ConditionPara[0]},
                                              .m_RowPerfab = "RowShipBuliding"});
}

AdmiralFleetTab::AdmiralFleetTab(Handle<SceneObject> parent, int eTab)
    : TabBase("AdmiralFleetTab", std::move(parent), eTab) {}

AdmiralFleetTab::~AdmiralFleetTab() = default;

void AdmiralFleetTab::OnInit() {
  m_TabView.Bind(RC());
  // The template stays hidden, and InitShips switches on each copy instead.
  m_TabView.ShipItem.Object()->SetActive(false);
  InitShips();
}

void AdmiralFleetTab::InitShips() {
  const auto grid = m_TabView.GridShipItem.Object();
  const auto pattern = m_TabView.ShipItem.Object();
  int index = 0;
  for (const DRSubshipopen& row : TableMgr::Rows<DRSubshipopen>()) {
    const auto panel = pattern->Clone(grid);
    panel->SetActive(true);
    // Held by pointer because the button callbacks capture the panel's address, which must not
    // change as the vector grows.
    m_Ships.push_back(std::make_unique<ShipInfo>(panel));
    m_Ships.back()->Init(index++, row);
  }
}

// A tap on the tab that is already shown shows the page again.
void AdmiralFleetTab::OnShow() {
  // Drops the subscriptions of the earlier showing; otherwise each event would be handled twice
  // and the message about a changed ship would appear twice.
  m_WhileShown.End();
  ShowShips();
  m_WhileShown.Subscribe<Staff::EAStaffChangeShip>(this, &AdmiralFleetTab::OnStaffChangeShip);
  // A building's new level may open a slot, so the locks are drawn again as well.
  m_WhileShown.Subscribe<WorldEvents::EABuildingLevelUp>(this, &AdmiralFleetTab::ShowShips);
}

void AdmiralFleetTab::OnHide() { m_WhileShown.End(); }

void AdmiralFleetTab::ShowShips() {
  for (int i = 0; i < CountOf(m_Ships); ++i) m_Ships[i]->SetStaffInfo(Teams().GetTeam(i));
}

// The ship may have come from another fleet, which has none now: every panel is shown again.
void AdmiralFleetTab::OnStaffChangeShip() {
  ShowShips();
  ErrorCodeManager::ShowLocalizedMessage("SubshipTips1");
}

}  // namespace velmora
