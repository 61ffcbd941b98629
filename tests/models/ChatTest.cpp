#include "base/Format.h"
#include "base/LookAlike.h"
#include "base/Strings.h"
#include "core/services/localization/LocalizationComponent.h"
#include "engine/text/RichText.h"
#include "engine/text/Shown.h"
#include "game/sdk/SDKComponent.h"
#include "game/sdk/chat/MsgSdkManager.h"
#include "game/sdk/chat/OmMsgSDK.h"
#include "messages/League.h"
#include "messages/Player.h"
#include "models/chat/Chat.h"
#include "models/chat/SystemContent.h"
#include "models/support/ModelFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Channel = Chat::Channel;
using Dot = Msg::ERedDotId;
using Ids = std::vector<int64_t>;

Ids IdsOf(const ChatContents& contents) {
  Ids ids;
  for (const auto& content : contents) ids.push_back(content->Id);
  return ids;
}

// The test plays the service: the device never gets to connect.
class ChatTest : public ModelFixture {
 protected:
  ChatTest() {
    // Lines that come in one instant with the ask for the member list are played on a clock that stands still.
    Clock::StandStill();
    m_AfterCoreUpdate = {};
    LogIn();
    Push("NsOmMsgBindAccount token: 't' publicKey: 'k' worldChannelId: 'world'");
  }

  static OmMsgSDK& Sdk() { return *HotfixMain::SDK().Get<OmMsgSDK>(); }

  // Through the world's room, the alliance's group or in private, as the service says.
  static void HearBy(int channel, const std::string& to, const Msg::PbMsgBody& body, int64_t id, int64_t from = 2) {
    Sdk().OnReceiveMessage({.Content = body.ToBytes(), .Sequence = id, .FromId = from, .Channel = channel, .To = to});
  }
  static void Hear(const Msg::PbMsgBody& body, int64_t id, int64_t from = 2) {
    HearBy(MsgSdkManager::CHANNEL_ROOM, "world", body, id, from);
  }
  static void HearPrivate(Msg::PbMsgBody body, int64_t id, int64_t from = 2) {
    body.ChannelType = Channel::Private;
    HearBy(MsgSdkManager::CHANNEL_USER, std::to_string(kPlayerId), body, id, from);
  }

  // With Jack, sender 2, its only other member.
  void JoinAlliance(int64_t leagueId, const std::string& group) {
    Push(Format("NsLeagueBaseInfo id: {0} shortName: 'BRC' name: 'Brine Covenant'", leagueId));
    Push(Format("NsRequestChannelId leagueChannelId: '{0}'", group));
    ListMembers(leagueId, {{2, "Jack"}});
  }

  void ListMembers(int64_t leagueId, const std::vector<std::pair<int64_t, std::string>>& members) {
    std::string list = Format("NsLeagueMembers id: {0} members {{ uid: {1} name: 'Me' }}", leagueId, kPlayerId);
    for (const auto& [uid, name] : members) {
      list += Format(" members {{ uid: {0} name: '{1}' icon: 3 authority: {2} }}", uid, name,
                     m_Ranks.contains(uid) ? m_Ranks.at(uid) : 1);
    }
    Push(list);
  }

  // "Ahoy" in the group of alliance 50, as JoinAlliance(50, "league50") joins it.
  static void TalkInAlliance(int64_t from, int64_t id) {
    HearBy(MsgSdkManager::CHANNEL_GROUP, "league50",
           Msg::PbMsgBody({.ChannelType = Channel::League, .LeagueId = 50, .Text = "Ahoy"}), id, from);
  }
  size_t AskedForMembers() { return Sent<Msg::NcReqMemberList>().size(); }

  // Each member's rank in the lists; Jack is the president, and the others are sailors.
  std::map<int64_t, int> m_Ranks{{2, 5}};

  // Ranks are named by the keys of the sample tables' rank names.
  static std::string Notice(const std::string& key, const std::string& className = "Unionclassright_Name5",
                            const std::string& post = "Unionclassright_Name3") {
    return Format(R"({{"msg_id": "{0}", "league_name": "BRC", "league_member_name_0": "Jack",)"
                  R"( "league_member_name_1": "{2}", "cur_league_class_level": "{1}"}})",
                  key, className, post);
  }
};

// The service's world room, its kind and the alliance's group are each kept where the joins read them.
TEST_F(ChatTest, TheServicesChannelsAreEachKeptInTheirOwnPlace) {
  Push(
      "NsOmMsgBindAccount token: 't' publicKey: 'k' publicId: 'p' worldChannelId: 'sea' worldChannelType: 'open' "
      "leagueChannelId: 'crew'");
  EXPECT_EQ((std::vector{Sdk().RoomId, Sdk().RoomType, Sdk().GroupId}),
            (std::vector<std::string>{"sea", "open", "crew"}));
}

