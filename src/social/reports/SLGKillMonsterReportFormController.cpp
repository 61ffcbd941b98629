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

ReferenceCollector& Part(ReferenceCollector& rc, std::string_view key) {
  return *rc.Get(key)->GetComponent<ReferenceCollector>();
}

}  // namespace

void KillMonsterSLGBagProp::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto reward = SetupWith<Parameters>(userData);
  if (!reward) return Log::Error("KillMonsterSLGBagProp has no parameters.");
  if (const auto item = TableMgr::GetDataRow<DRSlgprop>(reward->ItemId)) {
    Utility::SetSprite(RC().Get<Image>("Icon"), AssetUtility::GetSlgPropIconAsset(item->Texture));
    RC().Get<Text>("Name")->SetText(item->Name);
    RC().Get<Text>("ExtText")->SetText(item->Quantity);
  }
  RC().Get("Name")->SetActive(false);
  RC().Get("NewTag")->SetActive(false);
  RC().Get<Text>("LeftNum")->SetText(std::to_string(reward->ItemNum));
  SetParent(reward->Root);
  SetScale(Vector3(1));
}

SLGKillMonsterReportFormController::Parameters SLGKillMonsterReportFormController::Sample() {
  const auto newest = MailList::ToMailHead(MailUtils::NewestRead(EMailType::KillMonsterReport));
  return {.MailId = newest ? newest->Id : 0};
}

void SLGKillMonsterReportFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get("BattleDetailAttackEntity")->SetActive(false);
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
  RC().Get("Report")->SetActive(false);
  RC().Get("Detail")->SetActive(false);
  const auto back = RC().Get<CommonButton>("Back_Btn");
  // A report that is no longer held shows nothing, but its back control still leaves.
  if (!m_Head || !m_Head->MailHead || !m_Body) return WhileOpen().Listen(back->OnClick, this, &Self::Close);
  OpenReport();
  WhileOpen().Listen(back->OnClick, this, &Self::OnClickBack);
  WhileOpen().Listen(RC().Get<CommonButton>("Delete")->OnClick, this,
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
  RC().Get<Text>("Back_Text")->SetText(MailUtils::KillMonsterTitle(isWin));
  RC().Get("Detail")->SetActive(false);
  RC().Get("Report")->SetActive(true);
  FillReport(*m_Head, *m_Body);
  m_WhileReport.Listen(Part(RC(), "Report").Get<CommonButton>("Detail_btn")->OnClick, this, &Self::OpenDetail);
  _isReport = true;
}

void SLGKillMonsterReportFormController::FillReport(const Msg::PbReportHead& head,
                                                    const Msg::PbKillMonsterReportBody& body) {
  const auto& armies = body.AttackTeam.OrDefault().Armies;
  ReferenceCollector& rc = Part(RC(), "Report");
  if (armies.empty()) return;
  const Msg::PbReportArmy& army = armies.front();
  rc.Get<Text>("Pos_text")->SetText(MailUtils::ToLongitudeAndLatitude(head.Pos.OrDefault()));
  rc.Get<Text>("Time_text")->SetText(MailUtils::FormatDate(head.MailHead->Ticks, kTimePattern));
  const auto figures = MailUtils::CalcArmyInfos(army, head.MailHead->Id);
  rc.Get<Text>("Description_text")->SetText(MailUtils::BattleReportDescription(true, body.Result, figures.values));

  const bool hasRewards = !army.Goods.empty() || body.AddLeadExp > 0;
  rc.Get("ResourceShow")->SetActive(hasRewards);
  rc.Get("FailedShow")->SetActive(!hasRewards);
  if (hasRewards) {
    const auto list = rc.Get("ResourceList");
    list->SetActive(!army.Goods.empty());
    for (const Msg::PbLootResult& good : army.Goods) {
      UIEntityBase::Pop<KillMonsterSLGBagProp>(
          m_WhileReport, KillMonsterSLGBagProp::Parameters{.ItemId = good.Id, .ItemNum = good.Num, .Root = list});
    }
    const bool hasExp = body.AddLeadExp >= 1;
    rc.Get("AddLeadExpDeco")->SetActive(hasExp);
    rc.Get("AddLeadExp")->SetActive(hasExp);
    rc.Get<Text>("AddLeadExp")
        ->SetText(Format("{0}<color=#379407><b>+{1}</b></color>"_markup, Localize("Mail_Combat85"), body.AddLeadExp));
  } else if (TableMgr::FindDataRow<DRMonsterslg>(body.MonsterId)) {
    rc.Get<Text>("FailedDescription")
        ->SetText(Localize("Mail_Combat35") + " <color=#433022><b>"_markup +
                  MailUtils::ReportMonsterName(body.MonsterId) + "</b></color> "_markup + Localize("Mail_Combat36"));
  } else {
    Log::Error("SetFailedShow failed, monsterId = {0}", body.MonsterId);
  }
  FillUser(army);
  FillMonster(body.MonsterId, head.Pos.OrDefault());

  const auto replay = rc.Get<CommonButton>("RePlay_btn");
  replay->Object().SetActive(armies.size() == 1);
  const Msg::PbMailHead mail = *head.MailHead;
  m_WhileReport.Listen(replay->OnClick, this, [mail, values = figures.values] {
    SceneManager::EAReqShowSwitchScene::Fire();
    MailUtils::ReplayBattle(mail.MailType, mail.Id, 0, values, false);
  });
}

