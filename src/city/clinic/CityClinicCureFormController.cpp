/*
 * Runs the clinic's form, from the list of wounded to the request for a cure. RefleshUI turns the
 * soldier data into wards and asks for a row for each; the rows arrive through OnAddCureArmy, and
 * the last one sets off the pricing. SelectArmy then reads the amounts off m_Rows, fills the needs
 * in m_NeedResources and the price in m_NeedDiamond, and shows the bill. The click handlers check
 * stock against those stored figures. While a cure runs, RefreshTime replaces the price with that
 * of the time left.
 */
#include "city/clinic/CityClinicCureFormController.h"

#include "city/clinic/CureArmy.h"
#include "city/clinic/CureSpeedUp.h"
#include "city/forms/BuildingWatch.h"
#include "city/forms/CityFormHelper.h"
#include "city/forms/ResourceKinds.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/TableMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Building.h"
#include "messages/Soldier.h"
#include "models/ModelManager.h"
#include "models/city/UserSoldier.h"
#include "models/player/UserAttr.h"
#include "models/player/UserCurrency.h"
#include "panels/helpers/UIHelper.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/economy/Quickbuy.h"

namespace velmora {
namespace {

using Msg::EMoneyType;

const UserSoldier::CrueProcess& Cure() { return ModelManager::Get<UserSoldier>().Cure; }
int Capacity() { return ModelManager::Get<UserAttr>().GetClinicContainCount(); }

Markup RedIf(bool lacking, const ShownText& text) {
  return lacking ? Format("<color=#B2353B><b>{0}</b></color>"_markup, text.AsMarkup()) : text.AsMarkup();
}

}  // namespace

void CityClinicCureFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_ActualTimer = m_View.ActualTimer.Get<CommonTimer>();
  Utility::SetSprite(m_View.Diamonds, UIHelper::GetCurrencyIconByType(EMoneyType::MtDiamond));
  m_View.NoInjureClose->OnClick.Add(this, &Self::Close);
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
  m_View.Cure->OnClick.Add(this, &Self::OnClickCure);
  m_View.CureSpeedUp->OnClick.Add(&OpenCureSpeedUp);
  m_View.CureImmediately->OnClick.Add(this, &Self::OnClickCureImmediately);
  m_View.SelectAllBtn->OnClick.Add(this, &Self::OnCheckBoxClick);
  // The order must follow the lines of m_View.Currency, because they are paired by index; the
  // assertion below compares only the counts.
  const std::array kinds{&kFish, &kIron, &kWood, &kStone};
  static_assert(kinds.size() == std::tuple_size_v<decltype(m_View.Currency)>);
  for (size_t i = 0; i < kinds.size(); ++i) {
    const auto& line = m_View.Currency[i].Keys;
    AddResource(*kinds[i], line.Icon, line.Num_Txt, line.AddBtn);
  }
}

void CityClinicCureFormController::AddResource(const ResourceKind& kind, const Handle<Image>& icon,
                                               const Handle<Text>& amount, const Handle<CommonButton>& buy) {
  Utility::SetSprite(icon, UIHelper::GetCurrencyIconByType(kind.Money));
  // Captures an index because a later push_back may move the elements. The size before the push is
  // the new line's own index, 0 for the first. Need is read at the click, so the form opens with
  // the current amount.
  buy->OnClick.Add(this, [this, index = m_NeedResources.size()] {
    const Resource& resource = m_NeedResources[index];
    UIExtension::OpenUIForm(UIFormId::QuickBuy, QuickBuyParameters(resource.Need, resource.Kind.Condition));
  });
  m_NeedResources.push_back({kind, amount, buy});
}

void CityClinicCureFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_View.Text[0]->SetText(Format("{0}:"_markup, Localize("CureCount")));
  // Set before the refresh, so that the first full set of rows starts with everything selected, as
  // far as the beds allow.
  m_NeedSelectAll = true;
  RefleshUI();
  WatchBuilding(*this, Msg::EBuildingType::BtClinic, CloseOnQueue::ThisBuilding, {this, &Self::RefleshUI});
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyRefresh>(this, &Self::OnCurrencyRefresh);
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyChange>(this, &Self::OnCurrencyRefresh);
  WhileOpen().Subscribe<UserSoldier::EAUserArmyUpdate>(this, &Self::OnSoldierRefresh);
}

