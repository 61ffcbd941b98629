#include "city/hud/BattlePowerUpFormController.h"

#include <cmath>

#include "base/Format.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

constexpr float kLeadSeconds = 0.5f;
constexpr float kCountSeconds = 0.3f;
constexpr float kLingerSeconds = 1;

}  // namespace

void BattlePowerUpFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto power = userData.GetOr(Parameter{});
  const auto show = [label = RC().Get<Text>("BattlePowerText"), power](float progress) {
    const double gained = (static_cast<double>(power.NewPower) - power.OriPower) * progress;
    label->SetText(std::to_string(static_cast<int64_t>(std::floor(power.OriPower + gained))));
  };
  show(0);
  Tweens::Sequence(WhileOpen())
      .AppendInterval(kLeadSeconds)
      .Append(Tweens::Value(WhileOpen(), 0.0f, 1, kCountSeconds, show))
      .AppendInterval(kLingerSeconds)
      .OnComplete({this, &UGuiFormController::Close});
}

}  // namespace velmora
