/*
 * Builds the texts and figures that mail rows and report forms show, and carries out a few actions
 * they share, such as opening a replay or offering a voyage. Table rows, localized keys and
 * parameters from the server are joined into markup; notices go through
 * SystemNotificationArguments, which escapes and translates, before SystemNotificationContent
 * places them. Missing data is met in two ways: the notice functions throw and leave the caller to
 * catch, while most others log or fall back to a plain value. CalcArmyInfos produces the figures
 * that BattleReportDescription and ReplayBattle read by the Description indexes. The only state
 * kept here is the set of mails already warned about.
 */
#include "social/mail/MailUtils.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/AppStatic.h"
#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/LookAlike.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/services/localization/Localize.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/grid/WorldGrid.h"
#include "data/TableMgr.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRSoldier.h"
#include "data/rows/DRSubship.h"
#include "data/rows/DRSystemnotificationtype.h"
#include "data/rows/DRUnionclassright.h"
#include "engine/text/Markup.h"
#include "engine/text/Shown.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "models/ModelManager.h"
#include "models/heroes/Staff.h"
#include "models/mail/MailList.h"
#include "models/player/UserInfo.h"
#include "models/world/ReplayBattleParam.h"
#include "panels/helpers/ChatEscape.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/StringHelper.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/social/Replay.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {

Markup GreenBold(const ShownText& text) {
  return "<color=#379407><b>"_markup + text.AsMarkup() + "</b></color>"_markup;
}
Markup RedBold(const ShownText& text) { return "<color=#B42B28><b>"_markup + text.AsMarkup() + "</b></color>"_markup; }

// A report head carries its mail head inside, so that one is tried first; any other packet is
// taken as a mail head itself, or gives null. The pointer leads into the packet, so the packet
// must be kept alive while it is used.
Ptr<const Msg::PbMailHead> MailUtils::ToMailHead(const Ref<const Msg::Packet>& head) {
  const auto report = head.As<const Msg::PbReportHead>();
  if (report && report->MailHead) return &*report->MailHead;
  return head.As<const Msg::PbMailHead>();
}

Markup MailUtils::MailListTitle(Msg::EMailType kind) {
  using Kind = Msg::EMailType;
  // Ordinary mail has a fixed literal for its title, while the other known kinds look theirs up.
  // System notices and league mail share one title.
  switch (kind) {
    case Kind::Normal: return "\u90AE\u4EF6"_markup;
    case Kind::BattleReport: return Localize("BattleReport");
    case Kind::CollectionReport: return Localize("ResourceCollectionReport");
    case Kind::KillMonsterReport: return Localize("MonsterReport");
    case Kind::SystemNotification:
    case Kind::League: return Localize("SystemNotificationText1");
    default: return Format("Invalid EMailType {0}"_markup, kind);
  }
}

Markup MailUtils::TaggedNotice(const LocalizedString& content, const Markup& shownTag, const Markup& shownName) {
  // The tag's place in the table's text, with its brackets.
  constexpr std::string_view kBracketedTag = "[{0}]";
  // The brackets belong to the table's text, so an empty tag can only be hidden by editing the raw
  // pattern. Without a raw string, or without the bracketed tag in it, the text is formatted as
  // usual below.
  if (IsBlank(shownTag.Source()) && !content.Empty() && content.HasRawString()) {
    std::string pattern = content.GetRawString();
    if (const size_t at = pattern.find(kBracketedTag); at != std::string::npos) {
      const size_t end = at + kBracketedTag.size();
      // One space after the tag goes with it, so the line does not begin with a blank: "[{0}] {1}
      // has scouted" becomes "{1} has scouted". The bounds test covers a tag that ends the text.
      pattern.erase(at, kBracketedTag.size() + (end < pattern.size() && pattern[end] == ' ' ? 1 : 0));
      // The empty first argument keeps the name at index 1, where the pattern still looks for it.
      return Format(Markup::OfGameString(pattern), Markup(), shownName);
    }
  }
  return Localize(content.key, shownTag, shownName);
}

std::string MailUtils::AmountText(int64_t amount, int64_t mailId) {
  if (amount >= 0) return Format("x{0}", amount);
  Log::Warning("Mail {0} carries an amount below zero: {1}", mailId, amount);
  return "x0";
}