// A change of stock alters only the bill, so the rows stay; a change of soldiers rebuilds them.
void CityClinicCureFormController::OnCurrencyRefresh() { SelectArmy(); }

void CityClinicCureFormController::OnSoldierRefresh() { RefleshUI(); }

void CityClinicCureFormController::OnClose(const UserData& userData) {
  m_ActualTimer->StopTimer();
  ClearRows();
  UGuiFormController::OnClose(userData);
}

void CityClinicCureFormController::RefleshUI() {
  // Must come before ClearRows, because Wards reads the player's choices off the rows now shown.
  const std::vector<Ward> wards = Wards();
  ClearRows();
  ShowMode(!wards.empty());
  // Set before the first Pop, so the countdown is right even if a row arrives while the loop still
  // runs.
  m_PopCureArmy = static_cast<int>(wards.size());
  for (const Ward& ward : wards) {
    UIEntityBase::Pop<CureArmy>(m_RowScope, CureArmy::Param{ward.SoldierId, ward.Amount, {this, &Self::SelectArmy}},
                                {this, [this, ward](CureArmy& row) { OnAddCureArmy(row, ward.Selected); }});
  }
  // Prices what is there already. With no wards no row will arrive to do it, and this call sets
  // the bill to zero.
  SelectArmy();
}

// The soldiers under cure, or else the wounded with what the player has chosen of them.
std::vector<CityClinicCureFormController::Ward> CityClinicCureFormController::Wards() const {
  const auto& soldiers = ModelManager::Get<UserSoldier>().SoldierDic;
  std::vector<Ward> wards;
  if (const auto& cure = Cure(); cure.IsProcessing()) {
    for (size_t i = 0; i < cure.TableIds.size(); ++i) {
      const auto soldier = soldiers.find(cure.TableIds[i]);
      if (soldier == soldiers.end()) continue;
      // Those under cure are added to the other wounded: with 20 in Injuer and 30 under cure, the
      // row shows 30 selected of 50.
      wards.push_back({soldier->first, soldier->second.Injuer + cure.Counts[i], cure.Counts[i]});
    }
    return wards;
  }
  for (const auto& [id, soldier] : soldiers) {
    if (soldier.Injuer == 0) continue;
    const auto shown = std::ranges::find(m_Rows, id, [](const auto& row) { return row->ArmyId(); });
    // A kind without a row starts at 0. An old choice may exceed the new amount; the row clamps
    // it, so 40 chosen of 30 becomes 30.
    wards.push_back({id, soldier.Injuer, shown == m_Rows.end() ? 0 : (*shown)->SelectedAmount()});
  }
  return wards;
}

// Picks one of three modes: a running cure, a choice among the wounded, or the notice that nobody
// is injured. A running cure wins whatever the argument says.
void CityClinicCureFormController::ShowMode(bool anyWounded) {
  const bool curing = Cure().IsProcessing();
  const bool choosing = !curing && anyWounded;
  for (const auto& element :
       {m_View.SelectAllBtn.Object(), m_View.CureImmediately.Object(), m_View.CostNum.Object(), m_View.Cure.Object()})
    element->SetActive(choosing);
  for (const auto& element : {m_View.Curing.Object(), m_View.CureSpeedUp.Object()}) element->SetActive(curing);
  for (const auto& element : {m_View.NoInjure.Object(), m_View.NoInjureClose.Object()})
    element->SetActive(!curing && !choosing);
  m_View.CureDetails.Object()->SetActive(curing || choosing);
  // RefreshTime hides this when the price is zero, so each refresh has to bring it back.
  m_View.Diamonds.Object()->SetActive(true);

  m_ActualTimer->StopTimer();
  if (const int total = Cure().TotalSecond(); curing && total > 0) {
    // Keeps the time left from exceeding the total given to the timer.
    const int left = std::min(Cure().RemainSecond(), total);
    m_ActualTimer->StartTimer(static_cast<float>(left), static_cast<float>(total), 1, {this, &Self::RefreshTime});
  }
}

