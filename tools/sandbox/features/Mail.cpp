// Mailboxes, and letters between players.
#include "sandbox/features/Mail.h"

#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRSlgskill.h"
#include "messages/Mail.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Leagues.h"

namespace velmora::sandbox {
namespace {

struct Mail {
  PbMailHead& Common() { return Head.MailHead.Mutable(); }

  PbReportHead Head;
  // Encoded, and kept as a list of bytes since a save file holds only text.
  std::vector<uint8_t> Body;
  VELMORA_SAVED(Head, Body)
};

struct Mailbox {
  int64_t LastId = 0;
  std::map<int64_t, Mail> Mails;
  VELMORA_SAVED(LastId, Mails)
};

std::string Encoded(const Packet& packet) {
  std::string bytes;
  packet.WriteTo(bytes);
  return bytes;
}

Mail& MailWithId(Player& player, int64_t id) {
  auto& mails = player.State<Mailbox>().Mails;
  Require(mails.contains(id), "There is no such mail.");
  return mails[id];
}

NsUnreadMailCount CountUnread(Player& player, const NcUnreadMailCount&) {
  std::map<EMailType, int> counts;
  for (auto& [id, mail] : player.State<Mailbox>().Mails)
    counts[mail.Common().MailType] += mail.Common().Read == EMailRead::No;
  NsUnreadMailCount answer;
  for (const auto& [kind, count] : counts)
    answer.MailUnread.push_back(PbMailUnread({.MailType = kind, .MailCount = count}));
  return answer;
}

NsGetMailList List(Player& player, const NcGetMailList& request) {
  NsGetMailList answer({.MailType = request.MailType});
  for (auto& [id, mail] : player.State<Mailbox>().Mails) {
    if (mail.Common().MailType == request.MailType) answer.Heads.push_back(Encoded(mail.Head));
  }
  return answer;
}

NsGetMailBody Open(Player& player, const NcGetMailBody& request) {
  Mail& mail = MailWithId(player, request.MailId);
  // The client fetches these unasked.
  const bool isAhead =
      mail.Head.ReportType == EReportType::BeScouted || mail.Head.ReportType == EReportType::ManorChange;
  if (!isAhead) mail.Common().Read = EMailRead::Yes;
  return NsGetMailBody(
      {.MailId = request.MailId, .MailType = request.MailType, .MailBody = {mail.Body.begin(), mail.Body.end()}});
}

NsRemoveMail Remove(Player& player, const NcRemoveMail& request) {
  Require(MailWithId(player, request.MailId).Common().Lock == EMailLock::Off, "The mail is locked.");
  player.State<Mailbox>().Mails.erase(request.MailId);
  return NsRemoveMail({.MailId = request.MailId, .MailType = request.MailType});
}

NsChangeMailLock Lock(Player& player, const NcChangeMailLock& request) {
  MailWithId(player, request.MailId).Common().Lock = request.MailLock;
  return NsChangeMailLock({.MailType = request.MailType, .MailId = request.MailId, .MailLock = request.MailLock});
}

NsChangeMailRead MarkRead(Player& player, const NcChangeMailRead& request) {
  for (const int64_t id : request.MailIdList) MailWithId(player, id).Common().Read = EMailRead::Yes;
  return NsChangeMailRead({.MailType = request.MailType, .MailIdList = request.MailIdList});
}

std::string LeagueTagOf(Player& player) {
  const auto& leagues = player.GetRealm().State<Leagues>().ById;
  const auto league = leagues.find(player.Info.LeagueId);
  return league == leagues.end() ? std::string() : league->second.Info.ShortName;
}

// The sender gets a copy. Who sent it, when, and the head's parameters come from the realm's records, never from the
// request: the text, the sender's alliance and both portraits.
void Post(Player& sender, Player& receiver, const std::string& text) {
  const PbMailLetterBody letter({.MainBody = text,
                                 .SendName = sender.Info.UserName,
                                 .ReceiveName = receiver.Info.UserName,
                                 .Ticks = sender.Now(),
                                 .SendId = sender.Id(),
                                 .ReceiveId = receiver.Id()});
  PbMailHead head({.MailType = EMailType::MailLetter,
                   .ReceiverId = receiver.Id(),
                   .SenderId = sender.Id(),
                   .ReceiverName = receiver.Info.UserName,
                   .SenderName = sender.Info.UserName});
  const std::vector<std::string> parameters = {text, LeagueTagOf(sender), std::to_string(sender.Info.UserIcon),
                                               std::to_string(receiver.Info.UserIcon)};
  DeliverMail(receiver, PbReportHead({.MailHead = head, .Parameters = parameters}), letter);
  head.Read = EMailRead::Yes;
  DeliverMail(sender, PbReportHead({.MailHead = head, .Parameters = parameters}), letter);
}

void SendLetter(Player& player, const NcAddMailLetter& request) {
  const PbMailLetterBody& letter = request.Report.OrDefault().Body.OrDefault();
  const auto receiver = player.GetRealm().FindPlayer(letter.ReceiveId);
  Require(static_cast<bool>(receiver), "There is no such player.");
  Require(receiver->Id() != player.Id(), "A letter to oneself is not sent.");
  Post(player, *receiver, letter.MainBody);
}

constexpr int kReplayRounds = 4;

// A side's losses spread over the rounds, the last taking what is left.
std::vector<PbRound> RoundsOf(const std::vector<PbSoldier>& losses, int skill, int hero) {
  std::vector<PbRound> rounds(kReplayRounds);
  for (const PbSoldier& loss : losses) {
    int left = loss.Health;
    for (int round = 0; round < kReplayRounds; ++round) {
      const int share = round + 1 == kReplayRounds ? left : loss.Health / kReplayRounds;
      rounds[static_cast<size_t>(round)].Soldiers.push_back(PbSoldier({.TableId = loss.TableId, .Health = share}));
      left -= share;
    }
  }
  if (skill != 0) rounds[0].Skill = PbSkill({.TableId = skill, .HeroTableId = hero});
  return rounds;
}

std::vector<PbSoldier> LossesOf(const PbReportArmy& army) {
  std::vector<PbSoldier> losses;
  const PbArmy after = army.After.OrDefault();
  for (const PbSoldier& was : army.Before.OrDefault().Soldiers) {
    int now = 0;
    for (const PbSoldier& is : after.Soldiers) now += is.TableId == was.TableId ? is.Health : 0;
    losses.push_back(PbSoldier({.TableId = was.TableId, .Health = std::max(was.Health - now, 0)}));
  }
  return losses;
}

int FirstHeroOf(const PbArmy& army) { return army.Heros.empty() ? 0 : army.Heros.front().TableId; }
int FirstSkill() { return Rows<DRSlgskill>().empty() ? 0 : Rows<DRSlgskill>().front().Id; }

// A hunt's fight, told again from its report: the fleet against the monster's four groups.
PbBattle HuntBattle(const PbKillMonsterReportBody& body) {
  const PbReportArmy army =
      body.AttackTeam.OrDefault().Armies.empty() ? PbReportArmy() : body.AttackTeam->Armies.front();
  PbBattle battle({.Defender = PbArmy({.OwnerName = "", .HeadIconId = body.MonsterId, .IsMonster = true}),
                   .Intruder = army.Before.OrDefault(),
                   .Result = body.Result});
  const int hero = FirstHeroOf(*battle.Intruder);
  battle.IntruderRounds = RoundsOf(LossesOf(army), hero != 0 ? FirstSkill() : 0, hero);
  std::vector<PbSoldier> monsterLosses;
  if (const auto monster = FindRow<DRMonsterslg>(body.MonsterId)) {
    const bool isWin = body.Result == EFightResule::FrIntruderWin;
    for (size_t group = 0; group < monster->soldier.size(); ++group) {
      const int number = monster->soldier[group].SoldierNum;
      monsterLosses.push_back(
          PbSoldier({.TableId = static_cast<int>(group) + 1, .Health = isWin ? number : number / 2}));
    }
  }
  battle.DefenderRounds = RoundsOf(monsterLosses, 0, 0);
  return battle;
}

PbBattle ReportBattle(const PbBattleReportBody& body) {
  const auto master = [](const PbReportTeam& team) {
    for (const PbReportArmy& army : team.Armies) {
      if (army.Before && army.Before->OwnerId == team.TeamMaster) return army;
    }
    return team.Armies.empty() ? PbReportArmy() : team.Armies.front();
  };
  const PbReportArmy attacker = master(body.AttackTeam.OrDefault());
  const PbReportArmy defender = master(body.DefendTeam.OrDefault());
  const int hero = FirstHeroOf(attacker.Before.OrDefault());
  return PbBattle({.Defender = defender.Before.OrDefault(),
                   .Intruder = attacker.Before.OrDefault(),
                   .DefenderRounds = RoundsOf(LossesOf(defender), 0, 0),
                   .IntruderRounds = RoundsOf(LossesOf(attacker), hero != 0 ? FirstSkill() : 0, hero),
                   .Result = body.Result});
}

// Only the player's own mail is told.
NsRspMailBattleInfo BattleInfo(Player& player, const NcReqMailBattleInfo& request) {
  Mail& mail = MailWithId(player, request.MailId);
  Require(request.BattleId == 0, "The report has one fight.");
  const std::string bytes(mail.Body.begin(), mail.Body.end());
  PbBattle battle;
  if (mail.Common().MailType == EMailType::KillMonsterReport) {
    battle = HuntBattle(PbKillMonsterReportBody::Parser.ParseFrom(bytes));
  } else {
    Require(mail.Common().MailType == EMailType::BattleReport, "The mail holds no fight.");
    battle = ReportBattle(PbBattleReportBody::Parser.ParseFrom(bytes));
  }
  return NsRspMailBattleInfo(
      {.MailId = request.MailId, .MailType = request.MailType, .BattleId = request.BattleId, .Battle = battle});
}

constexpr int64_t kPenPalIds = 990000;

// letter NAME TEXT...: a letter from another player of that name, who is made when there is none.
void LetterFrom(Player& player, const Realm::Words& words) {
  Realm& realm = player.GetRealm();
  const std::string& name = words.at(0);
  std::string text;
  for (size_t i = 1; i < words.size(); ++i) text += (i > 1 ? " " : "") + words[i];
  Player* sender = nullptr;
  for (Player* each : realm.Players()) {
    if (each->Info.UserName == name) sender = each;
  }
  if (!sender) sender = &realm.CreatePlayer(kPenPalIds + static_cast<int64_t>(realm.Players().size()), name, false);
  Post(*sender, player, text);
}

// mail KIND: a report of that kind, as the world would send it.
void MailOfKind(Player& player, const Realm::Words& words) {
  const std::string& kind = words.at(0);
  if (kind == "welcome") {
    const PbReportHead head({.MailHead = PbMailHead({.MailType = EMailType::SystemNotification}),
                             .ReportType = EReportType::SystemNotification,
                             .Parameters = {std::to_string(EnumValue(ESystemNotification::FirstLogin)), "2"}});
    DeliverMail(player, head,
                PbSystemNotificationReportBody(
                    {.MailType = EMailType::SystemNotification,
                     .NotificationType = EnumValue(ESystemNotification::FirstLogin),
                     .Ticks = player.Now(),
                     .Contains = {PbMailContain(
                         {.Type = EnumValue(LootGoodsType::Money),
                          .Attachs = {PbResource({.Type = 1, .Num = 5000}), PbResource({.Type = 4, .Num = 200})}})}}));
  } else if (kind == "bescouted") {
    const PbReportHead head({.MailHead = PbMailHead({.MailType = EMailType::BattleReport}),
                             .ReportType = EReportType::BeScouted,
                             .Pos = PbVector2({.X = 468, .Y = 318}),
                             .Parameters = {"Captain Rook", ""}});
    DeliverMail(player, head,
                PbScoutBody({.Location = PbVector2({.X = 468, .Y = 318}),
                             .Time = player.Now(),
                             .ScoutResult = EScoutResultType::EscoutTypeSuccess,
                             .UserName = "Captain Rook",
                             .ScoutTaretType = EScoutTargetType::EscoutCityHall}));
  } else {
    throw Refusal("No such kind of mail: " + kind);
  }
}

}  // namespace

void DeliverMail(Player& player, PbReportHead head, const Packet& body) {
  Mailbox& mailbox = player.State<Mailbox>();
  Mail& mail = mailbox.Mails[++mailbox.LastId];
  mail.Head = std::move(head);
  mail.Common().Id = mailbox.LastId;
  mail.Common().Ticks = player.Now();
  body.WriteTo(mail.Body);
  player.Push(NsAddNewMail({.MailType = mail.Common().MailType, .Head = Encoded(mail.Head)}));
}

void RegisterMail(Realm& realm) {
  realm.On(CountUnread);
  realm.On(List);
  realm.On(Open);
  realm.On(Remove);
  realm.On(Lock);
  realm.On(MarkRead);
  realm.On(SendLetter);
  realm.On(BattleInfo);
  realm.Command("letter", LetterFrom);
  realm.Command("mail", MailOfKind);
}

}  // namespace velmora::sandbox