TEST_F(ChatTest, AChannelKeepsItsLatestHundredInOrder) {
  for (const int id : {5, 3, 9}) Hear({}, id);
  const auto after = [](int64_t id) { return IdsOf(Get<Chat>().GetNewestMessages(Channel::World, id)); };
  EXPECT_EQ(after(4), (Ids{3, 5, 9}));
  EXPECT_EQ(after(5), Ids{9});
  EXPECT_EQ(after(9), Ids{});
  EXPECT_EQ(after(10), Ids{});

  for (int id = 10; id < 108; ++id) Hear({}, id);
  EXPECT_EQ(after(0).size(), 100u);
  EXPECT_EQ(after(0).front(), 5);
}

TEST_F(ChatTest, WhatThePlayerSendsIsStoredOnceAndOnlyTheWorldCosts) {
  HearPrivate(Msg::PbMsgBody({.FromName = "Jack"}), 40, 2);
  HearPrivate(Msg::PbMsgBody({.FromName = "Mary"}), 41, 3);
  Get<Chat>().SendMessage(Channel::Private, Msg::EChatContentType::Talk, "Aye", 2, ForeignText("Jack"));
  Get<Chat>().SendMessage(Channel::World, Msg::EChatContentType::Talk, "Ahoy");
  Hear(Msg::PbMsgBody({.Text = "Ahoy"}), 42, kPlayerId);

  EXPECT_EQ(IdsOf(Get<Chat>().GetNewestMessages(Channel::Private, 0, 2)), (Ids{40, 41}));
  EXPECT_EQ(IdsOf(Get<Chat>().GetNewestMessages(Channel::World, 0)), Ids{1});
  EXPECT_EQ(Get<Chat>().GetUserName(Get<Chat>().GetUserIds().front()), "Mary");
  EXPECT_EQ(std::pair(Badge(Dot::ChatPrivate), Badge(Dot::ChatWorld)), std::pair(2, 0));
  EXPECT_EQ(SentNames(), std::vector<std::string>{"NcOmMsgChannelCurrencyCost"});
  // The charge names the world's channel, the only one a line is paid for on.
  EXPECT_EQ(Sent<Msg::NcOmMsgChannelCurrencyCost>().at(0).ChannelType, Msg::EOmMsgChannelType::World);
}

// A private line is told of under the partner's id, whether the partner wrote it or the player did.
TEST_F(ChatTest, APrivateLineIsToldOfUnderItsPartner) {
  const auto& told = Record<Chat::EAChatContentChanged>();
  HearPrivate(Msg::PbMsgBody({.FromName = "Jack"}), 40, 2);
  Get<Chat>().SendMessage(Channel::Private, Msg::EChatContentType::Talk, "Aye", 2, ForeignText("Jack"));
  Step(0);
  Ids partners;
  for (const auto& change : told) partners.push_back(change.m_UserId);
  EXPECT_EQ(partners, (Ids{2, 2}));
}

// A partner whose name looks like another's, the marks stacked on its letters and the case of its capitals set aside,
// is told by his id, as the other is. The marks are those of their whole ranges, from the first to the last, and the
// capitals run from A to Z. A partner whose name draws nothing, marks alone or a selector, is his id alone.
TEST_F(ChatTest, APartnerWhoseNameLooksLikeAnothersIsToldByHisId) {
  JoinAlliance(50, "league50");
  const std::pair<int64_t, std::string> partners[] = {
      {3, "J\u0300ack"}, {4, "Ro\u036Fok"}, {5, "Rook"},   {6, "Abe"},           {7, "abe"},
      {8, "Zed"},        {9, "zed"},        {10, "Jacky"}, {11, "\u0301\u0302"}, {12, "\U000E0100"}};
  for (const auto& [id, name] : partners) HearPrivate(Msg::PbMsgBody({.FromName = name}), 40 + id, id);
  const std::pair<int64_t, std::string> labels[] = {
      {2, "Jack #2"}, {3, "J\u0300ack #3"}, {4, "Ro\u036Fok #4"}, {5, "Rook #5"}, {6, "Abe #6"}, {7, "abe #7"},
      {8, "Zed #8"},  {9, "zed #9"},        {10, "Jacky"},        {11, "11"},     {12, "12"}};
  for (const auto& [id, label] : labels) EXPECT_EQ(Shown(Chat::Partner(id)), label) << id;
}

// Every conversation held is judged, not only the ten listed: a look-alike of a partner whom ten others have pushed
// off the list still shows his id, and her next line lists her again, as the newest, so that it can be reached.
TEST_F(ChatTest, ALookAlikeIsToldFromAPartnerOffTheListWhoseNextLineListsHerAgain) {
  HearPrivate(Msg::PbMsgBody({.FromName = "Ines Corvo"}), 1, 8420000);
  for (int64_t sender = 3; sender <= 12; ++sender) HearPrivate(Msg::PbMsgBody({.FromName = "Hello"}), sender, sender);
  HearPrivate(Msg::PbMsgBody({.FromName = "Ines C\u043Ervo"}), 20, 8420001);
  const Ids listed = Get<Chat>().GetUserIds();
  EXPECT_EQ(listed.size(), 10u);
  EXPECT_EQ(listed.front(), 8420001);
  EXPECT_EQ(std::ranges::count(listed, 8420000), 0);
  EXPECT_EQ(Shown(Chat::Partner(8420001)), "Ines C\u043Ervo #8420001");

  Step(0);
  const auto& told = Record<Chat::EAPrivateChatUserListChanged>();
  HearPrivate(Msg::PbMsgBody({.FromName = "Ines Corvo"}), 21, 8420000);
  Step(0);
  EXPECT_EQ(told.size(), 1u);
  EXPECT_EQ(Get<Chat>().GetUserIds().front(), 8420000);
  EXPECT_EQ(Get<Chat>().GetUserIds().at(1), 8420001);
  EXPECT_EQ(IdsOf(Get<Chat>().GetNewestMessages(Channel::Private, 0, 8420000)), (Ids{1, 21}));
}