void CityClinicCureFormController::ClearRows() {
  m_Rows.clear();
  m_RowScope.End();
}

void CityClinicCureFormController::OnAddCureArmy(CureArmy& row, int selected) {
  row.SetParent(m_View.ScrollItemRoot.Object());
  // This does not notify, so filling in the rows causes no pricing for each of them.
  row.ResetSelectedAmount(selected);
  row.SetEnable(!Cure().IsProcessing());
  m_Rows.emplace_back(&row);
  // Pricing waits for the last row. With three wards the counter goes to 2, 1 and 0, and only the
  // third arrival passes.
  if (--m_PopCureArmy > 0) return;
  // The flag is used up here, so later rebuilds keep the player's own choice.
  std::exchange(m_NeedSelectAll, false) ? SelectAll(true) : SelectArmy();
}

void CityClinicCureFormController::SelectAll(bool all) {
  m_bCheck = all;
  m_View.SelectAllText->SetText(Localize(all ? "Cancel" : "SelectAll"));
  // During a cure the rows show what is being cured, so only the label and the flag change.
  if (!Cure().IsProcessing()) {
    int64_t wounded = 0;
    for (const auto& row : m_Rows) wounded += row->Amount();
    // When the beds are too few each kind gets its share of them, rounded down.
    const int64_t beds = all ? std::min<int64_t>(Capacity(), wounded) : 0;
    // With 100 beds and rows of 100 and 50 wounded, the shares are 66 and 33, and one bed stays
    // free. The 64-bit beds make the product 64-bit too, so large counts do not overflow an int.
    // Deselecting uses 0 beds, which gives each row 0.
    for (const auto& row : m_Rows)
      row->ResetSelectedAmount(static_cast<int>(DivideOrZero(row->Amount() * beds, wounded)));
  }
  SelectArmy();
}

void CityClinicCureFormController::OnCheckBoxClick() { SelectAll(!m_bCheck); }

void CityClinicCureFormController::SelectArmy() {
  int64_t selected = 0;
  for (const auto& row : m_Rows) selected += row->SelectedAmount();
  // Has to run before the shortages are priced, since it fills the Need that they read.
  const float baseSeconds = AddUpNeeds();
  const float seconds = baseSeconds * ModelManager::Get<UserAttr>().GetCureSpeedUp();
  // The price starts with the time after the speed-up; the loop below adds the diamonds for each
  // resource that falls short.
  m_NeedDiamond = CityFormHelper::DiamondsForTime(seconds);
  for (const Resource& resource : m_NeedResources)
    m_NeedDiamond += CityFormHelper::DiamondsForShortage(resource.Kind.Money, resource.Need);
  ShowBill(selected);

  const bool counting = m_ActualTimer->IsRunning();
  m_View.OriginalTime->SetText(CityFormHelper::Duration(CeilToInt(baseSeconds)));
  m_View.ActualTime.Object()->SetActive(seconds > 0 || counting);
  // While the timer runs, the price of the time left replaces the one just worked out for the
  // selection, and the time text is not written here.
  if (counting) return RefreshTime();
  m_View.ActualTime->SetText(CityFormHelper::Duration(CeilToInt(seconds)));
}

