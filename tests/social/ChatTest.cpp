#include <cmath>
#include <string>

#include "base/DateTime.h"
#include "base/Format.h"
#include "drive/Elements.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "messages/Common.h"
#include "models/chat/Chat.h"
#include "models/chat/ChatScreenParams.h"
#include "models/league/League.h"
#include "models/player/UserCurrency.h"
#include "models/player/UserInfo.h"
#include "panels/support/ScreenFixture.h"
#include "social/chat/ChatFormController.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/panels/Rename.h"
#include "ui/ids/social/Chat.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Channel = Chat::Channel;

// The veteran against the sandbox, whose second chatter is Ines Corvo.
class ChatTest : public ScreenFixture {
 protected:
  // The chat service's login follows the game's.
  void SetUp() override {
    ScreenFixture::SetUp();
    m_Player.Advance(3);
  }

  // The chat on its world channel, where most of these lines are said.
  void OpenWorldChannel() {
    Open(UIFormId::Chat, ChatParam{.m_Channel = Channel::World});
    m_Player.Tap("Chat/WorldTab");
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
  OpenWorldChannel();
  constexpr int kLongest = ChatFormController::kMaxTextLength;
  const int before = WorldLines();
  Send(std::string(kLongest - 1, 'a') + "<sprite=3>");
  EXPECT_EQ(WorldLines(), before + 1);
  Send(std::string(kLongest, 'a') + "<sprite=3>");
  EXPECT_EQ(WorldLines(), before + 1);
  m_Player.ExpectText("Chat/InputField", std::string(kLongest, 'a') + "*");
}

// A shared position is sent with its colour and link, which are markup and no part of the count: a port's long name
// fits, though the line's markup alone is longer than the limit.
TEST_F(ChatTest, ASharedPositionCountsOnlyTheWordsItShows) {
  OpenWorldChannel();
  const int before = WorldLines();
  const std::string words = "Port Merrow, where the salt cod is cheap";
  Send("<color=#43910BFF>(<link=471,323>" + words + "</link>)</color>");
  EXPECT_EQ(WorldLines(), before + 1);
  Send("<color=#43910BFF>(<link=471,323>" + words + words + "</link>)</color>");
  EXPECT_EQ(WorldLines(), before + 1);
}

// A world line costs one diamond: a captain with exactly that one may speak, one with none may not.
TEST_F(ChatTest, AWorldLineIsSentWithExactlyItsDiamondAndRefusedWithNone) {
  OpenWorldChannel();
  const int before = WorldLines();
  Server("money MtDiamond 0");
  m_Player.Advance(0.5f);
  Send("Pearls for timber?");
  EXPECT_EQ(WorldLines(), before);
  m_Player.ExpectText("Toast/Text", "*");
  m_Player.Advance(4);
  Server("money MtDiamond 1");
  m_Player.Advance(0.5f);
  Send("Pearls for timber?");
  EXPECT_EQ(WorldLines(), before + 1);
  m_Player.Advance(0.5f);
  EXPECT_EQ(Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond), 0);
}

// A captain who has never chosen his name is asked for one before his first line; one renamed once speaks at once.
TEST_F(ChatTest, ACaptainWithoutAChosenNameIsAskedForOneFirst) {
  OpenWorldChannel();
  const int before = WorldLines();
  Get<UserInfo>().RenameTimes = 0;
  Send("Ahoy, all!");
  m_Player.WaitOpen("ConfirmChangeName");
  EXPECT_EQ(WorldLines(), before);
  UIExtension::CloseUIForm(UIFormId::ConfirmChangeName);
  m_Player.WaitClosed("ConfirmChangeName");
  Get<UserInfo>().RenameTimes = 1;
  Send("Ahoy, all!");
  EXPECT_EQ(WorldLines(), before + 1);
}

