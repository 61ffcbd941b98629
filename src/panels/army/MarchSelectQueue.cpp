/*
 * Runs the row of fleet tabs and shows the ship, name and description lines of the chosen fleet.
 * The form calls Init first, to hand over its kind and callback, and then Refresh, which locks the
 * tabs beyond the player's fleet count and selects the current one. A tap on a tab and a Refresh
 * both end in OnTabSwitch, which stores the index, redraws the fleet and then tells the form. A
 * tap on a locked tab names the research that opens it.
 */
#include "panels/army/MarchSelectQueue.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonTab.h"
#include "data/TableMgr.h"
#include "data/rows/DRResearchtree.h"
#include "data/rows/DRSubship.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/GameSetting.h"
#include "messages/College.h"
#include "models/ModelManager.h"
#include "models/heroes/Staff.h"
#include "models/research/CollegeTechAttributeModel.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/March.h"

namespace velmora {
namespace {

constexpr int kAttrDescCount = 4;
// A research's id is its level * 100 + its place.
constexpr int kResearchesPerLevel = 100;

}  // namespace

MarchSelectQueue::MarchSelectQueue(const Handle<SceneObject>& go) : m_Rc(go->GetComponent<ReferenceCollector>()) {
  m_View.Bind(*m_Rc);
  const auto line = m_View.AttrDesc.Object();
  // The template line is cloned for each description and then hidden itself, so it serves only as
  // a pattern.
  for (int i = 0; i < kAttrDescCount; ++i) {
    m_ArrtDescList.push_back(line->Clone(m_View.AttrInfo.Object())->GetComponent<Text>());
  }
  line->SetActive(false);

  // The loop below indexes the view's tabs up to kMaxTeams, so a template with another number of
  // tabs must not compile.
  static_assert(std::tuple_size_v<decltype(m_View.FleetTab)> == Staff::kMaxTeams, "a tab for each fleet");
  for (int i = 0; i < Staff::kMaxTeams; ++i) {
    const Handle<CommonTab> tab = m_View.FleetTab[i];
    tab->OnLock.Add(this, [this, i] { OnLockTabClick(i); });
    tab->AddTabClickEvent({this, [this, i] { OnTabSwitch(i); }});
    m_TabList.push_back(tab);
  }
  m_View.StaffInfoButton->OnClick.Add(this, &MarchSelectQueue::OnSaffInfoButtonClick);
}

void MarchSelectQueue::Init(EType type, Delegate<void(int staff)> selectAction) {
  m_MarchType = type;
  m_StaffSelectAction = std::move(selectAction);
}

void MarchSelectQueue::Refresh() {
  const int fleetCount = ModelManager::Get<Staff>().TeamCount;
  for (int i = 0; i < std::ssize(m_TabList); ++i) {
    // Indexes start at 0: with two fleets, tabs 0 and 1 are open and the third is locked, with its
    // name hidden.
    m_TabList[i]->SetLock(i >= fleetCount);
    if (const auto name = m_TabList[i]->Object().Find("Name")) name->SetActive(i < fleetCount);
  }
  // Another account may have had more fleets.
  if (m_CurSelectIndex >= fleetCount) m_CurSelectIndex = 0;
  m_View.Tab->TurnTabOn(m_TabList[m_CurSelectIndex]);
  // Called directly, so that the fleet is redrawn and the form is told even when the index has not
  // changed.
  OnTabSwitch(m_CurSelectIndex);
}

void MarchSelectQueue::OnTabSwitch(int index) {
  m_CurSelectIndex = index;
  // Drawn before the form is told, so description lines that the form sets in its callback are not
  // overwritten here.
  RefreshStaffInfo(index);
  m_StaffSelectAction(index);
}

void MarchSelectQueue::RefreshStaffInfo(int staffIndex) {
  const auto fleet = ModelManager::Get<Staff>().GetTeam(staffIndex);
  if (!fleet) return;
  // A fleet that the research has just opened has no ship yet (0), and must not show the ship of the last tab.
  const auto ship = fleet->ShipId > 0 ? TableMgr::GetDataRow<DRSubship>(fleet->ShipId) : nullptr;
  m_View.FleetImage.Object()->SetActive(static_cast<bool>(ship));
  if (ship) Utility::SetSprite(m_View.FleetImage, AssetUtility::GetSlgShipIconAsset(ship->Icon));
  // A fleet without a ship row falls back to a numbered text: index 0 uses the key
  // StaffShipsName1. A name stored under the fleet's setting key is preferred to either default.
  const std::string byDefault =
      ship ? ship->Name.Val() : Localize(Format("StaffShipsName{0}", staffIndex + 1)).Source();
  m_View.FleetNameText->SetText(GameSetting::GetUserString(fleet->NameSettingKey(), byDefault));
  // For SlgMarch the description lines are left to the form; the other kinds show the number of
  // heroes here.
  if (m_MarchType != EType::SlgMarch)
    SetAttrDesc({Format("{0} {1}"_markup, Localize("StaffHeroNum"), fleet->Heroes.size())});
}

void MarchSelectQueue::OnLockTabClick(int index) {
  // The tab at index 2 is the third fleet, so it asks for the research that brings the fleet count
  // to 3.
  const int researchId =
      CollegeTechAttributeModel::GetUnlockTech(Msg::TechnologyAttributeType::EtFleetQueueNum, index + 1);
  const auto research = researchId >= 1 ? TableMgr::GetDataRow<DRResearchtree>(researchId) : nullptr;
  if (!research) return;
  // The integer division gives the level: research 305 is reported as level 3.
  ErrorCodeManager::ShowLocalizedMessage("CommandRoomText11", researchId / kResearchesPerLevel,
                                         research->ResearchName.Val());
}

void MarchSelectQueue::SetAttrDesc(const std::vector<Markup>& lines) {
  // Lines beyond those given are emptied, so nothing remains from a longer earlier set.
  for (size_t i = 0; i < m_ArrtDescList.size(); ++i) m_ArrtDescList[i]->SetText(i < lines.size() ? lines[i] : Markup());
}

void MarchSelectQueue::OnSaffInfoButtonClick() {
  if (const auto fleet = ModelManager::Get<Staff>().GetTeam(m_CurSelectIndex)) {
    UIExtension::OpenUIForm(UIFormId::BattleFormation, fleet->Heroes);
  }
}

}  // namespace velmora
