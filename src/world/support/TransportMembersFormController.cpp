/*
 * Lists the alliance's members and turns the first button of a row into the way to send that
 * member a transport or a reinforcement. The purpose arrives with each opening, and the title, the
 * button's label and the click's effect depend on it. OnInit builds one member tab that later
 * openings reuse; OnOpen points it at the player's present alliance and shows it. Rows come back
 * through OnAddMember, the callback given to the tab when it is built.
 */
#include "world/support/TransportMembersFormController.h"

#include "core/framework/CLientCoreModelManager.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/model/UserArmyQueue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/player/UserInfo.h"
#include "models/world/MarchLeagueParameters.h"
#include "panels/league/LeagueMemberTab.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/Support.h"
#include "world/actions/CoreModels.h"

namespace velmora {
namespace {

using Purpose = MembersFormControllerParam::EPurpose;
// A transport set out while the picker was open.
constexpr int kTransportUnderWay = 1126;

}  // namespace

TransportMembersFormController::TransportMembersFormController() = default;
// Defined here, where LeagueMemberTab is a complete type: the header only declares it, and
// destroying the unique_ptr needs the full definition.
TransportMembersFormController::~TransportMembersFormController() = default;

void TransportMembersFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.CloseButton->OnClick.Add(this, &Self::Close);
  const League& league = ModelManager::Get<League>();
  m_Members = std::make_unique<LeagueMemberTab>(m_View.RootMembers.Object(),
                                                LeagueMemberTab::Param{.m_OnAddMember = {this, &Self::OnAddMember},
                                                                       .m_eParentId = UIFormId::TransportMembers,
                                                                       .LeagueId = league.LeagueId,
                                                                       .LeagueLevel = league.Level});
}

// The list follows the player into another alliance, or to its next level.
void TransportMembersFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  if (!parameters) return Close();
  // Set before the tab is shown, because OnAddMember reads the purpose while it fills a row.
  m_Purpose = parameters->Purpose;
  WhileOpen().Subscribe<UserArmyQueue::EAMarchStartEvent>(this, [](const UserArmyQueue::EAMarchStartEvent& event) {
    if (event.Cmd == ClientCoreEMarchCommand::Transport) ErrorCodeManager::ShowMessage(kTransportUnderWay);
  });
  RefreshTitle();
  const League& league = ModelManager::Get<League>();
  m_Members->SetLeagueId(league.LeagueId);
  m_Members->SetLeagueLevel(league.Level);
  m_Members->Show();
}

void TransportMembersFormController::OnClose(const UserData& userData) {
  m_Members->Hide();
  UGuiFormController::OnClose(userData);
}

void TransportMembersFormController::RefreshTitle() {
  m_View.Name->SetText(Localize(m_Purpose == Purpose::Reinforce ? "BuildingNameLv2001" : "BuildingNameLv2601"));
}

void TransportMembersFormController::OnAddMember(LeagueMember& row) {
  const LeagueMember::Param& member = row.GetParam();
  row.Btn2()->Object().SetActive(false);
  const auto button = row.Btn1();
  // Nobody sends troops or goods to themselves, so the player's own row ends here with both
  // buttons hidden and no handler added.
  if (member.Uid == ModelManager::Get<UserInfo>().UserId) return button->Object().SetActive(false);
  const bool isReinforce = m_Purpose == Purpose::Reinforce;
  // The room matters to a reinforcement only. Transport gives an enabled button with
  // BuildingTransport04; Reinforce gives SupportText2 for an open room and a greyed SupportText13
  // for a closed one.
  const bool enabled = !isReinforce || member.IsReinforeRoomOpen;
  row.Btn1Text()->SetText(Localize(!isReinforce ? "BuildingTransport04" : enabled ? "SupportText2" : "SupportText13"));
  button->Object().SetActive(true);
  button->SetInteractable(enabled);
  if (const auto image = button->Object().GetComponent<Image>())
    enabled ? Utility::ToNormal(image) : Utility::ToGray(image);

  // Copied into the handler by value, since the member's data is only a reference here and the
  // click comes later.
  const MarchLeagueParameters target{.TargetId = member.Uid,
                                     .Avatar = member.Icon,
                                     .Name = member.Name,
                                     .TargetPos = member.Pos,
                                     .IsReinforeRoomOpen = member.IsReinforeRoomOpen};
  // The purpose is read at the click, while the room's state is the one copied when the row was
  // filled. For a reinforcement the room is checked first, then whether a reinforcing army is
  // already out; the form opens only when both checks pass.
  button->OnClick.Add(this, [this, target] {
    if (m_Purpose == Purpose::Transport) {
      UIExtension::OpenUIForm(UIFormId::TransportMarch, target);
    } else if (!target.IsReinforeRoomOpen) {
      ErrorCodeManager::ShowLocalizedMessage("SupportText12");
    } else if (ArmyQueue().GetReinforeArmy()) {
      ErrorCodeManager::ShowLocalizedMessage("ErrHasReinforce");
    } else {
      UIExtension::OpenUIForm(UIFormId::ReinforeLeagueInfo, target);
    }
  });
}

}  // namespace velmora
