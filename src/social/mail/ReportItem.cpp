/*
 * Turns a loaded template and icon into a filled report row and hands it to whoever asked for it.
 * The load's end leads to AddReportItem, which takes a row from a shared pool or makes one, fills
 * it through Init and then runs the request's action. Init reads the mail's head by type and id,
 * writes the texts and picks what a tap does. Rows are reused, so whatever one report sets has to
 * be set or cleared for the next.
 */
#include "social/mail/ReportItem.h"

#include <utility>

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRSlgcurrency.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "messages/Mail.h"
#include "messages/Report.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"
#include "social/mail/MailUtils.h"

namespace velmora {
namespace {

using Msg::EReportType;
using Kind = Msg::EMailType;

// Both outcomes of an army exercise count as an attack, so its texts are worded from the
// attacker's side.
bool IsAttack(EReportType type) {
  return type == EReportType::AttackWin || type == EReportType::AttackFailed || type == EReportType::ArmyExerciseWin ||
         type == EReportType::ArmyExerciseFailed;
}

bool IsWin(EReportType type) {
  return type == EReportType::AttackWin || type == EReportType::DefendWin || type == EReportType::ArmyExerciseWin;
}

// What the report is about stands after its count of items, as the mailbox reads it: the amount gathered, or the
// rival fought.
std::string Subject(const Msg::PbReportHead& head) { return head.Parameters.size() < 2 ? "" : head.Parameters[1]; }

}  // namespace

// The assets are expected in a fixed order, the template at 0 and the icon at 1. With fewer than
// two the request's action is not run, so the requester gets no row.
void ReportItem::OnReportItemAssetsLoadSuccess(const std::vector<LoadAssetsOutputInfo>& assets,
                                               const LoadReportItemAssetParam& request) {
  if (assets.size() < 2) {
    Log::Error("report item: the template and its icon did not both load");
    return;
  }
  if (const auto view = assets[0].asset.As<Prefab>()) AddReportItem(*view, Utility::ToSprite(assets[1].asset), request);
}

void ReportItem::AddReportItem(const Prefab& view, const Ref<Sprite>& icon, const LoadReportItemAssetParam& request) {
  // A newly made row is put through OnSpawn by hand, so it starts hidden until Init shows it.
  const Ref<ReportItem> row = Pool()->SpawnOr([&] {
    auto made = MakeRef<ReportItem>(view.Instantiate());
    made->OnSpawn();
    return made;
  });
  // Init comes before the action, so the requester receives a row that is already filled.
  row->Init(request, icon);
  if (request.Action) request.Action(row);
}

Handle<ObjectPool<ReportItem>> ReportItem::Pool() {
  return HotfixMain::HotfixObjectPool().GetOrCreateSingleSpawnObjectPool<ReportItem>("ReportItem");
}

void ReportItem::OnSpawn() { Target->SetActive(false); }

void ReportItem::OnUnspawn() { Target->SetActive(false); }

// The head is cast to a report head first; a head of another type gives null and so an empty path.
// Among the battle types the place of the fight decides: AttackWin with CityFight set gives
// attackIcon, DefendWin with it gives defenceIcon, and both give fightIcon without it.
std::string ReportItem::IconPath(Kind mailType, const Ref<const Msg::Packet>& head) {
  const auto report = head.As<const Msg::PbReportHead>();
  if (mailType == Kind::Normal || !report) return "";
  switch (report->ReportType) {
    case EReportType::AttackWin:
    case EReportType::AttackFailed:
    case EReportType::ArmyExerciseWin:
    case EReportType::ArmyExerciseFailed:
      return AssetUtility::GetReportIconPath(report->CityFight ? "attackIcon" : "fightIcon");
    case EReportType::DefendWin:
    case EReportType::DefendFailed:
      return AssetUtility::GetReportIconPath(report->CityFight ? "defenceIcon" : "fightIcon");
    case EReportType::Scout:
    case EReportType::BeScouted: return AssetUtility::GetReportIconPath("scoutIcon");
    case EReportType::KillMonsterFailed: return AssetUtility::GetReportIconPath("monsterReport");
    case EReportType::CollectionSucceed:
    case EReportType::CollectionFailed: {
      // The icon is two lookups away: the report's TableId finds the collection yard, and the
      // yard's Type finds the currency that names the picture. If either row is absent the path is
      // empty.
      const auto yard = TableMgr::FindDataRow<DRCollectionyard>(report->TableId);
      const auto currency = yard ? TableMgr::FindDataRow<DRSlgcurrency>(yard->Type) : nullptr;
      return currency ? AssetUtility::GetCardIconAsset(currency->ArtResources) : "";
    }
    default: return "";
  }
}

const ReportItemView& ReportItem::View() {
  // The exchange returns the old flag while setting it, so the first call binds and later ones
  // reuse the bound elements. A pooled row keeps its binding through reuse.
  if (!std::exchange(m_Bound, true)) m_View.Bind(*Target->GetComponent<ReferenceCollector>());
  return m_View;
}

void ReportItem::Init(const LoadReportItemAssetParam& param, const Ref<Sprite>& icon) {
  _mailType = param.MailType;
  Target->SetActive(true);
  const ReportItemView& view = View();
  view.Icon->SetSprite(icon);

  // Filled by either branch below: a report wraps its mail head, while plain mail is one itself.
  // The lines after the branches then serve both.
  Msg::PbMailHead mail;
  if (param.MailType != Kind::Normal) {
    // The head is looked up anew by type and id, as the request carries neither the head nor its
    // texts.
    const auto head = MailUtils::GetMailHead<Msg::PbReportHead>(param.MailType, param.MailId);
    if (!head) return;
    const EReportType type = head->ReportType;
    auto& report = *view.Report;
    auto& title = *view.Title;
    auto& description = *view.Description;
    mail = head->MailHead.OrDefault();
    // The report's type, not the mail's type, chooses the texts and the tap here; OnClickBattle
    // later decides by the mail's type.
    switch (type) {
      case EReportType::CollectionSucceed:
      case EReportType::CollectionFailed:
        report.OnClick.Set(this, &ReportItem::OnClickBattle);
        title.SetText(type == EReportType::CollectionSucceed ? GreenBold(Localize("CollectionSuccess"))
                                                             : RedBold(Localize("CollectionFail")));
        description.SetText(MailUtils::MailListCollectionDescription(Subject(*head)));
        break;
      case EReportType::KillMonsterSucceed:
      case EReportType::KillMonsterFailed:
        report.OnClick.Set(this, &ReportItem::OnClickKillMonster);
        title.SetText(type == EReportType::KillMonsterSucceed ? GreenBold(Localize("Mail_Combat6"))
                                                              : RedBold(Localize("Mail_Combat7")));
        description.SetText(MailUtils::MailListKillMonsterDescription(head->TableId));
        SetDate(mail.Ticks);
        break;
      case EReportType::AttackWin:
      case EReportType::AttackFailed:
      case EReportType::DefendWin:
      case EReportType::DefendFailed:
      case EReportType::ArmyExerciseWin:
      case EReportType::ArmyExerciseFailed: {
        report.OnClick.Set(this, &ReportItem::OnClickBattle);
        // A won defence, for example, gives IsAttack false and IsWin true: the title is worded as
        // a defence and coloured green.
        const Markup text = MailUtils::BattleReportTitle(false, IsAttack(type), IsWin(type));
        title.SetText(IsWin(type) ? GreenBold(text) : RedBold(text));
        description.SetText(MailUtils::MailListBattleDescription(
            MailUtils::ShownRival(*head, ForeignText(Subject(*head))), IsAttack(type)));
        break;
      }
      // Clearing is needed because a pooled row may still hold the tap handler of the report it
      // showed before.
      default:
        // Scouting and the rest keep their texts and ignore taps.
        report.OnClick.Clear();
        break;
    }
  } else {
    const auto head = MailUtils::GetMailHead<Msg::PbMailHead>(param.MailType, param.MailId);
    if (!head) return;
    mail = *head;
  }

  _mailId = mail.Id;
  view.Lock.Object()->SetActive(mail.Lock == Msg::EMailLock::On);
  SetDate(mail.Ticks);
  view.New.Object()->SetActive(mail.Read == Msg::EMailRead::No);
}

void ReportItem::SetDate(int64_t ticks) { View().Date->SetText(MailUtils::FormatDate(ticks, "MM-dd")); }

// Init binds this for gathering and battle reports, and the stored mail type then decides. Battle
// and collection mail fire the open event. The next group opens nothing from here and asks for the
// body just when the mail list does not hold it, so repeated taps send no request for a body
// already there.
void ReportItem::OnClickBattle() {
  switch (_mailType) {
    case Kind::BattleReport:
    case Kind::CollectionReport:
      // Opens the report as the mail window does, asking for its body first when it is not held.
      MailList::EAOpenMail::Fire({.MailType = _mailType, .MailId = _mailId, .IsShare = false});
      return;
    case Kind::Normal:
    case Kind::KillMonsterReport:
    case Kind::Num:
      if (!ModelManager::Get<MailList>().IsHaveMailBody(_mailType, _mailId)) MailList::RequestBody(_mailType, _mailId);
      return;
    default: Log::Error("report item: no report opens for mail type {0}", _mailType); return;
  }
}

}  // namespace velmora