void SLGKillMonsterReportFormController::FillUser(const Msg::PbReportArmy& army) {
  ReferenceCollector& rc = Part(Part(RC(), "Report"), "User");
  const Msg::PbArmy before = army.Before.OrDefault();
  if (const auto lord = TableMgr::FindDataRow<DRLordhead>(before.HeadIconId)) {
    Utility::SetSprite(rc.Get<Image>("HeroIcon"), AssetUtility::GetSlgLordHeadAsset(lord->Picture));
  } else {
    Log::Error("AdmiralIcon Setup DRLordhead dRLordhead == null m_IconId = {0}", before.HeadIconId);
  }
  rc.Get<Text>("Name")->SetText(
      MailUtils::ReportUserName(Shown(ForeignText(before.OwnerName)), Shown(ForeignText(before.LeagueName)), 0));
  rc.Get<Text>("Pos")->SetText(StringHelper::FormatLongitudeLatitude(before.CityId));
  const auto figures = MailUtils::CalcArmyInfos(army);
  const auto& values = figures.values;
  rc.Get<Text>("FightLoss")->SetText(std::to_string(ToInt(figures.fightLoss)));
  rc.Get<Text>("Total")->SetText(std::to_string(values[MailUtils::DescriptionTotal]));
  rc.Get<Text>("Injure")->SetText(std::to_string(values[MailUtils::DescriptionInjure]));
  rc.Get<Text>("Death")->SetText(std::to_string(values[MailUtils::DescriptionDeath]));
  rc.Get<Text>("Loss")->SetText(std::to_string(values[MailUtils::DescriptionLoss]));
  rc.Get<Text>("Survival")->SetText(std::to_string(values[MailUtils::DescriptionSurvival]));
}

// The monster's troops as its table gives them, not as the fight left them.
void SLGKillMonsterReportFormController::FillMonster(int monsterId, const Msg::PbVector2& pos) {
  ReferenceCollector& rc = Part(Part(RC(), "Report"), "Monster");
  const auto monster = TableMgr::GetDataRow<DRMonsterslg>(monsterId);
  if (!monster) return Log::Error("no DRMonsterslg id = {0}", monsterId);
  rc.Get<Text>("Name")->SetText(MailUtils::ReportMonsterName(monsterId));
  rc.Get<Text>("Pos")->SetText(MailUtils::ToLongitudeAndLatitude(pos));
  Utility::SetSprite(rc.Get<Image>("Icon"), AssetUtility::GetSlgMonsterIconAsset(monster->MailIcon));
  const char* groups[] = {"Swordsman", "Musketeer", "Grenadier", "Artillery"};
  for (size_t i = 0; i < std::size(groups); ++i) {
    const auto entry = ElementAt(monster->soldier, static_cast<int64_t>(i));
    rc.Get<Text>(groups[i])->SetText(std::to_string(entry ? entry->SoldierNum : 0));
  }
}

void SLGKillMonsterReportFormController::OpenDetail() {
  RC().Get<Text>("Back_Text")->SetText(Localize("Mail_Combat45"));
  m_WhileReport.End();
  RC().Get("Report")->SetActive(false);
  const auto pattern = RC().Get("BattleDetailAttackEntity");
  const auto parent = RC().Get("AttackDetail");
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
  RC().Get("Detail")->SetActive(true);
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
