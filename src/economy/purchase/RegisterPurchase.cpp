/*
 * Connects the purchase screens to the rest of the game in two steps. RegisterPurchase adds the
 * form controllers to the shared registry, and StartPurchase subscribes to the store's request for
 * a sign-in. When that event fires, a confirm dialog opens, which carries the action that leads to
 * the account settings.
 */
#include "economy/purchase/RegisterPurchase.h"

#include "core/services/localization/Localize.h"
#include "economy/purchase/ActivityChargeFormController.h"
#include "economy/purchase/ActivityRechargeBoostFormController.h"
#include "economy/purchase/ActivityVelmoraTokenFormController.h"
#include "economy/purchase/ChargeShopFormController.h"
#include "economy/purchase/FirstRechargeFormController.h"
#include "economy/purchase/RechargeGiftPackFormController.h"
#include "economy/purchase/WeekCardFormController.h"
#include "models/shop/Charge.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/account/Settings.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

void OfferToSignIn() {
  // The lambda captures nothing, so the dialog can keep it after this function has returned.
  const Action openAccount = [] { UIExtension::OpenUIForm(UIFormId::SettingAccount); };
  UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(Localize("DefenseRoomText15"),
                                                               Localize("Recharge_Description_6"), openAccount));
}

}  // namespace

void RegisterPurchase() {
  auto& forms = FormControllers();
  forms.Add<ChargeShopFormController>();
  forms.Add<FirstRechargeFormController>();
  forms.Add<WeekCardFormController>();
  forms.Add<RechargeGiftPackFormController>();
  forms.Add<ActivityRechargeBoostFormController>();
  forms.Add<ActivityVelmoraTokenFormController>();
  forms.Add<ActivityChargeFormController>();
  // No include above is named after this controller; its declaration arrives through one of the
  // others.
  forms.Add<ActivityDailyChargeFormController>();
}

void StartPurchase() { Charge::EAOfferToSignIn::Subscribe(&OfferToSignIn); }

}  // namespace velmora
