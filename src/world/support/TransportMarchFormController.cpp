/*
 * Lets the player choose amounts of five resources to ship to an ally, within his stock and a
 * volume limit that applies to what is left after tax. Each TransportResTemplate keeps its amount,
 * slider and input field in step and reports a change to OnTransportValueChged, which trims that
 * line to the room the others leave and redraws the totals. RefreshTransportInfo reads the volume
 * limit, so it must run before the totals are drawn. The transport button checks the choice again
 * before it opens the march.
 */
#include "world/support/TransportMarchFormController.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Parse.h"
#include "core/framework/TextUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/grid/Navigator.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "messages/College.h"
#include "messages/March.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "models/player/UserCurrency.h"
#include "models/research/CollegeTech.h"
#include "models/research/CollegeTechMgr.h"
#include "models/world/UserTransport.h"
#include "panels/currency/Localization_MoneyType.h"
#include "panels/helpers/UIHelper.h"
#include "panels/lords/AdmiralIcon.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/widgets/ExtendedSlider.h"
#include "world/actions/WorldActionManager.h"
#include "world/support/AllySample.h"

namespace velmora {
namespace {

using Money = Msg::EMoneyType;
// In the order of the lines and of the request.
constexpr Money kResources[] = {Money::MtFish, Money::MtWood, Money::MtStone, Money::MtIron, Money::MtGold};
constexpr float kSecondsPerUnit = 1 / 0.01f;
constexpr const char* kTimeFormat = "{0}D {1:D2}:{2:D2}:{3:D2}";
constexpr int kAllTeamsBusy = 1110;
constexpr int kNothingChosen = 1109;
constexpr int kOverVolume = 1111;

int TaxPerMille() { return CollegeTechMgr::GetAttributeValue(Msg::TechnologyAttributeType::EtTransportTax); }

// The part that arrives: a tax of 250 per mille leaves 0.75.
float NetShare(int taxPerMille) { return 1 - static_cast<float>(taxPerMille) / 1000; }

std::string Number(double value) { return NumberFormatUtils::FormatNum2String(static_cast<float>(value)); }

}  // namespace

TransportResTemplate::TransportResTemplate(const Handle<SceneObject>& root, Money type, Changed onChanged)
    : MoneyType(type), Root(root), OnChanged(std::move(onChanged)) {
  Root->SetActive(true);
  const auto rc = Root->GetOrAddComponent<ReferenceCollector>();
  rc->Refresh();
  TransportMarchView::scrollResTemplateView line;
  line.Bind(*rc);
  Avatar = line.Avatar;
  Name = line.Name;
  Slider = line.Slider;
  MaxValue = line.MaxValue;
  AmountInputField = line.AmountInputField;

  AmountMax = ModelManager::Get<UserCurrency>().GetCurrenciesValue(type);
  Name->SetText(Localization_MoneyType::ToLocalization(type));
  Utility::SetSprite(Avatar, UIHelper::GetCurrencyIconByType(type));
  Slider->onValueChanged().Add(this, &TransportResTemplate::SliderChanged);
  // The buttons step by one unit, not by a hundredth of the slider.
  Slider->onDecrease = Action(this, [this] { Tune(-1); });
  Slider->onIncrease = Action(this, [this] { Tune(1); });
  AmountInputField->OnValueChanged.Add(this, &TransportResTemplate::ChangeAmountInputFieldValue);
  // Comes last because it writes to the widgets taken above. It raises no change event, so the
  // form is not called for a line that is not yet in its list.
  Reset();
}

void TransportResTemplate::Reset() {
  // The stock may have changed since the last opening, and ResetSelectedAmount clamps to it, so it
  // is read first.
  AmountMax = ModelManager::Get<UserCurrency>().GetCurrenciesValue(MoneyType);
  MaxValue->SetText("/" + Number(static_cast<double>(AmountMax)));
  ResetSelectedAmount(0);
  RefreshValue();
}

// The amount is kept as it is given; the slider only shows it. A stock of millions has more amounts than a float's
// fraction of it tells apart, so an amount that went through the slider's fraction could come back one off.
void TransportResTemplate::ResetSelectedAmount(int64_t amount) {
  SelectedAmount = std::clamp<int64_t>(amount, 0, AmountMax);
  // 250 of 1000 puts the slider at 0.25, and an empty stock puts it at 0 instead of dividing by
  // zero. A notification here would run SliderChanged and replace the exact amount with one worked
  // out from the fraction.
  Slider->Slider->SetValueWithoutNotify(
      AmountMax >= 1 ? static_cast<float>(static_cast<double>(SelectedAmount) / static_cast<double>(AmountMax)) : 0);
  RefreshValue();
}

void TransportResTemplate::SliderChanged(float value) {
  // Half a unit is added to round to the nearest amount: the middle of a stock of 7 is 3.5 and
  // becomes 4. The clamp catches a float result that lands above the stock.
  SelectedAmount = std::clamp<int64_t>(ToInt(Clamp01(value) * static_cast<float>(AmountMax) + 0.5f), 0, AmountMax);
  RefreshValue();
  OnChanged(*this);
}

void TransportResTemplate::Tune(int change) {
  if (AmountMax < 1) return;
  // The clamp inside stops the steps at both ends, so -1 at 0 stays 0.
  ResetSelectedAmount(SelectedAmount + change);
  OnChanged(*this);
}

// Set without notifying, or the field would report its own refresh as typed input.
void TransportResTemplate::RefreshValue() { AmountInputField->SetTextWithoutNotify(Format("{0}", SelectedAmount)); }

// What is typed is kept between nothing and the stock, and the field shows what is kept.
void TransportResTemplate::ChangeAmountInputFieldValue(const std::string& text) {
  // Text that is not a number counts as 0, and 250 typed against a stock of 200 becomes 200.
  ResetSelectedAmount(TryParse<int64_t>(text).value_or(0));
  OnChanged(*this);
  // The player is about to type another number, and a digit put there now would become part of it.
  if (text.empty()) AmountInputField->SetTextWithoutNotify("");
}

TransportMarchFormController::Parameters TransportMarchFormController::Sample() { return AllySample(); }

// The largest amount before tax whose remainder fits the volume: 9000 at 250 per mille gives 9000
// / 0.75 = 12000. The rate must stay below 1000, where the share left would be 0.
int TransportMarchFormController::GrossCap(int64_t volume, int taxPerMille) {
  return ToInt(static_cast<float>(volume) / NetShare(taxPerMille));
}

// Rounded up for each resource and not on the sum: two amounts of 10 at 250 per mille cost 3 each,
// 6 in all, while 20 at once would cost 5.
int64_t TransportMarchFormController::TaxOf(const std::vector<int64_t>& amounts, int taxPerMille) {
  int64_t tax = 0;
  for (const int64_t amount : amounts) {
    tax += static_cast<int64_t>(std::ceil(static_cast<float>(taxPerMille * amount) / 1000.0f));
  }
  return tax;
}

// One unit of path takes 100 seconds, so a length of 12.5 gives 1250.
std::string TransportMarchFormController::TravelTime(float pathLength) {
  return Utility::Text::FormatTime(ToInt(pathLength * kSecondsPerUnit), kTimeFormat);
}

void TransportMarchFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // Serves only as the pattern for the lines; each copy is switched on by its own constructor.
  m_View.scrollResTemplate.Object()->SetActive(false);
  m_View.closeButton->OnClick.Add(this, &Self::Close);
  m_View.transportButton->OnClick.Add(this, &Self::OnTransportButtonClick);
}

void TransportMarchFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  if (!parameters) return Close();
  marchParameters = *parameters;
  WhileOpen().Subscribe<CollegeTech::EASyncTechnologyState>(this, &Self::OnTechnologySynced);
  RefreshTransportInfo();
  RefreshResItems();
}

void TransportMarchFormController::OnClose(const UserData& userData) {
  // The head went back to its pool with the opening.
  UGuiFormController::OnClose(userData);
  // Kept, the pointer would make the next opening recycle a head that was already given back.
  m_Icon = nullptr;
}

// Research may change the tax and the volume: the choice's tax and load are worked out again, not left at 0.
void TransportMarchFormController::OnTechnologySynced() {
  RefreshTransportInfo();
  RefreshTransportVolume();
}

void TransportMarchFormController::RefreshTransportInfo() {
  const int tax = TaxPerMille();
  // Per mille to whole percent: 50 shows as 5%, and a remainder below one percent is cut off.
  m_View.taxRateValueText->SetText(Format("{0}%", tax / 10));
  m_View.reachValueText->SetText("");
  // A technology sync can run this again within one opening, so the callback recycles the head
  // shown before and the slot never holds two.
  UIEntityBase::Pop<AdmiralIcon>(WhileOpen(), marchParameters.Avatar, {this, [this](AdmiralIcon& icon) {
                                                                         if (m_Icon) m_Icon->Recycle();
                                                                         icon.SetParent(m_View.targetAvatar.Object());
                                                                         m_Icon = &icon;
                                                                       }});
  m_View.targetName->SetText(Shown(marchParameters.Name));
  float length = 0;
  Navigator::FindPath(ModelManager::Get<UserCity>().Pos, marchParameters.TargetPos, length, nullptr, false);
  m_View.reachValueText->SetText(TravelTime(length));
  m_TransportResourceMax = CollegeTechMgr::GetAttributeValue(Msg::TechnologyAttributeType::EtTransportResourceMax);
}