void MailUtils::OfferVoyageTo(const std::string& link, const std::vector<FormId>& closing) {
  const auto parts = Split(link, ',');
  // The link must be exactly two whole numbers: "120,45" gives the cell 120, 45, while "120" and
  // "1,2,3" leave both values empty and are refused below.
  const auto x = parts.size() == 2 ? TryParse<int>(parts[0]) : std::nullopt;
  const auto y = parts.size() == 2 ? TryParse<int>(parts[1]) : std::nullopt;
  if (!x || !y) return Log::Warning("A letter's link is no position: {0}", ForLog(link));
  const Vector2Int cell{*x, *y};
  // Checked before the question is asked, so the player is never offered a cell that is not on the
  // grid.
  if (!WorldGrid::CheckGridPos(cell)) return Log::Warning("A letter's link to a cell off the chart: {0}", ForLog(link));
  const std::string position = StringHelper::FormatLongitudeLatitude(cell);
  // The cell and the list of forms are captured by value, because the answer comes after this
  // function has returned.
  UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters("", Localize("SlgChat07", position), "", "", Action(),
                                                               Action(kUnowned, [cell, closing] {
                                                                 // The forms are closed first and the move to the
                                                                 // world is announced last.
                                                                 for (const FormId form : closing)
                                                                   UIExtension::CloseUIForm(form);
                                                                 EAEnterWorldWithPos::Fire(cell);
                                                               })));
}

// Throws for a type the table does not know; a row of the report list catches that and stays
// blank.
Markup MailUtils::SystemNotificationTitle(int notificationType) {
  const auto row = TableMgr::GetDataRow<DRSystemnotificationtype>(notificationType);
  if (!row) throw std::out_of_range(Format("no notice type {0}", notificationType));
  return Markup::OfGame(row->NotificationName);
}

namespace {

// Turns a notice that is too short into an exception instead of a read past the end of the list.
Markup& ArgumentAt(std::vector<Markup>& arguments, size_t index) {
  if (index >= arguments.size()) throw std::out_of_range(Format("argument {0} is missing", index));
  return arguments[index];
}

// Some arguments are names or times to be looked up before they are shown.
void TranslateArguments(Msg::ESystemNotification notice, std::vector<Markup>& arguments) {
  using Msg::ESystemNotification;
  switch (notice) {
    case ESystemNotification::EallianceIdentityChange:
    case ESystemNotification::DesignateDeputyLeader:
      // The class number is the last argument, wherever that falls, and its name replaces it. An
      // empty list is left for the formatting step to deal with.
      if (!arguments.empty()) {
        const auto rank = TableMgr::GetDataRow<DRUnionclassright>(Parse<int>(arguments.back().Source()));
        if (!rank) throw std::out_of_range(Format("no alliance class {0}", arguments.back().Source()));
        arguments.back() = Markup::OfGame(rank->Name);
      }
      break;
    case ESystemNotification::MarchingTargetChangeInformation:
      if (!arguments.empty()) {
        // Argument 0 arrives as a fleet's number. It is followed to the fleet's ship and then to
        // the ship's name, and a break in that chain throws.
        const auto team = ModelManager::Get<Staff>().GetTeam(Parse<int>(arguments[0].Source()));
        if (!team) throw std::out_of_range(Format("no fleet {0}", arguments[0].Source()));
        const auto ship = TableMgr::GetDataRow<DRSubship>(team->ShipId);
        if (!ship) throw std::out_of_range(Format("no ship {0}", team->ShipId));
        arguments[0] = Markup::OfGame(ship->Name);
        // The same ship is named a second time at index 2, so a non-empty list needs at least
        // three arguments.
        ArgumentAt(arguments, 2) = Markup::OfGame(ship->Name);
      }
      break;
    case ESystemNotification::DisbandLegion: {
      Markup& name = ArgumentAt(arguments, 1);
      // The name at index 1 is used as it came; only when it is empty is the key at index 2 looked
      // up. A notice that has the name therefore need not carry the key.
      if (name.Empty()) name = Localize(ArgumentAt(arguments, 2).Source());
      break;
    }
    case ESystemNotification::WarShieldEnabled: {
      // Argument 1 is a localization key and argument 2 a time in ticks. Both references stay
      // valid because nothing is added to or removed from the list here.
      Markup& key = ArgumentAt(arguments, 1);
      Markup& ticks = ArgumentAt(arguments, 2);
      key = Localize(key.Source());
      ticks = Format("{0}"_markup, MailUtils::FormatDate(Parse<int64_t>(ticks.Source()), "yyyy-MM-dd HH:mm:ss"));
      break;
    }
    case ESystemNotification::EpassiveRelocation: {
      // Copied, not referenced, because the erase below removes both elements.
      const Markup from = ArgumentAt(arguments, 0);
      const Markup to = ArgumentAt(arguments, 1);
      arguments.erase(arguments.begin(), arguments.begin() + 2);
      // The two places are merged into one text at the end, and later arguments move to the front:
      // A, B, C becomes C followed by the text made of A and B. An empty first place still adds an
      // empty argument, so the count and the indexes stay the same.
      arguments.push_back(from.Empty() ? Markup() : Localize("SystemNotificationText10001", from, to));
      break;
    }
    default: break;
  }
}

}  // namespace

