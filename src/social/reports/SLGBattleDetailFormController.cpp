/*
 * Fills a scrolling page with one entity for each army of the attacking and the defending team of
 * a battle mail. The opening parameters name the mail by type and id, and its head and body are
 * fetched through SLGBattleReportFormController. Entities, lock and delete listeners and mail
 * events all belong to the current opening, so the next one starts afresh; only the back button is
 * wired once.
 */
#include "social/reports/SLGBattleDetailFormController.h"

#include <algorithm>

#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/world/scene/SceneManager.h"
#include "data/TableMgr.h"
#include "data/rows/DRSlgcurrency.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"
#include "models/player/UserInfo.h"
#include "panels/items/SlgProp.h"
#include "social/reports/BattleDetailEntities.h"
#include "social/reports/ReportActions.h"
#include "ui/UIExtension.h"

namespace velmora {

namespace {

using Msg::EReportType;
constexpr std::string_view kTimePattern = "yyyy-MM-dd HH:mm:ss";

// Looks for the scroll view among the object's parents and does nothing without one. A vertical
// position of 1 is the top, 0 the bottom.
void ToTop(const Handle<SceneObject>& scrolled) {
  if (const auto scroll = scrolled->GetComponentInParent<ScrollView>()) scroll->SetVerticalNormalizedPosition(1);
}

}  // namespace

// -- The detail: every army of both teams

SLGBattleDetailFormController::Parameters SLGBattleDetailFormController::Sample() {
  return SLGBattleReportFormController::Sample();
}

void SLGBattleDetailFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Back_Btn->OnClick.Add(this, &Self::Close);
}

void SLGBattleDetailFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto opened = OpenedWith<Parameters>(userData);
  if (!opened) return Close();
  m_Parameters = *opened;
  ToTop(m_View.Detail.Object());
  const auto [head, body] = SLGBattleReportFormController::Held(m_Parameters.MailType, m_Parameters.MailId);
  // A mail that is no longer held leaves the form open with its detail hidden; a later opening
  // that finds its mail shows the part again.
  m_View.Detail.Object()->SetActive(static_cast<bool>(head));
  if (!head) return;
  const int64_t player = ModelManager::Get<UserInfo>().UserId;
  const Msg::PbReportTeam attack = body->AttackTeam.OrDefault();
  const Msg::PbReportTeam defend = body->DefendTeam.OrDefault();
  m_View.AttackTopTitleDescription->SetText(
      MailUtils::BattleReportArmyTitle(true, MailUtils::InArmies(attack.Armies, player)));
  m_View.DefendTopTitleDescription->SetText(
      MailUtils::BattleReportArmyTitle(false, MailUtils::InArmies(defend.Armies, player)));
  // Owner and league names are read from the army's state before the battle. An army without that
  // state gets the names of a default one.
  const auto parametersOf = [](const Msg::PbReportArmy& army, const Handle<SceneObject>& root) {
    const Msg::PbArmy before = army.Before.OrDefault();
    return BattleDetailArmyParameters{before.OwnerName, before.LeagueName, army, root};
  };
  for (const Msg::PbReportArmy& army : attack.Armies)
    UIEntityBase::Pop<BattleDetailAttackEntity>(WhileOpen(), parametersOf(army, m_View.AttackDetail.Object()));
  for (const Msg::PbReportArmy& army : defend.Armies)
    UIEntityBase::Pop<BattleDetailDefendEntity>(WhileOpen(), parametersOf(army, m_View.DefendDetail.Object()));

  // Type and id are copied out, because the listeners outlive the local head they come from.
  const Msg::PbMailHead& mail = *head->MailHead;
  const Msg::EMailType mailType = mail.MailType;
  const int64_t mailId = mail.Id;
  WhileOpen().Listen(m_View.Lock_btn->OnClick, this,
                     [mailType, mailId] { ReportActions::ToggleLock(mailType, mailId); });
  WhileOpen().Listen(m_View.Delete_btn->OnClick, this, [mailType, mailId] { ReportActions::Delete(mailType, mailId); });
  ReportActions::Follow(WhileOpen(), mailType, mailId, m_View.Lock_text, {this, &Self::Close});
}

}  // namespace velmora
