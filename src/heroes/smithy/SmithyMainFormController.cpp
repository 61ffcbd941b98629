#include "heroes/smithy/SmithyMainFormController.h"

#include "core/framework/GameCore.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "game/ErrorCodeManager.h"
#include "messages/Admiral.h"
#include "messages/Building.h"
#include "messages/Player.h"
#include "models/city/UserCity.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"

namespace velmora {

void SmithyMainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_UIParam = {};
}

void SmithyMainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  Scope& open = WhileOpen();
  open.Listen(RC().Get<CommonButton>("ReturnBtn")->OnClick, this, &Self::ReturnClick);
  open.Listen(RC().Get<CommonButton>("ManufactureButton")->OnClick, this, &Self::ManufactureClick);
  open.Listen(RC().Get<CommonButton>("ReinForceButton")->OnClick, this, &Self::ReinforceClick);
  open.Listen(RC().Get<CommonButton>("DecomposeButton")->OnClick, this, &Self::DecomposeClick);
  open.Listen(RC().Get<CommonButton>("InlayButton")->OnClick, this, &Self::InlayClick);
  open.Listen(RC().Get<CommonButton>("ComposeButton")->OnClick, this, &Self::ComposeClick);
  open.Listen(RC().Get<CommonButton>("OverallButton")->OnClick, this, &Self::OverallClick);
  open.Subscribe<WorldEvents::EABuildingLevelUp>(this, &Self::OnBuildLevelUp);
  open.Subscribe<UserCity::EABuildingInQueue>(this, &Self::OnBuildingInQueue);
  RedDotController::Instance().BindUI(open, Msg::ERedDotId::SmithyManufacture, RC().Get("ManufactureRedPoint"));
}

void SmithyMainFormController::ManufactureClick() { UIExtension::OpenUIForm(UIFormId::SmithyManufacture); }

void SmithyMainFormController::ReinforceClick() {
  m_UIParam = SmithyStrengthenParam::Fill(true, 0);
  UIExtension::OpenUIForm(UIFormId::SmithyStrengthen, m_UIParam);
}

void SmithyMainFormController::DecomposeClick() {
  m_UIParam = SmithyStrengthenParam::Fill(false, 0);
  UIExtension::OpenUIForm(UIFormId::SmithyStrengthen, m_UIParam);
}

void SmithyMainFormController::InlayClick() { ErrorCodeManager::ShowLocalizedMessage("message1119"); }

void SmithyMainFormController::ComposeClick() { UIExtension::OpenUIForm(UIFormId::SmithyCompose); }

void SmithyMainFormController::OverallClick() {
  UIExtension::OpenUIForm(UIFormId::AdmiralConfig, Msg::EAdmiralPart::AcBow);
}

// Only an upgrade of the smithy that is bought outright; a timed one that ends leaves the hall open.
void SmithyMainFormController::OnBuildLevelUp(const WorldEvents::EABuildingLevelUp& e) {
  if (e.Type == static_cast<int>(Msg::EBuildingType::BtSmithy) && e.Immediate) Close();
}

}  // namespace velmora
