// The scout report and the lists of scoutings and of territory changes in the battle report's form.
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
  ReferenceCollector& rc = Elements(m_Scout);
  m_Scout->SetActive(true);
  rc.Get("ContentRoot")->SetActive(false);
  const Msg::PbMailHead& mail = *head.MailHead;
  const auto body = BodyOf<Msg::PbScoutBody>(mail);
  if (!body) return;
  MailUtils::SetMailRead(mail);
  rc.Get("ContentRoot")->SetActive(true);
  // Scouts that found nobody (the city had gone) saw no captain, no levels and no stores: the report says that it
  // failed, where the captain's name would stand, and shows nothing of a city.
  const bool saw = body->ScoutResult != Msg::EScoutResultType::EscoutTypeFail;
  for (const char* part : {"ScoutResource", "ScoutMilitary"}) rc.Get(part)->SetActive(saw);
  if (!saw) {
    const bool isHall = body->ScoutTaretType == Msg::EScoutTargetType::EscoutCityHall;
    const auto failed = TableMgr::GetDataRow<DRSystemnotificationtype>(isHall ? kScoutFailedHallRow : kScoutFailedRow);
    SetText(rc, "ScoutHeroName", failed ? Markup::OfGame(failed->NotificationName) : Markup());
    for (const char* stat : {"SHLeagueName", "SHLevelText", "SHFlagshipText"}) SetText(rc, stat, "-");
    SetText(rc, "ScoutTimeText", MailUtils::FormatDate(body->Time, kTimePattern));
    m_ScoutPos = CellOf(body->Location.OrDefault());
    SetText(rc, "SHCText", MailUtils::ToLongitudeAndLatitude(body->Location.OrDefault()));
    return;
  }
  SetAdmiralIcon(body->UserIcon, rc.Get<Image>("ScoutHeroIcon"), rc.Get<Text>("ScoutHeroName"), body->UserName, 0);
  // The scouts' own time, which may be earlier than the mail's.
  SetText(rc, "ScoutTimeText", MailUtils::FormatDate(body->Time, kTimePattern));
  SetText(rc, "SHLeagueName",
          body->LeagionName.empty() ? Localize("Mail_Combat38") : Shown(ForeignText(body->LeagionName)));
  SetText(rc, "SHLevelText", std::to_string(body->AdmiralLevel));
  SetText(rc, "SHFlagshipText", std::to_string(body->ShipLevel));
  m_ScoutPos = CellOf(body->Location.OrDefault());
  SetText(rc, "SHCText", MailUtils::ToLongitudeAndLatitude(body->Location.OrDefault()));
  SetScoutResources(body->Moneys, body->IsShowResource, mail.Id);
  ShowScoutHeroes(*body);
  ShowScoutSoldiers(*body);
  rc.Get("ContentRoot")->SetLocalPosition({0, 0, 0});
}

// Amounts beyond the six that the view has places for are not shown.
void SLGMailBattleReportFormController::SetScoutResources(const std::vector<int64_t>& moneys, bool isShowResource,
                                                          int64_t mailId) {
  ReferenceCollector& rc = Elements(m_Scout);
  rc.Get("ScoutResource")->SetActive(isShowResource);
  if (!isShowResource) return;
  if (moneys.size() > kScoutResources) Log::Warning("A scout report holds {0} amounts.", moneys.size());
  for (size_t i = 0; i < std::min(moneys.size(), kScoutResources); ++i)
    SetText(rc, Format("Item{0}Text", i), MailUtils::AmountText(moneys[i], mailId));
}

void SLGMailBattleReportFormController::ShowScoutHeroes(const Msg::PbScoutBody& body) {
  ReferenceCollector& rc = Elements(m_Scout);
  SetText(rc, "HeroesAmount", Localize("SlgbagItmePlayerHold", body.HeroQueue.size()));
  rc.Get("HeroesDropDown")->SetActive(!body.HeroQueue.empty());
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
  ReferenceCollector& rc = Elements(m_Scout);
  const auto dropDown = rc.Get("HeroesDropDown");
  SetFoldedOpen(*dropDown, *rc.Get("HeroesArrow"), !dropDown->ActiveSelf());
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
  m_BeScouted->SetActive(true);
  m_BeScoutedReports = ListReportsOfKind(EReportType::BeScouted);
  m_BeScoutedList.Show(static_cast<int>(m_BeScoutedReports.size()));
  Elements(m_BeScouted).Get("EmptyList")->SetActive(m_BeScoutedReports.empty());
}