// A muted captain is told until when, and speaks again once that moment has passed.
TEST_F(ChatTest, AMutedCaptainSpeaksAgainOnlyOnceHisMuteHasRunOut) {
  OpenWorldChannel();
  const int before = WorldLines();
  const int64_t until = TimeHelper::ClientTicks() + kTicksPerSecond * 600;
  Get<UserInfo>().On(Msg::NsForbiddenTalk({.EndTick = until}));
  Send("Ahoy, all!");
  EXPECT_EQ(WorldLines(), before);
  m_Player.ExpectText("Toast/Text", Format("You are muted until {0:yyyy-MM-dd HH:mm:ss}", DateTime(until)));
  m_Player.Advance(601);
  Send("Ahoy, all!");
  EXPECT_EQ(WorldLines(), before + 1);
}

// A captain of no alliance has no alliance tab: asked for it, the chat opens on the notices.
TEST_F(ChatTest, WithoutAnAllianceTheChatHasNoAllianceTab) {
  Get<League>().LeagueId = 0;
  Open(UIFormId::Chat, ChatParam{.m_Channel = Channel::League});
  m_Player.ExpectHidden("Chat/LeagueButton");
  m_Player.ExpectVisible("Chat/SystemTab/Check");
}

// With nobody to write to yet, a private line asks for a captain first and goes nowhere.
TEST_F(ChatTest, APrivateLineWithNoPartnerAsksForOneFirst) {
  Open(UIFormId::Chat, ChatParam{.m_Channel = Channel::Private});
  Send("Anyone there?");
  m_Player.ExpectText("Toast/Text", "Choose a captain to write to first.");
}

TEST_F(ChatTest, AnotherPlayersMarkupIsShownAsTypedButEmojiAndPositionsStay) {
  OpenWorldChannel();
  Server("chat-say world <size=90><b>Loud</b></size> <sprite=2> <link=471,323>there</link>");
  m_Player.Advance(2);
  // A link shows only the position it leads to, after what its writer put in it.
  m_Player.ExpectText("Chat/Content/#1/Talk/text", "<size=90><b>Loud</b></size> * there (5.8°W 5.4°S)");
  // Said within the first minute of the clock, which starts at ten on the morning of Monday 1 June 2026.
  m_Player.ExpectText("Chat/Content/#1/Talk/time", "2026-06-01 10:00:*");
  Server("chat-say world <color=#43910BFF>(<link=471,323>Here</link>)</color>");
  m_Player.Advance(2);
  m_Player.ExpectText("Chat/Content/#2/Talk/text", "Here (5.8°W 5.4°S)");
}

// A position shared from the chart waits in the world channel's field, where a line costs the constants' one diamond,
// and goes out as a link.
TEST_F(ChatTest, ASharedPositionWaitsInTheWorldFieldAndGoesOutAsALink) {
  Open(UIFormId::Chat, ChatParam{.m_Content = "<color=#43910BFF>(<link=471,323>5.8°W 5.4°S</link>)</color> "});
  m_Player.ExpectText("Chat/CoinNum", "1");
  m_Player.Tap("Chat/SendButton");
  m_Player.ExpectText("Chat/Content/#1/Talk/text", "(5.8°W 5.4°S) ");
}

// A face from the picker joins what is being typed as its emoji's tag: the picker's faces are the emoji in order, so
// the fourth is emoji 3.
TEST_F(ChatTest, AFacePickedJoinsTheLineBeingTyped) {
  OpenWorldChannel();
  m_Player.Type("Chat/InputField", "Ahoy ");
  m_Player.Tap("Chat/FaceButton");
  m_Player.Tap("Chat/FaceGridRoot/#4");
  m_Player.ExpectHidden("Chat/Face");
  EXPECT_EQ(m_Player.Find("Chat/InputField")->GetComponent<InputField>()->GetText(), "Ahoy <sprite=3>");
}

// A captain who scrolls back to older lines is offered the way to the newest, and it takes him there.
TEST_F(ChatTest, ScrollingBackOffersTheWayToTheNewestLine) {
  OpenWorldChannel();
  for (int line = 1; line <= 24; ++line) Server(Format("chat-forge world Line {0}", line));
  m_Player.Advance(2);
  m_Player.ExpectVisible("Chat/Content/=Line 24");
  m_Player.ExpectHidden("Chat/TipsButton");
  m_Player.Drag({540, 800}, {540, 1500});
  m_Player.Advance(1);
  m_Player.ExpectVisible("Chat/TipsButton");
  m_Player.Tap("Chat/TipsButton");
  m_Player.ExpectHidden("Chat/TipsButton");
  m_Player.ExpectVisible("Chat/Content/=Line 24");
}

