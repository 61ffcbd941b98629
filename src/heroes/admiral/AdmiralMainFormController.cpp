/*
 * The admiral's main screen: six buttons around the ship show the part worn at each place and open
 * its configuration, and others lead to talents, treasures and attributes. OnInit wires the
 * buttons and records the button, frame and icon of each place in maps keyed by part. OnOpen
 * subscribes to the events that change the picture and then draws everything once; later events
 * redraw only what they concern. Whether the smithy is unlocked decides both how the places look
 * and what a click on them does.
 */
#include "heroes/admiral/AdmiralMainFormController.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableMgr.h"
#include "data/rows/BuildingRows.h"
#include "engine/ui/Image.h"
#include "heroes/admiral/AdmiralBaseInfo.h"
#include "heroes/admiral/AdmiralConfigPart.h"
#include "messages/Admiral.h"
#include "messages/Common.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/admiral/AdmiralConfig.h"
#include "models/city/BuildingID.h"
#include "models/city/UserCity.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"
#include "panels/SystemLock.h"
#include "panels/items/SLGItemHelper.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/ids/heroes/Admiral.h"

namespace velmora {
namespace {

using Msg::EAdmiralPart;

using PartButton = decltype(AdmiralMainView::Bow) AdmiralMainView::*;
// Ties each button of the template to its place. OnInit fills the maps from this table alone, so a
// place missing here has no button to draw.
constexpr std::pair<PartButton, EAdmiralPart> kPositions[] = {
    {&AdmiralMainView::Bow, EAdmiralPart::AcBow},         {&AdmiralMainView::Cable, EAdmiralPart::AcCable},
    {&AdmiralMainView::Deck, EAdmiralPart::AcDeck},       {&AdmiralMainView::Cannon, EAdmiralPart::AcCannon},
    {&AdmiralMainView::Embolon, EAdmiralPart::AcEmbolon}, {&AdmiralMainView::Anchor, EAdmiralPart::AcAnchor}};
// RefleshPart walks the places as plain numbers, so the enum values must run from 1 to 6 without a
// gap; a new place needs both this range and the table above extended.
constexpr int kFirstPosition = 1;
constexpr int kLastPosition = 6;

bool SmithyOpen() { return ModelManager::Get<UserCity>().CheckBuildingUnlock(BuildingID::ID_Slg_Smithy); }

}  // namespace

AdmiralMainFormController::AdmiralMainFormController() = default;
AdmiralMainFormController::~AdmiralMainFormController() = default;

void AdmiralMainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_BaseInfo = std::make_unique<AdmiralBaseInfo>(m_View.AdmiralBaseInfo.Keys);
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNodeMgrView.Object());
  m_View.Talent->OnClick.Add(this, [] {
    if (SystemLock::IsMatch(ESystemLockType::Talent, true)) UIExtension::OpenUIForm(UIFormId::AdmiralTalentMain);
  });
  m_View.Treasure->OnClick.Add(this, [] {
    if (SystemLock::IsMatch(ESystemLockType::Treasure, true)) UIExtension::OpenUIForm(UIFormId::AdmiralTreasureMain);
  });
  m_View.Attr->OnClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::AdmiralAttrMain); });
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  m_GuideNodeMgr->AddNode("touch_slgmain_Avatar", m_View.Talent.Object());
  for (const auto& [element, part] : kPositions) {
    const Handle<CommonButton> button = m_View.*element;
    // Each handler captures its own copy of the place, so the six buttons open six different
    // places through one function.
    button->OnClick.Add(this, [this, part = part] { OnBtnClick(part); });
    m_Btns[part] = button;
    m_Bgs[part] = button->Object().GetComponent<Image>();
    // A button may lack an Icon child. Its place then has no entry, the later lookup yields an
    // empty handle, and the drawing code leaves the icon out.
    if (const auto icon = button->Object().Find("Icon")) m_Icons[part] = icon->GetComponent<Image>();
  }
}

void AdmiralMainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  WhileOpen().Subscribe<UserInfo::EALevelUp>(this, &Self::IsLock);
  WhileOpen().Subscribe<AdmiralConfig::EAInitPartConfig>(this, &Self::RefleshPart);
  // This event names the place that changed, so one button is redrawn instead of all six.
  WhileOpen().Subscribe<AdmiralConfig::EAUpdatePartConfig>(
      this, [this](const AdmiralConfig::EAUpdatePartConfig& evt) { UpdateEquiped(evt.m_Type); });
  WhileOpen().Subscribe<CollegeTech::EASyncTechnologyState>(this, &Self::RefleshPart);
  WhileOpen().Subscribe<WorldEvents::EABuildingLevelUp>(this, [this](const WorldEvents::EABuildingLevelUp& evt) {
    // The ship's picture is chosen from a city hall row, so other buildings are ignored. The event
    // carries its type as a number, hence the conversion.
    if (evt.Type == EnumValue(Msg::EBuildingType::BtCityHall)) ShowShipStyle();
  });
  // OnShow here is paired with the OnClose that this form's own OnClose passes on.
  m_BaseInfo->OnShow();
  RefleshPart();
  ShowShipStyle();
  IsLock();
  RedDotController::Instance().BindUI(WhileOpen(), Msg::ERedDotId::AdmiralTreasure, m_View.TreasureRedPoint.Object());
  RedDotController::Instance().BindUI(WhileOpen(), Msg::ERedDotId::AdmiralTalent, m_View.TalentRedPoint.Object());
}

void AdmiralMainFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_BaseInfo->OnClose();
}

void AdmiralMainFormController::RefleshPart() {
  for (int part = kFirstPosition; part <= kLastPosition; ++part) UpdateEquiped(EAdmiralPart{part});
}

void AdmiralMainFormController::UpdateEquiped(EAdmiralPart part) {
  const int position = EnumValue(part);
  // The place can come from an event, so it is checked against the range. The contains test
  // matters too: indexing the map with an unknown place would insert an empty button handle, which
  // is then used.
  if (position < kFirstPosition || position > kLastPosition || !m_Btns.contains(part)) return;
  const auto icon = m_Icons[part];
  // While the smithy is locked the worn part is not looked at; the button turns gray and its icon
  // gets a fixed picture.
  if (!SmithyOpen()) {
    m_Btns[part]->ToGray();
    if (icon) Utility::SetSprite(icon, AssetUtility::GetANewUiAsset("UICommon_206@Global"));
    return;
  }
  // Undoes the gray of an earlier drawing, made while the smithy was still locked.
  m_Btns[part]->ToNormal();
  const auto& worn = ModelManager::Get<AdmiralConfig>().EquipedParts;
  // A place missing from the map and a place holding a null part both count as empty.
  if (const auto found = worn.find(part); found != worn.end() && found->second) {
    AdmiralConfigPart::SetBG(m_Bgs[part], found->second->Star);
    AdmiralConfigPart::SetIcon(icon, found->second->TableId());
  } else {
    // Frame and icon are both reset, or a part just taken off would leave its own behind. Zero
    // stars give frame number 1, the same as a part of one star.
    AdmiralConfigPart::SetBG(m_Bgs[part], 0);
    if (icon) Utility::SetSprite(icon, AssetUtility::GetANewUiAsset("SlgBuildingView_1006_Texture"));
  }
}

void AdmiralMainFormController::OnBtnClick(EAdmiralPart part) {
  // With the smithy locked, the click explains what is needed instead of opening the form.
  if (!SmithyOpen()) return ModelManager::Get<UserCity>().ShowUnlockErrorMessage(BuildingID::ID_Slg_Smithy);
  UIExtension::OpenUIForm(UIFormId::AdmiralConfig, part);
}

void AdmiralMainFormController::ShowShipStyle() {
  // The level passed to the lookup is the current research group, not a building level read from
  // the city. If the resulting id has no row, the ship keeps its present picture.
  const int id = SLGItemHelper::GetBuildingTableIdByLevel(Msg::EBuildingType::BtCityHall,
                                                          ModelManager::Get<CollegeTech>().CurResearchGroup);
  if (const auto hall = TableMgr::FindDataRow<DRBuilding1>(id))
    Utility::SetSprite(m_View.ShipConfigBG, AssetUtility::GetAccessoryshipimage(hall->Accessoryshipimage));
}

// Only the lock marks are set here, on opening and after a level up; the buttons ask SystemLock
// again when clicked.
void AdmiralMainFormController::IsLock() {
  m_View.TreasureLocker.Object()->SetActive(!SystemLock::IsMatch(ESystemLockType::Treasure, false));
  m_View.TalentLocker.Object()->SetActive(!SystemLock::IsMatch(ESystemLockType::Talent, false));
}

}  // namespace velmora