// The arguments come from other players too, so they are escaped like chat before they are placed.
std::vector<Markup> MailUtils::SystemNotificationArguments(const Msg::PbReportHead& head, size_t firstArgument) {
  // The type is read from parameter 0 whatever firstArgument is, since it decides how the
  // arguments are translated.
  if (head.Parameters.empty()) throw std::out_of_range("the notice has no type");
  const int type = Parse<int>(head.Parameters[0]);
  std::vector<Markup> arguments;
  // The list is counted from firstArgument: with 2, parameter 2 becomes argument 0. The indexes in
  // TranslateArguments are those of this shortened list.
  for (size_t i = firstArgument; i < head.Parameters.size(); ++i)
    arguments.push_back(ShownLine(MailList::ParameterWords(head, static_cast<int>(i))));
  TranslateArguments(static_cast<Msg::ESystemNotification>(type), arguments);
  return arguments;
}

Markup MailUtils::SystemNotificationContent(const Msg::PbReportHead& head, size_t firstArgument) {
  // Called outside the try below, so a missing argument or unknown name goes on to the caller;
  // only a mismatch between the text and its arguments is handled here.
  const std::vector<Markup> arguments = SystemNotificationArguments(head, firstArgument);
  const int type = Parse<int>(head.Parameters[0]);
  const auto row = TableMgr::GetDataRow<DRSystemnotificationtype>(type);
  if (!row) throw std::out_of_range(Format("no notice type {0}", type));
  try {
    return FormatList(Markup::OfGame(row->NotificationContent), arguments);
  } catch (const FormatError&) {
    // The dictionary's own words for a text that does not fit its arguments.
    std::vector<std::string> sources;
    for (const Markup& argument : arguments) sources.push_back(argument.Source());
    const std::vector<FormatArg> args(sources.begin(), sources.end());
    return Markup::OfGameString(row->NotificationContent.GetStringList(args));
  }
}

// Works byte by byte, which is sound for UTF-8 because no byte of a longer character equals a
// plain space. Each replacement takes two bytes, so the reserved size is only a starting point.
std::string NoBreakingSpaces(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (c == ' ') {
      result += "\u00A0";
    } else {
      result += c;
    }
  }
  return result;
}

Markup NoBreakingSpaces(const Markup& text) { return Markup::OfGameString(NoBreakingSpaces(text.Source())); }

// A shared report has one title for both sides and outcomes, so the other two flags count only
// when isShare is false.
Markup MailUtils::BattleReportTitle(bool isShare, bool isAttack, bool isWin) {
  if (isShare) return Localize("Mail_Combat10");
  if (isAttack) return Localize(isWin ? "Mail_Combat2" : "Mail_Combat3");
  return Localize(isWin ? "Mail_Combat4" : "Mail_Combat5");
}

Markup MailUtils::LockButtonString(Msg::EMailLock lock) {
  return Localize(lock == Msg::EMailLock::On ? "Mail_Combat82" : "Mail_Combat62");
}

