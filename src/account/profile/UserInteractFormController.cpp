/*
 * Offers the actions on one player, working from a record that the opener passes in. OnOpen copies
 * it to m_Param, shows it and decides which buttons are visible; the handlers then hand the parts
 * that they need to the form they open. Transport and reinforcement first run through checks,
 * where the first that fails shows its message and ends the action, and both finish in
 * OpenMarchForm.
 */
#include "account/profile/UserInteractFormController.h"

#include "account/FormParts.h"
#include "base/Strings.h"
#include "data/TableMgr.h"
#include "data/rows/DRLordhead.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "messages/College.h"
#include "models/ModelManager.h"
#include "models/chat/ChatScreenParams.h"
#include "models/heroes/Staff.h"
#include "models/league/League.h"
#include "models/mail/MailScreenParams.h"
#include "models/research/CollegeTechMgr.h"
#include "models/world/KingCityModel.h"
#include "models/world/KingCityRankParam.h"
#include "models/world/MarchLeagueParameters.h"
#include "models/world/UserTransport.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/helpers/StringHelper.h"
#include "ui/ids/social/Chat.h"
#include "ui/ids/social/Mail.h"
#include "ui/ids/world/Kingcity.h"
#include "ui/ids/world/Support.h"

namespace velmora {
namespace {

using Msg::TechnologyAttributeType;

// An unlock is read as a technology attribute: a value of 1 or more counts as researched, 0 does
// not.
bool IsResearched(TechnologyAttributeType unlock) { return CollegeTechMgr::GetAttributeValue(unlock) >= 1; }
// Returns void, so that a handler can refuse and leave in a single return statement.
void Refuse(std::string_view key) { ErrorCodeManager::ShowLocalizedMessage(key); }

}  // namespace

void UserInteractFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BtnClose->OnClick.Add(this, &Self::Close);
  m_View.BtnSendMsg->OnClick.Add(this, &Self::WriteLetter);
  m_View.BtnChat->OnClick.Add(this, &Self::StartChat);
  m_View.BtnCarriageRes->OnClick.Add(this, &Self::SendTransport);
  m_View.BtnReinforcement->OnClick.Add(this, &Self::SendReinforcement);
  m_View.BtnConferRank->OnClick.Add(this, &Self::ConferRank);
  m_View.BtnStationed->OnClick.Add([] { Refuse("error.common.function_unavailable"); });
}

void UserInteractFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Parameters>(userData);
  // Without a record there is nobody to act on, so the form closes before m_Param is touched.
  if (!param) return Close();
  m_Param = *param;
  ShowHeadIcon(m_View.HeadIcon, m_Param.IconId);
  m_View.LabName->SetText(Shown(m_Param.Name));
  m_View.LabLv->SetText(Localize("UnionPlayerInteraction_1", m_Param.Level));
  m_View.LabPower->SetText(
      Localize("UnionPlayerInteraction_2", NumberFormatUtils::FormatNum(static_cast<float>(m_Param.Power))));
  m_View.LabPos->SetText(Localize("UnionPlayerInteraction_3") + StringHelper::FormatLongitudeLatitude(m_Param.Pos));

  // Equal ids are not enough: if both players have no league and both ids are 0, they would pass
  // for allies. Hence the test that the id is above 0.
  const bool isAlly = m_Param.LeagueId > 0 && m_Param.LeagueId == ModelManager::Get<League>().LeagueId;
  // Only these three depend on a shared league; letter and chat stay available for any player.
  for (const auto& button :
       {m_View.BtnCarriageRes.Object(), m_View.BtnStationed.Object(), m_View.BtnReinforcement.Object()}) {
    button->SetActive(isAlly);
  }
  m_View.BtnConferRank.Object()->SetActive(ModelManager::Get<KingCityModel>().IsGreatKing());
}

// The letter takes the place of this form and of the chat, both of which are closed after it
// opens. StartChat, in contrast, leaves this form open.
void UserInteractFormController::WriteLetter() {
  UIExtension::OpenUIForm(
      UIFormId::SLGCreateMailLetter,
      OpenCreateLetterUIParam{.m_LtterParameter = {.ToUserId = m_Param.Uid, .ToUserName = m_Param.Name}});
  Close();
  UIExtension::CloseUIForm(UIFormId::Chat);
}

void UserInteractFormController::StartChat() {
  UIExtension::OpenUIForm(
      UIFormId::Chat,
      ChatParam{.m_Channel = Msg::EChatChannelType::Private, .m_UserId = m_Param.Uid, .m_UserName = m_Param.Name});
}

// The player hears only of the first obstacle, in this order: the technology, the transport
// capacity, an idle team. With no technology and no idle team, the message is the one for the
// technology.
void UserInteractFormController::SendTransport() {
  if (!IsResearched(TechnologyAttributeType::EtUnlockTransport)) return Refuse("message1118");
  if (!ModelManager::Get<UserTransport>().IsCapEnough()) return Refuse("message1110");
  if (!ModelManager::Get<Staff>().IsHasIdleTeam()) return Refuse("BuildingTransport21");
  OpenMarchForm(UIFormId::TransportMarch);
}

void UserInteractFormController::SendReinforcement() {
  // The other player's room is tested before one's own technology, so when both are lacking
  // SupportText12 is shown. Idle teams are not tested here, unlike in SendTransport.
  if (!m_Param.IsReinforeRoomOpen) return Refuse("SupportText12");
  if (!IsResearched(TechnologyAttributeType::EtUnlockReinforce)) return Refuse("SupportText11");
  OpenMarchForm(UIFormId::ReinforeLeagueInfo);
}

void UserInteractFormController::ConferRank() {
  UIExtension::OpenUIForm(UIFormId::KingCityRank, KingCityRankParam{m_Param.Uid, m_Param.Name});
}

// Both marches take the same parameters. The room flag goes along for a transport too, although
// SendTransport does not test it.
void UserInteractFormController::OpenMarchForm(FormId form) const {
  UIExtension::OpenUIForm(form, MarchLeagueParameters{.TargetId = m_Param.Uid,
                                                      .Avatar = m_Param.IconId,
                                                      .Name = m_Param.Name,
                                                      .TargetPos = m_Param.Pos,
                                                      .IsReinforeRoomOpen = m_Param.IsReinforeRoomOpen});
}

// Needs at least one row in Lordhead, as it takes the first row's icon. LeagueId stays 0, so a
// form opened with this sample hides the buttons meant for allies.
UserInteractFormController::Parameters UserInteractFormController::Sample() {
  return {
      .Uid = 9, .Name = ForeignText("Anne"), .IconId = TableMgr::Rows<DRLordhead>()[0].Id, .Power = 52000, .Level = 12};
}

}  // namespace velmora
