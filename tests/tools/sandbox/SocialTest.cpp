/*
 * Logs test captains into a sandbox realm and checks the answers to their requests about tasks,
 * chests, draws, alliances, boards, mail and names. Ask sends a request and hands back the answer
 * of the named type, so an Ask for NsError inside EXPECT_NO_THROW passes when the request is
 * refused. Send leaves the answers waiting, to be picked up with Take or read from Inbox, which is
 * also how a captain sees what another one caused. Tests of lasting state call Restart and then
 * log in again by the same name. The last test needs no realm and calls HuntBattle directly.
 */
#include <algorithm>

#include "data/LeagueRights.h"
#include "data/rows/DRMaintask.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRPub.h"
#include "messages/Daily.h"
#include "messages/Item.h"
#include "messages/League.h"
#include "messages/LeagueBoard.h"
#include "messages/LeagueMembers.h"
#include "messages/LeagueSettings.h"
#include "messages/Mail.h"
#include "messages/Player.h"
#include "messages/Session.h"
#include "messages/Task.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/sea/Sea.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using SocialTest = SandboxTest;

TEST_F(SocialTest, AnAwardedTaskIsPaidOnceAndIsInTheNextSnapshot) {
  TestClient& client = LogInVeteran();
  // The last row is used, so that the bit arithmetic below is tried on more than the first task of
  // the table.
  const int id = Rows<DRMaintask>().back().Id;
  EXPECT_EQ(client.Ask<NsTaskComplete>(NcTaskReward({.TaskTableId = id})).TaskId, id);
  // The same id a second time must be refused, or a reward could be drawn twice.
  EXPECT_NO_THROW(client.Ask<NsError>(NcTaskReward({.TaskTableId = id})));

  Restart();
  const PbInitTaskInfo info = *LogInVeteran().Self().Info.TaskInfo;
  // Ids count from 1, 32 to a block, and each flag word says which of its 32 blocks are present,
  // so it spans 1024 ids. Id 1030 would give index 1029: flag word 1029 / 1024 = 1, block bit 1029
  // / 32 % 32 = 0.
  EXPECT_EQ(info.BitBlockFlag.at((id - 1) / 1024), 1 << (id - 1) / 32 % 32);
  // Only blocks with a bit set are stored, hence a single element for a single task. Index 1029
  // would be bit 1029 % 32 = 5, a block value of 32. Comparing the whole vector also proves that
  // no other task is marked.
  EXPECT_EQ(info.BitBlocks, std::vector{1 << (id - 1) % 32});
}

TEST_F(SocialTest, AChestOpensOnlyAfterItsWait) {
  TestClient& client = LogInVeteran();
  // The reward is read before the wait, because the answer to the opening describes the state
  // after it.
  const auto state = client.Ask<NsTreasureChestState>(NcGetTreasureChestState());
  const int before = ItemCount(client.Self(), state.RewardTableId);
  EXPECT_NO_THROW(client.Ask<NsError>(NcRewardTreasureChest({.TableId = 1})));

  TheRealm().Advance(kTicksPerHour);
  // Only the chest that is due opens: the first, and not the one after it.
  EXPECT_NO_THROW(client.Ask<NsError>(NcRewardTreasureChest({.TableId = 2})));
  EXPECT_EQ(client.Ask<NsTreasureChestState>(NcRewardTreasureChest({.TableId = 1})).LastRewardTableId, 1);
  // The gain is measured against the earlier count, so whatever a veteran already holds does not
  // matter.
  EXPECT_EQ(ItemCount(client.Self(), state.RewardTableId), before + state.RewardNum);
}

TEST_F(SocialTest, OnlyTheFirstDrawIsFree) {
  TestClient& client = LogInVeteran();
  const DRPub& pub = Row<DRPub>(1);
  // Both ways of paying are emptied by adding the negative of what is held. Otherwise the second
  // draw could be paid for and would not be refused.
  AddItem(client.Self(), pub.Item, -ItemCount(client.Self(), pub.Item));
  AddMoney(client.Self(), EMoneyType{pub.Moneytype}, -MoneyOf(client.Self(), EMoneyType{pub.Moneytype}));

  EXPECT_FALSE(client.Ask<NsLuckDraw>(NcLuckDrawOneCup({.PubTableId = 1})).Results.empty());
  EXPECT_NO_THROW(client.Ask<NsError>(NcLuckDrawOneCup({.PubTableId = 1})));
}

