#include <string>

#include "models/chat/Chat.h"
#include "models/chat/ChatScreenParams.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
namespace {

using Channel = Chat::Channel;

// The veteran against the sandbox, whose second chatter is Ines Corvo.
class ChatTest : public ScreenFixture {
 protected:
  // The chat service's login follows the game's.
  void SetUp() override {
    ScreenFixture::SetUp();
    m_Player.Advance(3);
  }

  int WorldLines() { return static_cast<int>(Get<Chat>().GetNewestMessages(Channel::World, 0).size()); }

  void Send(const std::string& text) {
    m_Player.Type("Chat/InputField", text);
    m_Player.Tap("Chat/SendButton");
    m_Player.Advance(0.5f);
  }
};

// The limit counts what the line shows, in which an emoji is one character.
TEST_F(ChatTest, ALineOfSixtyOneShownCharactersIsSentAndOneMoreIsNot) {
  Open(UIFormId::Chat, ChatParam{.m_Channel = Channel::World});
  m_Player.Tap("Chat/WorldTab");
  const int before = WorldLines();
  Send(std::string(60, 'a') + "<sprite=3>");
  EXPECT_EQ(WorldLines(), before + 1);
  Send(std::string(61, 'a') + "<sprite=3>");
  EXPECT_EQ(WorldLines(), before + 1);
  m_Player.ExpectText("Chat/InputField", std::string(61, 'a') + "*");
}

TEST_F(ChatTest, AnotherPlayersMarkupIsShownAsTypedButEmojiAndPositionsStay) {
  Open(UIFormId::Chat, ChatParam{.m_Channel = Channel::World});
  m_Player.Tap("Chat/WorldTab");
  Server("chat-say world <size=90><b>Loud</b></size> <sprite=2> <link=5,6>there</link>");
  m_Player.Advance(2);
  m_Player.ExpectText("Chat/Content/#1/Talk/text", "<size=90><b>Loud</b></size> * there");
  Server("chat-say world <color=#43910BFF>(<link=471,323>Here</link>)</color>");
  m_Player.Advance(2);
  m_Player.ExpectText("Chat/Content/#2/Talk/text", "(Here)");
}

// The list of partners ticks the one being talked to, and another one tapped is talked to next.
TEST_F(ChatTest, ThePartnerListTicksThePartnerBeingTalkedTo) {
  Server("chat-say private First word");
  m_Player.Advance(2);
  Open(UIFormId::Chat, ChatParam{.m_Channel = Channel::Private, .m_UserId = 7000001, .m_UserName = "Ines Corvo"});
  m_Player.Tap("Chat/SelectPlayerButton");
  m_Player.ExpectVisible("Chat/UserList/=Ines Corvo/../icon");
  m_Player.Tap("Chat/UserList/=Ines Corvo/../button");
  m_Player.ExpectHidden("Chat/UserListRoot");
  m_Player.ExpectText("Chat/UserName", "Ines Corvo");
}

// A new partner while the private channel is shown: their talk is shown, and what is sent goes to them.
TEST_F(ChatTest, ARefocusOnANewPartnerShowsAndAddressesThatPartner) {
  Server("chat-say private First word");
  m_Player.Advance(2);
  Open(UIFormId::Chat, ChatParam{.m_Channel = Channel::Private, .m_UserId = 7000001, .m_UserName = "Ines Corvo"});
  m_Player.Advance(0.5f);
  m_Player.ExpectText("Chat/Content/#1/Talk/text", "First word");

  UIExtension::RefocusUIForm(UIFormId::Chat,
                             ChatParam{.m_Channel = Channel::Private, .m_UserId = 424242, .m_UserName = "Tom"});
  m_Player.Advance(0.5f);
  m_Player.ExpectText("Chat/UserName", "Tom");
  Send("For Tom");
  m_Player.ExpectText("Chat/Content/#1/Talk/text", "For Tom");
  const auto sent = Get<Chat>().GetNewestMessages(Channel::Private, 0, 424242);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->ToUserName, "Tom");
}