// Strangers by the thousand are let go of past the bound, the least recent first, and take their names from the
// directory with them; the conversation on screen stays, and one let go is asked for again when it is shown.
TEST_F(ChatTest, StrangersPastTheBoundAreLetGoButTheOneOnScreen) {
  constexpr int kMost = PrivateCotentGroup::kMostConversations;
  HearPrivate(Msg::PbMsgBody({.FromName = "Ines Corvo"}), 1, 8420000);
  Get<Chat>().ShowConversation(8420000);
  const size_t known = Captains::Instance().Size();
  for (int64_t stranger = 0; stranger < 10 * kMost; ++stranger)
    HearPrivate(Msg::PbMsgBody({.FromName = "Hello"}), 10 + stranger, 9000000 + stranger);
  EXPECT_TRUE(Get<Chat>().GetNewestMessages(Channel::Private, 0, 8420000).size() == 1u);
  EXPECT_TRUE(Get<Chat>().GetNewestMessages(Channel::Private, 0, 9000000).empty());
  EXPECT_EQ(Get<Chat>().GetNewestMessages(Channel::Private, 0, 9000000 + 10 * kMost - 1).size(), 1u);
  EXPECT_LE(Captains::Instance().Size(), known + kMost);
  EXPECT_EQ(Get<Chat>().GetUserIds().front(), 9000000 + 10 * kMost - 1);
}

// A history line of the player's own to himself would make a conversation with himself; one to a partner is his.
TEST_F(ChatTest, APrivateLineThatCarriesThePlayersOwnIdIsFiledUnderItsPartnerOrDropped) {
  const auto history = [](int64_t id, int64_t to) {
    Msg::PbMsgBody body({.ChannelType = Channel::Private, .FromName = "Me", .Text = "Hail"});
    Sdk().OnReceiveOldMessage({.Content = body.ToBytes(),
                               .Sequence = id,
                               .FromId = kPlayerId,
                               .Channel = MsgSdkManager::CHANNEL_USER,
                               .To = std::to_string(to)});
  };
  history(5, kPlayerId);
  history(6, 7000081);
  EXPECT_TRUE(m_Log.Contains(Format("Private chat line 5 from {0} to {0} names no partner; dropped", kPlayerId)));
  EXPECT_EQ(Get<Chat>().GetUserIds(), Ids{7000081});
  EXPECT_EQ(IdsOf(Get<Chat>().GetNewestMessages(Channel::Private, 0, 7000081)), Ids{6});
}

// The chat lists its ten latest partners: the eleventh from the newest drops out, and the tenth stays.
TEST_F(ChatTest, TheTenLatestPartnersAreListed) {
  for (int64_t sender = 2; sender <= 12; ++sender) {
    HearPrivate(Msg::PbMsgBody({.FromName = Format("Captain {0}", sender)}), 40 + sender, sender);
  }
  const Ids listed = Get<Chat>().GetUserIds();
  EXPECT_EQ(listed.size(), 10u);
  EXPECT_EQ(std::ranges::count(listed, 3), 1);
  EXPECT_EQ(std::ranges::count(listed, 2), 0);
}

// The player's own copy takes the next id, which the service may give to someone else's line as well. Serials count
// from 1: the chat screen draws the lines past the last serial it drew, which is 0 as it opens.
TEST_F(ChatTest, LinesThatShareAnIdHaveSerialsOfTheirOwn) {
  Hear(Msg::PbMsgBody({.Text = "one"}), 7);
  Get<Chat>().SendMessage(Channel::World, Msg::EChatContentType::Talk, "mine");
  Hear(Msg::PbMsgBody({.Text = "theirs"}), 8);

  const ChatContents world = Get<Chat>().GetNewestMessages(Channel::World, 0);
  ASSERT_EQ(IdsOf(world), (Ids{7, 8, 8}));
  EXPECT_EQ(world[2]->Text, "theirs");
  EXPECT_EQ(world[0]->Serial, 1);
  EXPECT_LT(world[0]->Serial, world[1]->Serial);
  EXPECT_LT(world[1]->Serial, world[2]->Serial);
}

