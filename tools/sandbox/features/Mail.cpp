// Mailboxes, and letters between players.
#include "sandbox/features/Mail.h"

#include "base/Log.h"
#include "data/LootUtil.h"
#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRSlgskill.h"
#include "messages/Mail.h"
#include "sandbox/Feature.h"
#include "sandbox/HostileWords.h"
#include "sandbox/features/Leagues.h"
#include "sandbox/features/sea/Chart.h"
#include "sandbox/features/sea/Sea.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

struct Mail {
  PbMailHead& Common() { return Head.MailHead.Mutable(); }

  PbReportHead Head;
  // Encoded, and kept as a list of bytes since a save file holds only text.
  std::vector<uint8_t> Body;
  // Goods sent with the mail that the player has not yet taken: they are taken when it is read.
  std::vector<PbMailContain> Enclosure;
  VELMORA_SAVED(Head, Body, Enclosure)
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

// The mailbox's badges count the unread mail of each kind: 14001 for battle reports to 14007 for the alliance's. The
// alliance's tab lists the transport reports too, so its badge counts them, and they have none of their own.
EMailType BadgeKind(EMailType kind) { return kind == EMailType::TransportReport ? EMailType::League : kind; }
ERedDotId BadgeOf(EMailType kind) { return ERedDotId{EnumValue(ERedDotId::MainMail) + EnumValue(kind)}; }

void SyncBadge(Player& player, EMailType kind) {
  if (kind == EMailType::Normal || kind == EMailType::Num) return;
  kind = BadgeKind(kind);
  int unread = 0;
  for (auto& [id, mail] : player.State<Mailbox>().Mails)
    unread += BadgeKind(mail.Common().MailType) == kind && mail.Common().Read == EMailRead::No;
  const int badge = EnumValue(BadgeOf(kind));
  // A save of an older sandbox may still hold a badge of the transport reports.
  const int unused = EnumValue(BadgeOf(EMailType::TransportReport));
  std::erase_if(player.Info.RedPoint,
                [badge, unused](const PbRedPoint& dot) { return dot.ID == badge || dot.ID == unused; });
  if (unread > 0) player.Info.RedPoint.push_back(PbRedPoint({.ID = badge, .Num = unread}));
  player.Push(NsSyncRedDotSwitch({.ID = badge, .Num = unread}));
}

Mail& MailWithId(Player& player, int64_t id) {
  auto& mails = player.State<Mailbox>().Mails;
  Require(mails.contains(id), "There is no such mail.");
  return mails[id];
}

void Grant(Player& player, const PbMailContain& contain) {
  for (const PbResource& goods : contain.Attachs) {
    switch (static_cast<LootGoodsType>(contain.Type)) {
      case LootGoodsType::Money: AddMoney(player, static_cast<EMoneyType>(goods.Type), goods.Num); break;
      case LootGoodsType::Slgprop: AddItem(player, goods.Type, goods.Num); break;
      default: Log::Warning("A mail encloses goods of type {0}, which are not granted.", contain.Type);
    }
  }
}

// Reading a mail takes what it encloses, once; so does deleting it, so that nothing sent is thrown away unseen.
void TakeEnclosure(Player& player, Mail& mail) {
  for (const PbMailContain& contain : std::exchange(mail.Enclosure, {})) Grant(player, contain);
}

// Marks the mail read and takes its enclosure. True when it was unread.
bool Read(Player& player, Mail& mail) {
  TakeEnclosure(player, mail);
  return std::exchange(mail.Common().Read, EMailRead::Yes) == EMailRead::No;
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

// The client cannot take a message over its frame limit, so a long list goes in pages that each keep under it; the
// client files the heads of every page it gets. A head that alone is over the limit goes in a page of its own, which
// the client skips, so that it costs no other mail.
constexpr size_t kPageBytes = (1 << 20) - (64 << 10);

NsGetMailList List(Player& player, const NcGetMailList& request) {
  NsGetMailList page({.MailType = request.MailType});
  size_t pageBytes = 0;
  for (auto& [id, mail] : player.State<Mailbox>().Mails) {
    if (mail.Common().MailType != request.MailType) continue;
    std::string head = Encoded(mail.Head);
    if (!page.Heads.empty() && pageBytes + head.size() > kPageBytes) {
      player.Push(page);
      page.Heads.clear();
      pageBytes = 0;
    }
    pageBytes += head.size() + 8;
    page.Heads.push_back(std::move(head));
  }
  return page;
}

NsGetMailBody Open(Player& player, const NcGetMailBody& request) {
  Mail& mail = MailWithId(player, request.MailId);
  // The client fetches these unasked.
  const bool isAhead =
      mail.Head.ReportType == EReportType::BeScouted || mail.Head.ReportType == EReportType::ManorChange;
  if (!isAhead && Read(player, mail)) SyncBadge(player, mail.Common().MailType);
  return NsGetMailBody(
      {.MailId = request.MailId, .MailType = request.MailType, .MailBody = {mail.Body.begin(), mail.Body.end()}});
}

NsRemoveMail Remove(Player& player, const NcRemoveMail& request) {
  Mail& mail = MailWithId(player, request.MailId);
  // Mail is kept by kind, so a request that names another kind finds nothing to remove.
  Require(mail.Common().MailType == request.MailType, "The mail is of another kind.");
  Require(mail.Common().Lock == EMailLock::Off, "The mail is locked.");
  TakeEnclosure(player, mail);
  const EMailType kind = mail.Common().MailType;
  player.State<Mailbox>().Mails.erase(request.MailId);
  SyncBadge(player, kind);
  return NsRemoveMail({.MailId = request.MailId, .MailType = request.MailType});
}

NsChangeMailLock Lock(Player& player, const NcChangeMailLock& request) {
  MailWithId(player, request.MailId).Common().Lock = request.MailLock;
  return NsChangeMailLock({.MailType = request.MailType, .MailId = request.MailId, .MailLock = request.MailLock});
}

NsChangeMailRead MarkRead(Player& player, const NcChangeMailRead& request) {
  std::set<EMailType> kinds;
  for (const int64_t id : request.MailIdList) {
    Mail& mail = MailWithId(player, id);
    Read(player, mail);
    kinds.insert(mail.Common().MailType);
  }
  for (const EMailType kind : kinds) SyncBadge(player, kind);
  return NsChangeMailRead({.MailType = request.MailType, .MailIdList = request.MailIdList});
}

std::string LeagueTagOf(Player& player) {
  const auto& leagues = player.GetRealm().State<Leagues>().ById;
  const auto league = leagues.find(player.Info.LeagueId);
  return league == leagues.end() ? std::string() : league->second.Info.ShortName;
}

// How far from the writer's harbour a rival of the name is sought, in cells each way.
constexpr int kRivalSearchReach = 40;

// The nearest rival city of that name, ring by ring round the writer's harbour: the one the writer has seen.
std::optional<PbGridUserInfo> RivalNamed(Player& player, const std::string& name) {
  const Cell home = HomeOf(player);
  for (int ring = 1; ring <= kRivalSearchReach; ++ring) {
    for (int dx = -ring; dx <= ring; ++dx) {
      for (int dy = -ring; dy <= ring; ++dy) {
        if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
        const Cell cell = home + Cell{dx, dy};
        if (!IsSea(cell)) continue;
        const Spot spot = SpotAt(player.GetRealm(), cell);
        if (spot.What != Spot::Kind::Rival) continue;
        PbGridUserInfo rival = DescribeRival(cell, spot.TableId);
        if (rival.PlayerName == name) return rival;
      }
    }
  }
  return std::nullopt;
}

// Names are compared as they are written. The rivals named on the sea and the members of the alliances that nobody
// plays are captains too.
NsCheckName CheckName(Player& player, const NcCheckName& request) {
  for (Player* each : player.GetRealm().Players()) {
    if (each->Info.UserName != request.Name) continue;
    return NsCheckName({.Name = each->Info.UserName, .Uid = each->Id(), .HeadId = each->Info.UserIcon, .IsHave = true});
  }
  if (const auto rival = RivalNamed(player, request.Name)) {
    return NsCheckName({.Name = rival->PlayerName, .Uid = rival->Id, .HeadId = rival->PlayerIcon, .IsHave = true});
  }
  if (const auto id = CrewMemberNamed(player, request.Name)) {
    const PbLeagueMember& member = CrewLeagueOf(player, *id)->Crew.at(*id);
    return NsCheckName({.Name = member.Name, .Uid = member.Uid, .HeadId = member.Icon, .IsHave = true});
  }
  return NsCheckName({.Name = request.Name, .IsHave = false});
}

// A captain whom nobody plays reads nothing and answers nothing; the writer keeps a copy, as of any letter.
void PostToRival(Player& sender, const PbGridUserInfo& rival, const std::string& text) {
  const PbMailLetterBody letter({.MainBody = text,
                                 .SendName = sender.Info.UserName,
                                 .ReceiveName = rival.PlayerName,
                                 .Ticks = sender.Now(),
                                 .SendId = sender.Id(),
                                 .ReceiveId = rival.Id});
  PbMailHead head({.MailType = EMailType::MailLetter,
                   .ReceiverId = rival.Id,
                   .SenderId = sender.Id(),
                   .ReceiverName = rival.PlayerName,
                   .SenderName = sender.Info.UserName});
  head.Read = EMailRead::Yes;
  // The row names the other party with this alliance's tag, and a rival has none.
  const std::vector<std::string> parameters = {text, "", std::to_string(sender.Info.UserIcon),
                                               std::to_string(rival.PlayerIcon)};
  DeliverMail(sender, PbReportHead({.MailHead = head, .Parameters = parameters}), letter);
}

// A letter may hold 300 characters, and its markup; what is far beyond that is no letter.
constexpr int kLongestLetter = 4 * 300;

void SendLetter(Player& player, const NcAddMailLetter& request) {
  const PbMailLetterBody& letter = request.Report.OrDefault().Body.OrDefault();
  Require(Utf16Length(letter.MainBody) <= kLongestLetter, "The letter is too long.");
  const auto receiver = player.GetRealm().FindPlayer(letter.ReceiveId);
  if (const auto home = receiver ? std::nullopt : RivalHome(letter.ReceiveId)) {
    const Spot spot = SpotAt(player.GetRealm(), *home);
    Require(spot.What == Spot::Kind::Rival, "There is no such player.");
    return PostToRival(player, DescribeRival(*home, spot.TableId), letter.MainBody);
  }
  if (const League* crew = receiver ? nullptr : CrewLeagueOf(player, letter.ReceiveId)) {
    const PbLeagueMember& member = crew->Crew.at(letter.ReceiveId);
    return PostToRival(player, PbGridUserInfo({.Id = member.Uid, .PlayerName = member.Name, .PlayerIcon = member.Icon}),
                       letter.MainBody);
  }
  Require(static_cast<bool>(receiver), "There is no such player.");
  Require(receiver->Id() != player.Id(), "A letter to oneself is not sent.");
  Post(player, *receiver, letter.MainBody);
}

// A side's losses spread evenly over the rounds. What does not share out evenly goes one soldier a round, each kind
// beginning where the last left off, so that a few losses of several kinds do not all fall in one round.
std::vector<PbRound> RoundsOf(const std::vector<PbSoldier>& losses, int skill, int hero) {
  std::vector<PbRound> rounds(kFightRounds);
  int nextExtra = 0;
  for (const PbSoldier& loss : losses) {
    const int each = loss.Health / kFightRounds;
    const int extra = loss.Health % kFightRounds;
    for (int round = 0; round < kFightRounds; ++round) {
      const bool takesExtra = (round - nextExtra + kFightRounds) % kFightRounds < extra;
      rounds[static_cast<size_t>(round)].Soldiers.push_back(
          PbSoldier({.TableId = loss.TableId, .Health = each + (takesExtra ? 1 : 0)}));
    }
    nextExtra = (nextExtra + extra) % kFightRounds;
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
  // The fight took place where the report says.
  battle.Pos = mail.Head.Pos;
  return NsRspMailBattleInfo(
      {.MailId = request.MailId, .MailType = request.MailType, .BattleId = request.BattleId, .Battle = battle});
}

}  // namespace VELMORA_UNITY_ID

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

// What a new captain finds in the mailbox: a welcome with some gold and fish, which are theirs when it is read.
void Welcome(Player& player) {
  const std::vector<PbResource> gifts = {PbResource({.Type = EnumValue(EMoneyType::MtGold), .Num = 5000}),
                                         PbResource({.Type = EnumValue(EMoneyType::MtFish), .Num = 200})};
  const int type = EnumValue(ESystemNotification::FirstLogin);
  const PbReportHead head({.MailHead = PbMailHead({.MailType = EMailType::SystemNotification}),
                           .ReportType = EReportType::SystemNotification,
                           .Parameters = {std::to_string(type), std::to_string(gifts.size())}});
  const std::vector<PbMailContain> enclosure = {
      PbMailContain({.Type = EnumValue(LootGoodsType::Money), .Attachs = gifts})};
  DeliverMail(player, head,
              PbSystemNotificationReportBody({.MailType = EMailType::SystemNotification,
                                              .NotificationType = type,
                                              .Ticks = player.Now(),
                                              .Contains = enclosure}));
  Mailbox& mailbox = player.State<Mailbox>();
  mailbox.Mails[mailbox.LastId].Enclosure = enclosure;
}

// Each side's master fleet, the attacker's first captain casting in the first round.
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

// The fleet against the monster's four groups.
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

void ReportGathering(Player& player, const DRCollectionyard& yard, const PbVector2& pos, int amount, bool isComplete,
                     const std::vector<PbLootResult>& finds, const std::vector<PbLootResult>& rewards) {
  const PbReportHead head({.MailHead = PbMailHead({.MailType = EMailType::CollectionReport}),
                           .ReportType = isComplete ? EReportType::CollectionSucceed : EReportType::CollectionFailed,
                           .Pos = pos,
                           .TableId = yard.Id,
                           .Parameters = {std::to_string(yard.Type), std::to_string(amount)}});
  DeliverMail(player, head,
              PbCollectionReportBody({.TableId = yard.Id,
                                      .Pos = pos,
                                      .Resource = PbResource({.Type = yard.Type, .Num = amount}),
                                      .LootResults = finds,
                                      .EndLootResults = rewards,
                                      .Ticks = player.Now()}));
}

void ReportTransport(Player& sender, Player* receiver, const std::vector<PbResource>& goods,
                     const std::optional<std::string>& forgedGold) {
  std::vector<std::string> parameters = {receiver ? "True" : "False"};
  for (const PbResource& each : goods) {
    parameters.push_back(std::to_string(each.Type));
    parameters.push_back(forgedGold && each.Type == EnumValue(EMoneyType::MtGold) ? *forgedGold
                                                                                  : std::to_string(each.Num));
  }
  const auto headFor = [&](EReportType type) {
    return PbReportHead({.MailHead = PbMailHead({.MailType = EMailType::TransportReport,
                                                 .ReceiverId = receiver ? receiver->Id() : 0,
                                                 .SenderId = sender.Id(),
                                                 .ReceiverName = receiver ? receiver->Info.UserName : "",
                                                 .SenderName = sender.Info.UserName}),
                         .ReportType = type,
                         .Parameters = parameters});
  };
  // A transport report has no body.
  DeliverMail(sender, headFor(EReportType::TransportSend), PbResource());
  if (receiver) DeliverMail(*receiver, headFor(EReportType::TransportReceive), PbResource());
}

void DeliverMail(Player& player, PbReportHead head, const Packet& body) {
  Mailbox& mailbox = player.State<Mailbox>();
  Mail& mail = mailbox.Mails[++mailbox.LastId];
  mail.Head = std::move(head);
  mail.Common().Id = mailbox.LastId;
  mail.Common().Ticks = player.Now();
  // A battle's report tells its reader's side by the receiver.
  const EMailType type = mail.Common().MailType;
  if ((type == EMailType::BattleReport || type == EMailType::KillMonsterReport) && mail.Common().ReceiverId == 0)
    mail.Common().ReceiverId = player.Id();
  body.WriteTo(mail.Body);
  player.Push(NsAddNewMail({.MailType = mail.Common().MailType, .Head = Encoded(mail.Head)}));
  if (mail.Common().Read == EMailRead::No) SyncBadge(player, mail.Common().MailType);
}

void RegisterMail(Realm& realm) {
  realm.On(CountUnread);
  realm.On(List);
  realm.On(Open);
  realm.On(Remove);
  realm.On(Lock);
  realm.On(MarkRead);
  realm.On(SendLetter);
  realm.On(CheckName);
  realm.Listen([](Player& player, const Created&) {
    if (!player.IsVeteran) Welcome(player);
  });
  realm.On(BattleInfo);
}

}  // namespace velmora::sandbox
