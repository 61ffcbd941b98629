#include "social/reports/SLGBattleReportFormController.h"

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
#include "social/reports/SLGBattleDetailFormController.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Reports.h"

namespace velmora {

namespace {

using Msg::EReportType;
constexpr std::string_view kTimePattern = "yyyy-MM-dd HH:mm:ss";

// The newest report of a battle whose body has come, or none.
int64_t NewestBattle() {
  const auto heads = ModelManager::Get<MailList>().GetMailHeads(Msg::EMailType::BattleReport);
  if (!heads) return 0;
  for (const auto& packet : MailUtils::GetSortedHeads(*heads)) {
    const auto head = packet.As<const Msg::PbReportHead>();
    if (head && head->MailHead && SLGBattleReportFormController::IsBattleReport(EnumValue(head->ReportType)) &&
        SLGBattleReportFormController::Held(Msg::EMailType::BattleReport, head->MailHead->Id).Body)
      return head->MailHead->Id;
  }
  return 0;
}

void ToTop(const Handle<SceneObject>& scrolled) {
  if (const auto scroll = scrolled->GetComponentInParent<ScrollView>()) scroll->SetVerticalNormalizedPosition(1);
}

}  // namespace

// -- The report

SLGBattleReportFormController::Parameters SLGBattleReportFormController::Sample() { return {.MailId = NewestBattle()}; }

SLGBattleReportFormController::HeldReport SLGBattleReportFormController::Held(Msg::EMailType mailType, int64_t mailId) {
  const MailList& mails = ModelManager::Get<MailList>();
  const auto head = mails.GetMailHead(mailType, mailId).As<const Msg::PbReportHead>();
  const auto body = mails.GetMailBody(mailType, mailId).As<const Msg::PbBattleReportBody>();
  if (!head || !head->MailHead || !body) return {};
  return {head, body};
}

bool SLGBattleReportFormController::IsBattleReport(int type) {
  return (type >= 1 && type <= 4) || type == 15 || type == 16;
}

bool SLGBattleReportFormController::IsAttack(int type) { return type == 1 || type == 2 || type == 15 || type == 16; }

bool SLGBattleReportFormController::IsWin(int type) { return type == 1 || type == 3 || type == 15; }

bool SLGBattleReportFormController::IsArmyExercise(int type) { return type == 15 || type == 16; }

void SLGBattleReportFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Back_Btn->OnClick.Add(this, &Self::Close);
}

void SLGBattleReportFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto mail = OpenedWith<Parameters>(userData);
  if (!mail) return Close();
  m_Parameters = *mail;
  ToTop(m_View.ReportEntity.Object());
  m_View.ReportEntity.Object()->SetActive(false);
  const auto [head, body] = Held(m_Parameters.MailType, m_Parameters.MailId);
  if (!head) return;
  m_Mail = *head->MailHead;
  const Msg::PbReportTeam attack = body->AttackTeam.OrDefault();
  const Msg::PbReportTeam defend = body->DefendTeam.OrDefault();
  const int64_t receiver = m_Mail.ReceiverId;
  bool hasAttacked = false;
  auto own = MailUtils::Find(attack.Armies, receiver);
  if (own) {
    hasAttacked = true;
  } else {
    own = MailUtils::Find(defend.Armies, receiver);
    if (!own) own = MailUtils::Find(defend.Armies, defend.TeamMaster);
  }
  if (!own) return Log::Error("not find PbReportArmy in BattleReport, ownerId = {0}", receiver);
  const auto attackMaster = MailUtils::Find(attack.Armies, attack.TeamMaster);
  const auto defendMaster = MailUtils::Find(defend.Armies, defend.TeamMaster);
  const auto attacker = hasAttacked ? own : attackMaster;
  const auto defender = hasAttacked ? defendMaster : own;
  if (!attacker || !defender) return Log::Warning("Battle report {0} lacks a side.", m_Mail.Id);
  m_View.ReportEntity.Object()->SetActive(true);

  const int type = EnumValue(head->ReportType);
  m_Figures = MailUtils::CalcArmyInfos(*own, m_Mail.Id).values;
  m_View.Back_Text->SetText(MailUtils::BattleReportTitle(m_Parameters.IsShare, hasAttacked, IsWin(type)));
  m_View.Pos_text->SetText(MailUtils::ToLongitudeAndLatitude(head->Pos.OrDefault()));
  m_View.Time_text->SetText(MailUtils::FormatDate(m_Mail.Ticks, kTimePattern));
  m_View.Description_text->SetText(MailUtils::BattleReportDescription(hasAttacked, body->Result, m_Figures));
  SetResources(own->Resources);
  SetAttributes(attackMaster ? attackMaster->Before.OrDefault().Attrs : std::vector<Msg::PbUserAttr>(),
                defendMaster ? defendMaster->Before.OrDefault().Attrs : std::vector<Msg::PbUserAttr>());
  m_IsArmyExercise = IsArmyExercise(type);
  const auto armies = m_View.Armies.Object();
  const bool isShare = m_Parameters.IsShare;
  UIEntityBase::Pop<BattleReportArmy>(
      WhileOpen(), BattleReportArmy::Parameters{.IsAttack = true,
                                                .Army = *attacker,
                                                .InArmy = !isShare && MailUtils::InArmies(attack.Armies, receiver),
                                                .Root = armies});
  UIEntityBase::Pop<BattleReportArmy>(
      WhileOpen(), BattleReportArmy::Parameters{.IsAttack = false,
                                                .Army = *defender,
                                                .InArmy = !isShare && MailUtils::InArmies(defend.Armies, receiver),
                                                .Root = armies,
                                                .IsArmyExercise = m_IsArmyExercise});

  const Msg::EMailType mailType = m_Mail.MailType;
  const int64_t mailId = m_Mail.Id;
  WhileOpen().Listen(m_View.Lock_btn->OnClick, this,
                     [mailType, mailId] { ReportActions::ToggleLock(mailType, mailId); });
  WhileOpen().Listen(m_View.Delete_btn->OnClick, this, [mailType, mailId] { ReportActions::Delete(mailType, mailId); });
  WhileOpen().Listen(m_View.Detail_btn->OnClick, this, [this] {
    UIExtension::OpenUIForm(
        UIFormId::SLGBattleDetail,
        SLGBattleDetailFormController::Parameters{
            .MailType = m_Parameters.MailType, .MailId = m_Parameters.MailId, .IsShare = m_Parameters.IsShare});
  });
  WhileOpen().Listen(m_View.Replay_btn->OnClick, this, &Self::Replay);
  m_View.Replay_btn.Object()->SetActive(attack.Armies.size() == 1);
  ReportActions::Follow(WhileOpen(), mailType, mailId, m_View.Lock_text, {this, &Self::Close});
}