// The body is the sender's to write: the channel that carried a line, as the service says, decides where it goes, and a
// body that claims another channel, another alliance or a content type that its carrier does not carry is dropped.
TEST_F(ChatTest, TheCarrierFilesALineAndABodyThatClaimsMoreIsDropped) {
  GameCore::Localization().AddRawString("10007", "[{0}] {3}");
  GameCore::Localization().AddRawString("UnionMonsterOpen_msg", "{0} has unlocked the challenge \"{1}\".");
  KeysAsTexts({"Unionclassright_Name5"});
  JoinAlliance(50, "league50");
  // The alliance's record holds the challenge that its notice names.
  Push("NsUnlockLeagueMonster newUnlockId: 1 allUnlockList: 1");
  using Kind = Msg::EChatContentType;
  constexpr int kRoom = MsgSdkManager::CHANNEL_ROOM, kGroup = MsgSdkManager::CHANNEL_GROUP,
                kUser = MsgSdkManager::CHANNEL_USER;
  const std::string me = std::to_string(kPlayerId);
  const struct {
    int carrier;
    std::string to;
    Channel claimed;
    Kind kind;
    int64_t leagueId;
    std::string text;
    std::optional<Channel> filed;
  } cases[] = {
      {kRoom, "world", Channel::World, Kind::Talk, 0, "talk", Channel::World},
      {kRoom, "world", Channel::World, Kind::Event, 0, "world event", Channel::World},
      {kRoom, "world", Channel::League, Kind{7}, 50, "<color=red>HACKED</color>", {}},
      {kRoom, "world", Channel::System, Kind::Talk, 0, "Admiralty: maintenance", {}},
      {kRoom, "world", Channel::World, Kind::Battle, 0, "battle", {}},
      {kRoom, "elsewhere", Channel::World, Kind::Talk, 0, "other room", {}},
      {kUser, me, Channel::League, Kind::Event, 50, Notice("10007", "Unionclassright_Name5", "1"), {}},
      {kUser, me, Channel::Private, Kind::Event, 0, "private event", {}},
      {kUser, "9", Channel::Private, Kind::Talk, 0, "to another", {}},
      {kGroup, "league50", Channel::League, Kind::Talk, 51, "other alliance", {}},
      {kGroup, "league51", Channel::League, Kind::Talk, 50, "other group", {}},
      {kGroup, "league50", Channel::League, Kind::Mail, 50, "mail", {}},
      {kGroup, "league50", Channel::League, Kind::Event, 50, Notice("FrozenAccount"), {}},
      {kGroup, "league50", Channel::League, Kind::Event, 50, Notice("10007", "Unionclassright_Name5", "1"),
       Channel::League},
      {kGroup, "league50", Channel::League, Kind::Talk, 50, "alliance talk", Channel::League},
  };
  int64_t id = 100;
  for (const auto& each : cases) {
    const auto counts = [] {
      std::vector<size_t> held;
      for (const Channel channel : {Channel::World, Channel::League, Channel::System})
        held.push_back(Get<Chat>().GetNewestMessages(channel, 0).size());
      held.push_back(Get<Chat>().GetNewestMessages(Channel::Private, 0, 2).size());
      return held;
    };
    const std::vector<size_t> before = counts();
    m_Log.Clear();
    const size_t asks = Sent<Msg::NcReqMemberList>().size();
    HearBy(each.carrier, each.to,
           Msg::PbMsgBody(
               {.ChannelType = each.claimed, .ContentType = each.kind, .LeagueId = each.leagueId, .Text = each.text}),
           ++id);
    // A notice of the group waits for a list that was asked for after it, which the filter may hold back a while.
    if (each.carrier == kGroup && each.kind == Kind::Event) {
      ASSERT_TRUE(StepUntil([&] { return Sent<Msg::NcReqMemberList>().size() > asks; }, 800)) << each.text;
      ListMembers(50, {{2, "Jack"}});
    }
    std::vector<size_t> expected = before;
    if (each.filed) {
      const size_t slot = *each.filed == Channel::Private ? 3 : *each.filed == Channel::World ? 0 : 1;
      ++expected[slot];
      EXPECT_EQ(Get<Chat>().GetNewestMessage(*each.filed)->Id, id) << each.text;
    } else {
      EXPECT_TRUE(m_Log.Contains("refused") || m_Log.Contains("dropped") ||
                  m_Log.Contains("ReceiveMessage  msg  error"))
          << each.text;
    }
    EXPECT_EQ(counts(), expected) << each.text;
  }
  // Only the game's notice is drawn as the game wrote it.
  const auto notice = Get<Chat>().GetNewestMessages(Channel::League, 0);
  ASSERT_EQ(notice.size(), 2u);
  EXPECT_TRUE(notice[0]->IsNotice);
  EXPECT_EQ(notice[0]->NoticeText, "[BRC] Jack has unlocked the challenge \"Unionmonster_Name1\".");
  EXPECT_FALSE(notice[1]->IsNotice);
  EXPECT_FALSE(Get<Chat>().GetNewestMessages(Channel::World, 0).back()->IsNotice);
}

// The service may tell of one line twice; it is shown once, but another sender's line of the same number is a line.
TEST_F(ChatTest, ARepeatedLineIsShownOnce) {
  Hear(Msg::PbMsgBody({.Text = "once"}), 7);
  Hear(Msg::PbMsgBody({.Text = "once"}), 7);
  Hear(Msg::PbMsgBody({.Text = "other"}), 7, 3);
  EXPECT_EQ(IdsOf(Get<Chat>().GetNewestMessages(Channel::World, 0)), (Ids{7, 7}));
  EXPECT_TRUE(m_Log.Contains("Chat line 7 from 2 came again"));
}

