/*
 * Draws the wall's current and maximum durability as a text, a bar and a picture of its state. The
 * elements are bound once on init; each opening draws from the UserDurable model and then redraws
 * on its change event until the form closes.
 */
#include "city/defense/DefenseDurableFormController.h"

#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/ProgressBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/city/DefenseModels.h"

namespace velmora {

void DefenseDurableFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void DefenseDurableFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  RefreshUI();
  WhileOpen().Subscribe<UserDurable::EAUserDurableChange>(this, &DefenseDurableFormController::RefreshUI);
}

void DefenseDurableFormController::RefreshUI() {
  const auto& wall = ModelManager::Get<UserDurable>();
  // A maximum of 0 gives an empty bar instead of a division by zero. The casts matter: 750 of 1000
  // gives 0.75, which integer division would cut to 0.
  const float share = wall.MaxValue > 0 ? static_cast<float>(wall.CurValue) / static_cast<float>(wall.MaxValue) : 0;
  m_View.Progress_Txt->SetText(Localize("DefenseRoomText10", wall.CurValue, wall.MaxValue));
  m_View.ProgressImage_Img.Get<ProgressBar>()->SetProgress(share);
  const char* picture = wall.CurValue < wall.MaxValue ? "PoSunZhuangTai" : "ZhengChangZhuangTai";
  Utility::SetSprite(m_View.StateImage, AssetUtility::GetANewUiAsset(picture));
}

}  // namespace velmora
