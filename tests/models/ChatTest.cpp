#include "base/Strings.h"
#include "core/services/localization/LocalizationComponent.h"
#include "engine/text/RichText.h"
#include "game/sdk/SDKComponent.h"
#include "game/sdk/chat/MsgSdkManager.h"
#include "game/sdk/chat/OmMsgSDK.h"
#include "messages/Player.h"
#include "models/chat/Chat.h"
#include "models/chat/SystemContent.h"
#include "models/support/ModelFixture.h"

namespace velmora {
namespace {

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
    m_AfterCoreUpdate = {};
    LogIn();
    Push("NsOmMsgBindAccount token: 't' publicKey: 'k' worldChannelId: 'world'");
  }

  static OmMsgSDK& Sdk() { return *HotfixMain::SDK().Get<OmMsgSDK>(); }

  static void Hear(const Msg::PbMsgBody& body, int64_t id, int64_t from = 2) {
    Sdk().OnReceiveMessage(body.ToBytes(), id, from, kPlayerId, 0);
  }
};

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
  Hear(Msg::PbMsgBody({.ChannelType = Channel::Private, .FromName = "Jack"}), 40, 2);
  Hear(Msg::PbMsgBody({.ChannelType = Channel::Private, .FromName = "Mary"}), 41, 3);
  Get<Chat>().SendMessage(Channel::Private, Msg::EChatContentType::Talk, "Aye", 2, "Jack");
  Get<Chat>().SendMessage(Channel::World, Msg::EChatContentType::Talk, "Ahoy");
  Hear(Msg::PbMsgBody({.Text = "Ahoy"}), 42, kPlayerId);

  EXPECT_EQ(IdsOf(Get<Chat>().GetNewestMessages(Channel::Private, 0, 2)), (Ids{40, 41}));
  EXPECT_EQ(IdsOf(Get<Chat>().GetNewestMessages(Channel::World, 0)), Ids{1});
  EXPECT_EQ(Get<Chat>().GetUserNames().front().second, "Mary");
  EXPECT_EQ(std::pair(Badge(Dot::ChatPrivate), Badge(Dot::ChatWorld)), std::pair(2, 0));
  EXPECT_EQ(SentNames(), std::vector<std::string>{"NcOmMsgChannelCurrencyCost"});
}

// The player's own copy takes the next id, which the service may give to someone else's line as well.
TEST_F(ChatTest, LinesThatShareAnIdHaveSerialsOfTheirOwn) {
  Hear(Msg::PbMsgBody({.Text = "one"}), 7);
  Get<Chat>().SendMessage(Channel::World, Msg::EChatContentType::Talk, "mine");
  Hear(Msg::PbMsgBody({.Text = "theirs"}), 8);

  const ChatContents world = Get<Chat>().GetNewestMessages(Channel::World, 0);
  ASSERT_EQ(IdsOf(world), (Ids{7, 8, 8}));
  EXPECT_EQ(world[2]->Text, "theirs");
  EXPECT_LT(world[0]->Serial, world[1]->Serial);
  EXPECT_LT(world[1]->Serial, world[2]->Serial);
}

TEST_F(ChatTest, AWorldEventAlsoReachesTheSystemChannelAndABadBodyReachesNone) {
  const auto& changes = Record<Chat::EAChatContentChanged>();
  Hear(Msg::PbMsgBody({.ChannelType = Channel{4}}), 1);
  Sdk().OnReceiveMessage("\xff", 2, 2, 0, 0);
  Hear(Msg::PbMsgBody({.ContentType = Msg::EChatContentType::Event}), 3);
  Step();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(std::pair(changes[0].m_Channel, changes[1].m_Channel), std::pair(Channel::World, Channel::System));
}

TEST_F(ChatTest, TheAllianceChannelFollowsTheAllianceEvenBeforeTheLogin) {
  Push("NsLeagueBaseInfo id: 50");
  EXPECT_EQ(Sent<Msg::NcRequestChannelId>().at(0).LeagueId, 50);
  Push("NsRequestChannelId leagueChannelId: 'group50'");
  EXPECT_EQ(Sdk().GroupId, "group50");

  Hear(Msg::PbMsgBody({.ChannelType = Channel::League, .LeagueId = 50}), 1);
  Hear(Msg::PbMsgBody({.ChannelType = Channel::League, .LeagueId = 51}), 2);
  EXPECT_EQ(IdsOf(Get<Chat>().GetNewestMessages(Channel::League, 0)), Ids{1});

  Push("NsLeagueLeave");
  EXPECT_FALSE(Get<Chat>().GetNewestMessage(Channel::League));
  EXPECT_EQ(Badge(Dot::ChatLeague), 0);
}

TEST_F(ChatTest, TheLastAccountsMessagesDoNotReachTheNext) {
  ModelManager::Clear();
  LogIn();
  Hear(Msg::PbMsgBody({.ChannelType = Channel::Private}), 1);
  EXPECT_TRUE(Get<Chat>().GetUserNames().empty());
}

TEST_F(ChatTest, NoticesArePutIntoWords) {
  GameCore::Localization().AddRawString("Promoted", "{2} is now {4} of {0}.");
  KeysAsTexts({"Captain"});
  const std::pair<std::string, std::string> cases[] = {
      {R"({"msg_id": "Promoted", "league_name": "AB", "league_member_name_0": "Jack", "league_member_name_1": null, "cur_league_class_level": "Captain"})",
       "Jack is now Captain of AB."},
      {R"({"msg_id": "Unknown", "cur_league_class_level": "Captain"})", ""},
      {R"({"msg_id": "Promoted"})", ""},
      {R"({"msg_id": 3})", ""},
      {"[]", ""},
      {"{", ""},
  };
  for (const auto& [json, words] : cases) EXPECT_EQ(ParseSystemContent(json), words) << json;
}

// The notice's own words may be styled, but the names that players chose are shown as they typed them.
TEST_F(ChatTest, NamesInANoticeAreNeverMarkup) {
  GameCore::Localization().AddRawString("Promoted", "<b>{2}</b> is now {4} of {0} ({1}).");
  KeysAsTexts({"Captain"});
  const std::string words = ParseSystemContent(
      R"({"msg_id": "Promoted", "league_name": "<color=gold>AB", "league_full_name": "<size=200>Big",)"
      R"( "league_member_name_0": "<sprite=1>Jack", "cur_league_class_level": "Captain"})");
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
  EXPECT_EQ(Utf16Length(stored->Text), ChatContent::kMaxReceivedText);
  EXPECT_TRUE(stored->Text.starts_with("a b"));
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

}  // namespace
}  // namespace velmora