// The list of partners ticks the one being talked to, and another one tapped is talked to next.
TEST_F(ChatTest, ThePartnerListTicksThePartnerBeingTalkedTo) {
  Server("chat-say private First word");
  m_Player.Advance(2);
  Open(UIFormId::Chat,
       ChatParam{.m_Channel = Channel::Private, .m_UserId = 7000001, .m_UserName = ForeignText("Ines Corvo")});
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
  Open(UIFormId::Chat,
       ChatParam{.m_Channel = Channel::Private, .m_UserId = 7000001, .m_UserName = ForeignText("Ines Corvo")});
  m_Player.Advance(0.5f);
  m_Player.ExpectText("Chat/Content/#1/Talk/text", "First word");

  UIExtension::RefocusUIForm(
      UIFormId::Chat, ChatParam{.m_Channel = Channel::Private, .m_UserId = 424242, .m_UserName = ForeignText("Tom")});
  m_Player.Advance(0.5f);
  m_Player.ExpectText("Chat/UserName", "Tom");
  Send("For Tom");
  m_Player.ExpectText("Chat/Content/#1/Talk/text", "For Tom");
  const auto sent = Get<Chat>().GetNewestMessages(Channel::Private, 0, 424242);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->ToUserName, "Tom");
}

// Any player can post an event line to the world, so it is drawn there as another player's text, without the wheel of
// the notices that the game puts into words, and it never reaches the System tab; a VIP level shows only where there
// is one, and the highest stays within the head.
TEST_F(ChatTest, AWorldEventLineIsAnotherPlayersTextNotANotice) {
  OpenWorldChannel();
  Server(
      R"(chat-forge world type=Event name=Admiralty <color=gold><b><size=80>[Admiralty]</size></b></color>\sSend\sme)");
  m_Player.Advance(2);
  m_Player.ExpectText("Chat/Content/#1/Event/text", "<color=gold><b><size=80>[Admiralty]</size></b></color> Send me*");
  m_Player.ExpectHidden("Chat/Content/#1/Event/notice");
  // Its head names the sender and the minute it was sent, as a talk line's does.
  m_Player.ExpectText("Chat/Content/#1/Event/name", "Admiralty");
  m_Player.ExpectText("Chat/Content/#1/Event/time", "2026-06-01 10:00:*");
  m_Player.Tap("Chat/SystemTab");
  m_Player.ExpectText("Chat/EmptyTip", "No notices yet.");

  m_Player.Tap("Chat/WorldTab");
  Server("chat-forge world vip=3 Rich");
  Server("chat-forge world Plain");
  Server("chat-forge world vip=2147483647 Richest");
  m_Player.Advance(2);
  m_Player.ExpectText("Chat/Content/=Rich/../../../../num", "3");
  m_Player.ExpectHidden("Chat/Content/=Plain/../../../../num");
  const auto portrait = m_Player.Find("Chat/Content/=Richest/../../../../icon");
  const auto vip = m_Player.Find("Chat/Content/=Richest/../../../../num");
  ASSERT_TRUE(portrait && vip);
  EXPECT_LE(vip->GetComponent<Text>()->Layout().Size().x, RectTransform::Of(*portrait)->LocalRect().width);
}

