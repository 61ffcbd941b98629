/*
 * Shows one fleet at a time behind a tab each, with a further tab for all fleets together.
 * m_StaffIndex names the fleet that the buttons act on, and CurTab the tab that is on; closing
 * resets neither, so reopening the same controller returns to that tab. Choosing a fleet tab sets
 * both and redraws through ShowStaff, while the subscribed events go through Refresh, which also
 * renews the tabs' locks. Changes to ships and heroes are left to other forms, but a new fleet
 * name is stored here in the local settings.
 */
#include "heroes/staff/StaffBuildingFormController.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "core/world/events/WorldEvents.h"
#include "data/StringLengthUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRResearchtree.h"
#include "data/rows/DRSubship.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/GameSetting.h"
#include "heroes/heroes/HeroListCardEntity.h"
#include "heroes/staff/AdmiralFleetTab.h"
#include "heroes/staff/ShipAttributeText.h"
#include "messages/College.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/heroes/HeroScreenParams.h"
#include "models/heroes/Staff.h"
#include "models/heroes/UserHeros.h"
#include "models/research/CollegeTechAttributeModel.h"
#include "panels/params/StaffTeamParameters.h"
#include "panels/rename/ConfirmChangeNameParam.h"
#include "ui/UIExtension.h"
#include "ui/ids/heroes/Heroes.h"
#include "ui/ids/heroes/Staff.h"
#include "ui/ids/panels/Rename.h"
#include "ui/ids/world/March.h"

namespace velmora {
namespace {

// The page after the four fleets' own.
constexpr int kOverviewTab = 4;

Staff& Teams() { return ModelManager::Get<Staff>(); }

// The hint of the research that opens this many of a thing.
void ShowUnlockHint(Msg::TechnologyAttributeType type, int order) {
  // A result below 1 means that there is no research to name, so no hint appears.
  const int tech = CollegeTechAttributeModel::GetUnlockTech(type, order);
  if (tech < 1) return;
  // The hint gets the id divided by 100 as a whole number, so research 1203 is announced with 12,
  // followed by its name.
  if (const auto row = TableMgr::FindDataRow<DRResearchtree>(tech))
    ErrorCodeManager::ShowLocalizedMessage("CommandRoomText11", tech / 100, row->ResearchName.ToString());
}

}  // namespace

StaffBuildingFormController::HeroTemplate::HeroTemplate(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  // Added once per row; HeroId is read at the click, so the handler opens whichever hero Show set
  // last.
  m_View.AvatarButton->OnClick.Add(this, [this] {
    UIExtension::OpenUIForm(UIFormId::HeroDetails,
                            HeroDetailOpenParam{.HeroId = HeroId, .OpenType = OpenHeroDetailType::HeroSelect});
  });
}

void StaffBuildingFormController::HeroTemplate::Show(int heroId) {
  HeroId = heroId;
  const auto hero = TableMgr::GetDataRow<DRMainhero>(heroId);
  if (!hero) return;
  // The callback holds its own copies of the hero's row and the card's holder, so it does not
  // depend on the locals of Show when the card is handed over.
  UIEntityBase::Pop<HeroListCardEntity>(WhileShown(), {},
                                        {this, [hero, holder = m_View.AvatarHolder.Object()](HeroListCardEntity& card) {
                                           card.SetParent(holder);
                                           card.Init(0, *hero);
                                           const auto owned = ModelManager::Get<UserHeros>().GetHeroDataById(hero->Id);
                                           // A hero that the player does not own is shown with 0
                                           // stars.
                                           card.SetStar(owned ? owned->Star() : 0);
                                           card.ShowSSREffect(false);
                                           // The cell's own button opens the hero.
                                           card.SLGHeroCardClick().SetEnable(false);
                                         }});
}

StaffBuildingFormController::StaffBuildingFormController() = default;
StaffBuildingFormController::~StaffBuildingFormController() = default;

std::string StaffBuildingFormController::FleetName(int staffIndex, const std::string& shipName) {
  const auto team = ModelManager::Get<Staff>().GetTeam(staffIndex);
  // The ship's name serves as the default of the lookup, and is returned directly when there is no
  // such fleet.
  return team ? GameSetting::GetUserString(team->NameSettingKey(), shipName) : shipName;
}

void StaffBuildingFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
  m_View.EditHeroBtn->OnClick.Add(this, &Self::EditHero);
  m_View.ReplaceFleetBtn->OnClick.Add(this, &Self::ReplaceFleet);
  m_View.NamedFleetBtn->OnClick.Add(this, &Self::NamedFleet);
  m_View.AttrOverviewBtn->OnClick.Add(this, &Self::AttrOverview);
  // The rows read m_HeroIds by index, so that list has to be filled before m_StaffHeros.Show is
  // called.
  m_StaffHeros.Bind(m_View.HeroInfoContent.Object(), m_View.HeroTemplate.Object(),
                    {this, [this](HeroTemplate& row, int index) { row.Show(m_HeroIds.at(index)); }});