void SLGMailBattleReportFormController::FillBeScoutedRow(ListCell& cell, int index) {
  ReferenceCollector& rc = cell.RC();
  const ListedReport& report = m_BeScoutedReports.at(static_cast<size_t>(index));
  const auto body = report.Body.As<const Msg::PbScoutBody>();
  if (!body) return;
  SetText(rc, "DateText", MailUtils::FormatDate(report.Head->MailHead->Ticks, kTimePattern));
  const Markup name = Shown(ForeignText(body->UserName));
  SetAdmiralIcon(body->UserIcon, rc.Get<Image>("HeadIcon"), rc.Get<Text>("ScoutName"), body->UserName, 0);
  const Vector2Int cellPos = CellOf(body->Location.OrDefault());
  SetText(rc, "CoordinateText", MailUtils::ToLongitudeAndLatitude(body->Location.OrDefault()));
  const bool isCityHall = body->ScoutTaretType == Msg::EScoutTargetType::EscoutCityHall;
  const auto config =
      TableMgr::GetDataRow<DRSystemnotificationtype>(isCityHall ? kScoutedCityHallRow : kScoutedOtherRow);
  SetText(rc, "ScoutDesc",
          config
              ? MailUtils::TaggedNotice(config->NotificationContent, Shown(ForeignText(body->LeagionShortName)), name)
              : Markup());
  for (const char* button : {"Coordinate", "CoordinateBtn"})
    cell.WhileShown().Listen(rc.Get<CommonButton>(button)->OnClick, this,
                             [this, cellPos] { OnClickStartPos(cellPos); });
}

void SLGMailBattleReportFormController::FillSeaArea() {
  m_SeaArea->SetActive(true);
  m_SeaAreaReports = ListReportsOfKind(EReportType::ManorChange);
  m_SeaAreaList.Show(static_cast<int>(m_SeaAreaReports.size()));
  Elements(m_SeaArea).Get("EmptyList")->SetActive(m_SeaAreaReports.empty());
}

// A change of a kind without a notice shows its date and place only.
void SLGMailBattleReportFormController::FillSeaAreaRow(ListCell& cell, int index) {
  ReferenceCollector& rc = cell.RC();
  const ListedReport& report = m_SeaAreaReports.at(static_cast<size_t>(index));
  const auto body = report.Body.As<const Msg::PbManorChangeBody>();
  if (!body) return;
  SetText(rc, "DateText", MailUtils::FormatDate(report.Head->MailHead->Ticks, kTimePattern));
  const Vector2Int cellPos = CellOf(body->GridId.OrDefault());
  SetText(rc, "CoordinateText", MailUtils::ToLongitudeAndLatitude(body->GridId.OrDefault()));
  const auto rowId = ElementAt(kManorChangeRows, EnumValue(body->ManorChangeType));
  const auto config = rowId && *rowId != 0 ? TableMgr::GetDataRow<DRSystemnotificationtype>(*rowId) : nullptr;
  if (!config) Log::Warning("No notice names the territory change {0}.", body->ManorChangeType);
  SetText(rc, "SeaAreaName", config ? Markup::OfGame(config->NotificationName) : Markup());
  SetText(rc, "SeaAreaDesc",
          config ? Localize(config->NotificationContent.key, Shown(ForeignText(body->LeagueShortName)),
                            Shown(ForeignText(body->UserName)))
                 : Markup());
  for (const char* button : {"Coordinate", "CoordinateBtn"})
    cell.WhileShown().Listen(rc.Get<CommonButton>(button)->OnClick, this,
                             [this, cellPos] { OnClickStartPos(cellPos); });
}

}  // namespace velmora