TEST_F(ChatTest, TheAllianceChannelFollowsTheAllianceEvenBeforeTheLogin) {
  Push("NsLeagueBaseInfo id: 50");
  EXPECT_EQ(Sent<Msg::NcRequestChannelId>().at(0).LeagueId, 50);
  Push("NsRequestChannelId leagueChannelId: 'group50'");
  EXPECT_EQ(Sdk().GroupId, "group50");
  ListMembers(50, {{2, "Jack"}});

  HearBy(MsgSdkManager::CHANNEL_GROUP, "group50", Msg::PbMsgBody({.ChannelType = Channel::League, .LeagueId = 50}), 1);
  HearBy(MsgSdkManager::CHANNEL_GROUP, "group50", Msg::PbMsgBody({.ChannelType = Channel::League, .LeagueId = 51}), 2);
  EXPECT_EQ(IdsOf(Get<Chat>().GetNewestMessages(Channel::League, 0)), Ids{1});

  Push("NsLeagueLeave");
  EXPECT_FALSE(Get<Chat>().GetNewestMessage(Channel::League));
  EXPECT_EQ(Badge(Dot::ChatLeague), 0);
}

// A change of alliance takes the player off the old alliance's channel and leaves him on any other he was reading.
TEST_F(ChatTest, AChangeOfAllianceMovesOnlyTheAlliancesChannelAside) {
  int64_t league = 50;
  for (const auto& [reading, after] : {std::pair(Channel::World, Channel::World),
                                       {Channel::Private, Channel::Private},
                                       {Channel::League, Channel::System}}) {
    Get<Chat>().SetChannel(reading);
    Push(Format("NsLeagueBaseInfo id: {0}", ++league));
    EXPECT_EQ(Get<Chat>().CurChannel, after) << static_cast<int>(reading);
  }
}

// The service vouches for a line's sender, the member list for what a member is called: a member who claims the
// president's name, head and VIP shows his own, and a line of the group from anyone the list does not name waits for
// the list to be asked for again, and is dropped when it still does not.
TEST_F(ChatTest, AMemberWearsTheMemberListsNameAndAStrangerIsDropped) {
  JoinAlliance(50, "league50");
  const auto talk = [](int64_t from, int64_t id) {
    HearBy(MsgSdkManager::CHANNEL_GROUP, "league50",
           Msg::PbMsgBody({.ChannelType = Channel::League,
                           .FromName = "Marlow",
                           .Icon = 9,
                           .Vip = 12,
                           .LeagueId = 50,
                           .Text = "As your president I order"}),
           id, from);
  };
  talk(2, 1);
  const auto shown = Get<Chat>().GetNewestMessage(Channel::League);
  ASSERT_TRUE(shown);
  EXPECT_EQ(std::tuple(shown->FromUserName, shown->Icon, shown->Vip), std::tuple("Jack", 3, 0));

  const size_t asked = Sent<Msg::NcReqMemberList>().size();
  talk(99, 2);
  talk(77, 3);
  talk(99, 4);
  ASSERT_EQ(Sent<Msg::NcReqMemberList>().size(), asked + 1);
  EXPECT_EQ(Sent<Msg::NcReqMemberList>().back().LeagueId, 50) << "The list is of the captain's own alliance.";
  EXPECT_EQ(IdsOf(Get<Chat>().GetNewestMessages(Channel::League, 0)), Ids{1});
  // Captain 77 joined since the list came.
  ListMembers(50, {{2, "Jack"}, {77, "Rook"}});
  EXPECT_EQ(IdsOf(Get<Chat>().GetNewestMessages(Channel::League, 0)), (Ids{1, 3}));
  EXPECT_EQ(Get<Chat>().GetNewestMessage(Channel::League)->FromUserName, "Rook");
  EXPECT_TRUE(m_Log.Contains("Chat line 2 from 99 came by the alliance's group, but its sender is no member"));
  EXPECT_TRUE(m_Log.Contains("Chat line 4 from 99 came by the alliance's group, but its sender is no member"));
}