  const auto line = m_View.AttrDesc.Object();
  // Makes the fixed set of four attribute labels. The template is only a pattern: it is not put in
  // the list and is hidden after the copies are made.
  for (int i = 0; i < m_AttrDescCount; ++i) {
    const auto copy = line->Clone(m_View.AttrInfo.Object());
    copy->SetActive(true);
    m_ArrtDescList.push_back(copy->GetComponent<Text>());
  }
  line->SetActive(false);

  for (int i = 0; i < CountOf(m_View.FleetTab); ++i) {
    // The index is captured by value, so each tab keeps its own number after the loop has moved
    // on.
    m_View.FleetTab[i]->OnLock.Add(this, [this, i] { OnLockedTab(i); });
    m_View.FleetTab[i]->AddTabClickEvent({this, [this, i] { SelectTab(i); }});
  }
  // Leaves m_StaffIndex untouched, so the fleet chosen before is still the one that Refresh draws
  // on the hidden fleet page.
  m_View.OverviewTab->AddTabClickEvent({this, [this] {
                                          CurTab = m_View.OverviewTab;
                                          ShowOverview(true);
                                        }});
  m_FleetTab = std::make_unique<AdmiralFleetTab>(m_View.OverviewPage.Object(), kOverviewTab);
}

void StaffBuildingFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  WhileOpen().Subscribe<WorldEvents::EABuildingLevelUp>(this, [this](const WorldEvents::EABuildingLevelUp& evt) {
    if (evt.Type == EnumValue(Msg::EBuildingType::BtShipBuilding)) Refresh();
  });
  WhileOpen().Subscribe<Staff::EAStaffChangeShip>(this, [this](const Staff::EAStaffChangeShip& evt) {
    // Other fleets' changes can be passed over because choosing their tab draws them anew.
    if (evt.Id == m_StaffIndex) Refresh();
  });
  WhileOpen().Subscribe<StaffUpdatEvent>(this, &Self::Refresh);
  // Only the first opening has no tab yet; it starts with the first fleet.
  if (!CurTab) CurTab = m_View.FleetTab[0];
  m_View.Tab->TurnTabOn(CurTab);
  // The fleet's index is the tab's position, so the third tab gives 2. The overview tab is not in
  // FleetTab: searching for it would give an index past the last fleet, hence the check.
  if (CurTab != m_View.OverviewTab)
    m_StaffIndex = static_cast<int>(std::ranges::find(m_View.FleetTab, CurTab) - m_View.FleetTab.begin());
  ShowOverview(CurTab == m_View.OverviewTab);
  Refresh();
}

void StaffBuildingFormController::OnClose(const UserData& userData) {
  // The overview and the hero rows are put away before the base class closes the form.
  m_FleetTab->Hide();
  ClearHeroes();
  UGuiFormController::OnClose(userData);
}

void StaffBuildingFormController::SelectTab(int index) {
  m_StaffIndex = index;
  CurTab = m_View.FleetTab[index];
  ShowOverview(false);
  // Locks do not depend on the chosen tab, so drawing the fleet is enough and a full Refresh is
  // not needed.
  ShowStaff(index);
}

void StaffBuildingFormController::ShowOverview(bool shown) {
  m_View.OverviewPage.Object()->SetActive(shown);
  m_View.FleetPage.Object()->SetActive(!shown);
  // Switched separately from the fleet page; the overview has no single fleet whose heroes could
  // be edited.
  m_View.EditHeroBtn.Object()->SetActive(!shown);
  if (shown) {
    m_FleetTab->Show();
  } else {
    m_FleetTab->Hide();
  }
}

void StaffBuildingFormController::OnLockedTab(int index) {
  // Tabs count from 0 and the research from 1: the locked tab with index 2 asks for the research
  // that opens the third fleet.
  ShowUnlockHint(Msg::TechnologyAttributeType::EtFleetQueueNum, index + 1);
}

// With a TeamCount of 2, tabs 0 and 1 are open and 2 and 3 are locked. The chosen fleet is then
// drawn again with current data.
void StaffBuildingFormController::Refresh() {
  // A locked tab keeps its name: the lock's shade and padlock say that it is shut.
  for (int i = 0; i < CountOf(m_View.FleetTab); ++i) m_View.FleetTab[i]->SetLock(i >= Teams().TeamCount);
  ShowStaff(m_StaffIndex);
}

