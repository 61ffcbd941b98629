/*
 * Shows one report at a time in a form that holds six views, one for each family of reports.
 * Opening stores the parameters, hides the views and lets the head's type pick the method that
 * shows and fills its own. Battles and hunts also need the mail's body and stay blank until the
 * mail list holds it; pirate reports do with the head and the tables. Buttons that jump to the map
 * are wired once and read cells that the filling methods store, while replay buttons are wired
 * anew for each report. Closing empties the lists.
 */
#include "social/mail/SLGMailBattleReportFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/LookAlike.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/scene/SceneManager.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRPirateattack.h"
#include "data/rows/DRSubship.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Markup.h"
#include "engine/text/Shown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messages/Mail.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"
#include "models/player/UserInfo.h"
#include "panels/army/ArmyDetailRows.h"
#include "panels/helpers/CellFocus.h"
#include "panels/items/SlgBagPropNew.h"
#include "social/mail/MailUtils.h"
#include "social/mail/ReportViews.h"
#include "ui/UIExtension.h"
#include "ui/helpers/StringHelper.h"
#include "ui/ids/social/Mail.h"

namespace velmora {
namespace {

using Msg::EReportType;
using namespace report_views;

// One side's figures: before, lost, injured, dead, after.
struct FigureTexts {
  // Filled by position in SelfFigures and OtherFigures. The five handles share one type, so a
  // changed order would still compile and put figures under the wrong labels.
  Handle<CommonText> Total, Loss, Injured, Dead, Survived;
};

// The player's side of a detail (SL…), and the other's (SO…).
template <class Detail>
FigureTexts SelfFigures(const Detail& detail) {
  return {detail.SLTotalForceText, detail.SLTotalLossText, detail.SLInjuredText, detail.SLDieText,
          detail.SLSurvivalText};
}
template <class Detail>
FigureTexts OtherFigures(const Detail& detail) {
  return {detail.SOTotalForceText, detail.SOTotalLossText, detail.SOInjuredText, detail.SODieText,
          detail.SOSurvivalText};
}

// The figures are drawn as the army's own.
void SetFigures(const FigureTexts& texts, const MailUtils::CalcArmyInfoRes& figures) {
  // The array is read through MailUtils' own index constants, so the order of its values matters
  // nowhere else here.
  const auto& values = figures.values;
  texts.Total->SetText(std::to_string(values[MailUtils::DescriptionTotal]));
  texts.Loss->SetText(std::to_string(values[MailUtils::DescriptionLoss]));
  texts.Injured->SetText(std::to_string(values[MailUtils::DescriptionInjure]));
  texts.Dead->SetText(std::to_string(values[MailUtils::DescriptionDeath]));
  texts.Survived->SetText(std::to_string(values[MailUtils::DescriptionSurvival]));
}

}  // namespace

// The newest hunt whose report the mailbox holds, or a hunt with nothing to tell.
SLGMailBattleReportFormController::Parameters SLGMailBattleReportFormController::Sample() {
  constexpr Msg::EMailType kind = Msg::EMailType::KillMonsterReport;
  if (const auto packet = MailUtils::NewestRead(kind)) {
    return {.Head = packet, .MailType = kind, .MailId = MailList::ToMailHead(packet)->Id};
  }
  // This head carries no mail head, so OnOpen stops once the views are hidden.
  return {.Head = MakeRef<Msg::PbReportHead>(Msg::PbReportHead({.ReportType = EReportType::KillMonsterSucceed})),
          .MailType = kind};
}

// Covers battles and exercises only. A successful hunt gives false here; FillKillMonster takes its
// outcome from the body instead.
bool SLGMailBattleReportFormController::IsWin(EReportType type) {
  return type == EReportType::AttackWin || type == EReportType::DefendWin || type == EReportType::ArmyExerciseWin;
}

bool SLGMailBattleReportFormController::IsArmyExercise(EReportType type) {
  return type == EReportType::ArmyExerciseWin || type == EReportType::ArmyExerciseFailed;
}

bool SLGMailBattleReportFormController::IsKillMonster(EReportType type) {
  return type == EReportType::KillMonsterSucceed || type == EReportType::KillMonsterFailed;
}

// The name is shown whatever the head: a captain without a portrait of the table still has his name, or his id.
void SLGMailBattleReportFormController::SetAdmiralIcon(int iconId, const Handle<Image>& image, const Handle<Text>& text,
                                                       const std::string& name, int64_t ownerId) {
  const ForeignText words(name);
  // An owner id above 0 passes the name through Captains; zero or less shows the words as they
  // were given.
  text->SetText(ownerId > 0 ? Shown(Captains::Instance().Passing(ownerId, words)) : Shown(words));
  const auto row = TableMgr::FindDataRow<DRLordhead>(iconId);
  if (!row) return Log::Warning("A report's captain {0} has a head without a row: {1}", ownerId, iconId);
  Utility::SetSprite(image, AssetUtility::GetSlgLordHeadAsset(row->Picture));
}

// Here the row comes first: without it neither the picture nor the name is touched, whereas a
// captain's name is written in any case.
void SLGMailBattleReportFormController::SetMonsterIcon(int iconId, const Handle<Image>& image, const Handle<Text>& text,
                                                       const ShownText& name) {
  const auto row = TableMgr::FindDataRow<DRMonsterslg>(iconId);
  if (!row) return Log::Error("SetAdmiralIcon dRMonster == null, iconId = {0}", iconId);
  Utility::SetSprite(image, AssetUtility::GetSlgMonsterIconAsset(row->Icon));
  text->SetText(name);
}

// The portrait takes two lookups, from the hero's row to its avatar card and from there to the
// picture. The name is written last, so it appears only when both rows exist.
void SLGMailBattleReportFormController::SetHeroIcon(int mainheroId, const Handle<Image>& image,
                                                    const Handle<Text>& text, const ShownText& name) {
  const auto hero = TableMgr::FindDataRow<DRMainhero>(mainheroId);
  if (!hero) return Log::Error("HeroInBattle Setup DRMainhero drMainHero == null m_IconTableId = {0}", mainheroId);
  const auto avatar = TableMgr::FindDataRow<DRAvatarcards>(hero->Avatarid);
  if (!avatar) return Log::Error("SetAdmiralIcon DRAvatarcards == null, avatarId = {0}", hero->Avatarid);
  Utility::SetSprite(image, AssetUtility::GetHeroCardSD(avatar->HeroHead));
  text->SetText(name);
}

void SLGMailBattleReportFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::CloseUI);

  // Takes a pointer to the member instead of its value. The buttons are wired once, before any
  // report is open, so the cell has to be read at the tap; a copied value would stay at what it
  // was during OnInit.
  const auto jumpTo = [this](const Handle<CommonButton>& button, Vector2Int Self::*cell) {
    button->OnClick.Set(this, [this, cell] { OnClickStartPos(this->*cell); });
  };
  const auto& battle = m_View.BattleContent.Keys;
  jumpTo(battle.CoordinateBtn, &Self::m_Pos);
  jumpTo(battle.SelfPosBtn, &Self::m_SelfPosValue);
  jumpTo(battle.OtherPosBtn, &Self::m_OtherPosValue);
  // The hunt's button and both of the pirates' share m_Pos with the battle's. One report is shown
  // at a time, and the method that fills it stores its own cell there.
  jumpTo(m_View.KillMonsterContent.Keys.CoordinateBtn, &Self::m_Pos);
  jumpTo(m_View.BattlePirateContent.Keys.CoordinateBtn, &Self::m_Pos);
  jumpTo(m_View.BattlePirateContent.Keys.PirateCoordinateBtn, &Self::m_Pos);
  // The second of the spoils' places, the resource of type 2, is never shown.
  m_View.BattleContent.Keys.ProfitItem[1].Object()->SetActive(false);
  m_View.BattleContent.Keys.ArmyExerciseDesc.Object()->SetActive(false);

  ReferenceCollector& scout = Elements(m_View.BattleScout);
  // Needed just for the wiring: the handlers capture the form and not this local, so it may go at
  // the end of the method.
  SLGMailBattleReportView::BattleScoutView scoutView;  // the keys of its collector
  scoutView.Bind(scout);
  scoutView.SHCButton->OnClick.Set(this, [this] { OnClickStartPos(m_ScoutPos); });
  scoutView.HeroesHandler->OnClick.Set(this, &Self::ClickHeroesHandler);
  // Each list takes the object that holds its rows and a method of this form that fills one row.
  m_ScoutHeroes.Bind(scoutView.HeroesDropDown.Object(), {this, &Self::FillScoutHero});
  m_ScoutGroups.Bind(scoutView.ArmyContent.Object(), {this, &Self::FillScoutGroup});
  m_BeScoutedList.Bind(m_View.BeScoutedReportRoot.Keys.BeScoutedContent.Object(), {this, &Self::FillBeScoutedRow});
  m_SeaAreaList.Bind(m_View.SeaAreaReportRoot.Keys.SeaAreaContent.Object(), {this, &Self::FillSeaAreaRow});
}

void SLGMailBattleReportFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto report = OpenedWith<Parameters>(userData);
  if (!report) return Close();
  m_ReportParam = *report;
  // Hiding comes before the choice below, since the form is reused and may still show the last
  // report's view. A type that no case handles therefore leaves the views hidden.
  SetState();
  // The single coordinate is the starting state; FillBattle switches to two positions when the
  // defender turns out to be another captain.
  SetPosUIDefult(false);
  const auto head = m_ReportParam.Head.As<const Msg::PbReportHead>();
  // The filling methods dereference MailHead without asking again, so this check has to stay ahead
  // of them.
  if (!head || !head->MailHead) return;
  switch (head->ReportType) {
    case EReportType::AttackWin:
    case EReportType::AttackFailed:
    case EReportType::DefendWin:
    case EReportType::DefendFailed: FillBattle(*head, false); break;
    case EReportType::ArmyExerciseWin:
    case EReportType::ArmyExerciseFailed: FillBattle(*head, true); break;
    case EReportType::KillMonsterSucceed:
    case EReportType::KillMonsterFailed: FillKillMonster(*head); break;
    case EReportType::MonsterCharge: FillPirate(*head); break;
    case EReportType::Scout: FillScout(*head); break;
    case EReportType::BeScouted: FillBeScouted(); break;
    case EReportType::ManorChange: FillSeaArea(); break;
    default: break;
  }
}

