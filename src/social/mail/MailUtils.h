#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "data/LocalizedString.h"
#include "engine/text/Markup.h"
#include "messages/Mail.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"

namespace velmora {

enum class FormId : int32_t;

// The texts, names and figures that the mail window's rows and the report forms share.
class MailUtils {
 public:
  static constexpr int DescriptionTotal = 0;
  static constexpr int DescriptionInjure = 1;
  static constexpr int DescriptionDeath = 2;
  static constexpr int DescriptionSurvival = 3;
  static constexpr int DescriptionLoss = 4;
  static constexpr int DescriptionNum = 5;
  using Figures = std::array<int32_t, DescriptionNum>;

  struct CalcArmyInfoRes {
    Figures values{};
    // The battle power lost.
    float fightLoss = 0;
    // A figure of the army could not be (a count below zero, more lost than sailed, a sum past the largest count);
    // each stands as the nearest count that can.
    bool impossible = false;
  };

  static Ptr<Msg::PbMailHead> ToMailHead(const Ref<Msg::Packet>& head) { return MailList::ToMailHead(head); }
  static Ptr<const Msg::PbMailHead> ToMailHead(const Ref<const Msg::Packet>& head);

  static Markup MailListTitle(Msg::EMailType kind);
  static Markup SystemNotificationTitle(int notificationType);
  // The text of a notice of a type from the table, its arguments taken from `firstArgument` of the head's parameters
  // on. Throws when the head does not give what its type needs.
  static Markup SystemNotificationContent(const Msg::PbReportHead& head, size_t firstArgument);
  // The arguments of that text, escaped and with the names and times that their type calls for.
  static std::vector<Markup> SystemNotificationArguments(const Msg::PbReportHead& head, size_t firstArgument);
  static Markup BattleReportTitle(bool isShare, bool isAttack, bool isWin);
  static Markup KillMonsterTitle(bool isWin);
  static Markup LockButtonString(Msg::EMailLock lock);
  static Markup BattleReportArmyTitle(bool isAttacker, bool inArmies);
  static Markup MailListBattleDescription(const ShownText& userName, bool isAttack);
  // The rival that a battle report's row names, as the captains' directory judges him when the head names him by id
  // (its other party, as a letter's head does: his id where his name draws nothing or looks like a known captain's);
  // a head that gives no id shows the name as it came.
  static Markup ShownRival(const Msg::PbReportHead& head, const ForeignText& name);
  static Markup MailListKillMonsterDescription(int monsterId);
  static Markup MailListCollectionDescription(const ShownText& amount);
  static Markup BattleReportDescription(bool isAttack, Msg::EFightResule result, const Figures& figures);
  static Markup ReportUserName(const ShownText& userName, const ShownText& leagueName, int64_t ownerId);
  static Markup ReportMonsterName(int monsterId);
  static std::string ToLongitudeAndLatitude(const Msg::PbVector2& cell);
  // A notice that names a captain after his alliance's tag, as "[{0}] {1} has scouted your city.", the tag and the
  // name as Shown gives them: a captain of no alliance is named alone, without the brackets of an empty tag.
  static Markup TaggedNotice(const LocalizedString& content, const Markup& shownTag, const Markup& shownName);
  // An amount that a report carries, as "x{0}". One below zero cannot be, and is shown as none, with a warning that
  // names the mail.
  static std::string AmountText(int64_t amount, int64_t mailId);
  // A position link that another player wrote, tapped: asks whether to sail there, as the chat does, and then closes
  // these forms and goes to the cell. A link to a cell off the chart is refused with a warning.
  static void OfferVoyageTo(const std::string& link, const std::vector<FormId>& closing);
  // Dates as the server wrote them, in no time zone.
  static std::string FormatDate(int64_t ticks, std::string_view pattern);

  static Ptr<const Msg::PbSoldier> Find(const std::vector<Msg::PbSoldier>& soldiers, int tableId);
  static Ptr<const Msg::PbReportArmy> Find(const std::vector<Msg::PbReportArmy>& armies, int64_t userId);
  static bool InArmies(const std::vector<Msg::PbReportArmy>& armies, int64_t userId);
  static float CalcFightLoss(int soldierId, int lost);
  // Figures that cannot be are said once for the mail (see WarnImpossible).
  static CalcArmyInfoRes CalcArmyInfos(const Msg::PbReportArmy& army, int64_t mailId = 0);
  // A count as a report shows it: never below zero, and held at the largest int above it.
  static int32_t ShownCount(int64_t count);
  // The battle power lost in the float's own text, and in whole digits from where that text would turn to
  // "2.147484E+09".
  static std::string PowerText(float power);
  // Logs, once for each mail while the client runs, that its report holds figures that cannot be.
  static void WarnImpossible(int64_t mailId, std::string_view what);

  // Asks before a report is deleted.
  static void SecondConfirm(Action onCancel, Action onConfirm);
  // Opens the replay of one fight of a report, asking for its record when it is not yet here.
  static void ReplayBattle(Msg::EMailType mailType, int64_t mailId, int battleId, const Figures& figures,
                           bool isArmyExercise);

  // Newest first.
  static std::vector<Ref<Msg::Packet>> GetSortedHeads(const MailList::Heads& heads);
  static void SortHeads(std::vector<Ref<Msg::Packet>>& heads);
  // The head of the newest mail of the kind whose body has come, as after a read; null when there is none.
  static Ref<Msg::Packet> NewestRead(Msg::EMailType kind);
  // Asks the server to mark the head read, if it is unread. The head itself is left as it is.
  static void SetMailRead(const Msg::PbMailHead& head);

  // The head or body held for the mail when it is of that class.
  template <class Record>
  static Ref<const Record> GetMailHead(Msg::EMailType kind, int64_t id) {
    return ModelManager::Get<MailList>().GetMailHead(kind, id).As<const Record>();
  }
  template <class Record>
  static Ref<const Record> GetMailBody(Msg::EMailType kind, int64_t id) {
    return ModelManager::Get<MailList>().GetMailBody(kind, id).As<const Record>();
  }
};

// Keeps a line of text whole: the text renderer breaks lines at plain spaces only.
std::string NoBreakingSpaces(std::string_view text);
// The same within markup: its blanks, none of which stands inside one of its tags.
Markup NoBreakingSpaces(const Markup& text);

// Green or red, bold: the titles of the report rows.
Markup GreenBold(const ShownText& text);
Markup RedBold(const ShownText& text);

}  // namespace velmora
