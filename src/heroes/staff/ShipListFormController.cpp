/*
 * Lists the ships for one fleet and lets the player equip or buy the chosen one. Opening stores
 * the fleet's index and fills the rows; filling the row of m_FirstShip selects it, which fills the
 * info pane and sets up the button. m_CurShipId, m_NeedBuy and m_MoneyEnough carry that selection
 * on to the button's click. One marker object moves from row to row, so it is taken back before
 * the rows are filled again. A ship gained refills the list, and a changed fleet ship closes the
 * form.
 */
#include "heroes/staff/ShipListFormController.h"

#include <array>

#include "base/Containers.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/ErrorCode.h"
#include "data/TableMgr.h"
#include "data/rows/DRSubship.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "heroes/staff/ShipAttributeText.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/heroes/Staff.h"
#include "models/heroes/SubshipModel.h"
#include "models/player/UserCurrency.h"
#include "panels/items/SlgPropHelper.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/PromptMessageFormController.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

constexpr int kBoughtWithMoney = 2;
constexpr int kNotForSale = 4;
constexpr int kAttributeLines = 4;

SubshipModel& Ships() { return ModelManager::Get<SubshipModel>(); }

// The ships that the player owns, in the model's order, then those it may still get.
std::vector<int> ListedShips() {
  std::vector<int> ships = Ships().AllShips();
  for (const DRSubship& ship : TableMgr::Rows<DRSubship>()) {
    // Owned ships are already in the list, so the check keeps them from showing twice.
    if (!Contains(ships, ship.Id)) ships.push_back(ship.Id);
  }
  return ships;
}

// What a captain is told who cannot pay for the ship: the currency that she is priced in, not always diamonds.
ErrorCode ShortOf(int shipId) {
  const auto ship = TableMgr::GetDataRow<DRSubship>(shipId);
  // Getpara[0] is read as the currency below, so an unknown ship or an empty list has to leave
  // here with the general money error.
  if (!ship || ship->Getpara.empty()) return ErrorCode::ErrNotEnoughMoney;
  const Msg::EMoneyType currency{ship->Getpara[0]};
  if (currency == Msg::EMoneyType::MtGold) return ErrorCode::ErrNotEnoughGold;
  return SlgPropHelper::GetNotEntoghtErrorCode(currency);
}

}  // namespace

ShipListFormController::ShipStyleItem::ShipStyleItem(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  // Attached once per row. The inner call looks up the OnClick member at the moment of the click,
  // so it runs whatever FillShip assigned last.
  m_View.ShipStyleItem->OnClick.Add(this, [this] { OnClick(); });
}

void ShipListFormController::ShipStyleItem::Init(const DRSubship& ship) {
  m_ShipId = ship.Id;
  Utility::SetSprite(m_View.Icon, AssetUtility::GetSlgShipIconAsset(ship.Icon));
}

ShipListFormController::ShipListFormController() = default;
ShipListFormController::~ShipListFormController() = default;

std::string ShipListFormController::ParseLable(int effectType, int upgradeValue) {
  return ShipAttributeText(effectType, upgradeValue, "{0}+{1}");
}

void ShipListFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_ShipItems.Bind(m_View.ShipGrid.Object(), m_View.ShipStyleItem.Object(), {this, &Self::FillShip});
  m_View.Selected.Object()->SetActive(false);
  m_View.BtnClose->OnClick.Add(this, &Self::Close);
  m_View.BtnChangeAvatar->OnClick.Add(this, &Self::BtnChangeAvatarClick);
  m_View.InfoButton->OnClick.Add(this, [] {
    UIExtension::OpenUIForm(UIFormId::PromptMessage,
                            PromptMessageParam{Localize("NauticalTokenText15"), Localize("SubshipText3")});
  });
}

void ShipListFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto team = OpenedWith<Parameters>(userData);
  if (!team) return Close();
  m_TeamSerialNum = *team;
  if (const auto content = m_View.ScrollView.Object()->GetComponentInChildren<RectTransform>()) {
    content->Object().SetLocalPosition(Vector3(0));
  }
  ShowShipItems();
  ShowStaffInfo();
  WhileOpen().Subscribe<SubshipModel::EAAddShip>(this, &Self::OnAddShip);
  WhileOpen().Subscribe<Staff::EAStaffChangeShip>(this, &Self::StaffChangeShip);
}

void ShipListFormController::CacheShips() {
  const auto selected = m_View.Selected.Object();
  // The marker may hang under a row. It goes back to the form's own object before the rows are
  // refilled, so that it does not share the fate of a row.
  selected->SetParent(Object(), false);
  selected->SetActive(false);
}

void ShipListFormController::ShowShipItems() {
  CacheShips();
  const auto team = ModelManager::Get<Staff>().GetTeam(m_TeamSerialNum);
  // A missing team and a fleet without a ship both end as 0, which stands for no ship fitted.
  m_EquippedShip = team && team->ShipId > 0 ? team->ShipId : 0;
  m_ListedShips.clear();
  for (const int id : ListedShips()) {
    // Ids without a table row are dropped here, which is why FillShip can dereference its entry
    // without a check.
    if (const auto ship = TableMgr::GetDataRow<DRSubship>(id)) m_ListedShips.push_back(ship);
  }
  // The fitted ship is chosen first; without one, the first of the list.
  m_FirstShip = m_EquippedShip;
  // With no ship fitted and a list of 3, 7 and 9, ship 3 is the first choice.
  if (m_EquippedShip == 0 && !m_ListedShips.empty()) m_FirstShip = m_ListedShips.front()->Id;
  m_ShipItems.Show(CountOf(m_ListedShips));
}

