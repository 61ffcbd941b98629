/*
 * Offers one attack button that closes this form and opens the march form for a tutorial beast. A
 * tap on the button and a touch event from the guide both end in OnAttack. OnInit registers the
 * button with the node manager that GetGuideNodeMgr hands out.
 */
#include "world/march/UIGuideAttackFormController.h"

#include "core/widgets/CommonButton.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/player/UserGuide.h"
#include "panels/army/MarchFormControllerParameters.h"
#include "panels/guide/GuideShared.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/March.h"

namespace velmora {
namespace {

// The groups up to this one fight the first beast.
constexpr int kLastGroupOfFirstFight = 5;

}  // namespace

void UIGuideAttackFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GudieNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  // OnGuideTouch compares its event with this same name, so the two have to change together.
  m_GudieNodeMgr->AddNode("touch_monster_attack", m_View.AttackButton.Object());
  m_View.AttackButton->OnClick.Add(this, &Self::OnAttack);
}

void UIGuideAttackFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_Parameters = OpenedWith(userData, Parameters());
}

int UIGuideAttackFormController::MonsterId() {
  // Group 5 still gets the first beast, and group 6 is the first to get the second.
  return ModelManager::Get<UserGuide>().NextGuideGroup() <= kLastGroupOfFirstFight ? GuideConst::FirstFightMonsterId
                                                                                   : GuideConst::SecondFightMonsterId;
}

void UIGuideAttackFormController::OnAttack() {
  // The beast is settled before the form closes, so nothing that the closing sets off can change
  // the choice.
  const int monster = MonsterId();
  CloseDontTrigerGuide();
  UIExtension::OpenUIForm(UIFormId::March, MarchFormControllerParameters{.Command = Msg::EMarchCommand::Killmonster,
                                                                         .DestinationInfo = monster,
                                                                         .OnConfirm = [](int, const auto&) {},
                                                                         .IsForGuide = true});
}

void UIGuideAttackFormController::OnGuideTouch(const std::string& evt) {
  if (evt == "touch_monster_attack") OnAttack();
}

}  // namespace velmora