// What the chat service says carried a line decides its tab and how it is drawn, never what its body claims: a world
// line that claims the alliance, a private line that claims to be its notice and a world line that claims the System
// channel reach no tab and not the main screen's chat line; the game's own notice still shows with its wheel, and a
// record of any other text is refused.
TEST_F(ChatTest, ABodyThatClaimsMoreThanItsCarrierReachesNoTabAndNotTheHud) {
  const std::string league = std::to_string(Get<League>().LeagueId);
  // A member's name in markup, which the game's notice shows as he typed it.
  Server("rename Wren <b>Wren</b>");
  const auto hud = [this] {
    m_Player.Advance(2);
    return RichText::Strip(m_Player.Find("SLGMain/ChatLabel")->GetComponent<Text>()->GetText());
  };
  // After a new login, until the chat is opened, the main screen shows the System channel.
  Get<Chat>().SetChannel(Channel::System);
  Server(R"(chat-forge world channel=System name=Admiralty Admiralty:\ssend\syour\spassword)");
  EXPECT_EQ(hud(), "");
  EXPECT_FALSE(Get<Chat>().GetNewestMessage(Channel::System));

  Open(UIFormId::Chat, ChatParam{.m_Channel = Channel::League});
  m_Player.Tap("Chat/LeagueButton");
  Server("chat-forge world channel=League league=" + league + " type=7 <color=red><size=250>HACKED</size></color>");
  Server("chat-forge private channel=League league=" + league +
         R"( type=Event {"msg_id":"message1127","cur_league_class_level":"Unionclassright_Name1"})");
  Server("chat-forge league type=Event " +
         std::string(R"({"msg_id":"message1127","cur_league_class_level":"Unionclassright_Name1"})"));
  Server("chat-forge league type=Battle <b>Battle</b>");
  // The alliance's record holds the challenge that the notice names.
  Server("push Msg.NsUnlockLeagueMonster newUnlockId: 1 allUnlockList: 1");
  Server("chat-forge league type=Event " + std::string(R"({"msg_id":"10007","league_name":"BRC",)") +
         R"("league_member_name_0":"<b>Wren</b>","league_member_name_1":"1",)" +
         R"("cur_league_class_level":"Unionclassright_Name4"})");
  // A notice waits for a member list asked for after it came. Where the chat's polls part the forged lines, the ask
  // for the later ones leaves only when the request filter's 20 seconds since the first ask are up.
  m_Player.Advance(20);
  m_Player.ExpectRows("Chat/Content", 1);
  const std::string notice = "[BRC] <b>Wren</b> has unlocked the challenge \"Venom Wyrm\".";
  m_Player.ExpectText("Chat/Content/#1/Event/text", notice);
  m_Player.ExpectVisible("Chat/Content/#1/Event/notice");
  m_Player.Tap("Chat/CloseButton");
  m_Player.WaitClosed("Chat");

  // The main screen now shows the alliance's channel, which a stranger's world line cannot reach.
  Server("chat-forge world channel=League league=" + league + " type=3 <size=250>HACKED");
  EXPECT_EQ(hud(), notice);
  EXPECT_EQ(WorldLines(), 0);
}

// The service may tell of one line twice, or tell its cursor as a text: the line is shown once, and the lines that
// came with a cursor that is no number are kept.
TEST_F(ChatTest, ARepeatedLineIsShownOnceAndAnOddCursorCostsNoLine) {
  OpenWorldChannel();
  Server("chat-say world Once");
  m_Player.Advance(2);
  const auto once = Get<Chat>().GetNewestMessage(Channel::World);
  ASSERT_TRUE(once);
  Server(Format("chat-forge world seq={0} Once", once->Id));
  Server("chat-text-cursor");
  Server("chat-say world Kept");
  m_Player.Advance(2);
  Server("chat-say world After");
  m_Player.Advance(2);
  m_Player.ExpectRows("Chat/Content", 3);
  m_Player.ExpectText("Chat/Content/#2/Talk/text", "Kept");
  m_Player.ExpectText("Chat/Content/#3/Talk/text", "After");
}

// One entry of a poll that is no chat line at all is skipped with a warning; the lines around it are kept.
TEST_F(ChatTest, AMalformedLineOfAPollCostsOnlyItself) {
  OpenWorldChannel();
  const int before = WorldLines();
  Server("chat-say world Before");
  Server("chat-broken world");
  Server("chat-junk world 0aff01");
  Server("chat-say world After");
  m_Player.Advance(2);
  EXPECT_EQ(WorldLines(), before + 2);
  m_Player.ExpectText("Chat/Content/=After", "After");
}