TEST_F(SocialTest, TheFirstVeteranHeadsAnAllianceWithAnOfflineNeighbour) {
  TestClient& veteran = LogInVeteran("first");
  const int64_t id = veteran.Self().Info.LeagueId;
  const auto members = veteran.Ask<NsLeagueMembers>(NcReqMemberList({.LeagueId = id})).Members;
  // Fatal on failure, since the checks below index into the list.
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members.at(0).Uid, veteran.Self().Id());
  EXPECT_EQ(members.at(0).Authority, EnumValue(ELeagueClass::LC_President));
  const PbLeagueMember& wren = members.at(1);
  EXPECT_EQ(wren.Name, "Wren");
  EXPECT_FALSE(wren.Online);
  EXPECT_GT(wren.OfflineTick, 0) << "an ally who has never been online was still seen once";
  EXPECT_LT(wren.OfflineTick, veteran.Self().Now());
  EXPECT_EQ(Distance(CellOf(wren.Pos.OrDefault()), HomeOf(veteran.Self())), 2);
  // The city on the map must carry the same alliance as the member list, as the two are looked up
  // separately.
  EXPECT_EQ(CityAt(TheRealm(), CellOf(wren.Pos.OrDefault()))->Info.LeagueId, id);

  // Nobody else gets allies, and the homes of the players keep their rows.
  TestClient& other = LogInVeteran("second");
  EXPECT_EQ(other.Self().Info.LeagueId, 0);
  // The second veteran's home lies four cells along the first coordinate, so the allies' cities
  // have not pushed it out of its row.
  EXPECT_EQ(HomeOf(other.Self()), HomeOf(veteran.Self()) + Cell(4, 0));
  Restart();
  // Still three: logging in after a restart must not add the allies again.
  EXPECT_EQ(LogInVeteran("first").Ask<NsLeagueInfo>(NcReqLeagueInfo()).MemberCount, 3);
}

// The captain called "first" logs in before the founder because the first veteran already heads an
// alliance, and the founder must be free to create one.
TEST_F(SocialTest, AMemberJoinsButMayNotRenameTheAlliance) {
  LogInVeteran("first");  // heads an alliance of its own
  TestClient& founder = LogInVeteran("founder");
  TestClient& member = LogInVeteran("member");
  // A name or tag that breaks the rules, or that another alliance has, founds nothing.
  EXPECT_NO_THROW(founder.Ask<NsError>(NcCreateLeague({.Name = "Sea", .ShortName = "AB"})));
  // The tag is acceptable here, as its use below shows, so the refusal is due to the name.
  EXPECT_NO_THROW(founder.Ask<NsError>(NcCreateLeague({.Name = "Brine Covenant", .ShortName = "ABC"})));
  // Alliance names are compared without regard to case, unlike the captains' names, which must
  // match exactly.
  EXPECT_FALSE(founder.Ask<NsCheckNameVaild>(NcCheckNameVaild({.Name = "brine covenant"})).Vaild);
  // Name and tag each appeared in a refused request above; that they work now shows the refusals
  // reserved nothing.
  const int64_t id = founder.Ask<NsLeagueBaseInfo>(NcCreateLeague({.Name = "Sea", .ShortName = "ABC"})).Id;
  EXPECT_TRUE(member.Ask<NsLeagueBaseInfo>(NcApplyLeague({.LeagueId = id})).IsJoin);

  EXPECT_EQ(member.Ask<NsLeagueMembers>(NcReqMemberList({.LeagueId = id})).Members.size(), 2u);
  EXPECT_NO_THROW(member.Ask<NsError>(NcLeagueChangeName({.Name = "Mine"})));
  // The founder does have the right to rename, as the next request shows, so it is this name that
  // is refused.
  EXPECT_NO_THROW(founder.Ask<NsError>(NcLeagueChangeName({.Name = "Coral Wardens"})));
  // The new name reaches every member.
  founder.Send(NcLeagueChangeName({.Name = "Ocean"}));
  EXPECT_EQ(member.Take<NsLeagueChangeName>().Name, "Ocean");
}