// However the form closes, the next opening starts without this one's lists.
void SLGMailBattleReportFormController::OnClose(const UserData& userData) {
  ResetViews();
  UGuiFormController::OnClose(userData);
}

// Rows are cleared ahead of the data that belongs to them, so no row is left standing for an entry
// that is gone.
void SLGMailBattleReportFormController::ResetViews() {
  SetPosUIDefult(false);
  m_BeScoutedList.Clear();
  m_BeScoutedReports.clear();
  m_ScoutHeroes.Clear();
  m_ScoutHeroIds.clear();
  m_ScoutGroups.Clear();
  m_ScoutGroupData.clear();
  m_SeaAreaList.Clear();
  m_SeaAreaReports.clear();
}

void SLGMailBattleReportFormController::SetState() {
  for (const auto& view :
       {m_View.BattleContent.Object(), m_View.BattlePirateContent.Object(), m_View.BattleScout.Object(),
        m_View.BeScoutedReportRoot.Object(), m_View.SeaAreaReportRoot.Object(), m_View.KillMonsterContent.Object()}) {
    view->SetActive(false);
  }
}

// The two displays exclude each other. False shows the one coordinate of the fight; true hides it
// and shows a position for either side.
void SLGMailBattleReportFormController::SetPosUIDefult(bool isPvP) {
  ReferenceCollector& rc = Elements(m_View.BattleContent);
  SLGMailBattleReportView::BattleContentView rcView;  // the keys of its collector
  rcView.Bind(rc);
  rcView.Coordinate.Object()->SetActive(!isPvP);
  rcView.SelfPos.Object()->SetActive(isPvP);
  rcView.OtherPos.Object()->SetActive(isPvP);
}

// The jump leaves the mail behind: the window and this report close, whether or not the city could be left.
void SLGMailBattleReportFormController::OnClickStartPos(Vector2Int cell) {
  JumpToCell(cell);
  UIExtension::CloseUIForm(UIFormId::Mail);
  CloseUI();
}