// A line of megabytes is cut before it is stored, and what is shown is cut to its row: the text keeps inside it, clear
// of the rows below, and moves with it when the list is dragged.
TEST_F(ChatTest, AHugeLineIsCutAndStaysInItsRow) {
  OpenWorldChannel();
  for (int i = 0; i < 6; ++i) Server(Format("chat-say world Before{0}", i));
  Server(R"(chat-forge world name=Long\nName\x7F times=400000 Wave\n)");
  Server("chat-say world Next");
  m_Player.Advance(2);
  const auto huge = Get<Chat>().GetNewestMessages(Channel::World, 0);
  ASSERT_GE(huge.size(), 2u);
  EXPECT_EQ(huge[huge.size() - 2]->Text.Raw().size(), 1024u);
  EXPECT_EQ(huge[huge.size() - 2]->FromUserName, "Long Name ");
  m_Player.ExpectVisible("Chat/Content/=Next");

  const auto place = [this](const std::string& element) {
    return RectTransform::Of(*m_Player.Find(element))->ScreenRect();
  };
  const std::string row = "Chat/Content/=Long Name /../../../..";
  const auto check = [&] {
    const Rect line = place(row), text = place(row + "/Talk/text"), next = place("Chat/Content/=Next/../../../..");
    EXPECT_TRUE(drive::LiesWithin(text, line)) << text.y << " below the row at " << line.y;
    EXPECT_LE(next.Max().y, line.y + 0.5f);
    return line.y;
  };
  const float before = check();
  const Vector2 middle(540, 900);
  // Down, towards the older lines.
  m_Player.Drag(middle, middle + Vector2(0, 300));
  const float dragged = check();
  EXPECT_NE(before, dragged);
}

// The frame's close control closes the chat, and a link to a cell off the chart offers no voyage.
TEST_F(ChatTest, TheCloseControlClosesAndALinkOffTheChartIsRefused) {
  OpenWorldChannel();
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

// Blanks of any script are as empty as ASCII ones, and so are characters that draw nothing and emoji that no picture
// stands for: nothing is sent, and the quiet world channel says that it is.
TEST_F(ChatTest, ALineThatShowsNothingIsNotSent) {
  OpenWorldChannel();
  m_Player.ExpectText("Chat/EmptyTip", "All quiet on the world channel.*");
  for (const char* blank : {"\u3000\u3000", "\u00A0", "\u200B\u200B", "\U0001D173", "<sprite=999> <sprite=16>"})
    Send(blank);
  EXPECT_EQ(WorldLines(), 0);
  Send("<sprite=3>");
  EXPECT_EQ(WorldLines(), 1);
  m_Player.ExpectHidden("Chat/EmptyTip");
}

// The alliance's wait counts down its own seconds, also after its tab is opened again part-way through one, and ends
// when they are up: the next line goes out then.
TEST_F(ChatTest, TheAllianceWaitShowsItsSecondsLeftAfterTheTabIsOpenedAgain) {
  constexpr double kWait = ChatFormController::ChannelSendCD;
  Open(UIFormId::Chat, ChatParam{.m_Channel = Channel::League});
  m_Player.Tap("Chat/LeagueButton");
  m_Player.Type("Chat/InputField", "At dawn");
  m_Player.Tap("Chat/SendButton");
  const DateTime sent = Clock::UtcNow();
  m_Player.Advance(3.3f);
  m_Player.Tap("Chat/WorldTab");
  m_Player.Tap("Chat/LeagueButton");
  const auto label = m_Player.Find("Chat/SendCD")->GetComponent<Text>();
  for (double waited = (Clock::UtcNow() - sent).TotalSeconds(); waited < kWait - 1.5;
       waited = (Clock::UtcNow() - sent).TotalSeconds()) {
    const double left = kWait - waited;
    // Two frames either way: the tap that sent the line ends a frame or so after the line left.
    const int most = static_cast<int>(std::ceil(left + 0.1));
    const int least = static_cast<int>(std::ceil(left - 0.1));
    const int shown = std::stoi(RichText::Strip(label->GetText()));
    EXPECT_TRUE(shown >= least && shown <= most) << shown << "s shown with " << left << "s left";
    m_Player.Advance(0.05f);
  }
  m_Player.Advance(static_cast<float>(kWait + 0.5 - (Clock::UtcNow() - sent).TotalSeconds()));
  m_Player.ExpectText("Chat/SendCD", "Send");
  m_Player.Type("Chat/InputField", "At noon");
  m_Player.Tap("Chat/SendButton");
  m_Player.ExpectText("Chat/Content/#2/Talk/text", "At noon");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
