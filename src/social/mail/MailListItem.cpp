/*
 * Fills one reusable row of the report list from a mail's head and opens that mail on a tap. Setup
 * drives it: it resets the row, finds the head, has IconPath choose a picture and
 * SetTitleAndDescription build the texts, then shows the date and marks and listens for changes to
 * the marks. A report that lacks a parameter its type needs throws while the texts are built, and
 * Setup catches that and leaves them blank. OpenMail works from what the last Setup stored.
 */
#include "social/mail/MailListItem.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRPirateattack.h"
#include "data/rows/DRSlgcurrency.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"
#include "panels/helpers/ChatEscape.h"
#include "social/mail/MailUtils.h"
#include "social/mail/SLGMailBattleReportFormController.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Reports.h"

namespace velmora {
namespace {

using Msg::EReportType;
using Kind = Msg::EMailType;

// The gate for the fallback branches of both IconPath and SetTitleAndDescription: a type that is
// not listed here gets no battle title, however much it resembles a fight.
bool IsBattleReport(EReportType type) {
  switch (type) {
    case EReportType::AttackWin:
    case EReportType::AttackFailed:
    case EReportType::DefendWin:
    case EReportType::DefendFailed:
    case EReportType::ArmyExerciseWin:
    case EReportType::ArmyExerciseFailed: return true;
    default: return false;
  }
}

// An army exercise counts as an attack whether it was won or lost, so it takes the attacker's
// titles and wording.
bool IsAttack(EReportType type) {
  return type == EReportType::AttackWin || type == EReportType::AttackFailed ||
         SLGMailBattleReportFormController::IsArmyExercise(type);
}

// Throws instead of returning an empty text, so that Setup can drop the whole row's wording at
// once. The reference points into the head and lives no longer than it does.
const std::string& Parameter(const Msg::PbReportHead& head, int index) {
  const auto value = ElementAt(head.Parameters, index);
  if (!value) throw std::out_of_range(Format("parameter {0} is missing", index));
  return *value;
}

}  // namespace

// An empty result means that there is no picture, and Setup then leaves the icon hidden. Types
// with a picture of their own are settled in the switch; the rest fall through to the battle rules
// below it.
std::string MailListItem::IconPath(Kind mailType, const Msg::PbReportHead& reportHead,
                                   const Msg::PbMailHead& mailHead) {
  if (mailType == Kind::Normal) return "";
  const EReportType type = reportHead.ReportType;
  switch (type) {
    case EReportType::Scout:
    case EReportType::BeScouted: return AssetUtility::GetReportIconPath("scoutIcon");
    case EReportType::KillMonsterSucceed:
    case EReportType::KillMonsterFailed: return AssetUtility::GetReportIconPath("monsterReport");
    case EReportType::CollectionSucceed:
    case EReportType::CollectionFailed: {
      // Two tables are needed: the yard's row gives the kind of currency, and that currency's row
      // gives the art. If either row is missing, the report goes without an icon.
      const auto yard = TableMgr::FindDataRow<DRCollectionyard>(reportHead.TableId);
      const auto currency = yard ? TableMgr::FindDataRow<DRSlgcurrency>(yard->Type) : nullptr;
      return currency ? AssetUtility::GetCardIconAsset(currency->ArtResources) : "";
    }
    case EReportType::SystemNotification:
      return AssetUtility::GetReportIconPath(mailHead.Read == Msg::EMailRead::Yes ? "defenceIcon" : "attackIcon");
    default: break;
  }
  // Types that are neither listed above nor battles, such as MonsterCharge, end here.
  if (!IsBattleReport(type)) return AssetUtility::GetReportIconPath("defenceIcon");
  // Only a fight over a city tells attack from defence by its icon; elsewhere both sides see the
  // same one.
  if (!reportHead.CityFight) return AssetUtility::GetReportIconPath("fightIcon");
  return AssetUtility::GetReportIconPath(IsAttack(type) ? "attackIcon" : "defenceIcon");
}

// The row is emptied first: it may have shown another mail.
void MailListItem::Clear() {
  m_Keys.Title->SetText("");
  m_Keys.Description->SetText("");
  m_Keys.Date->SetText("");
  m_Keys.Lock.Object()->SetActive(false);
  m_Keys.New.Object()->SetActive(false);
  m_Keys.Icon.Object()->SetActive(false);
}

// The tap is hooked up once per row, after Bind has found the elements. OpenMail reads the stored
// parameters at the time of the tap, so Setup can reuse the row without adding another listener.
MailListItem::MailListItem(ListCell& cell) : ListRow(cell) {
  m_Keys.Bind(RC());
  m_Keys.Report->OnClick.Add(this, &MailListItem::OpenMail);
}

// A pirate raid has a report of its own.
void MailListItem::OpenMail() {
  // The id is zero until a Setup has found its mail, so a tap on an empty row does nothing.
  if (m_Parameters.MailId == 0) return;
  if (m_Report && m_Report->ReportType == EReportType::MonsterCharge) {
    UIExtension::OpenUIForm(UIFormId::MonsterChargeReport, *m_Report);
  } else {
    MailList::EAOpenMail::Fire({.MailType = m_Parameters.MailType, .MailId = m_Parameters.MailId, .IsShare = false});
  }
}

void MailListItem::Setup(const Parameters& parameters) {
  // The old mail is forgotten before anything can return early; otherwise a tap on a blank row
  // would open the mail shown before.
  m_Parameters = {};
  m_Report = nullptr;
  Clear();
  const auto head = ModelManager::Get<MailList>().GetMailHead(parameters.MailType, parameters.MailId);
  const auto mail = MailList::ToMailHead(head);
  if (!mail) return;
  const auto report = head.As<const Msg::PbReportHead>();
  // Stored before the texts are built, so a mail whose texts cannot be shown can still be opened
  // by a tap.
  m_Parameters = parameters;
  m_Report = report;
  std::string icon;
  if (parameters.MailType != Kind::Normal) {
    if (!report) return;
    // Chosen here but put on the row only after the texts have succeeded, so a report that fails
    // shows no icon either.
    icon = IconPath(parameters.MailType, *report, *mail);
    // A throw leaves the row as Clear made it, without date, marks or subscriptions; only this row
    // suffers from the bad report.
    try {
      SetTitleAndDescription(*report);
    } catch (const std::exception& error) {
      m_Keys.Title->SetText("");
      m_Keys.Description->SetText("");
      return Log::Warning("Mail {0} cannot be shown: {1}", parameters.MailId, ForLog(error.what()));
    }
  }
  m_Keys.Lock.Object()->SetActive(mail->Lock == Msg::EMailLock::On);
  SetDate(mail->Ticks);
  m_Keys.New.Object()->SetActive(mail->Read == Msg::EMailRead::No);
  if (!icon.empty()) Utility::SetSprite(m_Keys.Icon, icon);

  // The handlers capture copies of the id and handles instead of reading the row's members, and
  // each compares the id because the events tell of changes to other mails too. The handle is
  // tested before use.
  const int64_t id = parameters.MailId;
  const Handle<SceneObject> lock = m_Keys.Lock.Object();
  const Handle<SceneObject> unread = m_Keys.New.Object();
  WhileShown().Subscribe<MailList::EAChangeLock>(&WhileShown(), [lock, id](const MailList::EAChangeLock& change) {
    if (change.MailId == id && lock) lock->SetActive(change.MailLock == Msg::EMailLock::On);
  });
  WhileShown().Subscribe<MailList::EAChangeRead>(&WhileShown(), [unread, id](const MailList::EAChangeRead& change) {
    if (change.MailId == id && unread) unread->SetActive(change.MailRead == Msg::EMailRead::No);
  });
}

// The parameters are those of the mail window's rows: the other party and the amount at 1, a notice's arguments
// from 2.
void MailListItem::SetTitleAndDescription(const Msg::PbReportHead& head) {
  // Both texts are built in full before either is set, so an exception halfway never leaves a
  // title without its description.
  const EReportType type = head.ReportType;
  Markup title;
  Markup description;
  switch (type) {
    case EReportType::Scout:
    case EReportType::BeScouted: return;
    case EReportType::CollectionSucceed:
    case EReportType::CollectionFailed:
      title = type == EReportType::CollectionSucceed ? GreenBold(Localize("CollectionSuccess"))
                                                     : RedBold(Localize("CollectionFail"));
      description = MailUtils::MailListCollectionDescription(ShownLine(MailList::ParameterWords(head, 1)));
      break;
    case EReportType::KillMonsterSucceed:
    case EReportType::KillMonsterFailed: {
      const bool isWin = type == EReportType::KillMonsterSucceed;
      title = isWin ? GreenBold(Localize("Mail_Combat6")) : RedBold(Localize("Mail_Combat7"));
      description = MailUtils::MailListKillMonsterDescription(head.TableId);
      break;
    }
    case EReportType::MonsterCharge: {
      const auto pirate = TableMgr::FindDataRow<DRPirateattack>(head.TableId);
      // A missing row is logged but does not throw: the title stands and the description has an
      // empty name.
      if (!pirate) Log::Error("dr == null reportHead.TableId = {0}.", head.TableId);
      title = GreenBold(Localize("Mail_Combat4"));
      description = MailUtils::MailListBattleDescription(pirate ? Markup::OfGame(pirate->Name) : Markup(), false);
      break;
    }
    case EReportType::SystemNotification: {
      // Parameter 0 is the notice's type. The arguments start at 2, so parameter 2 fills {0} in
      // the table's text, unless the type rearranges them.
      const int notice = Parse<int>(Parameter(head, 0));
      title = "<color=#379407>"_markup + MailUtils::SystemNotificationTitle(notice) + "</color>"_markup;
      description = MailUtils::SystemNotificationContent(head, 2);
      break;
    }
    default: {
      if (!IsBattleReport(type)) return;
      const bool isWin = SLGMailBattleReportFormController::IsWin(type);
      // The first argument is false because this is no shared report. A defence that counts as
      // won, for instance, gets Mail_Combat4 in green.
      const Markup text = MailUtils::BattleReportTitle(false, IsAttack(type), isWin);
      title = isWin ? GreenBold(text) : RedBold(text);
      const std::string& other = Parameter(head, 1);
      // In an exercise the other party is a localization key; in a real fight it is a name from
      // outside, which has to pass through ShownRival.
      const Markup name = SLGMailBattleReportFormController::IsArmyExercise(type)
                              ? Localize(other)
                              : MailUtils::ShownRival(head, ForeignText(other));
      description = MailUtils::MailListBattleDescription(name, IsAttack(type));
      break;
    }
  }
  m_Keys.Title->SetText(title);
  m_Keys.Description->SetText(description);
}

void MailListItem::SetDate(int64_t ticks) { m_Keys.Date->SetText(MailUtils::FormatDate(ticks, "MM-dd")); }

}  // namespace velmora