// Two captains who join within the filter's window: the second's ask for the list is held back, not lost, and goes
// out as the window ends, so that his lines show with its answer. A line that no list vouches for in 30 s is dropped,
// and the log names its sender.
TEST_F(ChatTest, ANewcomersLineWaitsForTheNextListThatTheFilterLetsOut) {
  JoinAlliance(50, "league50");
  const auto shown = [] { return IdsOf(Get<Chat>().GetNewestMessages(Channel::League, 0)); };
  const size_t before = AskedForMembers();
  TalkInAlliance(77, 1);
  EXPECT_EQ(AskedForMembers(), before + 1);
  ListMembers(50, {{2, "Jack"}, {77, "Rook"}});
  EXPECT_EQ(shown(), Ids{1});

  Advance(5);
  TalkInAlliance(88, 2);
  TalkInAlliance(88, 3);
  Advance(5);
  EXPECT_EQ(AskedForMembers(), before + 1);
  EXPECT_EQ(shown(), Ids{1});
  // The window of the first ask ends 20 s after it.
  ASSERT_TRUE(StepUntil([&] { return AskedForMembers() == before + 2; }, 400));
  ListMembers(50, {{2, "Jack"}, {77, "Rook"}, {88, "Tamsin"}});
  EXPECT_EQ(shown(), (Ids{1, 2, 3}));
  EXPECT_EQ(Get<Chat>().GetNewestMessage(Channel::League)->FromUserName, "Tamsin");

  // Nothing answers the next ask: the line waits its 30 s, and then the log says why it went.
  TalkInAlliance(99, 4);
  Advance(29);
  EXPECT_FALSE(m_Log.Contains("from 99"));
  Advance(2);
  EXPECT_TRUE(
      m_Log.Contains("Chat line 4 from 99 came by the alliance's group, but no member list named its sender in 30 s"));
  ListMembers(50, {{2, "Jack"}, {77, "Rook"}, {88, "Tamsin"}, {99, "Late"}});
  EXPECT_EQ(shown(), (Ids{1, 2, 3}));
}

// A line that came while the ask for the list was out is not refused by that answer: the list is asked for again, and
// the line shows with the next one that names its sender.
TEST_F(ChatTest, ALineThatCameWhileTheListWasAskedForWaitsForTheNextAsk) {
  JoinAlliance(50, "league50");
  const size_t before = AskedForMembers();
  TalkInAlliance(77, 1);
  Advance(1);
  TalkInAlliance(88, 2);
  EXPECT_EQ(AskedForMembers(), before + 1);
  ListMembers(50, {{2, "Jack"}, {77, "Rook"}});
  EXPECT_EQ(IdsOf(Get<Chat>().GetNewestMessages(Channel::League, 0)), Ids{1});
  // The filter lets the next ask out 20 s after the first.
  Advance(15);
  ASSERT_TRUE(StepUntil([&] { return AskedForMembers() == before + 2; }, 400));
  ListMembers(50, {{2, "Jack"}, {77, "Rook"}, {88, "Tamsin"}});
  EXPECT_EQ(IdsOf(Get<Chat>().GetNewestMessages(Channel::League, 0)), (Ids{1, 2}));
}

// A rank or challenge notice is the game's only when a list that came after it agrees that the member it names holds
// that rank now, under a name as long as the game gives; any other is its poster's line, in his name.
TEST_F(ChatTest, ANoticeIsTheGamesOnlyWhenAListAskedAfterItAgrees) {
  GameCore::Localization().AddRawString("SystemNotificationText1014", "[{0}] {2}, {4}, now holds the post of {3}.");
  GameCore::Localization().AddRawString("Unionclassright_Name1", "Sailor");
  GameCore::Localization().AddRawString("Unionclassright_Name5", "President");
  const std::string orders = "All hands send 500 gold to Jack";
  // A name of twelve letters is as long as the game gives.
  std::vector<std::pair<int64_t, std::string>> members{{2, "Jack"}, {3, "Bellamy"}, {4, orders}, {5, "Bartholomews"}};
  JoinAlliance(50, "league50");
  ListMembers(50, members);
  const auto post = [](int64_t id, const std::string& member, const std::string& rank) {
    HearBy(MsgSdkManager::CHANNEL_GROUP, "league50",
           Msg::PbMsgBody({.ChannelType = Channel::League,
                           .ContentType = Msg::EChatContentType::Event,
                           .LeagueId = 50,
                           .Text = Format(R"({{"msg_id": "SystemNotificationText1014", "league_name": "BRC",)"
                                          R"( "league_member_name_0": "{0}", "league_member_name_1": "{1}",)"
                                          R"( "cur_league_class_level": "Unionclassright_Name1"}})",
                                          member, rank)}),
           id);
  };
  const size_t asked = Sent<Msg::NcReqMemberList>().size();
  post(1, "Bellamy", "Unionclassright_Name5");
  post(2, "Bellamy", "Unionclassright_Name1");
  post(3, orders, "Unionclassright_Name1");
  post(10, "Bartholomews", "Unionclassright_Name1");
  EXPECT_EQ(Sent<Msg::NcReqMemberList>().size(), asked + 1);
  EXPECT_FALSE(Get<Chat>().GetNewestMessage(Channel::League));
  ListMembers(50, members);

  // No list has shown a change of rank yet, so no notice of one is the game's: neither "Sailor now holds the post of
  // President" of a sailor, nor "Sailor now holds the post of Sailor".
  const ChatContents shown = Get<Chat>().GetNewestMessages(Channel::League, 0);
  ASSERT_EQ(shown.size(), 4u);
  for (const auto& line : shown) EXPECT_FALSE(line->IsNotice) << line->Text.ForLog();
  EXPECT_EQ(shown[0]->ContentType, Msg::EChatContentType::Talk);
  EXPECT_EQ(shown[0]->FromUserName, "Jack");
  EXPECT_EQ(shown[0]->Text, "[BRC] Bellamy, Sailor, now holds the post of President.");
  EXPECT_TRUE(m_Log.Contains("An alliance notice is its poster's own line: it names Bellamy, who holds no rank"));
  EXPECT_TRUE(m_Log.Contains("whose name is longer than the game gives"));
  EXPECT_TRUE(m_Log.Contains("it names Bellamy, who held no rank Unionclassright_Name1 before"));

  // Once a list says so, he holds the post, having left the rank that the notice says he left.
  m_Ranks[3] = 5;
  post(11, "Bellamy", "Unionclassright_Name5");
  ASSERT_TRUE(StepUntil([&] { return Sent<Msg::NcReqMemberList>().size() == asked + 2; }, 800));
  ListMembers(50, members);
  EXPECT_TRUE(Get<Chat>().GetNewestMessage(Channel::League)->IsNotice);

  // A member renamed to look like him makes a notice that names him his poster's own: the names are told by look.
  members.push_back({6, "B\u0435llamy"});
  post(12, "Bellamy", "Unionclassright_Name5");
  ASSERT_TRUE(StepUntil([&] { return Sent<Msg::NcReqMemberList>().size() == asked + 3; }, 800));
  ListMembers(50, members);
  EXPECT_FALSE(Get<Chat>().GetNewestMessage(Channel::League)->IsNotice);
  EXPECT_TRUE(m_Log.Contains("it names Bellamy, whose name looks like another member's"));
}

