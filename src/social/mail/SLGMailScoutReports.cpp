// The scout report and the lists of scoutings and of territory changes in the battle report's form.
#include <array>

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRSystemnotificationtype.h"
#include "engine/ui/Image.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "models/mail/MailList.h"
#include "panels/army/ArmyDetailRows.h"
#include "social/mail/MailUtils.h"
#include "social/mail/ReportViews.h"
#include "social/mail/SLGMailBattleReportFormController.h"

namespace velmora {
namespace {

using Msg::EReportType;
using namespace report_views;

constexpr size_t kScoutResources = 6;
// The notices of a failed scouting, of a city hall and of anything else.
constexpr int kScoutFailedHallRow = 29;
constexpr int kScoutFailedRow = 30;
constexpr int kScoutedCityHallRow = 33;
constexpr int kScoutedOtherRow = 34;
// The notice that names each change of a territory, by EManorChangeType.
constexpr int kManorChangeRows[] = {0, 22, 23, 24, 25, 26};

}  // namespace

// The scout report: what the server let the scouts see.
void SLGMailBattleReportFormController::FillScout(const Msg::PbReportHead& head) {
  const auto& rc = m_View.BattleScout.Keys;
  m_View.BattleScout->SetActive(true);
  rc.ContentRoot.Object()->SetActive(false);
  const Msg::PbMailHead& mail = *head.MailHead;
  const auto body = BodyOf<Msg::PbScoutBody>(mail);
  if (!body) return;
  MailUtils::SetMailRead(mail);
  rc.ContentRoot.Object()->SetActive(true);
  // Scouts that found nobody (the city had gone) saw no captain, no levels and no stores: the report says that it
  // failed, where the captain's name would stand, and shows nothing of a city.
  const bool saw = body->ScoutResult != Msg::EScoutResultType::EscoutTypeFail;
  for (const auto& part : {rc.ScoutResource.Object(), rc.ScoutMilitary.Object()}) part->SetActive(saw);
  if (!saw) {
    const bool isHall = body->ScoutTaretType == Msg::EScoutTargetType::EscoutCityHall;
    const auto failed = TableMgr::GetDataRow<DRSystemnotificationtype>(isHall ? kScoutFailedHallRow : kScoutFailedRow);
    rc.ScoutHeroName->SetText(failed ? Markup::OfGame(failed->NotificationName) : Markup());
    for (const auto& stat : {rc.SHLeagueName, rc.SHLevelText, rc.SHFlagshipText}) stat->SetText("-");
    rc.ScoutTimeText->SetText(MailUtils::FormatDate(body->Time, kTimePattern));
    m_ScoutPos = CellOf(body->Location.OrDefault());
    rc.SHCText->SetText(MailUtils::ToLongitudeAndLatitude(body->Location.OrDefault()));
    return;
  }
  SetAdmiralIcon(body->UserIcon, rc.ScoutHeroIcon, rc.ScoutHeroName, body->UserName, 0);
  // The scouts' own time, which may be earlier than the mail's.
  rc.ScoutTimeText->SetText(MailUtils::FormatDate(body->Time, kTimePattern));
  rc.SHLeagueName->SetText(body->LeagionName.empty() ? Localize("Mail_Combat38")
                                                     : Shown(ForeignText(body->LeagionName)));
  rc.SHLevelText->SetText(std::to_string(body->AdmiralLevel));
  rc.SHFlagshipText->SetText(std::to_string(body->ShipLevel));
  m_ScoutPos = CellOf(body->Location.OrDefault());
  rc.SHCText->SetText(MailUtils::ToLongitudeAndLatitude(body->Location.OrDefault()));
  SetScoutResources(body->Moneys, body->IsShowResource, mail.Id);
  ShowScoutHeroes(*body);
  ShowScoutSoldiers(*body);
  rc.ContentRoot.Object()->SetLocalPosition({0, 0, 0});
}

// Amounts beyond the six that the view has places for are not shown.
void SLGMailBattleReportFormController::SetScoutResources(const std::vector<int64_t>& moneys, bool isShowResource,
                                                          int64_t mailId) {
  const auto& rc = m_View.BattleScout.Keys;
  rc.ScoutResource.Object()->SetActive(isShowResource);
  if (!isShowResource) return;
  if (moneys.size() > kScoutResources) Log::Warning("A scout report holds {0} amounts.", moneys.size());
  const std::array<Handle<CommonText>, kScoutResources> places{rc.Item0Text, rc.Item1Text, rc.Item2Text,
                                                               rc.Item3Text, rc.Item4Text, rc.Item5Text};
  for (size_t i = 0; i < std::min(moneys.size(), kScoutResources); ++i)
    places[i]->SetText(MailUtils::AmountText(moneys[i], mailId));
}

void SLGMailBattleReportFormController::ShowScoutHeroes(const Msg::PbScoutBody& body) {
  const auto& rc = m_View.BattleScout.Keys;
  rc.HeroesAmount->SetText(Localize("SlgbagItmePlayerHold", body.HeroQueue.size()));
  rc.HeroesDropDown.Object()->SetActive(!body.HeroQueue.empty());
  m_ScoutHeroIds = body.HeroQueue;
  m_ScoutHeroes.Show(CountOf(m_ScoutHeroIds));
}

void SLGMailBattleReportFormController::FillScoutHero(HeroAvatarRow& row, int index) {
  row.Show(m_ScoutHeroIds.at(static_cast<size_t>(index)));
}

// The four kinds of soldier always have a group, empty or not; a kind beyond them follows in the order seen.
void SLGMailBattleReportFormController::ShowScoutSoldiers(const Msg::PbScoutBody& body) {
  using Msg::ESoldierType;
  OrderedMap<int, OrderedMap<int, int>> kinds;
  for (const ESoldierType kind :
       {ESoldierType::StSwordsman, ESoldierType::StMusketeer, ESoldierType::StGrenadier, ESoldierType::StArtillery})
    kinds[EnumValue(kind)][0] = 0;
  for (const Msg::PbSoldier& soldier : body.SoliderQueue)
    kinds[soldier.TableId / 100][soldier.TableId] += soldier.Health;
  m_ScoutGroupData.clear();
  for (const auto& [kind, soldiers] : kinds) m_ScoutGroupData.push_back({static_cast<ESoldierType>(kind), soldiers});
  m_ScoutGroups.Show(CountOf(m_ScoutGroupData));
}

void SLGMailBattleReportFormController::FillScoutGroup(SoldiersGroupRow& row, int index) {
  const ScoutGroup& group = m_ScoutGroupData.at(static_cast<size_t>(index));
  row.Show(group.Kind, group.Soldiers);
}

void SLGMailBattleReportFormController::ClickHeroesHandler() {
  if (m_ScoutHeroIds.empty()) return;
  const auto& rc = m_View.BattleScout.Keys;
  const auto dropDown = rc.HeroesDropDown.Object();
  SetFoldedOpen(*dropDown, *rc.HeroesArrow.Object(), !dropDown->ActiveSelf());
}

// -- The lists of scoutings and of territory changes: every report of the kind, newest first

// A body that has not come yet leaves its report out: it is asked for, and the others are still shown and marked read.
std::vector<SLGMailBattleReportFormController::ListedReport> SLGMailBattleReportFormController::ListReportsOfKind(
    EReportType kind) {
  const MailList& mails = ModelManager::Get<MailList>();
  const auto heads = mails.GetMailHeads(Msg::EMailType::BattleReport);
  if (!heads) return {};
  std::vector<ListedReport> listed;
  Msg::NcChangeMailRead read({.MailType = Msg::EMailType::BattleReport});
  for (const Ref<Msg::Packet>& packet : MailUtils::GetSortedHeads(*heads)) {
    const auto head = packet.As<const Msg::PbReportHead>();
    if (!head || !head->MailHead || head->ReportType != kind) continue;
    const Msg::PbMailHead& mail = *head->MailHead;
    const auto body = mails.GetMailBody(mail.MailType, mail.Id);
    if (!body) {
      Log::Warning("The body of report {0} is not here yet.", mail.Id);
      MailList::RequestBody(mail.MailType, mail.Id);
      continue;
    }
    if (mail.Read == Msg::EMailRead::No) read.MailIdList.push_back(mail.Id);
    listed.push_back({head, body});
  }
  if (!read.MailIdList.empty()) MailList::NcChangeMailRead(read.MailType, std::move(read.MailIdList));
  return listed;
}

void SLGMailBattleReportFormController::FillBeScouted() {
  m_View.BeScoutedReportRoot->SetActive(true);
  m_BeScoutedReports = ListReportsOfKind(EReportType::BeScouted);
  m_BeScoutedList.Show(static_cast<int>(m_BeScoutedReports.size()));
  m_View.BeScoutedReportRoot.Keys.EmptyList.Object()->SetActive(m_BeScoutedReports.empty());
}

void SLGMailBattleReportFormController::FillBeScoutedRow(ListCell& cell, int index) {
  SLGMailBattleReportView::BeScoutedReportRootView::ScoutedReportView rc;  // the keys of its collector
  rc.Bind(cell.RC());
  const ListedReport& report = m_BeScoutedReports.at(static_cast<size_t>(index));
  const auto body = report.Body.As<const Msg::PbScoutBody>();
  if (!body) return;
  rc.DateText->SetText(MailUtils::FormatDate(report.Head->MailHead->Ticks, kTimePattern));
  const Markup name = Shown(ForeignText(body->UserName));
  SetAdmiralIcon(body->UserIcon, rc.HeadIcon, rc.ScoutName, body->UserName, 0);
  const Vector2Int cellPos = CellOf(body->Location.OrDefault());
  rc.CoordinateText->SetText(MailUtils::ToLongitudeAndLatitude(body->Location.OrDefault()));
  const bool isCityHall = body->ScoutTaretType == Msg::EScoutTargetType::EscoutCityHall;
  const auto config =
      TableMgr::GetDataRow<DRSystemnotificationtype>(isCityHall ? kScoutedCityHallRow : kScoutedOtherRow);
  rc.ScoutDesc->SetText(
      config ? MailUtils::TaggedNotice(config->NotificationContent, Shown(ForeignText(body->LeagionShortName)), name)
             : Markup());
  for (const Handle<CommonButton>& button :
       {Handle<CommonButton>(rc.Coordinate), Handle<CommonButton>(rc.CoordinateBtn)})
    cell.WhileShown().Listen(button->OnClick, this, [this, cellPos] { OnClickStartPos(cellPos); });
}

void SLGMailBattleReportFormController::FillSeaArea() {
  m_View.SeaAreaReportRoot->SetActive(true);
  m_SeaAreaReports = ListReportsOfKind(EReportType::ManorChange);
  m_SeaAreaList.Show(static_cast<int>(m_SeaAreaReports.size()));
  m_View.SeaAreaReportRoot.Keys.EmptyList.Object()->SetActive(m_SeaAreaReports.empty());
}

// A change of a kind without a notice shows its date and place only.
void SLGMailBattleReportFormController::FillSeaAreaRow(ListCell& cell, int index) {
  SLGMailBattleReportView::SeaAreaReportRootView::SeaAreaReportView rc;  // the keys of its collector
  rc.Bind(cell.RC());
  const ListedReport& report = m_SeaAreaReports.at(static_cast<size_t>(index));
  const auto body = report.Body.As<const Msg::PbManorChangeBody>();
  if (!body) return;
  rc.DateText->SetText(MailUtils::FormatDate(report.Head->MailHead->Ticks, kTimePattern));
  const Vector2Int cellPos = CellOf(body->GridId.OrDefault());
  rc.CoordinateText->SetText(MailUtils::ToLongitudeAndLatitude(body->GridId.OrDefault()));
  const auto rowId = ElementAt(kManorChangeRows, EnumValue(body->ManorChangeType));
  const auto config = rowId && *rowId != 0 ? TableMgr::GetDataRow<DRSystemnotificationtype>(*rowId) : nullptr;
  if (!config) Log::Warning("No notice names the territory change {0}.", body->ManorChangeType);
  rc.SeaAreaName->SetText(config ? Markup::OfGame(config->NotificationName) : Markup());
  rc.SeaAreaDesc->SetText(config ? Localize(config->NotificationContent.key, Shown(ForeignText(body->LeagueShortName)),
                                            Shown(ForeignText(body->UserName)))
                                 : Markup());
  for (const Handle<CommonButton>& button :
       {Handle<CommonButton>(rc.Coordinate), Handle<CommonButton>(rc.CoordinateBtn)})
    cell.WhileShown().Listen(button->OnClick, this, [this, cellPos] { OnClickStartPos(cellPos); });
}

}  // namespace velmora
