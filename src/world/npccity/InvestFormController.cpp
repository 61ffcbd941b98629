/*
 * Draws who holds a city as a pie, shows what one investment costs and lets the player make it.
 * OnOpen takes the city's id, fills in the texts and calls ShowPie, which lays five slices end to
 * end and returns the share still to be gained. That share decides whether the price is shown and
 * the button works. Shares are fractions of 1 and are multiplied by 100 only for display.
 */
#include "world/npccity/InvestFormController.h"

#include <cmath>

#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/explore/CityManager.h"
#include "models/explore/ForceManager.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {
namespace {

// To four decimals, halves to even.
float RoundShare(float share) { return std::nearbyint(share * 10000.0f) / 10000.0f; }

// A quarter of the pie, 0.25, becomes -90 degrees about z.
Quaternion TurnOf(float fraction) { return Euler(0, 0, fraction * -360.0f); }

// A slice's label, with a collector of its own: a dial, a tag and the share, in five patterns of the same keys.
struct PieLabel {
  Handle<SceneObject> Root;
  Handle<SceneObject> Dial;
  Handle<SceneObject> Tag;
  Handle<CommonText> Share;
};

template <class Label>
PieLabel LabelOf(const Label& label) {
  return {label.Object(), label.Keys.Dial.Object(), label.Keys.Tag.Object(), label.Keys.Share};
}

// The name beside a force's slice; the two slices of what is not held yet have none.
struct PieName {
  Handle<SceneObject> Root;
  Handle<CommonText> Text;
};

template <class Name>
PieName NameOf(const Name& name) {
  return {name.Object(), name.Keys.Name};
}

void DrawSlice(const Handle<CommonImage>& slice, const PieLabel& label, const PieName& nameLabel,
               const std::string& name, float start, float share) {
  // A share of zero or less hides the slice together with its labels, and their old rotation and
  // text stay as they were.
  const bool shown = share > 0;
  slice->Object().SetActive(shown);
  label.Root->SetActive(shown);
  if (nameLabel.Root) nameLabel.Root->SetActive(shown);
  if (!shown) return;

  slice->Object().SetLocalRotation(TurnOf(start));
  slice->SetFillAmount(share);
  label.Root->SetLocalRotation(TurnOf(start));
  // The dial points at the middle of the slice, and the tag stays upright.
  label.Dial->SetLocalRotation(Euler(0, 0, share * -360.0f * 0.5f));
  // The turns of the root and the dial add up, so the tag gets the opposite of both: with start
  // 0.25 and share 0.5 they turn -90 degrees each and the tag +180.
  label.Tag->SetLocalRotation(glm::inverse(TurnOf(start + share * 0.5f)));
  label.Share->SetText(Format("{0:n2}%", share * 100));
  if (nameLabel.Text) nameLabel.Text->SetText(name);
}

}  // namespace

int64_t InvestFormController::Price(int64_t capital) {
  // A fiftieth of the capital, halves to even: 1225 gives 24.5 and so 24.
  return static_cast<int64_t>(std::nearbyint(0.02f * static_cast<float>(capital)));
}

void InvestFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Close->OnClick.Add(this, &Self::Close);
  m_View.Invest->OnClick.Add(this, &Self::Invest);
}

void InvestFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto cityId = OpenedWith<Parameters>(userData);
  if (!cityId) return Close();
  city_ = *cityId;
  m_View.Title->SetText(Localize("ui.explore.invest.title", CityManager::CityName(city_)));
  const int64_t capital = ForceManager::CapitalOfCity(city_);
  m_View.Capital->SetText(NumberFormatUtils::FormatNum2String(static_cast<float>(capital)));
  m_View.Available->SetText(Format("{0:n2}%", ForceManager::AvailableShareOfCity(city_) * 100));
  increment_share_ = ShowPie();

  // The increment is capped at increment_min_, so this holds just when a full step is left; with
  // 0.01 left the price is hidden and the button grey.
  const bool canInvest = increment_share_ >= increment_min_;
  m_View.Price->SetText(NumberFormatUtils::FormatNum2String(static_cast<float>(Price(capital))));
  m_View.PriceGroup.Object()->SetActive(canInvest);
  const auto invest = m_View.Invest;
  canInvest ? invest->ToNormal() : invest->ToGray();
  invest->SetEnable(canInvest);
}

float InvestFormController::ShowPie() {
  float own = 0;
  float first = 0;
  float second = 0;
  std::string firstName;
  std::string secondName;
  int others = 0;
  // The player's own share is picked out wherever it comes in the list; the first two others fill
  // the force slices in list order.
  for (const auto& [force, share] : ForceManager::ForcesOfCity(city_)) {
    if (force == ForceManager::OwnForceId) {
      own = static_cast<float>(share);
    } else if (others == 0) {
      first = static_cast<float>(share);
      firstName = ForceManager::ForceName(force);
      ++others;
    } else if (others == 1) {
      second = static_cast<float>(share);
      secondName = ForceManager::ForceName(force);
      ++others;
    }
  }
  // OnOpen's comparison needs the rounding: with 0.98 held by one force, the float subtraction
  // gives slightly less than 0.02, and rounding brings it back to a value equal to increment_min_.
  const float remaining = RoundShare(1 - first - second - own);
  const float increment = std::min(increment_min_, remaining);

  const InvestView& view = m_View;
  DrawSlice(view.Force[0], LabelOf(view.Force1Share), NameOf(view.Force1Name), firstName, 0, first);
  DrawSlice(view.Force[1], LabelOf(view.Force2Share), NameOf(view.Force2Name), secondName, first, second);
  DrawSlice(view.Self, LabelOf(view.SelfShare), NameOf(view.SelfName),
            ForceManager::ForceName(ForceManager::OwnForceId), first + second, own);
  // With 0.5, 0.2 and 0.1 for first, second and own, the remaining 0.2 splits into an increment
  // from 0.8 to 0.82 and a last slice of 0.18.
  DrawSlice(view.Increment, LabelOf(view.IncrementShare), {}, "", first + second + own, increment);
  DrawSlice(view.AvailablePie, LabelOf(view.AvailableShare), {}, "", first + second + own + increment,
            remaining - increment);
  return increment;
}

void InvestFormController::Invest() {
  ForceManager::Invest(city_);
  Close();
}

}  // namespace velmora