void StaffBuildingFormController::ShowStaff(int index) {
  const auto team = Teams().GetTeam(index);
  if (!team) return;
  const char* titles[] = {"StaffShipsName1", "StaffShipsName2", "StaffShipsName3", "StaffShipsName4"};
  // The range check guards the read of the four titles; another index gives an empty title.
  m_View.TitleLabel->SetText(index >= 0 && index < 4 ? Localize(titles[index]) : Markup());

  std::vector<std::string> lines;
  // A fleet that the research has just opened has no ship yet (0): it shows none, not the last tab's.
  const auto ship = team->ShipId > 0 ? TableMgr::GetDataRow<DRSubship>(team->ShipId) : nullptr;
  const auto icon = m_View.FleetIcon;
  icon->Object().SetActive(static_cast<bool>(ship));
  m_View.FleetNameText->SetText(ship ? ShownText(FleetName(index, ship->Name.ToString()))
                                     : ShownText(Localize("StaffBuilding_NoShip")));
  if (ship) {
    Utility::SetSprite(icon, AssetUtility::GetSlgShipIconAsset(ship->Icon));
    // Bounded by the ship's attributes as well as by the labels: six attributes give four lines,
    // two give two.
    for (size_t i = 0; i < std::min<size_t>(ship->attributeValue.size(), m_AttrDescCount); ++i)
      lines.push_back(
          ShipAttributeText(ship->attributeValue[i].EffectType, ship->attributeValue[i].UpgradeValue, "{0} +{1}"));
  }
  // An upgrade of 0 gives an empty string, so a filled list is not proof of anything to show. The
  // first line decides for the whole block.
  const bool hasAttributes = !lines.empty() && !lines.front().empty();
  // The tip is for a ship that adds nothing. With no ship at all, both the tip and the attribute
  // block are hidden.
  m_View.NoAttributesTips.Object()->SetActive(ship && !hasAttributes);
  m_View.AttrInfo.Object()->SetActive(hasAttributes);
  // Labels beyond the last line are emptied, or they would keep the text of the fleet shown
  // before.
  for (size_t i = 0; i < m_ArrtDescList.size(); ++i) m_ArrtDescList[i]->SetText(i < lines.size() ? lines[i] : "");

  m_View.HeroCountText->SetText(Localize("CommandRoomText9", team->Heroes.size(), Teams().TeamCapacity));
  // Must come before Show, which fills the rows from this copy.
  m_HeroIds.assign(team->Heroes.begin(), team->Heroes.end());
  m_StaffHeros.Show(CountOf(m_HeroIds));
  m_View.EmptyPanel.Object()->SetActive(team->Heroes.empty());
}

void StaffBuildingFormController::ClearHeroes() { m_StaffHeros.Clear(); }

void StaffBuildingFormController::EditHero() {
  if (!Teams().GetTeam(m_StaffIndex)) return;
  UIExtension::OpenUIForm(UIFormId::StaffTeam,
                          StaffTeamParameters{StaffTeamParameters::OperateType::StaffTeam, m_StaffIndex});
}

void StaffBuildingFormController::ReplaceFleet() {
  // The index is passed as a plain int, which is the parameter type that the ship list expects.
  if (Teams().GetTeam(m_StaffIndex)) UIExtension::OpenUIForm(UIFormId::ShipList, m_StaffIndex);
}

void StaffBuildingFormController::NamedFleet() {
  // This check is what allows team to be dereferenced further down.
  if (!Teams().GetTeam(m_StaffIndex)) return;
  ConfirmChangeNameParam param;
  param.m_Title = Localize("SubshipText1");
  param.m_Desc = Localize("SubshipText2");
  param.m_NeedCost = false;
  const auto team = Teams().GetTeam(m_StaffIndex);
  const auto ship = TableMgr::FindDataRow<DRSubship>(team->ShipId);
  // The dialog starts from the name now shown: the player's own, else the ship's, else an empty
  // one when no ship is fitted.
  param.m_Originate = FleetName(m_StaffIndex, ship ? ship->Name.ToString() : "");
  param.maxCharNum = kMaxNameLength;
  param.minCharNum = kMinNameLength;
  param.CloseUiWhenComfirm = true;
  // Runs only once the player confirms, after this method has returned.
  param.m_Confirm = {this, &Self::Rename};
  UIExtension::OpenUIForm(UIFormId::ConfirmChangeName, param);
}

void StaffBuildingFormController::Rename(const std::string& name) {
  // The dialog received the same limits, but the name is checked again before it is stored; one of
  // illegal length changes nothing.
  if (StringLengthUtil::StringLengthIllegal(name, kMaxNameLength, kMinNameLength)) {
    ErrorCodeManager::ShowLocalizedMessage("message1147", Format("{0}", kMinNameLength), Format("{0}", kMaxNameLength));
    return;
  }
  // Looked up again because time has passed since the dialog was opened.
  const auto team = Teams().GetTeam(m_StaffIndex);
  if (!team) return;
  GameSetting::SetUserString(team->NameSettingKey(), name);
  GameSetting::Save();
  // Storing the name raises no event here, so the label is updated by hand.
  m_View.FleetNameText->SetText(name);
}

void StaffBuildingFormController::AttrOverview() {
  if (const auto team = Teams().GetTeam(m_StaffIndex)) UIExtension::OpenUIForm(UIFormId::BattleFormation, team->Heroes);
}

void StaffBuildingFormController::OnGuideTouch(const std::string& evt) {
  // Guide steps run the same methods as the buttons, and other event names are ignored.
  if (evt == "touch_StaffBuilding_btn") {
    EditHero();
  } else if (evt == "touch_StaffBuilding_close") {
    Close();
  }
}

}  // namespace velmora