void SLGBattleReportFormController::Replay() {
  SceneManager::EAReqShowSwitchScene::Fire();
  MailUtils::ReplayBattle(m_Mail.MailType, m_Mail.Id, 0, m_Figures, m_IsArmyExercise);
}

void SLGBattleReportFormController::SetResources(const std::vector<Msg::PbResource>& resources) {
  m_View.ResourceShow.Object()->SetActive(!resources.empty());
  const auto list = m_View.ResourceList.Object();
  list->SetActive(!resources.empty());
  for (const Msg::PbResource& resource : resources) {
    const auto currency = TableMgr::GetDataRow<DRSlgcurrency>(resource.Type);
    UIEntityBase::Pop<SlgProp>(WhileOpen(),
                               LoadSlgpropAssetParam{.Type = SlgProp::eSlgProp::SP_Resource,
                                                     .TableId = resource.Type,
                                                     .name = currency ? currency->Name.Val() : std::string(),
                                                     .count = ToInt(resource.Num)},
                               {this, [list](SlgProp& row) { row.SetParent(list); }});
  }
}

// Both columns get as many lines as the longer: an empty side says so, then blank lines.
void SLGBattleReportFormController::SetAttributes(const std::vector<Msg::PbUserAttr>& attack,
                                                  const std::vector<Msg::PbUserAttr>& defend) {
  const auto kept = [](const std::vector<Msg::PbUserAttr>& attrs) {
    std::vector<Msg::PbUserAttr> shown;
    std::ranges::copy_if(attrs, std::back_inserter(shown), [](const Msg::PbUserAttr& attr) { return attr.Num != 0; });
    return shown;
  };
  const auto attackShown = kept(attack);
  const auto defendShown = kept(defend);
  const size_t rows = std::max({attackShown.size(), defendShown.size(), size_t{1}});
  const auto fill = [&](const std::vector<Msg::PbUserAttr>& shown, const Handle<SceneObject>& column) {
    for (const Msg::PbUserAttr& attr : shown) {
      UIEntityBase::Pop<BattleReportAttribute>(
          WhileOpen(), BattleReportAttribute::Parameters{.AttrType = attr.Type, .AttrNum = attr.Num, .Root = column});
    }
    for (size_t i = shown.size(); i < rows; ++i) {
      UIEntityBase::Pop<BattleReportAttribute>(WhileOpen(),
                                               BattleReportAttribute::Parameters{.ShowNone = i == 0, .Root = column});
    }
  };
  fill(attackShown, m_View.AttackAttrList.Object());
  fill(defendShown, m_View.DefendAttrList.Object());
}

}  // namespace velmora