// A replay closes nothing: the report is there again after it.
void SLGMailBattleReportFormController::SetReplay(const Handle<CommonButton>& button, Action replay) {
  button->OnClick.Clear();
  button->OnClick.Add(std::move(replay));
}

// -- The battle view

void SLGMailBattleReportFormController::FillBattle(const Msg::PbReportHead& head, bool isArmyExercise) {
  ReferenceCollector& rc = Elements(m_View.BattleContent);
  SLGMailBattleReportView::BattleContentView rcView;  // the keys of its collector
  rcView.Bind(rc);
  // The same content object serves one report after another, so it is moved back to its origin
  // first.
  rcView.ContentRoot.Object()->SetLocalPosition({0, 0, 0});
  m_View.BattleContent->SetActive(true);
  const Msg::PbMailHead& mail = *head.MailHead;
  // What a report that cannot be read yet shows is nothing of another's.
  SetReplay(m_View.BattleContent.Keys.ReplayBtn, {});
  rcView.ReplayBtn.Object()->SetActive(false);
  rcView.ContentRoot.Object()->SetActive(false);
  // Without a body the view stays up with its content hidden, and the mail is not marked as read
  // from here.
  const auto body = BodyOf<Msg::PbBattleReportBody>(mail);
  if (!body) return;
  MailUtils::SetMailRead(mail);
  const Msg::PbReportTeam attack = body->AttackTeam.OrDefault();
  const Msg::PbReportTeam defend = body->DefendTeam.OrDefault();
  // A replay is offered only for an attack by a single army: with one the button shows, with two
  // or more it stays hidden. The number of defenders plays no part.
  rcView.ReplayBtn.Object()->SetActive(attack.Armies.size() == 1);

  // Looks for the reader's army among the attackers, then among the defenders. A receiver found in
  // neither is taken to be on the defending side, and the army of that team's master stands in.
  // For example, if receiver 7 has no army and the defenders' TeamMaster is 9, the army found for
  // 9 is used.
  bool isOwnAttack = false;
  Ptr<const Msg::PbReportArmy> own = MailUtils::Find(attack.Armies, mail.ReceiverId);
  if (own) {
    isOwnAttack = true;
  } else {
    own = MailUtils::Find(defend.Armies, mail.ReceiverId);
    if (!own) own = MailUtils::Find(defend.Armies, defend.TeamMaster);
  }
  if (!own) return Log::Warning("not find PbReportArmy in BattleReport, ownerId = {0}", mail.ReceiverId);
  // One side is the reader's own army and the other is represented by its team's master. If the
  // reader attacked, attacker is his army and defender is that of the defending master; if he
  // defended, it is the reverse.
  const auto attacker = isOwnAttack ? own : MailUtils::Find(attack.Armies, attack.TeamMaster);
  const auto defender = isOwnAttack ? MailUtils::Find(defend.Armies, defend.TeamMaster) : own;
  if (!attacker || !defender) return Log::Warning("Battle report {0} lacks a side.", mail.Id);
  // Shown only now, when both sides are known, so a report without one of them does not show
  // half-filled content.
  rcView.ContentRoot.Object()->SetActive(true);

  const EReportType kind = head.ReportType;
  if (kind == EReportType::AttackWin || kind == EReportType::AttackFailed) {
    rcView.GainProfitTitle->SetText(Localize("MailIntegrationText22"));
  } else if (kind == EReportType::DefendWin || kind == EReportType::DefendFailed) {
    rcView.GainProfitTitle->SetText(Localize("MailIntegrationText23"));
  }
  const bool isWin = IsWin(kind);
  rcView.BuntingIcon.Object()->SetActive(isWin);
  rcView.BuntingIconFail.Object()->SetActive(!isWin);
  // Worded from the reader's side, by isOwnAttack, although the two halves below are laid out by
  // attacker and defender.
  rcView.BattleResultText->SetText(MailUtils::BattleReportTitle(false, isOwnAttack, isWin));
  m_Pos = CellOf(head.Pos.OrDefault());
  rcView.CoordinateText->SetText(MailUtils::ToLongitudeAndLatitude(head.Pos.OrDefault()));
  rcView.TimeText->SetText(MailUtils::FormatDate(mail.Ticks, kTimePattern));

  // The elements named Self show the attacker and those named Other the defender, even when the
  // reader defended. m_SelfPosValue is thus the attacker's city.
  const Msg::PbArmy attackBefore = attacker->Before.OrDefault();
  m_SelfPosValue = WorldGrid::CellIdToPos(attackBefore.CityId);
  SetAdmiralIcon(attackBefore.HeadIconId, rcView.SelfHeroIcon, rcView.SelfHeroName, attackBefore.OwnerName,
                 attackBefore.OwnerId);
  rcView.SelfPosText->SetText(StringHelper::FormatLongitudeLatitude(attackBefore.CityId));
  const Msg::PbArmy defendBefore = defender->Before.OrDefault();
  // A defender is one of three kinds, and the monster is tested first, so it wins even in an
  // exercise. A monster's name is used as it comes, a hero's is a key to localize, and a captain's
  // goes with his city.
  if (defendBefore.IsMonster) {
    SetMonsterIcon(defendBefore.HeadIconId, rcView.OtherHeroIcon, rcView.OtherHeroName, defendBefore.OwnerName);
  } else if (isArmyExercise) {
    SetHeroIcon(defendBefore.HeadIconId, rcView.OtherHeroIcon, rcView.OtherHeroName, Localize(defendBefore.OwnerName));
  } else {
    // Only a captain has a city to show, so the second position and the switch to two positions
    // belong to this branch alone.
    m_OtherPosValue = WorldGrid::CellIdToPos(defendBefore.CityId);
    SetAdmiralIcon(defendBefore.HeadIconId, rcView.OtherHeroIcon, rcView.OtherHeroName, defendBefore.OwnerName,
                   defendBefore.OwnerId);
    rcView.OtherPosText->SetText(StringHelper::FormatLongitudeLatitude(defendBefore.CityId));
    SetPosUIDefult(true);
  }

  rcView.GainProfit.Object()->SetActive(true);
  // Each amount's place is that of its resource's type, from 1.
  for (const int type : {1, 3, 4, 5, 6}) rcView.ProfitNum[type - 1]->SetText("x0");
  // These are the resources of the reader's own army, whichever side it fought on. Type 3 goes to
  // place 2 and type 6 to place 5; type 2 and types outside 1 to 6 are skipped, which also keeps
  // the index in range. Types that are not listed keep the x0 written above, and if a type comes
  // twice the later amount stands.
  for (const Msg::PbResource& resource : own->Resources) {
    if (resource.Type == 1 || (resource.Type >= 3 && resource.Type <= 6))
      rcView.ProfitNum[resource.Type - 1]->SetText(MailUtils::AmountText(resource.Num, mail.Id));
  }

  const auto& detailView = rcView.BattleDetail.Keys;
  SetArmyDetail(detailView, true, *attacker, attack, mail.Id);
  SetArmyDetail(detailView, false, *defender, defend, mail.Id);
  // Must follow SetArmyDetail, which treats the defender as a captain and writes a captain's
  // portrait and name. For a monster or an exercise hero these lines put the right ones over them;
  // for a captain nothing needs replacing.
  if (defendBefore.IsMonster) {
    SetMonsterIcon(defendBefore.HeadIconId, detailView.BOtherHeroIcon, detailView.BOtherHeroName,
                   defendBefore.OwnerName);
  } else if (isArmyExercise) {
    SetHeroIcon(defendBefore.HeadIconId, detailView.BOtherHeroIcon, detailView.BOtherHeroName,
                Localize(defendBefore.OwnerName));
  }

  // Decided by the signed-in player's id, not by the mail's receiver: the replay gets the
  // attacker's figures if the player led that army, and the defender's otherwise.
  const bool isMine = attackBefore.OwnerId == ModelManager::Get<UserInfo>().UserId;
  const auto figures = MailUtils::CalcArmyInfos(isMine ? *attacker : *defender, mail.Id).values;
  const Msg::EMailType mailType = mail.MailType;
  const int64_t mailId = mail.Id;
  // Runs at a later tap, so it holds copies of the type, the id and the figures instead of
  // references to the report. It closes this form before the scene switch, while the hunt's replay
  // leaves the form open.
  SetReplay(m_View.BattleContent.Keys.ReplayBtn, {this, [=] {
                                                    UIExtension::CloseUIForm(UIFormId::SLGMailBattleReport);
                                                    SceneManager::EAReqShowSwitchScene::Fire();
                                                    MailUtils::ReplayBattle(mailType, mailId, 0, figures,
                                                                            isArmyExercise);
                                                  }});
}

