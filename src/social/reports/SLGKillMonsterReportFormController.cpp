#include "social/reports/SLGKillMonsterReportFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Numeric.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/scene/SceneManager.h"
#include "data/TableMgr.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRSlgprop.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"
#include "social/mail/MailUtils.h"
#include "social/reports/BattleDetailEntities.h"
#include "social/reports/ReportActions.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {
namespace {

using Msg::EMailType;
constexpr std::string_view kTimePattern = "yyyy-MM-dd HH:mm:ss";

}  // namespace

void KillMonsterSLGBagProp::Init() { m_View.Bind(RC()); }

void KillMonsterSLGBagProp::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto reward = SetupWith<Parameters>(userData);
  if (!reward) return Log::Error("KillMonsterSLGBagProp has no parameters.");
  if (const auto item = TableMgr::GetDataRow<DRSlgprop>(reward->ItemId)) {
    Utility::SetSprite(m_View.Icon, AssetUtility::GetSlgPropIconAsset(item->Texture));
    m_View.Name->SetText(item->Name);
    m_View.ExtText->SetText(item->Quantity);
  }
  m_View.Name.Object()->SetActive(false);
  m_View.NewTag.Object()->SetActive(false);
  m_View.LeftNum->SetText(std::to_string(reward->ItemNum));
  SetParent(reward->Root);
  SetScale(Vector3(1));
}

SLGKillMonsterReportFormController::Parameters SLGKillMonsterReportFormController::Sample() {
  const auto newest = MailList::ToMailHead(MailUtils::NewestRead(EMailType::KillMonsterReport));
  return {.MailId = newest ? newest->Id : 0};
}

void SLGKillMonsterReportFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BattleDetailAttackEntity.Object()->SetActive(false);
}

void SLGKillMonsterReportFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto mail = OpenedWith<Parameters>(userData);
  if (!mail) return Close();
  m_Parameters = *mail;
  const MailList& mails = ModelManager::Get<MailList>();
  m_Head = mails.GetMailHead(EMailType::KillMonsterReport, m_Parameters.MailId).As<const Msg::PbReportHead>();
  m_Body =
      mails.GetMailBody(EMailType::KillMonsterReport, m_Parameters.MailId).As<const Msg::PbKillMonsterReportBody>();
  m_View.Report.Object()->SetActive(false);
  m_View.Detail.Object()->SetActive(false);
  const auto back = m_View.Back_Btn;
  // A report that is no longer held shows nothing, but its back control still leaves.
  if (!m_Head || !m_Head->MailHead || !m_Body) return WhileOpen().Listen(back->OnClick, this, &Self::Close);
  OpenReport();
  WhileOpen().Listen(back->OnClick, this, &Self::OnClickBack);
  WhileOpen().Listen(m_View.Delete->OnClick, this,
                     [this] { ReportActions::Delete(EMailType::KillMonsterReport, m_Parameters.MailId); });
  ReportActions::Follow(WhileOpen(), EMailType::KillMonsterReport, m_Parameters.MailId, nullptr, {this, &Self::Close});
}

// Closing by any way ends the view that is shown, as going back does.
void SLGKillMonsterReportFormController::OnClose(const UserData& userData) {
  m_WhileReport.End();
  CloseDetail();
  UGuiFormController::OnClose(userData);
}

void SLGKillMonsterReportFormController::OpenReport() {
  const bool isWin = m_Body->Result == Msg::EFightResule::FrIntruderWin;
  m_View.Back_Text->SetText(MailUtils::KillMonsterTitle(isWin));
  m_View.Detail.Object()->SetActive(false);
  m_View.Report.Object()->SetActive(true);
  FillReport(*m_Head, *m_Body);
  m_WhileReport.Listen(m_View.Report.Keys.Detail_btn->OnClick, this, &Self::OpenDetail);
  _isReport = true;
}

void SLGKillMonsterReportFormController::FillReport(const Msg::PbReportHead& head,
                                                    const Msg::PbKillMonsterReportBody& body) {
  const auto& armies = body.AttackTeam.OrDefault().Armies;
  if (armies.empty()) return;
  const Msg::PbReportArmy& army = armies.front();
  const auto& rcView = m_View.Report.Keys;
  rcView.Pos_text->SetText(MailUtils::ToLongitudeAndLatitude(head.Pos.OrDefault()));
  rcView.Time_text->SetText(MailUtils::FormatDate(head.MailHead->Ticks, kTimePattern));
  const auto figures = MailUtils::CalcArmyInfos(army, head.MailHead->Id);
  rcView.Description_text->SetText(MailUtils::BattleReportDescription(true, body.Result, figures.values));

  const bool hasRewards = !army.Goods.empty() || body.AddLeadExp > 0;
  rcView.ResourceShow.Object()->SetActive(hasRewards);
  rcView.FailedShow.Object()->SetActive(!hasRewards);
  if (hasRewards) {
    const auto list = rcView.ResourceList.Object();
    list->SetActive(!army.Goods.empty());
    for (const Msg::PbLootResult& good : army.Goods) {
      UIEntityBase::Pop<KillMonsterSLGBagProp>(
          m_WhileReport, KillMonsterSLGBagProp::Parameters{.ItemId = good.Id, .ItemNum = good.Num, .Root = list});
    }
    const bool hasExp = body.AddLeadExp >= 1;
    rcView.AddLeadExpDeco.Object()->SetActive(hasExp);
    rcView.AddLeadExp.Object()->SetActive(hasExp);
    rcView.AddLeadExp->SetText(
        Format("{0}<color=#379407><b>+{1}</b></color>"_markup, Localize("Mail_Combat85"), body.AddLeadExp));
  } else if (TableMgr::FindDataRow<DRMonsterslg>(body.MonsterId)) {
    rcView.FailedDescription->SetText(Localize("Mail_Combat35") + " <color=#433022><b>"_markup +
                                      MailUtils::ReportMonsterName(body.MonsterId) + "</b></color> "_markup +
                                      Localize("Mail_Combat36"));
  } else {
    Log::Error("SetFailedShow failed, monsterId = {0}", body.MonsterId);
  }
  FillUser(army);
  FillMonster(body.MonsterId, head.Pos.OrDefault());

  const auto replay = rcView.RePlay_btn;
  replay->Object().SetActive(armies.size() == 1);
  const Msg::PbMailHead mail = *head.MailHead;
  m_WhileReport.Listen(replay->OnClick, this, [mail, values = figures.values] {
    SceneManager::EAReqShowSwitchScene::Fire();
    MailUtils::ReplayBattle(mail.MailType, mail.Id, 0, values, false);
  });
}