TEST_F(SocialTest, AMemberWhoHasLeftIsListedWithTheMomentHeLeft) {
  LogInVeteran("first");  // heads an alliance of its own
  TestClient& founder = LogInVeteran("founder");
  TestClient& member = LogInVeteran("member");
  const int64_t id = founder.Ask<NsLeagueBaseInfo>(NcCreateLeague({.Name = "Sea", .ShortName = "ABC"})).Id;
  member.Ask<NsLeagueBaseInfo>(NcApplyLeague({.LeagueId = id}));
  const int64_t memberId = member.Self().Id();
  // The clock is read right before Restart with no Advance between them, so the stored moment can
  // be compared exactly.
  const int64_t left = member.Self().Now();
  Restart();

  // Only the founder returns, which leaves the member offline in the list.
  const auto members = LogInVeteran("founder").Ask<NsLeagueMembers>(NcReqMemberList({.LeagueId = id})).Members;
  const auto listed = std::ranges::find(members, memberId, &PbLeagueMember::Uid);
  ASSERT_NE(listed, members.end());
  EXPECT_FALSE(listed->Online);
  EXPECT_EQ(listed->OfflineTick, left);
}

TEST_F(SocialTest, AnAllianceThatApprovesItsMembersKeepsApplicationsWaiting) {
  LogInVeteran("first");  // heads an alliance of its own
  TestClient& founder = LogInVeteran("founder");
  TestClient& applicant = LogInVeteran("applicant");
  const int64_t id = founder.Ask<NsLeagueBaseInfo>(NcCreateLeague({.Name = "Sea", .ShortName = "ABC"})).Id;
  // From here an application no longer makes its sender a member at once, and the answer to it is
  // NsApplyLeague instead of NsLeagueBaseInfo.
  founder.Ask<NsSyncApplyConditon>(NcChangeApplyConditon({.NeedConfim = true}));

  EXPECT_EQ(applicant.Ask<NsApplyLeague>(NcApplyLeague({.LeagueId = id})).LeagueId, id);
  const auto applied = applicant.Ask<NsApplyingLeague>(NcReqApplicantLeague({.OnlyApply = true}));
  ASSERT_EQ(applied.Leagues.size(), 1u);
  EXPECT_EQ(applied.AppliedIds, std::vector<int64_t>{id});
  EXPECT_TRUE(applied.Leagues[0].NeedConfirm);
  EXPECT_EQ(applicant.Ask<NsRevocationApply>(NcRevocationApply({.LeagueId = id})).LeagueId, id);
  EXPECT_TRUE(applicant.Ask<NsApplyingLeague>(NcReqApplicantLeague({.OnlyApply = true})).Leagues.empty());
  // Only the founder is counted: neither applying nor withdrawing touched the membership.
  EXPECT_EQ(founder.Ask<NsLeagueMembers>(NcReqMemberList({.LeagueId = id})).Members.size(), 1u);
}

TEST_F(SocialTest, ABoardEntryIsDeletedByItsAuthorOrAnOfficerOnly) {
  LogInVeteran("first");  // heads an alliance of its own
  TestClient& founder = LogInVeteran("founder");
  TestClient& outsider = LogInVeteran("outsider");
  TestClient& sailor = LogInVeteran("sailor");
  const int64_t id = founder.Ask<NsLeagueBaseInfo>(NcCreateLeague({.Name = "Sea", .ShortName = "ABC"})).Id;
  sailor.Ask<NsLeagueBaseInfo>(NcApplyLeague({.LeagueId = id}));

  // A post comes back alone, not with the whole board.
  outsider.Send(NcSendDiplomaticMessages({.TargetLeagueId = id, .Message = "Ahoy"}));
  const auto posted = founder.Take<NsDiplomaticMessages>();
  ASSERT_EQ(posted.UserMsgs.size(), 1u);
  EXPECT_TRUE(posted.LeagueMsgs.empty());
  // The tick is what identifies an entry when it is deleted.
  const int64_t ticks = posted.UserMsgs[0].Ticks;

  // Being a member of the alliance is not enough: the sailor neither wrote the entry nor holds an
  // office.
  EXPECT_NO_THROW(sailor.Ask<NsError>(NcDeleteDiplomaticMessages({.Ticks = ticks})));
  EXPECT_EQ(founder.Ask<NsDeleteDiplomaticMessages>(NcDeleteDiplomaticMessages({.Ticks = ticks})).Ticks, ticks);
  const auto board = founder.Ask<NsDiplomaticMessages>(NcReqDiplomaticMessages({.LeagueId = id}));
  EXPECT_TRUE(board.UserMsgs.empty());
  // A deleted entry leaves its tick behind in DelMsgs.
  EXPECT_EQ(board.DelMsgs, std::vector<int64_t>{ticks});
}