// Fills one half of the detail, so FillBattle calls it twice. The flag picks the element at each
// step: the Self half for the attacker, the Other half for the defender. Losses and traps are
// those of the one army, while the repair figure belongs to its whole team and stays empty, not 0,
// when the team has no defence installations.
void SLGMailBattleReportFormController::SetArmyDetail(const BattleDetail& detail, bool isAttacker,
                                                      const Msg::PbReportArmy& army, const Msg::PbReportTeam& team,
                                                      int64_t mailId) {
  const Msg::PbArmy before = army.Before.OrDefault();
  SetAdmiralIcon(before.HeadIconId, isAttacker ? detail.BSelfHeroIcon : detail.BOtherHeroIcon,
                 isAttacker ? detail.BSelftHeroName : detail.BOtherHeroName, before.OwnerName, before.OwnerId);
  const auto figures = MailUtils::CalcArmyInfos(army, mailId);
  SetFigures(isAttacker ? SelfFigures(detail) : OtherFigures(detail), figures);
  (isAttacker ? detail.BSelfHeroCombatText : detail.BOtherHeroCombatText)
      ->SetText(MailUtils::PowerText(figures.fightLoss));
  (isAttacker ? detail.SDTotalTrapText : detail.ODTotalTrapText)->SetText(std::to_string(army.DestroyTrap));
  (isAttacker ? detail.SDRepairText : detail.ODRepairText)
      ->SetText(team.DefenceInstallations ? std::to_string(team.DefenceInstallations->ToPair) : std::string());
}

