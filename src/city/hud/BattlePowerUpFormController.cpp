/*
 * Counts the displayed battle power from its old value to the new one and then closes the form by
 * itself. OnOpen takes both numbers from the data that the form was opened with and passes them to
 * DoBattlePowerAni, whose sequence is bound to the time the form is open.
 */
#include "city/hud/BattlePowerUpFormController.h"

#include <cmath>

#include "engine/motion/Tween.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

constexpr float kLeadSeconds = 0.5f;
constexpr float kCountSeconds = 0.3f;
constexpr float kLingerSeconds = 1;

}  // namespace

BattlePowerUpFormController::Parameters BattlePowerUpFormController::Sample() { return Parameter::Fill(52000, 87200); }

void BattlePowerUpFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void BattlePowerUpFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto power = OpenedWith<Parameters>(userData);
  // Without the two numbers there is nothing to count, and the form closes at once.
  if (!power) return Close();
  DoBattlePowerAni(power->OriPower, power->NewPower);
}

void BattlePowerUpFormController::DoBattlePowerAni(int oriPower, int newPower) {
  const auto show = [label = m_View.BattlePowerText, oriPower, newPower](float progress) {
    // In double, since the difference of two ints can overflow an int. From 52000 to 87200,
    // half-way gives 52000 + 17600 = 69600.
    const double gained = (static_cast<double>(newPower) - oriPower) * progress;
    label->SetText(std::to_string(static_cast<int64_t>(std::floor(oriPower + gained))));
  };
  // Puts the old value on the label for the lead time, before the tween first calls show.
  show(0);
  Tweens::Sequence(WhileOpen())
      .AppendInterval(kLeadSeconds)
      .Append(Tweens::Value(WhileOpen(), 0.0f, 1, kCountSeconds, show))
      .AppendInterval(kLingerSeconds)
      .OnComplete({this, &UGuiFormController::Close});
}

}  // namespace velmora