TEST_F(SocialTest, ALetterWaitsUnreadAcrossARestart) {
  // The receiver logs in first so that he exists and has an id to write to.
  const int64_t receiver = LogInVeteran("receiver").Self().Id();
  const PbMailLetterBody letter({.MainBody = "Ahoy, 船长", .ReceiveId = receiver});
  LogInVeteran("sender").Send(NcAddMailLetter({.Report = PbMailLetterReport({.Body = letter})}));

  Restart();
  TestClient& client = LogInVeteran("receiver");
  EXPECT_EQ(client.Ask<NsUnreadMailCount>(NcUnreadMailCount()).MailUnread.at(0).MailCount, 1);
  PbMailLetterBody read;
  // The body arrives serialized and is parsed into an empty message.
  read.MergeFrom(client.Ask<NsGetMailBody>(NcGetMailBody({.MailType = EMailType::MailLetter, .MailId = 1})).MailBody);
  EXPECT_EQ(read.MainBody, letter.MainBody);
}

// The badge of a kind is its count of unread mail, told at every change.
TEST_F(SocialTest, TheMailBadgesFollowDeliveryReadingAndRemoval) {
  TestClient& client = LogInVeteran();
  // Takes badge messages until Take throws because none is left, and returns the last one. With
  // none waiting, the default message comes back, whose ID is 0.
  const auto letterBadge = [&client] {
    NsSyncRedDotSwitch last;
    while (true) {
      try {
        last = client.Take<NsSyncRedDotSwitch>();
      } catch (const std::exception&) {
        return last;
      }
    }
  };
  TheRealm().RunCommand("letter", {"Bonny", "Ahoy"});
  TheRealm().RunCommand("letter", {"Bonny", "Again"});
  EXPECT_EQ(letterBadge().Num, 2);
  EXPECT_EQ(letterBadge().ID, 0) << "nothing new was told";

  // Fetching the body is enough to mark a letter as read, so the count falls from 2 to 1.
  client.Send(NcGetMailBody({.MailType = EMailType::MailLetter, .MailId = 1}));
  EXPECT_EQ(letterBadge().Num, 1);
  client.Send(NcChangeMailRead({.MailType = EMailType::MailLetter, .MailIdList = {2}}));
  const NsSyncRedDotSwitch read = letterBadge();
  // The ID is checked besides the count to show that a badge message really came.
  EXPECT_EQ(read.ID, EnumValue(ERedDotId::MailMailLetter));
  EXPECT_EQ(read.Num, 0);

  // A transport report is counted on the alliance's tab, which lists it.
  TheRealm().RunCommand("mail", {"transport"});
  EXPECT_EQ(letterBadge().ID, EnumValue(ERedDotId::MailLeagueNotification));
  // Mail ids run on across the kinds: the letters took 1 and 2, so the report is 3.
  client.Send(NcRemoveMail({.MailType = EMailType::TransportReport, .MailId = 3}));
  EXPECT_EQ(letterBadge().Num, 0);
  const auto dots = client.Self().Info.RedPoint;
  // Integer division matches the ids 14000 to 14999, none of which may remain among the captain's
  // stored dots.
  EXPECT_TRUE(std::ranges::none_of(dots, [](const PbRedPoint& dot) { return dot.ID / 1000 == 14; }));
}

TEST_F(SocialTest, ANameIsFoundOnlyAsItIsWritten) {
  TestClient& client = LogInVeteran();
  const NsCheckName wren = client.Ask<NsCheckName>(NcCheckName({.Name = "Wren"}));
  EXPECT_TRUE(wren.IsHave);
  EXPECT_NE(wren.Uid, 0);
  EXPECT_EQ(wren.HeadId, TheRealm().FindPlayer(wren.Uid)->Info.UserIcon);
  EXPECT_FALSE(client.Ask<NsCheckName>(NcCheckName({.Name = "wren"})).IsHave);
  EXPECT_FALSE(client.Ask<NsCheckName>(NcCheckName({.Name = ""})).IsHave);
}