// -- The hunt

void SLGMailBattleReportFormController::FillKillMonster(const Msg::PbReportHead& head) {
  ReferenceCollector& rc = Elements(m_View.KillMonsterContent);
  SLGMailBattleReportView::KillMonsterContentView rcView;  // the keys of its collector
  rcView.Bind(rc);
  rcView.ContentRoot.Object()->SetLocalPosition({0, 0, 0});
  m_View.KillMonsterContent->SetActive(true);
  const Msg::PbMailHead& mail = *head.MailHead;
  // Replay and content are put away before the body is looked up, so a hunt whose body has not
  // come shows nothing of the one before.
  SetReplay(m_View.KillMonsterContent.Keys.ReplayBtn, {});
  rcView.ReplayBtn.Object()->SetActive(false);
  rcView.ContentRoot.Object()->SetActive(false);
  const auto body = BodyOf<Msg::PbKillMonsterReportBody>(mail);
  if (!body) return;
  MailUtils::SetMailRead(mail);
  const Msg::PbReportTeam attack = body->AttackTeam.OrDefault();
  // The first army is taken below, so an empty team has to stop here. The content is then still
  // hidden.
  if (attack.Armies.empty()) return;
  rcView.ContentRoot.Object()->SetActive(true);
  rcView.ReplayBtn.Object()->SetActive(attack.Armies.size() == 1);
  // The view has room for one army, so the first one's owner, losses and gains are shown even when
  // several took part.
  const Msg::PbReportArmy& army = attack.Armies.front();

  // The outcome is read from the body, not from the head's report type.
  const bool isWin = body->Result == Msg::EFightResule::FrIntruderWin;
  rcView.BuntingIcon.Object()->SetActive(isWin);
  rcView.BuntingIconFail.Object()->SetActive(!isWin);
  rcView.BattleResultText->SetText(MailUtils::KillMonsterTitle(isWin));
  m_Pos = CellOf(head.Pos.OrDefault());
  rcView.CoordinateText->SetText(MailUtils::ToLongitudeAndLatitude(head.Pos.OrDefault()));
  rcView.TimeText->SetText(MailUtils::FormatDate(mail.Ticks, kTimePattern));
  const auto figures = MailUtils::CalcArmyInfos(army, mail.Id);
  const Msg::PbArmy before = army.Before.OrDefault();
  SetAdmiralIcon(before.HeadIconId, rcView.SelfHeroIcon, rcView.SelfHeroName, before.OwnerName, before.OwnerId);

  // The row gives the monster's picture and, further down, its soldiers, so the rest cannot be
  // filled without it.
  const auto monster = TableMgr::GetDataRow<DRMonsterslg>(body->MonsterId);
  if (!monster) return Log::Error("no DRMonsterslg id = {0}", body->MonsterId);
  rcView.MonsterName->SetText(MailUtils::ReportMonsterName(body->MonsterId));
  Utility::SetSprite(rcView.MonsterIcon, AssetUtility::GetSlgMonsterIconAsset(monster->MailIcon));
  // Goods or leader's experience alone are enough. A hunt with no goods but an AddLeadExp of 50
  // shows the gains part, with no cells from SetLootResults; with neither, the consoling text
  // takes its place.
  const bool hasGains = !army.Goods.empty() || body->AddLeadExp > 0;
  rcView.GainObj.Object()->SetActive(hasGains);
  rcView.FailedShow.Object()->SetActive(!hasGains);
  if (hasGains) {
    SetLootResults(army.Goods);
  } else {
    SetFailedShow(body->MonsterId);
  }

  const auto& detailView = rcView.BattleDetail.Keys;
  SetAdmiralIcon(before.HeadIconId, detailView.BSelfHeroIcon, detailView.BSelftHeroName, before.OwnerName,
                 before.OwnerId);
  // Only the player's half has these figures. The monster's half lists its kinds of soldiers
  // instead.
  SetFigures(SelfFigures(detailView), figures);
  detailView.BSelfHeroCombatText->SetText(MailUtils::PowerText(figures.fightLoss));
  detailView.SDTotalTrapText->SetText(std::to_string(army.DestroyTrap));
  detailView.SDRepairText->SetText(attack.DefenceInstallations ? std::to_string(attack.DefenceInstallations->ToPair)
                                                               : std::string());
  // A fleet at sea has no defences of its own to repair: without them the line would stand empty.
  detailView.SDRepair.Object()->SetActive(static_cast<bool>(attack.DefenceInstallations));
  detailView.BMonsterName->SetText(MailUtils::ReportMonsterName(body->MonsterId));
  Utility::SetSprite(detailView.BMonsterIcon, AssetUtility::GetSlgMonsterIconAsset(monster->MailIcon));
  // The monster table's soldiers, in its order.
  const std::array<Handle<CommonText>, 4> kinds{detailView.SwordsmanText, detailView.MusketeerText,
                                                detailView.GrenadierText, detailView.ArtilleryText};
  // A monster with fewer than four entries is allowed for: with two, the first two places show
  // their numbers and the last two show 0. That also overwrites what an earlier hunt left there.
  for (size_t i = 0; i < kinds.size(); ++i) {
    const auto entry = ElementAt(monster->soldier, static_cast<int64_t>(i));
    kinds[i]->SetText(entry ? std::to_string(entry->SoldierNum) : std::string("0"));
  }

  const Msg::EMailType mailType = mail.MailType;
  const int64_t mailId = mail.Id;
  const auto values = figures.values;
  // The last argument says that this is no army exercise. The values are copied into the action,
  // since the report's data may be gone by the time of the tap.
  SetReplay(m_View.KillMonsterContent.Keys.ReplayBtn, {this, [=] {
                                                         SceneManager::EAReqShowSwitchScene::Fire();
                                                         MailUtils::ReplayBattle(mailType, mailId, 0, values, false);
                                                       }});
}