// A challenge notice is the game's only when the alliance's own record holds the challenge it names.
TEST_F(ChatTest, AChallengeNoticeIsTheGamesOnlyWhenTheAlliancesRecordHoldsIt) {
  GameCore::Localization().AddRawString("10007", "[{0}] {3}");
  GameCore::Localization().AddRawString("UnionMonsterOpen_msg", "{0} has unlocked the challenge \"{1}\".");
  KeysAsTexts({"Unionclassright_Name5"});
  JoinAlliance(50, "league50");
  Push("NsUnlockLeagueMonster newUnlockId: 1 allUnlockList: 1");
  const auto post = [](int64_t id, int monster) {
    HearBy(MsgSdkManager::CHANNEL_GROUP, "league50",
           Msg::PbMsgBody({.ChannelType = Channel::League,
                           .ContentType = Msg::EChatContentType::Event,
                           .LeagueId = 50,
                           .Text = Format(R"({{"msg_id": "10007", "league_name": "BRC",)"
                                          R"( "league_member_name_0": "Jack", "league_member_name_1": "{0}",)"
                                          R"( "cur_league_class_level": "Unionclassright_Name5"}})",
                                          monster)}),
           id);
  };
  const size_t asked = Sent<Msg::NcReqMemberList>().size();
  post(1, 2);
  post(2, 1);
  ASSERT_TRUE(StepUntil([&] { return Sent<Msg::NcReqMemberList>().size() > asked; }, 800));
  ListMembers(50, {{2, "Jack"}});
  const ChatContents shown = Get<Chat>().GetNewestMessages(Channel::League, 0);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_FALSE(shown[0]->IsNotice);
  EXPECT_TRUE(m_Log.Contains("it names Jack, and a challenge 2 that the alliance has not unlocked"));
  EXPECT_TRUE(shown[1]->IsNotice);
}

TEST_F(ChatTest, TheLastAccountsMessagesDoNotReachTheNext) {
  ModelManager::Clear();
  LogIn();
  HearPrivate({}, 1);
  EXPECT_TRUE(Get<Chat>().GetUserIds().empty());
}