Markup MailUtils::BattleReportArmyTitle(bool isAttacker, bool inArmies) {
  if (isAttacker) return Localize(inArmies ? "Mail_Combat53" : "Mail_Combat52");
  return Localize(inArmies ? "Mail_Combat55" : "Mail_Combat54");
}

Markup MailUtils::KillMonsterTitle(bool isWin) { return Localize(isWin ? "Mail_Combat6" : "Mail_Combat7"); }

// For an attack the name stands between two localized pieces; for a defence it comes first, with
// one piece after it.
Markup MailUtils::MailListBattleDescription(const ShownText& userName, bool isAttack) {
  if (isAttack) return Localize("Mail_Combat13") + " " + userName.AsMarkup() + " " + Localize("Mail_Combat14");
  return userName.AsMarkup() + " " + Localize("Mail_Combat83");
}

// Picks whichever party of the mail is not the player. If player 7 sent it to 9, the rival is 9;
// if 9 sent it to 7, the rival is again 9.
Markup MailUtils::ShownRival(const Msg::PbReportHead& head, const ForeignText& name) {
  const int64_t player = ModelManager::Get<UserInfo>().UserId;
  const Msg::PbMailHead mail = head.MailHead.OrDefault();
  const int64_t other = mail.SenderId != player ? mail.SenderId : mail.ReceiverId;
  // Without another party's id there is nobody to ask the directory about, so the name is shown on
  // its own.
  if (other == 0 || other == player) return Shown(name);
  return Shown(Captains::Instance().Passing(other, name));
}

// An unknown monster leaves the name empty but keeps the words around it; ReportMonsterName is the
// one that logs and says "Unknown".
Markup MailUtils::MailListKillMonsterDescription(int monsterId) {
  const auto monster = TableMgr::GetDataRow<DRMonsterslg>(monsterId);
  const Markup name = monster ? Markup::OfGame(monster->Name) : Markup();
  return Localize("Mail_Combat13") + " " + name + " " + Localize("Mail_Combat14");
}

Markup MailUtils::MailListCollectionDescription(const ShownText& amount) {
  return Localize("CollectionText1", amount.AsMarkup());
}

// The share of soldiers lost picks the band; a fight with nobody in it counts as the heaviest.
Markup MailUtils::BattleReportDescription(bool isAttack, Msg::EFightResule result, const Figures& figures) {
  const int total = figures[DescriptionTotal];
  // Whole percent, rounded down, with zero soldiers kept out of the division. 40 lost of 100 gives
  // 40 and the middle band; 29 stays in the lightest, and exactly 70 is already in the heaviest.
  const int share = total == 0 ? 100 : 100 * figures[DescriptionLoss] / total;
  const int band = share < 30 ? 0 : share < 70 ? 1 : 2;
  const bool attackerWon = result == Msg::EFightResule::FrIntruderWin;
  static constexpr const char* kKeys[3][4] = {
      {"Mail_Combat29", "Mail_Combat30", "Mail_Combat32", "Mail_Combat31"},
      {"Mail_Combat33", "Mail_Combat34", "Mail_Combat77", "Mail_Combat76"},
      {"Mail_Combat78", "Mail_Combat79", "Mail_Combat81", "Mail_Combat80"},
  };
  // Columns 0 and 1 are the attacker's view and 2 and 3 the defender's, each pair beginning with
  // the attacker's victory. A defender who held out, with light losses, reads column 3 of the
  // first row, Mail_Combat31.
  const int column = (isAttack ? 0 : 2) + (attackerWon ? 0 : 1);
  return Localize(kKeys[band][column]);
}

// The player's own id is tested first and outweighs both names. Otherwise a league goes before the
// name in brackets, as in "(League)Name", and an empty one leaves no brackets behind.
Markup MailUtils::ReportUserName(const ShownText& userName, const ShownText& leagueName, int64_t ownerId) {
  if (ownerId == ModelManager::Get<UserInfo>().UserId) return Localize("Mail_Combat75");
  if (leagueName.Empty()) return userName.AsMarkup();
  return "(" + leagueName.AsMarkup() + ")" + userName.AsMarkup();
}

Markup MailUtils::ReportMonsterName(int monsterId) {
  const auto monster = TableMgr::GetDataRow<DRMonsterslg>(monsterId);
  if (!monster) {
    Log::Error("SetFailedShow failed, monsterId = {0}", monsterId);
    return "Unknown"_markup;
  }
  return Format("{0} Lv.{1}"_markup, monster->Name, monster->Level);
}