// The cells go back to their pool when the report closes, and a cell that arrives after that is not added.
void SLGMailBattleReportFormController::SetLootResults(const std::vector<Msg::PbLootResult>& goods) {
  // Held by value in the callback below, because a cell may arrive after this method has returned.
  const auto content = m_View.KillMonsterContent.Keys.ProfitContent.Object();
  // One cell is asked for per entry and nothing is added up, so an item listed twice gets two
  // cells.
  for (const Msg::PbLootResult& good : goods) {
    SlgBagPropNew::Param param{.New = false,
                               .Num = good.Num,
                               .Id = good.Id,
                               .ShowTips = true,
                               .GoodsType = static_cast<LootGoodsType>(good.Type)};
    UIEntityBase::Pop<SlgBagPropNew>(WhileOpen(), param,
                                     {this, [content](SlgBagPropNew& cell) { cell.SetParent(content); }});
  }
}

void SLGMailBattleReportFormController::SetFailedShow(int monsterId) {
  if (!TableMgr::FindDataRow<DRMonsterslg>(monsterId))
    return Log::Error("SetFailedShow failed, monsterId = {0}", monsterId);
  // The sentence has three parts: localized words, the monster's name in bold and colour, and
  // localized words again. The tags are markup literals, so they style the name and are not shown
  // as text.
  m_View.KillMonsterContent.Keys.FailDesc->SetText(Localize("Mail_Combat35") + " <color=#433022><b>"_markup +
                                                   MailUtils::ReportMonsterName(monsterId) + "</b></color> "_markup +
                                                   Localize("Mail_Combat36"));
}

