// The rows of reports and notices in the mail list: their titles, descriptions and icons.
#include "base/Containers.h"
#include "base/Enum.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRPirateattack.h"
#include "data/rows/DRSlgcurrency.h"
#include "data/rows/DRSystemnotificationtype.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messages/Player.h"
#include "models/mail/MailList.h"
#include "panels/helpers/ChatEscape.h"
#include "social/mail/MailFormController.h"
#include "social/mail/MailUtils.h"

namespace velmora {
namespace {

using Kind = Msg::EMailType;
using Msg::EReportType;

constexpr std::string_view kRowDate = "MM-dd";

// A missing parameter throws instead of yielding an empty string. The fills that use this run
// inside the try of FillReport, so a short parameter list costs one row its texts and leaves the
// rest of the list alone.
const std::string& Parameter(const Msg::PbReportHead& head, int index) {
  const auto value = ElementAt(head.Parameters, index);
  if (!value) throw std::out_of_range(Format("parameter {0} is missing", index));
  return *value;
}

// Use this only where the parameter must be a number for the row to make sense, as with the type
// of a notice. A count that merely lights an icon goes through SpoilsCount, which tolerates bad
// text.
int IntParameter(const Msg::PbReportHead& head, int index) { return Parse<int>(Parameter(head, index)); }

void SetActive(const Keyed<CommonImage, RectTransform>& element, bool active) { element.Object()->SetActive(active); }

// The count of spoils only marks the row. One that is no count marks nothing, and the rest of the row stands.
int SpoilsCount(const Msg::PbReportHead& head) {
  // Only the text is forgiven here: "abc" is logged and gives 0, while a head with no parameters
  // at all still throws and blanks the row. A negative number, or one above INT32_MAX, is logged
  // too but goes on to ShownCount.
  const std::string& text = Parameter(head, 0);
  const auto count = TryParse<int64_t>(text);
  if (!count || *count < 0 || *count > INT32_MAX) {
    MailUtils::WarnImpossible(head.MailHead->Id, Format("its count of spoils is '{0}'", ForLog(text)));
  }
  return count ? MailUtils::ShownCount(*count) : 0;
}

}  // namespace

// A fill that fails leaves the row empty rather than showing another mail's texts.
void MailFormController::FillReport(const ReportCells& rc, ReportRow& row) {
  // The cell may still show another row, so texts and icons are reset before anything can return
  // or throw. A fill then only has to switch on what its own report has.
  rc.Title->SetText("");
  rc.Desc->SetText("");
  rc.Date->SetText("");
  SetActive(rc.ItemIcon, false);
  SetActive(rc.TypeIcon, false);
  const auto head = row.Head.As<Msg::PbReportHead>();
  if (!head || !head->MailHead) return;
  SetActive(rc.RedPoint, !row.ShowsRead);
  SetActive(rc.UnReadIcon, !row.ShowsRead);
  SetActive(rc.ReadIcon, row.ShowsRead);
  rc.Date->SetText(MailUtils::FormatDate(head->MailHead->Ticks, kRowDate));
  // The date and the read marks are set before the try, so a mail whose parameters are broken
  // still shows when it came and whether it was read.
  try {
    // The branch goes by HeadType, not MailType, because one tab can mix kinds: a transport head
    // in the alliance tab needs the notice layout whatever kind the row is deleted as. Every kind
    // not named here is drawn as a battle.
    if (row.HeadType == Kind::CollectionReport) {
      FillCollection(rc, *head);
    } else if (row.HeadType == Kind::SystemNotification || row.HeadType == Kind::League ||
               row.HeadType == Kind::TransportReport) {
      FillNotification(rc, row, *head);
    } else {
      FillBattle(rc, row, *head);
    }
  } catch (const std::exception& error) {
    // A fill may have set its title before a later parameter threw, so both texts are cleared
    // again to avoid half a row.
    rc.Title->SetText("");
    rc.Desc->SetText("");
    Log::Warning("Mail {0} cannot be shown: {1}", row.Key, ForLog(error.what()));
  }
}

// Works out title, description, icon and item mark in locals, and touches the cell only after the
// switch. If a parameter is missing in any case, the exception leaves before the cell has changed.
void MailFormController::FillBattle(const ReportCells& rc, const ReportRow& row, const Msg::PbReportHead& head) {
  // Kept as a call, not a value, because parameter 0 is a count only for some types. Reading it up
  // front would log a warning for a scout report, where it holds the result, and would throw for
  // types that need no parameters.
  const auto count = [&] { return SpoilsCount(head); };
  const auto attackView = [&](const ShownText& name) { return MailUtils::MailListBattleDescription(name, true); };
  const auto defenceView = [&](const ShownText& name) { return MailUtils::MailListBattleDescription(name, false); };
  const std::string cityOrSea = head.CityFight ? "SlgBuildingView_851_Texture" : "SlgBuildingView_853_Texture";
  int items = 0;
  Markup title, desc;
  std::string icon;
  switch (row.ReportType) {
    case EReportType::AttackWin:
    case EReportType::AttackFailed:
    case EReportType::DefendWin:
    case EReportType::DefendFailed: {
      // The four types split into two flags: AttackWin gives attack and win, DefendFailed gives
      // neither. The win flag picks green or red, and the attack flag picks the wording of the
      // description.
      const bool isAttack = row.ReportType == EReportType::AttackWin || row.ReportType == EReportType::AttackFailed;
      const bool isWin = row.ReportType == EReportType::AttackWin || row.ReportType == EReportType::DefendWin;
      items = count();
      const Markup text = MailUtils::BattleReportTitle(false, isAttack, isWin);
      title = isWin ? GreenBold(text) : RedBold(text);
      const Markup name = MailUtils::ShownRival(head, ForeignText(Parameter(head, 1)));
      desc = isAttack ? attackView(name) : defenceView(name);
      icon = cityOrSea;
      break;
    }
    case EReportType::Scout: {
      // Either parameter may be a value's name or its number.
      using Result = Msg::EScoutResultType;
      const auto result = ParseEnumOrValue<Result>(Parameter(head, 0));
      const bool isHall =
          ParseEnumOrValue<Msg::EScoutTargetType>(Parameter(head, 3)) == Msg::EScoutTargetType::EscoutCityHall;
      // Rows come in pairs, the city hall first and any other target second. A failed scouting of
      // something other than the hall gives 30, an unknown result at the hall gives 31. A result
      // outside the three falls back to 27, whatever the target.
      const int rowId = result == Result::EscoutTypeSuccess  ? (isHall ? 27 : 28)
                        : result == Result::EscoutTypeFail   ? (isHall ? 29 : 30)
                        : result == Result::EscoutTypeUnKnow ? (isHall ? 31 : 32)
                                                             : 27;
      const auto config = TableMgr::GetDataRow<DRSystemnotificationtype>(rowId);
      // Without the table row the texts stay empty, but the scout icon is still set below. Note
      // the order of the arguments: parameter 2 fills the first place of the content and parameter
      // 1 the second.
      if (config) {
        title = Markup::OfGame(config->NotificationName);
        desc = Localize(config->NotificationContent.key, Shown(ForeignText(Parameter(head, 2))),
                        Shown(ForeignText(Parameter(head, 1))));
      }
      icon = "SlgBuildingView_250";
      break;
    }
    case EReportType::BeScouted:
      title = Localize("SystemNotificationText1033");
      desc = Localize("ReconnoitreText10032");
      icon = "SlgBuildingView_250";
      break;
    case EReportType::KillMonsterSucceed:
    case EReportType::KillMonsterFailed: {
      const bool isWin = row.ReportType == EReportType::KillMonsterSucceed;
      items = count();
      title = isWin ? GreenBold(MailUtils::KillMonsterTitle(true)) : RedBold(MailUtils::KillMonsterTitle(false));
      desc = MailUtils::MailListKillMonsterDescription(head.TableId);
      icon = "SlgBuildingView_852_Texture";
      break;
    }
    case EReportType::MonsterCharge: {
      // The player's battle power stands where other reports have a count: 64 bits, and nothing when unreadable.
      const auto power = ElementAt(head.Parameters, 0);
      // The power is reduced to 1 or 0 before it reaches the int: 5000000000 would not fit, but
      // here it simply becomes 1. ElementAt is used in place of Parameter so that a missing power
      // hides the mark without throwing.
      items = power && TryParse<int64_t>(*power).value_or(0) > 0 ? 1 : 0;
      const auto pirate = TableMgr::GetDataRow<DRPirateattack>(head.TableId);
      if (!pirate) Log::Error("dr == null reportHead.TableId = {0}.", head.TableId);
      title = GreenBold(Localize("Mail_Combat4"));
      // With no pirate row the description is built around an empty name, and the title and icon
      // still appear.
      desc = defenceView(pirate ? Markup::OfGame(pirate->Name) : Markup());
      icon = "SlgBuildingView_856_Texture";
      break;
    }
    case EReportType::ArmyExerciseWin:
    case EReportType::ArmyExerciseFailed: {
      const bool isWin = row.ReportType == EReportType::ArmyExerciseWin;
      items = count();
      const Markup text = MailUtils::BattleReportTitle(false, true, isWin);
      title = isWin ? GreenBold(text) : RedBold(text);
      // For exercises parameter 1 is a localization key, whereas in the attack and defence reports
      // above it is the rival's name as text.
      desc = attackView(Localize(Parameter(head, 1)));
      icon = "SlgBuildingView_855_Texture";
      break;
    }
    case EReportType::ManorChange:
      items = count();
      title = Localize("MailIntegrationText10");
      desc = Localize("MailIntegrationText11");
      icon = "SlgBuildingView_968_Texture";
      break;
    // A type with no case leaves both texts and the icon name empty, so the row shows little more
    // than its date and read marks.
    default: break;
  }
  SetActive(rc.ItemIcon, items > 0);
  // An empty name means that no case chose an icon, and no asset is looked up for it.
  if (!icon.empty()) Utility::SetSprite(rc.TypeIcon, AssetUtility::GetANewUiAsset(icon));
  rc.Desc->SetText(desc);
  rc.Title->SetText(title);
}

void MailFormController::FillCollection(const ReportCells& rc, const Msg::PbReportHead& head) {
  const bool isWin = head.ReportType == EReportType::CollectionSucceed;
  rc.Title->SetText(isWin ? GreenBold(Localize("CollectionSuccess")) : RedBold(Localize("CollectionFail")));
  rc.Desc->SetText(MailUtils::MailListCollectionDescription(Parameter(head, 1)));
  // The icon is found in two steps, from the head's TableId to the yard, then from the yard's Type
  // to the currency. If either row is missing, no sprite is set and the row keeps its texts.
  if (const auto yard = TableMgr::GetDataRow<DRCollectionyard>(head.TableId)) {
    if (const auto currency = TableMgr::GetDataRow<DRSlgcurrency>(yard->Type))
      Utility::SetSprite(rc.TypeIcon, AssetUtility::GetCardIconAsset(currency->Icon));
  }
  SetActive(rc.ItemIcon, head.Parameters.size() > 1);
}

void MailFormController::FillNotification(const ReportCells& rc, const ReportRow& row, const Msg::PbReportHead& head) {
  // This is the default icon. It goes in first so that the transport row, which returns early, and
  // types without a corner picture of their own have one.
  Utility::SetSprite(rc.TypeIcon, AssetUtility::GetANewUiAsset("SlgBuildingView_05@Button_22"));
  // The transport row has fixed texts and returns before any parameter is read, so its head may
  // carry none.
  if (row.HeadType == Kind::TransportReport) {
    rc.Title->SetText(Localize("MailIntegrationText12"));
    rc.Desc->SetText(Localize("MailIntegrationText13"));
    return;
  }
  // The type decides how the remaining parameters are laid out. A Gmsystem notice holds type,
  // title words, attachment count; any other holds type, attachment count, then the arguments of
  // its content from index 2 on.
  const int type = IntParameter(head, 0);
  const bool isGm = type == static_cast<int>(Msg::ESystemNotification::Gmsystem);
  const Markup title = isGm ? ShownLine(MailList::ParameterWords(head, 1)) : MailUtils::SystemNotificationTitle(type);
  rc.Title->SetText("<color=#379407>"_markup + title + "</color>"_markup);
  const int attachments = IntParameter(head, isGm ? 2 : 1);
  // A free notice has no arguments.
  rc.Desc->SetText(MailUtils::SystemNotificationContent(head, isGm ? head.Parameters.size() : 2));
  if (const auto config = TableMgr::FindDataRow<DRSystemnotificationtype>(type); config && !config->MailCorner.empty())
    Utility::SetSprite(rc.TypeIcon, AssetUtility::GetANewUiAsset(config->MailCorner));
  SetActive(rc.ItemIcon, attachments > 0);
}

}  // namespace velmora