void SLGKillMonsterReportFormController::FillUser(const Msg::PbReportArmy& army) {
  const auto& user = m_View.Report.Keys.User.Keys;
  const Msg::PbArmy before = army.Before.OrDefault();
  if (const auto lord = TableMgr::FindDataRow<DRLordhead>(before.HeadIconId)) {
    Utility::SetSprite(user.HeroIcon, AssetUtility::GetSlgLordHeadAsset(lord->Picture));
  } else {
    Log::Error("AdmiralIcon Setup DRLordhead dRLordhead == null m_IconId = {0}", before.HeadIconId);
  }
  user.Name->SetText(
      MailUtils::ReportUserName(Shown(ForeignText(before.OwnerName)), Shown(ForeignText(before.LeagueName)), 0));
  user.Pos->SetText(StringHelper::FormatLongitudeLatitude(before.CityId));
  const auto figures = MailUtils::CalcArmyInfos(army);
  const auto& values = figures.values;
  user.FightLoss->SetText(std::to_string(ToInt(figures.fightLoss)));
  user.Total->SetText(std::to_string(values[MailUtils::DescriptionTotal]));
  user.Injure->SetText(std::to_string(values[MailUtils::DescriptionInjure]));
  user.Death->SetText(std::to_string(values[MailUtils::DescriptionDeath]));
  user.Loss->SetText(std::to_string(values[MailUtils::DescriptionLoss]));
  user.Survival->SetText(std::to_string(values[MailUtils::DescriptionSurvival]));
}

// The monster's troops as its table gives them, not as the fight left them.
void SLGKillMonsterReportFormController::FillMonster(int monsterId, const Msg::PbVector2& pos) {
  const auto monster = TableMgr::GetDataRow<DRMonsterslg>(monsterId);
  if (!monster) return Log::Error("no DRMonsterslg id = {0}", monsterId);
  const auto& rcView = m_View.Report.Keys.Monster.Keys;
  rcView.Name->SetText(MailUtils::ReportMonsterName(monsterId));
  rcView.Pos->SetText(MailUtils::ToLongitudeAndLatitude(pos));
  Utility::SetSprite(rcView.Icon, AssetUtility::GetSlgMonsterIconAsset(monster->MailIcon));
  // The monster table's soldiers, in its order.
  const std::array<Handle<CommonText>, 4> groups{rcView.Swordsman, rcView.Musketeer, rcView.Grenadier,
                                                 rcView.Artillery};
  for (size_t i = 0; i < groups.size(); ++i) {
    const auto entry = ElementAt(monster->soldier, static_cast<int64_t>(i));
    groups[i]->SetText(std::to_string(entry ? entry->SoldierNum : 0));
  }
}

void SLGKillMonsterReportFormController::OpenDetail() {
  m_View.Back_Text->SetText(Localize("Mail_Combat45"));
  m_WhileReport.End();
  m_View.Report.Object()->SetActive(false);
  const auto pattern = m_View.BattleDetailAttackEntity.Object();
  const auto parent = m_View.AttackDetail.Object();
  for (const Msg::PbReportArmy& army : m_Body->AttackTeam.OrDefault().Armies) {
    const auto block = pattern->Clone(parent);
    block->SetLocalScale(Vector3(1));
    block->SetActive(true);
    m_DetailObjList.push_back(block);
    const auto entity = MakeRef<BattleDetailAttackEntity>(block);
    const Msg::PbArmy before = army.Before.OrDefault();
    entity->Refresh({before.OwnerName, before.LeagueName, army, parent});
    m_DetailBlocks.push_back(entity);
  }
  m_View.Detail.Object()->SetActive(true);
  _isReport = false;
}

void SLGKillMonsterReportFormController::CloseDetail() {
  m_DetailBlocks.clear();
  for (const auto& block : m_DetailObjList) block->Destroy();
  m_DetailObjList.clear();
}

void SLGKillMonsterReportFormController::OnClickBack() {
  if (_isReport) return Close();
  CloseDetail();
  OpenReport();
}

}  // namespace velmora