// -- The pirates: always a defence that held

void SLGMailBattleReportFormController::FillPirate(const Msg::PbReportHead& head) {
  const auto& rcView = m_View.BattlePirateContent.Keys;
  m_View.BattlePirateContent->SetActive(true);
  const Msg::PbMailHead& mail = *head.MailHead;
  // No body is looked up for pirates, so the mail is marked as read as soon as the view opens.
  MailUtils::SetMailRead(mail);
  rcView.TimeText->SetText(MailUtils::FormatDate(mail.Ticks, kTimePattern));
  m_Pos = CellOf(head.Pos.OrDefault());
  // One position serves for both coordinate texts, just as both buttons jump to m_Pos.
  const std::string where = MailUtils::ToLongitudeAndLatitude(head.Pos.OrDefault());
  rcView.CoordinateText->SetText(where);
  rcView.BuntingIcon.Object()->SetActive(true);
  // The arguments say not an attack, and won.
  rcView.BattleResultText->SetText(MailUtils::BattleReportTitle(false, false, true));
  // The head names no army here, so the defender shown is the signed-in player, with his current
  // portrait and name.
  const UserInfo& user = ModelManager::Get<UserInfo>();
  if (const auto lord = TableMgr::GetDataRow<DRLordhead>(user.UserIcon))
    Utility::SetSprite(rcView.SelfHeroIcon, AssetUtility::GetSlgLordHeadAsset(lord->Picture));
  rcView.SelfHeroName->SetText(user.UserName);
  rcView.PirateCoordinateText->SetText(where);
  rcView.PirateReportDesc->SetText(Localize("PirateAttackSummary"));
  // The head's TableId picks the pirate attack, whose ModeID picks the ship that gives the
  // picture. Without the first row the method ends with the general texts in place; without the
  // ship only the two pictures are left out.
  const auto pirate = TableMgr::GetDataRow<DRPirateattack>(head.TableId);
  if (!pirate) return;
  if (const auto ship = TableMgr::GetDataRow<DRSubship>(pirate->ModeID)) {
    Utility::SetSprite(rcView.PirateIcon, AssetUtility::GetSlgShipIconAsset(ship->Icon));
    Utility::SetSprite(rcView.BDPirateIcon, AssetUtility::GetSlgShipIconAsset(ship->Icon));
  }
  // This name comes from the game's own table and is taken as markup, unlike a captain's name,
  // which is wrapped as foreign text.
  const Markup name = Markup::OfGame(pirate->Name);
  rcView.PirateName->SetText(name);
  // A pirate of level 12, for example, is shown as LV.12 followed by its name.
  rcView.PirateLevel->SetText(Format("LV.{0} {1}"_markup, pirate->Level, name));
  rcView.PirateBDesc->SetText(Localize("Pirate_Name101", pirate->Level, name));
}

}  // namespace velmora