void ShipListFormController::FillShip(ShipStyleItem& item, int index) {
  const DRSubship& ship = *m_ListedShips.at(index);
  item.Init(ship);
  item.SetOwned(Ships().HasShip(ship.Id));
  item.SetEquiped(ship.Id == m_EquippedShip);
  // Assigned, not added, so filling a row again replaces its handler. The handler asks the row for
  // its ship id when clicked.
  item.OnClick = Action(this, [this, &item] { SelectShipStyleItem(item); });
  // This selection during the fill is what first fills the info pane and the button; apart from
  // it, only a click selects a ship.
  if (ship.Id == m_FirstShip) SelectShipStyleItem(item);
}

void ShipListFormController::SelectShipStyleItem(ShipStyleItem& item) {
  const auto selected = m_View.Selected.Object();
  selected->SetParent(item.Go(), false);
  selected->SetLocalPosition(Vector3(0));
  selected->SetActive(true);
  if (const auto ship = TableMgr::GetDataRow<DRSubship>(item.ShipId())) ShowShipInfo(*ship);
}

void ShipListFormController::ShowShipInfo(const DRSubship& ship) {
  m_CurShipId = ship.Id;
  // The info text is the third entry of Dis; a shorter list leaves the text empty.
  const auto dis = ElementAt(ship.Dis, 2);
  m_View.ShipInfoText->SetText(dis ? dis->ToString() : "");
  if (!ship.attributeValue.empty()) {
    const std::array<Handle<CommonText>, kAttributeLines> labels{m_View.LabDes4, m_View.LabDes5, m_View.LabDes6,
                                                                 m_View.LabDes7};
    // A ship with two attributes fills the first two labels, and the other two become empty and
    // have their parents hidden. An upgrade value of 0 also gives an empty label.
    for (int i = 0; i < kAttributeLines; ++i) {
      const auto value = ElementAt(ship.attributeValue, i);
      const Handle<CommonText>& label = labels[i];
      label->SetText(value ? ParseLable(value->EffectType, value->UpgradeValue) : "");
      // The first label's parent is left alone because that label takes the fallback text below
      // when it has nothing else to show.
      if (i > 0) label->Object().Parent()->SetActive(!label->GetText().empty());
    }
    if (const auto first = m_View.LabDes4; first->GetText().empty()) first->SetText(Localize("CommandRoomText2"));
  }
  m_View.LabName->SetText(ship.Name.ToString());
  Utility::SetSprite(m_View.Icon, AssetUtility::GetSlgShipIconAsset(ship.Icon));
  ShowBtnStatus();
}

void ShipListFormController::ShowBtnStatus() {
  // Both the flag and the button's visibility are put back first, since the ship chosen before may
  // have set the one or hidden the other.
  m_NeedBuy = false;
  const auto button = m_View.BtnChangeAvatar;
  button->Object().SetActive(true);
  const auto ship = TableMgr::GetDataRow<DRSubship>(m_CurShipId);
  if (Ships().HasShip(m_CurShipId)) {
    const auto team = ModelManager::Get<Staff>().GetTeam(m_TeamSerialNum);
    // An owned ship can be equipped unless this fleet already sails it; with no such team the
    // button is unusable as well.
    SetChangeAvatarCanUse(team && team->ShipId != m_CurShipId);
  } else if (ship && ship->GetWay == kBoughtWithMoney && ship->Getpara.size() >= 2) {
    // Getpara holds the currency and then the price. The size check in the condition covers both
    // reads below.
    m_NeedBuy = true;
    // A purse that holds the price exactly is enough.
    m_MoneyEnough =
        ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType{ship->Getpara[0]}) >= ship->Getpara[1];
    // The button stays enabled even when the purse is short, so that a click can tell the player
    // which currency is lacking.
    button->SetEnable(true);
    m_View.LabBtnInfo->SetText(Localize("UIPrefabButton12"));
  } else if (ship && ship->GetWay == kNotForSale) {
    button->Object().SetActive(false);
  }
}

void ShipListFormController::SetChangeAvatarCanUse(bool usable) {
  const auto button = m_View.BtnChangeAvatar;
  // The button greys itself while it cannot be used.
  button->SetEnable(usable);
  m_View.LabBtnInfo->SetText(Localize(usable ? "UIPrefabPveEquipPopupBtn3" : "CommandRoomText3"));
}

// Shows the fleet's number by width alone: for fleet 2, Num[2] gets an x scale of 1 and the others
// 0, while y and z keep their values.
void ShipListFormController::ShowStaffInfo() {
  for (int i = 0; i < CountOf(m_View.Num); ++i) {
    const auto mark = m_View.Num[i].Object();
    const Vector3 scale = mark->LocalScale();
    mark->SetLocalScale({i == m_TeamSerialNum ? 1.0f : 0.0f, scale.y, scale.z});
  }
}

void ShipListFormController::BtnChangeAvatarClick() {
  // Relies on the flags that ShowBtnStatus set for the chosen ship; the purse is not read again
  // here.
  if (!m_NeedBuy) return Staff::NcEquipShip(m_TeamSerialNum, m_CurShipId);
  if (!m_MoneyEnough) return ErrorCodeManager::ShowMessage(ShortOf(m_CurShipId));
  // Nothing on the form changes at this point. The list and button follow when EAAddShip arrives,
  // just as an equip request ends with EAStaffChangeShip closing the form.
  SubshipModel::NcGetShip(m_CurShipId);
}

// The list is filled again, with the ship just bought still chosen.
void ShipListFormController::OnAddShip() {
  // m_ListedShips is kept as it is, so the rows stay in their places even though a fresh list
  // would put the new ship among the owned ones. FillShip asks for ownership anew, which takes the
  // lock off.
  CacheShips();
  m_FirstShip = m_CurShipId;
  m_ShipItems.Show(CountOf(m_ListedShips));
  ShowBtnStatus();
}

}  // namespace velmora
