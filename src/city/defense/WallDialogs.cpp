/*
 * Runs three dialogs about the wall and the city: the durability display, the button that puts out
 * a fire and the confirmation of a rebirth. Elements are looked up by name in the form's
 * collector, so the strings must match the template's keys. The durability form redraws on its
 * model's change event; the other two send a message to the server, and the rebirth form also
 * listens for errors while it is open.
 */
#include "city/defense/WallDialogs.h"

#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/ProgressBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Defense.h"
#include "messages/Session.h"
#include "models/ModelManager.h"
#include "models/city/DefenseModels.h"

namespace velmora {

void DefenseDurableFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  RefreshUI();
  WhileOpen().Subscribe<UserDurable::EAUserDurableChange>(this, &DefenseDurableFormController::RefreshUI);
}

void DefenseDurableFormController::RefreshUI() {
  const auto& wall = ModelManager::Get<UserDurable>();
  // Without a maximum the bar stays empty; 300 of 1200 gives 0.25.
  const float share = wall.MaxValue > 0 ? static_cast<float>(wall.CurValue) / static_cast<float>(wall.MaxValue) : 0;
  RC().Get<Text>("Progress_Txt")->SetText(Localize("DefenseRoomText10", wall.CurValue, wall.MaxValue));
  RC().Get<ProgressBar>("ProgressImage_Img")->SetProgress(share);
  const char* picture = wall.CurValue < wall.MaxValue ? "PoSunZhuangTai" : "ZhengChangZhuangTai";
  Utility::SetSprite(RC().Get<Image>("StateImage"), AssetUtility::GetANewUiAsset(picture));
}

void DefensePutOutFireFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get<CommonButton>("ConformButton")->OnClick.Add(this, [] { HotfixMain::NetHelper().Send(Msg::NcPutOutFire()); });
}

void DefenseRebirthFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  // Kept in a member because opening, confirming and an error each switch this button.
  m_ConformButton = RC().Get<CommonButton>("ConformButton");
  m_ConformButton->OnClick.Add(this, &DefenseRebirthFormController::OnConfirm);
}

void DefenseRebirthFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Confirming leaves the button disabled, so a later opening has to enable it again.
  m_ConformButton->SetEnable(true);
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
}

void DefenseRebirthFormController::OnConfirm() {
  // Disabled before the message goes out, so a second click does not send the request again.
  m_ConformButton->SetEnable(false);
  HotfixMain::NetHelper().Send(Msg::NcCityRebirth());
}

// An error does not say which request it answers, and the button is the player's only way on.
void DefenseRebirthFormController::On(const Msg::NsError&) { m_ConformButton->SetEnable(true); }

}  // namespace velmora
