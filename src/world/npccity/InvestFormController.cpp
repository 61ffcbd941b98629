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

Quaternion TurnOf(float fraction) { return Euler(0, 0, fraction * -360.0f); }

}  // namespace

int64_t InvestFormController::Price(int64_t capital) {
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
  const float remaining = RoundShare(1 - first - second - own);
  const float increment = std::min(increment_min_, remaining);

  ShowPie("Force1", "Force1Name", "Force1Share", firstName, 0, first);
  ShowPie("Force2", "Force2Name", "Force2Share", secondName, first, second);
  ShowPie("Self", "SelfName", "SelfShare", ForceManager::ForceName(ForceManager::OwnForceId), first + second, own);
  ShowPie("Increment", "", "IncrementShare", "", first + second + own, increment);
  ShowPie("AvailablePie", "", "AvailableShare", "", first + second + own + increment, remaining - increment);
  return increment;
}

void InvestFormController::ShowPie(const std::string& pie, const std::string& nameLabel, const std::string& shareLabel,
                                   const std::string& name, float start, float share) {
  const auto slice = RC().Get(pie);
  const auto label = RC().Get(shareLabel);
  const auto nameObject = nameLabel.empty() ? nullptr : RC().Get(nameLabel);
  const bool shown = share > 0;
  slice->SetActive(shown);
  label->SetActive(shown);
  if (nameObject) nameObject->SetActive(shown);
  if (!shown) return;

  slice->SetLocalRotation(TurnOf(start));
  slice->GetComponent<Image>()->SetFillAmount(share);
  label->SetLocalRotation(TurnOf(start));
  auto& rc = *label->GetComponent<ReferenceCollector>();
  // The dial points at the middle of the slice, and the tag stays upright.
  rc.Get("Dial")->SetLocalRotation(Euler(0, 0, share * -360.0f * 0.5f));
  rc.Get("Tag")->SetLocalRotation(glm::inverse(TurnOf(start + share * 0.5f)));
  rc.Get<Text>("Share")->SetText(Format("{0:n2}%", share * 100));
  if (nameObject) {
    nameObject->GetComponent<ReferenceCollector>()->Get<Text>("Name")->SetText(name);
  }
}

void InvestFormController::Invest() {
  ForceManager::Invest(city_);
  Close();
}

}  // namespace velmora