std::string MailUtils::ToLongitudeAndLatitude(const Msg::PbVector2& cell) {
  return StringHelper::FormatLongitudeLatitude(cell);
}

std::string MailUtils::FormatDate(int64_t ticks, std::string_view pattern) { return DateTime(ticks).ToString(pattern); }

// Gives the first match or null. The pointer leads into the caller's vector, so it ends with that
// vector or with a change to its storage.
Ptr<const Msg::PbSoldier> MailUtils::Find(const std::vector<Msg::PbSoldier>& soldiers, int tableId) {
  const auto found = std::ranges::find(soldiers, tableId, &Msg::PbSoldier::TableId);
  return found == soldiers.end() ? nullptr : &*found;
}

// Goes by the army as it was before the fight; entries without that part are passed over.
Ptr<const Msg::PbReportArmy> MailUtils::Find(const std::vector<Msg::PbReportArmy>& armies, int64_t userId) {
  for (const Msg::PbReportArmy& army : armies) {
    if (army.Before && army.Before->OwnerId == userId) return &army;
  }
  return nullptr;
}

// Looks at the army after the fight, unlike Find, so a player whose entry has no such part is not
// counted here.
bool MailUtils::InArmies(const std::vector<Msg::PbReportArmy>& armies, int64_t userId) {
  return std::ranges::any_of(
      armies, [userId](const Msg::PbReportArmy& army) { return army.After && army.After->OwnerId == userId; });
}

// A soldier missing from the table is logged and adds no power, so the rest of the army can still
// be summed.
float MailUtils::CalcFightLoss(int soldierId, int lost) {
  const auto soldier = TableMgr::GetDataRow<DRSoldier>(soldierId);
  if (!soldier) {
    Log::Error("no table id = {0}", soldierId);
    return 0;
  }
  return soldier->Battlepower * static_cast<float>(lost);
}

// Kinds that only the army after the fight has count nothing. The sums are taken in 64 bits, so that no count of a
// broken report wraps round.
MailUtils::CalcArmyInfoRes MailUtils::CalcArmyInfos(const Msg::PbReportArmy& army, int64_t mailId) {
  CalcArmyInfoRes result;
  std::array<int64_t, DescriptionNum> sums{};
  // Used for each count taken from the report and for each difference: a negative value is raised
  // to zero and marks the whole result as impossible.
  const auto count = [&result](int64_t value) {
    result.impossible |= value < 0;
    return std::max<int64_t>(value, 0);
  };
  // Stands in for a side the report does not give, and must outlive the two references below.
  const std::vector<Msg::PbSoldier> none;
  const auto& before = army.Before ? army.Before->Soldiers : none;
  const auto& after = army.After ? army.After->Soldiers : none;
  for (const Msg::PbSoldier& was : before) {
    // A kind that is gone after the fight is read from a default soldier in place of a missing
    // entry.
    const auto found = Find(after, was.TableId);
    const Msg::PbSoldier is = found ? *found : Msg::PbSoldier();
    const int64_t sailed = count(was.Health);
    const int64_t healthy = count(is.Health);
    const int64_t injured = count(is.Injury);
    // With 100 sailed, 60 healthy and 30 injured, 40 are lost and 10 of them dead. With 50 sailed
    // and 70 healthy the difference is -20, which counts as 0 and sets the flag. The injured are
    // thus part of the loss, not an addition to it.
    const int64_t lost = count(sailed - healthy);
    sums[DescriptionTotal] += sailed;
    sums[DescriptionInjure] += injured;
    sums[DescriptionDeath] += count(lost - injured);
    sums[DescriptionLoss] += lost;
    sums[DescriptionSurvival] += healthy;
    // CalcFightLoss takes an int, so the 64-bit loss is clamped first.
    result.fightLoss += CalcFightLoss(was.TableId, ShownCount(lost));
  }
  for (size_t i = 0; i < sums.size(); ++i) {
    // Each sum is tested before ShownCount cuts it down, since afterwards an excess could no
    // longer be seen.
    result.impossible |= sums[i] > INT32_MAX;
    result.values[i] = ShownCount(sums[i]);
  }
  if (result.impossible)
    WarnImpossible(mailId, "a count of soldiers below zero, beyond the largest, or more lost than sailed");
  return result;
}

