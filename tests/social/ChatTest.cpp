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

}  // namespace
}  // namespace velmora