// The server rounds each kind of soldier up by itself, in single precision and in this order.
float CityClinicCureFormController::AddUpNeeds() {
  const float factor = ModelManager::Get<UserAttr>().GetClinicResConsumeDes();
  // The needs are summed up below, so they must start from zero at each call.
  for (Resource& resource : m_NeedResources) resource.Need = 0;
  float seconds = 0;
  for (const auto& row : m_Rows) {
    const auto soldier = TableMgr::GetDataRow<DRSoldier>(row->ArmyId());
    if (!soldier) continue;
    const int count = row->SelectedAmount();
    for (Resource& resource : m_NeedResources) {
      const float ofOne = soldier->TreatmentResource * static_cast<float>((*soldier).*resource.Kind.CostOfOne);
      // Rounding comes before adding. At 1.5 for one soldier, a count of 7 and a factor of 1, a
      // kind needs 10.5, so 11; two such kinds need 22, where rounding their sum would give 21.
      resource.Need += CeilToInt(factor * (ofOne * static_cast<float>(count)));
    }
    // A TreatmentTime of 0.5 with a BirthSpeed of 4 and 10 soldiers adds 20 seconds. The sum stays
    // unrounded; callers round it for display.
    seconds += soldier->TreatmentTime * static_cast<float>(soldier->BirthSpeed * count);
  }
  return seconds;
}

void CityClinicCureFormController::ShowBill(int64_t selected) {
  for (const Resource& resource : m_NeedResources) {
    const int64_t stock = CityFormHelper::Stock(resource.Kind.Money);
    // Stock equal to the need is enough, so the buy button appears only below it.
    const bool isShort = stock < resource.Need;
    resource.Buy->Object().SetActive(isShort);
    resource.Amount->SetText(Format("{0}/{1}"_markup, RedIf(isShort, NumberFormatUtils::FormatNum2String(stock)),
                                    NumberFormatUtils::FormatNum2String(resource.Need)));
  }
  const bool fits = selected <= Capacity();
  const bool tooDear = CityFormHelper::Stock(EMoneyType::MtDiamond) < m_NeedDiamond;
  m_View.Text[1]->SetText(Format("{0}/{1}"_markup, RedIf(!fits, std::to_string(selected)), Capacity()));
  m_View.DiamondsNum->SetText(RedIf(tooDear, NumberFormatUtils::FormatNum2String(m_NeedDiamond)));
  // Needs at least one soldier and no more than the beds: with a capacity of 100, 100 can be sent
  // and 101 cannot.
  m_View.Cure->SetEnable(selected > 0 && fits);
}

// The price of finishing the running cure.
void CityClinicCureFormController::RefreshTime() {
  const int left = Cure().RemainSecond();
  // With no time left, the last price stays on display.
  if (left <= 0) return;
  m_NeedDiamond = CityFormHelper::DiamondsForTime(static_cast<float>(left));
  m_View.DiamondsNum->SetText(NumberFormatUtils::FormatNum2String(m_NeedDiamond));
  m_View.Diamonds.Object()->SetActive(m_NeedDiamond != 0);
}

// Serves both cure requests, which share these two lists. Entry i of one belongs to entry i of the
// other, so they are filled together. Rows with nothing selected are left out: amounts of 3, 0 and
// 5 give two entries.
template <class Request>
Request CityClinicCureFormController::Selection() const {
  Request request;
  for (const auto& row : m_Rows) {
    if (row->SelectedAmount() < 1) continue;
    request.TableIDs.push_back(row->ArmyId());
    request.Counts.push_back(row->SelectedAmount());
  }
  return request;
}

void CityClinicCureFormController::OnClickCure() {
  // The first resource that falls short, in the order of the bill, gives its message and ends the
  // click with nothing sent and the form still open.
  for (const Resource& resource : m_NeedResources) {
    if (CityFormHelper::Stock(resource.Kind.Money) < resource.Need)
      return ErrorCodeManager::ShowMessage(resource.Kind.Shortage);
  }
  UserSoldier::NcCureSoldier(Selection<Msg::NcCureSoldier>());
  Close();
}

void CityClinicCureFormController::OnClickCureImmediately() {
  // Compares with the price last worked out, whether for a selection or for the time left.
  if (CityFormHelper::Stock(EMoneyType::MtDiamond) < m_NeedDiamond)
    return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotEnoughDiamond);
  // Comes before the selection is read, because during a cure the rows hold the soldiers already
  // being cured.
  if (Cure().IsProcessing()) return FinishCureImmediately();
  const auto request = Selection<Msg::NcCureSoldierImmediately>();
  if (!request.TableIDs.empty()) UserSoldier::NcCureSoldierImmediately(request);
}

}  // namespace velmora