// The clamp comes before the cast, so the value always fits into 32 bits.
int32_t MailUtils::ShownCount(int64_t count) { return static_cast<int32_t>(std::clamp<int64_t>(count, 0, INT32_MAX)); }

std::string MailUtils::PowerText(float power) {
  constexpr float kWholeFrom = 1e7f;
  // Tested first because each comparison with NaN is false, which would send it on to the
  // whole-number branch.
  if (std::isnan(power)) return "0";
  return std::abs(power) < kWholeFrom ? Format("{0}", power) : std::to_string(ToLong(power));
}

void MailUtils::WarnImpossible(int64_t mailId, std::string_view what) {
  struct Warned {
    std::set<int64_t> MailIds;
  };
  // The insert both tests and records: it reports false for an id already in the set. Only the
  // first reason for a mail is logged, and callers that leave the id at 0 share a single warning.
  if (!AppStatic<Warned>().MailIds.insert(mailId).second) return;
  Log::Warning("Mail {0} holds figures that cannot be ({1}); each is shown as the nearest that can.", mailId, what);
}

void MailUtils::SecondConfirm(Action onCancel, Action onConfirm) {
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("FightSet10"), Localize("Mail_Combat66"), Localize("FightSet13"),
                                            Localize("FightSet14"), std::move(onCancel), std::move(onConfirm)));
}

void MailUtils::ReplayBattle(Msg::EMailType mailType, int64_t mailId, int battleId, const Figures& figures,
                             bool isArmyExercise) {
  const auto battle = ModelManager::Get<MailList>().GetPbBattle(mailType, mailId, battleId);
  // The form opens whether or not the record is here; when it is not, the request goes out first
  // and the form receives an empty record along with the ids that name the fight.
  if (!battle) {
    MailList::NcReqMailBattleInfo(mailType, mailId, battleId);
  }
  UIExtension::OpenUIForm(UIFormId::ReplayBattle, ReplayBattleParam{.BattlePb = battle,
                                                                    .MailId = mailId,
                                                                    .BattleId = battleId,
                                                                    .LostNum = figures[DescriptionLoss],
                                                                    .TotalNum = figures[DescriptionTotal],
                                                                    .DeadNum = figures[DescriptionDeath],
                                                                    .InjureNum = figures[DescriptionInjure],
                                                                    .MailType = mailType,
                                                                    .IsArmyExercise = isArmyExercise});
}

std::vector<Ref<Msg::Packet>> MailUtils::GetSortedHeads(const MailList::Heads& heads) {
  std::vector<Ref<Msg::Packet>> list;
  for (const auto& [id, head] : heads) list.push_back(head);
  SortHeads(list);
  return list;
}

Ref<Msg::Packet> MailUtils::NewestRead(Msg::EMailType kind) {
  const MailList& mails = ModelManager::Get<MailList>();
  const auto heads = mails.GetMailHeads(kind);
  if (!heads) return nullptr;
  // The heads come newest first, so the first one with a body held is the answer and the search
  // can stop.
  for (const auto& packet : GetSortedHeads(*heads)) {
    const auto mail = MailList::ToMailHead(packet);
    if (mail && mails.GetMailBody(kind, mail->Id)) return packet;
  }
  return nullptr;
}

// Sorts in place by descending ticks. A packet without a mail head counts as 0 and so falls behind
// dated mail, and the stable sort keeps heads of the same tick in their former order.
void MailUtils::SortHeads(std::vector<Ref<Msg::Packet>>& heads) {
  const auto ticks = [](const Ref<Msg::Packet>& head) {
    const auto mail = MailList::ToMailHead(head);
    return mail ? mail->Ticks : 0;
  };
  std::ranges::stable_sort(heads, [&](const auto& x, const auto& y) { return ticks(x) > ticks(y); });
}

void MailUtils::SetMailRead(const Msg::PbMailHead& head) {
  if (head.Read != Msg::EMailRead::No) return;
  MailList::NcChangeMailRead(head.MailType, {head.Id});
}

}  // namespace velmora