void TransportMarchFormController::RefreshResItems() {
  // The lines are built on the first opening and then reused; cloning them each time would pile up
  // copies in the scroll content.
  if (transportResItemList.empty()) {
    for (const Money type : kResources) {
      const auto copy = m_View.scrollResTemplate.Object()->Clone(m_View.scrollContent.Object());
      transportResItemList.push_back(
          MakeRef<TransportResTemplate>(copy, type, TransportResTemplate::Changed(this, &Self::OnTransportValueChged)));
    }
  } else {
    for (const auto& line : transportResItemList) line->Reset();
  }
  RefreshTransportVolume();
}

// What this line may take before tax: with a gross cap of 12000 and 11500 chosen on the other
// lines, 500 are left. If the others already exceed the cap, the answer is 0 and not negative.
int64_t TransportMarchFormController::MaxTransportAmount(Money type) const {
  int64_t others = 0;
  for (const auto& line : transportResItemList) {
    if (line->MoneyType != type) others += line->SelectedAmount;
  }
  return std::max<int64_t>(0, GrossCap(m_TransportResourceMax, TaxPerMille()) - others);
}

void TransportMarchFormController::OnTransportValueChged(TransportResTemplate& line) {
  // The line edited last gives way and the others keep their amounts. ResetSelectedAmount raises
  // no change event, so this does not call itself again.
  line.ResetSelectedAmount(std::clamp<int64_t>(line.SelectedAmount, 0, MaxTransportAmount(line.MoneyType)));
  RefreshTransportVolume();
}

void TransportMarchFormController::RefreshTransportVolume() {
  const int tax = TaxPerMille();
  std::vector<int64_t> amounts;
  int64_t gross = 0;
  for (const auto& line : transportResItemList) {
    amounts.push_back(line->SelectedAmount);
    gross += line->SelectedAmount;
  }
  // The same test as in OnTransportButtonClick, so a choice shown in red is also refused there.
  const bool over = static_cast<float>(gross) > static_cast<float>(m_TransportResourceMax) / NetShare(tax);
  // The left number is what remains after tax: 6000 chosen at 250 per mille shows as 4500 against
  // the limit.
  m_View.volumeValueText->SetText(Format(over ? "<color=#B52B2E>{0}</color>/{1}"_markup : "{0}/{1}"_markup,
                                         Number(NetShare(tax) * static_cast<float>(gross)),
                                         Number(static_cast<double>(m_TransportResourceMax))));
  const int64_t taxTotal = TaxOf(amounts, tax);
  // The row reads 0 rather than nothing while no tax is due.
  m_View.taxCountText->SetText(taxTotal != 0 ? "-" + Number(static_cast<double>(taxTotal)) : "0");
}

void TransportMarchFormController::OnTransportButtonClick() {
  if (!ModelManager::Get<UserTransport>().IsCapEnough()) return ErrorCodeManager::ShowMessage(kAllTeamsBusy);
  Msg::PbTransport transport = marchParameters.Transport();
  int64_t gross = 0;
  for (const auto& line : transportResItemList) {
    // Lines at 0 are left out of the request, so gross stays 0 exactly when nothing was chosen.
    if (line->SelectedAmount < 1) continue;
    transport.Resources.push_back(
        Msg::PbResource({.Type = EnumValue(line->MoneyType), .Num = static_cast<int32_t>(line->SelectedAmount)}));
    gross += line->SelectedAmount;
  }
  if (gross == 0) return ErrorCodeManager::ShowMessage(kNothingChosen);
  // The lines are trimmed only when edited. A technology sync can change the tax or the limit
  // without touching them, so the total is compared again with the current values.
  if (static_cast<float>(gross) > static_cast<float>(m_TransportResourceMax) / NetShare(TaxPerMille()))
    return ErrorCodeManager::ShowMessage(kOverVolume);
  WorldActionManager::OpenMarchController(Msg::EMarchCommand::Transport, ModelManager::Get<UserCity>().Pos,
                                          marchParameters.TargetPos, false, transport, 0);
  Close();
}

}  // namespace velmora