// Any player can post an event line to the world, so it is drawn as another player's text, without the wheel of the
// notices that the game puts into words; a VIP level shows only where there is one.
TEST_F(ChatTest, AWorldEventLineIsAnotherPlayersTextNotANotice) {
  Open(UIFormId::Chat, ChatParam{.m_Channel = Channel::World});
  m_Player.Tap("Chat/SystemTab");
  m_Player.ExpectText("Chat/EmptyTip", "No notices yet.");
  Server(
      R"(chat-forge world type=Event name=Admiralty <color=gold><b><size=80>[Admiralty]</size></b></color>\sSend\sme)");
  m_Player.Advance(2);
  m_Player.ExpectHidden("Chat/EmptyTip");
  m_Player.ExpectText("Chat/Content/#1/Event/text", "<color=gold><b><size=80>[Admiralty]</size></b></color> Send me*");
  m_Player.ExpectHidden("Chat/Content/#1/Event/notice");

  m_Player.Tap("Chat/WorldTab");
  Server("chat-forge world vip=3 Rich");
  Server("chat-forge world Plain");
  m_Player.Advance(2);
  m_Player.ExpectText("Chat/Content/=Rich/../../../../num", "3");
  m_Player.ExpectHidden("Chat/Content/=Plain/../../../../num");
}

// One entry of a poll that is no chat line at all is skipped with a warning; the lines around it are kept.
TEST_F(ChatTest, AMalformedLineOfAPollCostsOnlyItself) {
  Open(UIFormId::Chat, ChatParam{.m_Channel = Channel::World});
  m_Player.Tap("Chat/WorldTab");
  const int before = WorldLines();
  Server("chat-say world Before");
  Server("chat-broken world");
  Server("chat-junk world 0aff01");
  Server("chat-say world After");
  m_Player.Advance(2);
  EXPECT_EQ(WorldLines(), before + 2);
  m_Player.ExpectText("Chat/Content/=After", "After");
}

// A line of megabytes is cut before it is stored, and what is shown stays inside its row.
TEST_F(ChatTest, AHugeLineIsCutAndStaysInItsRow) {
  Open(UIFormId::Chat, ChatParam{.m_Channel = Channel::World});
  m_Player.Tap("Chat/WorldTab");
  Server(R"(chat-forge world name=Long\nName\x7F times=400000 Wave\n)");
  Server("chat-say world Next");
  m_Player.Advance(2);
  const auto huge = Get<Chat>().GetNewestMessages(Channel::World, 0);
  ASSERT_GE(huge.size(), 2u);
  EXPECT_EQ(huge[huge.size() - 2]->Text.size(), 1024u);
  EXPECT_EQ(huge[huge.size() - 2]->FromUserName, "Long Name ");
  m_Player.ExpectVisible("Chat/Content/=Next");
}

// The frame's close control closes the chat, and a link to a cell off the chart offers no voyage.
TEST_F(ChatTest, TheCloseControlClosesAndALinkOffTheChartIsRefused) {
  Open(UIFormId::Chat, ChatParam{.m_Channel = Channel::World});
  m_Player.Tap("Chat/WorldTab");
  // Long enough to fill the bubble, so that a tap on it lands on the link.
  std::string nowhere;
  for (int i = 0; i < 30; ++i) nowhere += " Nowhere";
  Server("chat-say world <link=99999,5>" + nowhere + "</link>");
  m_Player.Advance(2);
  m_Player.Tap("Chat/Content/#1/Talk/text");
  m_Player.Advance(0.5f);
  EXPECT_FALSE(IsOpen(UIFormId::Confirm));
  m_Player.Tap("Chat/CloseButton");
  m_Player.Advance(0.5f);
  EXPECT_FALSE(IsOpen(UIFormId::Chat));
}

// Blanks of any script are as empty as ASCII ones: nothing is sent.
TEST_F(ChatTest, ALineOfUnicodeBlanksIsNotSent) {
  Open(UIFormId::Chat, ChatParam{.m_Channel = Channel::World});
  m_Player.Tap("Chat/WorldTab");
  const int before = WorldLines();
  for (const char* blank : {"\u3000\u3000", "\u00A0", "\u200B\u200B"}) Send(blank);
  EXPECT_EQ(WorldLines(), before);
}

}  // namespace
}  // namespace velmora