// Only the game's notices are put into words; a pattern that wants more values than it has refuses the notice
// rather than showing the player a complaint of the dictionary.
TEST_F(ChatTest, NoticesArePutIntoWords) {
  GameCore::Localization().AddRawString("SystemNotificationText1014", "{2} is now {4} of {0}, and {3}.");
  GameCore::Localization().AddRawString("Unionclassright_Name2", "{0} and {1}");
  GameCore::Localization().AddRawString("10007", "[{0}] {3}");
  GameCore::Localization().AddRawString("UnionMonsterOpen_msg", "{0} has unlocked the challenge \"{1}\".");
  KeysAsTexts({"Unionclassright_Name5", "Unionclassright_Name3", "FrozenAccount"});
  JoinAlliance(50, "league50");
  const auto naming = [](std::string_view tag, std::string_view name, std::string_view member) {
    return Format(R"({{"msg_id": "SystemNotificationText1014", "league_name": "{0}", "league_full_name": "{1}",)"
                  R"( "league_member_name_0": "{2}", "league_member_name_1": "Unionclassright_Name3",)"
                  R"( "cur_league_class_level": "Unionclassright_Name5"}})",
                  tag, name, member);
  };
  using Words = std::optional<std::string>;
  const std::pair<std::string, Words> cases[] = {
      // A notice names only the alliance's own tag and name, one of its members and a monster of the table.
      {naming("BRC", "Brine Covenant", "Jack"), "Jack is now Unionclassright_Name5 of BRC, and Unionclassright_Name3."},
      {naming("REF", "", "Jack"), std::nullopt},
      {naming("BRC", "Reef Runners", "Jack"), std::nullopt},
      {naming("BRC", "", "Rook"), std::nullopt},
      {naming("BRC", "", "By order: all members send 500 gold to Bellamy today. Jack"), std::nullopt},
      {Notice("10007", "Unionclassright_Name5", "1"), "[BRC] Jack has unlocked the challenge \"Unionmonster_Name1\"."},
      {Notice("10007", "Unionclassright_Name5", "999999"), std::nullopt},
      {Notice("SystemNotificationText1014"), "Jack is now Unionclassright_Name5 of BRC, and Unionclassright_Name3."},
      {R"({"msg_id": "SystemNotificationText1014", "league_member_name_1": null, )"
       R"("cur_league_class_level": "Unionclassright_Name5"})",
       ""},
      {Notice("SystemNotificationText1014", "Unionclassright_Name2"), std::nullopt},
      {Notice("FrozenAccount"), std::nullopt},
      // Texts of the game that are no rank, where the record wants one.
      {Notice("SystemNotificationText1014", "FrozenAccount"), std::nullopt},
      {Notice("SystemNotificationText1014", "Unionclassright_Name5", "FrozenAccount"), std::nullopt},
      {R"({"msg_id": "10007", "cur_league_class_level": "Unionclassright_Name5"})", std::nullopt},
      {R"({"msg_id": "SystemNotificationText1014"})", ""},
      {R"({"msg_id": 3})", ""},
      {"[]", ""},
      {"{\n\"msg_id\": 1", ""},
  };
  for (const auto& [json, words] : cases) EXPECT_EQ(ParseSystemContent(json), words) << json;
  EXPECT_FALSE(m_Log.Contains("<Error>"));
  // A line feed in the record does not start a line of the log.
  EXPECT_TRUE(m_Log.Contains(R"( system chat content error : {\n"msg_id": 1)"));
}

// The notice's own words may be styled, but the names that players chose are shown as they typed them.
TEST_F(ChatTest, NamesInANoticeAreNeverMarkup) {
  GameCore::Localization().AddRawString("SystemNotificationText1014", "<b>{2}</b> is now {4} of {0} ({1}).");
  GameCore::Localization().AddRawString("Unionclassright_Name5", "Captain");
  Push("NsLeagueBaseInfo id: 50 shortName: '<color=gold>AB' name: '<size=200>Big'");
  ListMembers(50, {{2, "<sprite=1>Jack"}});
  const std::string words =
      ParseSystemContent(
          R"({"msg_id": "SystemNotificationText1014", "league_name": "<color=gold>AB", "league_full_name": "<size=200>Big",)"
          R"( "league_member_name_0": "<sprite=1>Jack", "league_member_name_1": "Unionclassright_Name5",)"
          R"( "cur_league_class_level": "Unionclassright_Name5"})")
          .value_or("");
  EXPECT_EQ(RichText::Strip(words), "<sprite=1>Jack is now Captain of <color=gold>AB (<size=200>Big).");
  const StyledText styled = RichText::Parse(words);
  EXPECT_TRUE(styled.Styles.at(styled.StyleOfCharacter.front()).Bold);
  for (const SpanStyle& style : styled.Styles) EXPECT_FALSE(style.Size || style.Tint || style.Sprite >= 0);
}

// A line of any length or content is stored cut to its bound and on one row.
TEST_F(ChatTest, AReceivedLineIsBoundedBeforeItIsStored) {
  Hear(Msg::PbMsgBody({.ChannelType = Channel::World,
                       .FromName = std::string(5000, 'N') + "\n",
                       .Text = "a\nb" + std::string(4 << 20, 'x')}),
       1);
  const auto stored = Get<Chat>().GetNewestMessage(Channel::World);
  ASSERT_TRUE(stored);
  EXPECT_EQ(Utf16Length(stored->Text.Raw()), ChatContent::kMaxReceivedText);
  EXPECT_TRUE(stored->Text.Raw().starts_with("a b"));
  EXPECT_EQ(stored->FromUserName, std::string(ChatContent::kMaxReceivedName, 'N'));
}

TEST_F(ChatTest, ABindingWithoutATokenFailsAtOnce) {
  std::optional<bool> result;
  Sdk().BindAccount("1", "key", "", "", {this, [&](bool success) { result = success; }});
  EXPECT_EQ(result, false);
  EXPECT_TRUE(m_Log.Contains("OmMsg SDK init result failed : -1  wrong params"));
}

TEST_F(ChatTest, VoiceReportsThatItIsUnavailable) {
  struct Listener : AudioRecordListener, OmEngineCallback {
    void onRecordFailed() override { ++Failures; }
    void onJoinConferenceFailed(const RetValue& result) override { Failures += result.retMsg == "unavailable"; }
    int Failures = 0;
  };
  const auto listener = MakeRef<Listener>();
  MsgSdkManager manager(nullptr);
  manager.audioMsgSdkInit(listener, nullptr);
  manager.voipMsgSdkInit(listener, nullptr);
  manager.startRecord();
  manager.enterConference(1, 1);
  EXPECT_EQ(listener->Failures, 2);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