// A mailbox whose list is over the client's frame limit goes in pages under it, every head in one of them; a letter far
// over the letters' limit is refused.
TEST_F(SocialTest, ALongMailListGoesInPagesAndAHugeLetterIsRefused) {
  TestClient& client = LogInVeteran();
  TheRealm().RunCommand("letter-flood", {"Mara", "1100"});
  // Emptied so that the loop below counts only what answers this request.
  client.Inbox.clear();
  client.Send(NcGetMailList({.MailType = EMailType::MailLetter}));
  size_t heads = 0;
  int pages = 0;
  for (const Ref<Packet>& message : client.Inbox) {
    // Other messages may lie between the pages, and the cast below is valid only for this id.
    if (message->MessageId() != NsGetMailList::kId) continue;
    ++pages;
    // The bound is 1,048,576 bytes for each serialized page.
    EXPECT_LT(message->ToBytes().size(), size_t{1} << 20);
    heads += static_cast<const NsGetMailList&>(*message).Heads.size();
  }
  EXPECT_EQ(heads, 1100u);
  EXPECT_GT(pages, 1);

  const int64_t mara = client.Ask<NsCheckName>(NcCheckName({.Name = "Mara"})).Uid;
  client.Send(NcAddMailLetter(
      {.Report =
           PbMailLetterReport({.Body = PbMailLetterBody({.MainBody = std::string(5000, 'w'), .ReceiveId = mara})})}));
  EXPECT_NE(client.Take<NsError>().ErrCode, 0);
}

// Whoever sends it, a letter says who wrote it and when as the realm knows them.
TEST_F(SocialTest, ALettersHeadComesFromTheRealmNotFromItsSender) {
  TestClient& sender = LogInVeteran("sender");
  const int64_t wren = sender.Ask<NsCheckName>(NcCheckName({.Name = "Wren"})).Uid;
  // Sender, name, time and parameters are all made up, so each check below fails if the realm
  // passes them on.
  const PbMailHead forged({.MailType = EMailType::MailLetter, .SenderId = wren, .SenderName = "Wren", .Ticks = 1});
  sender.Send(NcAddMailLetter(
      {.Report = PbMailLetterReport({.Head = PbReportHead({.MailHead = forged, .Parameters = {"x", "FAKE", "9", "9"}}),
                                     .Body = PbMailLetterBody({.MainBody = "Hello", .ReceiveId = wren})})}));
  // The sender is told of his own copy of the letter, and its head is parsed from there.
  PbReportHead copy;
  copy.MergeFrom(sender.Take<NsAddNewMail>().Head);
  EXPECT_EQ(copy.MailHead->SenderId, sender.Self().Id());
  EXPECT_EQ(copy.MailHead->SenderName, sender.Self().Info.UserName);
  EXPECT_GT(copy.MailHead->Ticks, 1);
  // The first parameter is replaced by the text of the letter, the third by the sender's icon.
  EXPECT_EQ(copy.Parameters.at(0), "Hello");
  EXPECT_EQ(copy.Parameters.at(2), std::to_string(sender.Self().Info.UserIcon));
}

// A fleet that lost three of each of its three kinds shows a loss in every round of the replay, and all nine in all.
TEST_F(SocialTest, AHuntsFewLossesAreSharedAmongTheReplaysRounds) {
  PbArmy before, after;
  for (const int kind : {101, 201, 301}) {
    before.Soldiers.push_back(PbSoldier({.TableId = kind, .Health = 20}));
    // Each kind falls from 20 to 17, so three kinds lose 3 × 3 = 9.
    after.Soldiers.push_back(PbSoldier({.TableId = kind, .Health = 17}));
  }
  const PbBattle battle = HuntBattle(PbKillMonsterReportBody(
      {.AttackTeam = PbReportTeam({.Armies = {PbReportArmy({.Before = before, .After = after})}}),
       .MonsterId = Rows<DRMonsterslg>().front().Id,
       .Result = EFightResule::FrIntruderWin}));
  ASSERT_FALSE(battle.IntruderRounds.empty());
  int lost = 0;
  for (const PbRound& round : battle.IntruderRounds) {
    int inRound = 0;
    // In a round of the replay, Health holds the losses of that round and not the survivors.
    for (const PbSoldier& soldier : round.Soldiers) inRound += soldier.Health;
    // With at least one loss in each round and nine in all, there can be at most nine rounds.
    EXPECT_GT(inRound, 0);
    lost += inRound;
  }
  EXPECT_EQ(lost, 9);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
