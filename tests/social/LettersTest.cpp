#include <tuple>

#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "data/TableConst.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/network/NetworkChannel.h"
#include "game/support/NetworkTestAccess.h"
#include "messages/Mail.h"
#include "messages/Player.h"
#include "models/mail/MailList.h"
#include "models/mail/MailScreenParams.h"
#include "models/player/UserInfo.h"
#include "panels/helpers/ChatEscape.h"
#include "panels/support/ScreenFixture.h"
#include "social/mail/MailLetterItem.h"
#include "social/mail/MailUtils.h"
#include "social/mail/TransportReportItem.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/social/Mail.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Kind = Msg::EMailType;

class LettersTest : public ScreenFixture {
 protected:
  struct Letter {
    int64_t MailId = 0;
    int64_t SenderId = 0;
  };

  // The letters of that sender, oldest first.
  std::vector<Letter> LettersFrom(const std::string& sender) {
    std::vector<Letter> letters;
    for (const auto& [id, head] : *Get<MailList>().GetMailHeads(Kind::MailLetter)) {
      const auto mail = MailList::ToMailHead(head);
      if (mail->SenderName == sender) letters.push_back({id, mail->SenderId});
    }
    return letters;
  }

  int64_t AnyMail(Kind kind) { return Get<MailList>().GetMailHeads(kind)->begin()->first; }

  void Remove(Kind kind, int64_t id) {
    NetworkTestAccess::Send(Msg::NcRemoveMail({.MailType = kind, .MailId = id}));
    m_Player.Advance(0.5f);
  }

  // The mailbox on its letters, and the conversation of that correspondent's row opened from it.
  void OpenConversationWith(const std::string& correspondent) {
    Open(UIFormId::Mail);
    m_Player.Tap("Mail/PersonalBtn");
    m_Player.Advance(1);
    m_Player.Tap("Mail/=*" + correspondent + "*/../../../OpenBtn");
    m_Player.WaitOpen("SLGMailLetterDetail");
    m_Player.Advance(1);
  }

  std::vector<std::string> ShownLetters() {
    std::vector<std::string> texts;
    for (const auto& view : m_Player.Find("SLGMailLetterDetail/ScrollItemRoot")->Children()) {
      if (view->ActiveSelf()) texts.push_back(TextOf(view));
    }
    return texts;
  }

  // The path of the shown row of the list whose texts hold the words, by its place among the shown rows.
  std::string RowShowing(const std::string& list, const std::string& words) {
    int place = 0;
    for (const auto& view : m_Player.Find(list)->Children()) {
      if (!view->ActiveSelf()) continue;
      ++place;
      if (TextOf(view).find(words) != std::string::npos) return Format("{0}/#{1}", list, place);
    }
    ADD_FAILURE() << "No row of " << list << " shows " << words;
    return list;
  }

  static MailLetterDetailHead Conversation(const std::vector<Letter>& letters, const std::string& name) {
    MailLetterDetailHead head{.ToUserId = letters.at(0).SenderId, .ToUserName = ForeignText(name)};
    for (const Letter& letter : letters) head.MailIds.push_back(letter.MailId);
    return head;
  }

  void ExpectToast(const std::string& key) { m_Player.ExpectText("Toast/Text", Localize(key)); }
};

MATCHER_P(Says, text, "") { return arg.find(text) != std::string::npos; }

// One letter over the frame limit costs only itself, as it arrives and in the list: the connection holds and every
// other letter can be read. (That a long mailbox comes in pages under the limit is the sandbox's own test.)
TEST_F(LettersTest, AnOversizedLetterCostsNeitherTheConnectionNorTheRest) {
  m_Errors.Allow("Skipped Msg.NsAddNewMail of");
  m_Errors.Allow("Skipped Msg.NsGetMailList of");
  Server("letter-flood Mara 1 360000");
  Server("letter Bonny Still afloat");
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/PersonalBtn");
  m_Player.Advance(2);
  EXPECT_TRUE(HotfixMain::NetworkChannel().Connected());
  EXPECT_TRUE(LettersFrom("Mara").empty());
  const auto bonny = LettersFrom("Bonny");
  ASSERT_EQ(bonny.size(), 1u);
  Open(UIFormId::SLGMailLetterDetail, Conversation(bonny, "Bonny"));
  m_Player.Advance(1);
  EXPECT_THAT(ShownLetters(), testing::Contains(testing::HasSubstr("Still afloat")));
}

// The server keeps fifty letters of a conversation: the fiftieth arriving removes nothing, the fifty-first the oldest.
// The captain's own reply is one of them; another correspondent's letter counts in his own conversation only.
TEST_F(LettersTest, TheOldestLetterGoesOnlyOnceAConversationHoldsMoreThanTheServerKeeps) {
  const int kept = GetIntConst(TableConst::MailLimit);
  Server("letter Rackham Mind the reef");
  Server(Format("letter-flood Bonny {0}", kept - 2));
  m_Player.Advance(1);
  const auto letters = LettersFrom("Bonny");
  MailList::NcAddMailLetter(letters.at(0).SenderId, ForeignText("Bonny"), "Aye", 0);
  m_Player.Advance(1);
  Open(UIFormId::SLGMailLetterDetail, Conversation(letters, "Bonny"));
  m_Player.Advance(1);
  CountSent("NcRemoveMail");
  Server("letter Bonny The last that fits");
  m_Player.Advance(1);
  EXPECT_EQ(CountSent("NcRemoveMail"), 0);
  Server("letter Bonny One too many");
  m_Player.Advance(1);
  EXPECT_EQ(CountSent("NcRemoveMail"), 1);
  // Letters of the same moment go in the order they came: the first of the flood, not the one that just came.
  EXPECT_FALSE(Get<MailList>().GetMailHead(Kind::MailLetter, letters.front().MailId));
  EXPECT_THAT(ShownLetters(), testing::Contains(Says("One too many")));
}

TEST_F(LettersTest, AConversationHoldsOnlyItsCorrespondentsLettersAndNothingOfTheLastOne) {
  Server("letter Bonny Fair winds");
  Server("letter Rackham Mind the reef");
  const auto rackham = LettersFrom("Rackham");
  Open(UIFormId::SLGMailLetterDetail, Conversation(LettersFrom("Bonny"), "Bonny"));
  ASSERT_THAT(ShownLetters(), testing::ElementsAre(Says("Fair winds")));

  // The player's copy of a letter to someone else is fetched but not shown here; a new one from Bonny is.
  MailList::NcAddMailLetter(rackham.at(0).SenderId, ForeignText("Rackham"), "Aye", 0);
  Server("letter Bonny Timber?");
  m_Player.Advance(1);
  EXPECT_THAT(ShownLetters(), testing::ElementsAre(Says("Fair winds"), Says("Timber?")));

  // Only the deletion of one of its letters changes it, and only that letter's view goes.
  Server("mail bescouted");
  Remove(Kind::BattleReport, AnyMail(Kind::BattleReport));
  Remove(Kind::MailLetter, LettersFrom("Bonny").back().MailId);
  EXPECT_THAT(ShownLetters(), testing::ElementsAre(Says("Fair winds")));

  // Closed with the back key, and opened on a letter whose body does not come: nothing of Bonny's stays.
  m_Player.Back();
  m_Player.WaitClosed("SLGMailLetterDetail");
  m_Client.ServerCommand("silence Msg.NcGetMailBody");
  UIExtension::OpenUIForm(UIFormId::SLGMailLetterDetail, Conversation(rackham, "Rackham"));
  m_Player.WaitOpen("SLGMailLetterDetail");
  EXPECT_THAT(ShownLetters(), testing::IsEmpty());
  m_Client.ServerCommand("resume");
}

// A letter that goes while the mailbox is open leaves its conversation's row with the rest: opened, the
// conversation shows the letter that stays. When its last letter goes, its row goes, and only its row.
TEST_F(LettersTest, AConversationOpenedAfterOneOfItsLettersWentShowsTheRest) {
  Server("letter Rackham Mind the reef");
  Server("letter Bonny Fair winds");
  Server("letter Bonny Timber?");
  m_Player.Advance(1);
  const auto letters = LettersFrom("Bonny");
  ASSERT_EQ(letters.size(), 2);
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/PersonalBtn");
  m_Player.Advance(0.5f);
  Remove(Kind::MailLetter, letters.front().MailId);
  m_Player.Tap("Mail/=*Bonny*/../../../OpenBtn");
  m_Player.WaitOpen("SLGMailLetterDetail");
  m_Player.Advance(1);
  EXPECT_THAT(ShownLetters(), testing::ElementsAre(Says("Timber?")));
  m_Player.Back();
  m_Player.WaitClosed("SLGMailLetterDetail");
  Remove(Kind::MailLetter, letters.back().MailId);
  m_Player.ExpectRows("Mail/Content", 1);
  m_Player.ExpectVisible("Mail/=*Rackham*");
}

// A letter that comes while its conversation is open is read there: back in the mailbox, its row counts it unread no
// more.
TEST_F(LettersTest, ALetterReadInItsOpenConversationIsNoLongerCountedOnItsRow) {
  Server("letter Bonny Fair winds");
  m_Player.Advance(1);
  OpenConversationWith("Bonny");
  Server("letter Bonny Timber?");
  m_Player.Advance(1);
  ASSERT_THAT(ShownLetters(), testing::ElementsAre(Says("Fair winds"), Says("Timber?")));
  m_Player.Back();
  m_Player.WaitClosed("SLGMailLetterDetail");
  m_Player.ExpectVisible("Mail/=*Bonny*");
  m_Player.ExpectHidden("Mail/=*Bonny*/../../../RedPoint");
}

TEST_F(LettersTest, BeyondTheLimitTheCorrespondentsOldestLetterGoes) {
  for (int i = 0; i <= 50; ++i) Server("letter Bonny Letter " + std::to_string(i));
  const auto letters = LettersFrom("Bonny");
  Open(UIFormId::SLGMailLetterDetail, Conversation(letters, "Bonny"));
  Server("letter Bonny The last");
  m_Player.Advance(1);
  EXPECT_EQ(CountSent("NcRemoveMail"), 1);
  EXPECT_FALSE(Get<MailList>().GetMailHead(Kind::MailLetter, letters.front().MailId));
  EXPECT_EQ(LettersFrom("Bonny").size(), 51);
  const auto shown = ShownLetters();
  ASSERT_EQ(shown.size(), 51);
  EXPECT_THAT(shown.front(), Says("Letter 1"));
  EXPECT_THAT(shown.back(), Says("The last"));
  // The conversation stays at its newest letter, with the oldest scrolled out of sight above.
  m_Player.ExpectVisible("SLGMailLetterDetail/=The last");
  m_Player.ExpectHidden("SLGMailLetterDetail/=Letter 1");
}

// A mailbox listed again, newest first, as after a restart, need not number its letters in the order they were
// written: the one that goes beyond the limit is the one written first, whatever its id or its place in the list.
TEST_F(LettersTest, BeyondTheLimitTheLetterWrittenFirstGoesWhateverItsId) {
  const int kept = GetIntConst(TableConst::MailLimit);
  Server(Format("letter-flood Bonny {0}", kept));
  const auto letters = LettersFrom("Bonny");
  ASSERT_EQ(static_cast<int>(letters.size()), kept);
  // Written a minute apart in an order of their own: the first by id last, the eighth by id first of all.
  constexpr int kStep = 7;
  constexpr size_t kWrittenFirst = 7;
  std::vector<std::pair<int64_t, std::string>> listed;
  for (size_t i = 0; i < letters.size(); ++i) {
    Msg::PbReportHead head =
        *Get<MailList>().GetMailHeads(Kind::MailLetter)->at(letters[i].MailId).As<const Msg::PbReportHead>();
    const int64_t minutesBefore = static_cast<int64_t>(i * kStep % letters.size());
    head.MailHead->Ticks -= minutesBefore * 60'000;
    listed.emplace_back(head.MailHead->Ticks, head.ToBytes());
  }
  std::ranges::sort(listed, std::greater{});
  Msg::NsGetMailList list({.MailType = Kind::MailLetter});
  for (const auto& [ticks, bytes] : listed) list.Heads.push_back(bytes);
  Get<MailList>().On(list);

  Open(UIFormId::SLGMailLetterDetail, Conversation(letters, "Bonny"));
  m_Player.Advance(1);
  CountSent(kAnyRequest);
  Server("letter Bonny One too many");
  m_Player.Advance(1);
  EXPECT_EQ(CountSent("NcRemoveMail"), 1);
  EXPECT_FALSE(Get<MailList>().GetMailHead(Kind::MailLetter, letters.at(kWrittenFirst).MailId));
  EXPECT_TRUE(Get<MailList>().GetMailHead(Kind::MailLetter, letters.front().MailId));
  EXPECT_EQ(static_cast<int>(LettersFrom("Bonny").size()), kept);
}

// The captain's reply stands on his own side, under his name and portrait, and the correspondent's letter on hers.
// His portrait is made to differ from Bonny's, so that a row drawn with the other side's shows.
TEST_F(LettersTest, EachSideOfAConversationShowsItsOwnWriter) {
  constexpr int kBeardPortrait = 3;
  NetworkTestAccess::Send(Msg::NcChangeUserIcon({.IconId = kBeardPortrait}));
  Server("letter Bonny Fair winds");
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/PersonalBtn");
  m_Player.Tap("Mail/=*Bonny*/../../../OpenBtn");
  m_Player.WaitOpen("SLGMailLetterDetail");
  m_Player.Type("SLGMailLetterDetail/InputField", "Gladly");
  m_Player.Tap("SLGMailLetterDetail/SendBtn");
  m_Player.Advance(1);

  const std::string mine = RowShowing("SLGMailLetterDetail/ScrollItemRoot", "Gladly");
  m_Player.ExpectText(mine + "/SelfName", Get<UserInfo>().UserName);
  m_Player.ExpectText(mine + "/DateTime", "2026-*");
  m_Player.ExpectPicture(mine + "/HeadIcon", "*/SlgLordHead/BeardSlateMedal192.png");
  m_Player.ExpectHidden(mine + "/Other");
  const std::string hers = RowShowing("SLGMailLetterDetail/ScrollItemRoot", "Fair winds");
  m_Player.ExpectText(hers + "/OtherName", "Bonny");
  m_Player.ExpectPicture(hers + "/OtherHeadIcon", "*/SlgLordHead/PirateCaptainNavyMedal192.png");
  m_Player.ExpectHidden(hers + "/Self");
}

TEST_F(LettersTest, AReplyOfUnicodeBlanksIsNotSent) {
  Server("letter Bonny Fair winds");
  Open(UIFormId::SLGMailLetterDetail, Conversation(LettersFrom("Bonny"), "Bonny"));
  CountSent("any");
  m_Player.Type("SLGMailLetterDetail/InputField", "\u3000\u2060");
  m_Player.Tap("SLGMailLetterDetail/SendBtn");
  ExpectToast("MailIntegrationText4");
  EXPECT_EQ(CountSent("NcAddMailLetter"), 0);
}

TEST_F(LettersTest, ALetterGoesOnlyToANameThatTheServerKnows) {
  Server("letter Bonny Ahoy");
  const std::string self = Get<UserInfo>().UserName;
  Open(UIFormId::SLGCreateMailLetter,
       OpenCreateLetterUIParam{.m_LtterParameter = {.ToUserId = 1, .ToUserName = ForeignText(self)}});
  EXPECT_FALSE(m_Player.Find("SLGCreateMailLetter/ContactsBtn")->ActiveInHierarchy());
  m_Player.Type("SLGCreateMailLetter/InputBody", "Ahoy");
  m_Player.Tap("SLGCreateMailLetter/SendBtn");
  ExpectToast("MailPtoP29");
  m_Player.Type("SLGCreateMailLetter/InputContacts", "Nobody");
  // Blanks of any script are blank.
  m_Player.Type("SLGCreateMailLetter/InputBody", "   \u3000\u200B\u00A0");
  m_Player.Tap("SLGCreateMailLetter/SendBtn");
  ExpectToast("MailIntegrationText4");
  EXPECT_EQ(CountSent("NcCheckName"), 0);

  m_Player.Type("SLGCreateMailLetter/InputBody", "Ahoy");
  m_Player.Tap("SLGCreateMailLetter/SendBtn");
  m_Player.Advance(0.5f);
  ExpectToast("MailIntegrationText3");
  EXPECT_EQ(CountSent("NcAddMailLetter"), 0);
  m_Player.ExpectText("SLGCreateMailLetter/InputBody", "Ahoy");

  m_Player.Type("SLGCreateMailLetter/InputContacts", "Bonny");
  m_Player.Tap("SLGCreateMailLetter/SendBtn");
  m_Player.WaitClosed("SLGCreateMailLetter");
  EXPECT_EQ(CountSent("NcAddMailLetter"), 1);
  Open(UIFormId::SLGCreateMailLetter, OpenCreateLetterUIParam{.IsOpenContactBtn = true});
  m_Player.ExpectText("SLGCreateMailLetter/InputBody", "");
}

TEST_F(LettersTest, ANoticeOpenedAgainForAMailThatIsNotHereShowsNothingOfTheLast) {
  Server("mail welcome");
  MailList::EAOpenMail::Fire({.MailType = Kind::SystemNotification, .MailId = AnyMail(Kind::SystemNotification)});
  m_Player.WaitOpen("SLGSystemNotification");
  m_Player.ExpectText("SLGSystemNotification/TitleText", "Welcome, Captain");
  m_Player.Advance(1);
  EXPECT_EQ(m_Player.Find("SLGSystemNotification/PropBodyPanel")->Children().size(), 2);
  // The welcome's 5,000 gold and 200 fish, each counted under its own picture.
  for (const auto& [cell, count, picture] :
       {std::tuple{1, "5000", "*/TwoCoinsGold.png"}, {2, "200", "*/DoubleFishFoam.png"}}) {
    m_Player.ExpectText(Format("SLGSystemNotification/PropBodyPanel/#{0}/LeftNum", cell), count);
    m_Player.ExpectPicture(Format("SLGSystemNotification/PropBodyPanel/#{0}/Icon", cell), picture);
  }
  m_Player.Back();
  m_Player.WaitClosed("SLGSystemNotification");
  Open(UIFormId::SLGSystemNotification, SystemNotificationParam{999});
  m_Player.ExpectText("SLGSystemNotification/TitleText", "");
  EXPECT_FALSE(m_Player.Find("SLGSystemNotification/Panel")->ActiveSelf());
  EXPECT_TRUE(m_Player.Find("SLGSystemNotification/PropBodyPanel")->Children().empty());
}

// An operator's notice is free text: its row takes the title from the head and the table's line for such notices,
// marked only when it encloses goods; opened, it shows the body's own title and text, the text on one unbroken line.
TEST_F(LettersTest, AnOperatorsNoticeShowsItsOwnTitleAndText) {
  constexpr auto kKind = Kind::SystemNotification;
  const std::string gm = std::to_string(static_cast<int>(Msg::ESystemNotification::Gmsystem));
  const int64_t now = TimeHelper::ClientTicks();
  const auto notice = [&](int64_t id, const char* title, const char* goods, int64_t ticks) {
    Get<MailList>().On(Msg::NsAddNewMail(
        {.MailType = kKind,
         .Head = Msg::PbReportHead({.MailHead = Msg::PbMailHead({.Id = id, .MailType = kKind, .Ticks = ticks}),
                                    .ReportType = Msg::EReportType::SystemNotification,
                                    .Parameters = {gm, title, goods}})
                     .ToBytes()}));
  };
  notice(961, "Harbour closed", "0", now - 1);
  notice(962, "Storm gifts", "1", now);
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/SystemBtn");
  m_Player.Advance(0.2f);
  m_Player.ExpectRows("Mail/Content", 2);
  m_Player.ExpectText("Mail/Content/#1/Title", "Storm gifts");
  m_Player.ExpectText("Mail/Content/#1/Desc", "A word from the harbour master.");
  m_Player.ExpectVisible("Mail/Content/#1/ItemIcon");
  m_Player.ExpectText("Mail/Content/#2/Title", "Harbour closed");
  m_Player.ExpectHidden("Mail/Content/#2/ItemIcon");

  // The sandbox never sent this notice, so its body comes here as the server's answer to the tap.
  m_Errors.Allow("There is no such mail");
  m_Player.Tap("Mail/Content/#1/OpenBtn");
  m_Player.Advance(0.2f);
  EXPECT_EQ(CountSent("NcGetMailBody"), 1);
  Get<MailList>().On(Msg::NsGetMailBody(
      {.MailId = 962,
       .MailType = kKind,
       .MailBody = Msg::PbSystemNotificationReportBody(
                       {.Ticks = now, .Title = "Gifts after the storm", .MainBody = "Keep to harbour tonight."})
                       .ToBytes()}));
  m_Player.WaitOpen("SLGSystemNotification");
  m_Player.ExpectText("SLGSystemNotification/TitleText", "Gifts after the storm");
  EXPECT_EQ(m_Player.Find("SLGSystemNotification/BodyText")->GetComponent<Text>()->GetText(),
            "Keep\u00a0to\u00a0harbour\u00a0tonight.");
}

// The notice that brings the list to its limit takes none away; the one after it takes the oldest, and only that.
TEST_F(LettersTest, TheNoticeThatFillsTheLimitTakesNoneAndTheNextTakesTheOldest) {
  const int kept = GetIntConst(TableConst::MailLimit);
  for (int i = 0; i < kept - 1; ++i) Server("mail welcome");
  const auto oldest = AnyMail(Kind::SystemNotification);
  Open(UIFormId::SLGMailReport, Kind::SystemNotification);
  CountSent("any");
  Server("mail welcome");
  m_Player.Advance(1);
  EXPECT_EQ(CountSent("NcRemoveMail"), 0);
  Server("mail welcome");
  m_Player.Advance(1);
  EXPECT_EQ(CountSent("NcRemoveMail"), 1);
  EXPECT_FALSE(Get<MailList>().GetMailHead(Kind::SystemNotification, oldest));
  EXPECT_EQ(Get<MailList>().GetMailCount(Kind::SystemNotification), kept);
}

TEST_F(LettersTest, BeyondTheLimitTheOldestNoticesGo) {
  for (int i = 0; i < 51; ++i) Server("mail welcome");
  const auto first = Get<MailList>().GetMailHeads(Kind::SystemNotification)->begin()->first;
  Open(UIFormId::SLGMailReport, Kind::SystemNotification);
  CountSent("any");
  Server("mail welcome");
  m_Player.Advance(1);
  EXPECT_EQ(CountSent("NcRemoveMail"), 2);
  EXPECT_FALSE(Get<MailList>().GetMailHead(Kind::SystemNotification, first));
  EXPECT_EQ(Get<MailList>().GetMailCount(Kind::SystemNotification), 50);
}

// A correspondent's row opens on the letters the server keeps of the conversation, the newest fifty: of fifty-one,
// each a moment after the last, all but the first.
TEST_F(LettersTest, AConversationOpensOnAsManyOfItsNewestLettersAsTheServerKeeps) {
  const int kept = GetIntConst(TableConst::MailLimit);
  for (int letter = 1; letter <= kept + 1; ++letter) {
    Server(Format("letter Bonny Letter {0}.", letter));
    m_Player.Advance(drive::Player::kFrameSeconds);
  }
  OpenConversationWith("Bonny");
  const auto shown = ShownLetters();
  ASSERT_EQ(static_cast<int>(shown.size()), kept);
  EXPECT_THAT(shown.front(), Says("Letter 2."));
  EXPECT_THAT(shown.back(), Says(Format("Letter {0}.", kept + 1)));
}

TEST_F(LettersTest, AConversationRowTellsWhoWroteLastAndWhatIsUnread) {
  Server("letter Bonny Fair winds");
  Server("letter Bonny Timber?");
  std::vector<int64_t> ids;
  for (const Letter& letter : LettersFrom("Bonny")) ids.push_back(letter.MailId);
  const auto row = Show("MailLetterItem");
  const auto rc = row->GetComponent<ReferenceCollector>();
  const auto shows = [&](const char* key) { return rc->Get(key)->ActiveSelf(); };
  MailLetterItem item(row);
  item.RefreshUI(ids, 2);
  EXPECT_EQ(item.talkToName, "Bonny");
  EXPECT_TRUE(shows("NoReadIcon") && shows("RedPoint") && !shows("ReadIcon") && !shows("SendOutIcon"));
  EXPECT_EQ(rc->Get<Text>("LetterCount")->GetText(), "2");
  EXPECT_EQ(rc->Get<Text>("LetterContent")->GetText(), "Timber?");
  EXPECT_EQ(rc->Get<Text>("LetterTo")->GetText(), "Bonny to " + Get<UserInfo>().UserName);
  EXPECT_TRUE(rc->Get<Text>("DateText")->GetText().starts_with("2026-06-01 ")) << rc->Get<Text>("DateText")->GetText();
  item.RefreshUI(ids, 0);
  EXPECT_TRUE(shows("ReadIcon") && !shows("NoReadIcon") && !shows("RedPoint"));
  // A single letter unread is as unread as two.
  item.RefreshUI(ids, 1);
  EXPECT_TRUE(shows("NoReadIcon") && shows("RedPoint") && !shows("ReadIcon"));
  item.SetSendMailIcon(Get<UserInfo>().UserId);
  EXPECT_TRUE(shows("SendOutIcon") && !shows("ReadIcon"));
  EXPECT_FALSE(shows("SelectedIcon"));
  item.ClickSelecteBtn();
  EXPECT_TRUE(item.isSelected && shows("SelectedIcon"));
}

// A notice's arguments from the third parameter on, with the names and times that its type looks up.
TEST_F(LettersTest, ANoticesArgumentsAreLookedUpByItsType) {
  const auto arguments = [](std::vector<std::string> parameters) {
    std::vector<std::string> shown;
    for (const Markup& argument :
         MailUtils::SystemNotificationArguments(Msg::PbReportHead({.Parameters = std::move(parameters)}), 2))
      shown.push_back(argument.Source());
    return shown;
  };
  using List = std::vector<std::string>;
  EXPECT_EQ(arguments({"4", "0", "Wren", "1"}), (List{"Wren", Localize("Unionclassright_Name1").Source()}));
  EXPECT_EQ(arguments({"16", "0", "Brine", "", "Mail_Combat75"}),
            (List{"Brine", Localize("Mail_Combat75").Source(), "Mail_Combat75"}));
  EXPECT_EQ(arguments({"18", "0", "x", "Mail_Combat75", "639159066050000000"}),
            (List{"x", Localize("Mail_Combat75").Source(), "2026-06-01 10:30:05"}));
  EXPECT_EQ(arguments({"9", "0", "", "", "Reef"}), (List{"Reef", ""}));
  EXPECT_EQ(arguments({"9", "0", "North", "South", "Reef"}),
            (List{"Reef", Localize("SystemNotificationText10001", "North", "South").Source()}));
  EXPECT_EQ(arguments({"5", "0", "<b>Wren</b> <sprite=3>"}).at(0), EscapeChat("<b>Wren</b> <sprite=3>").Source());
  EXPECT_NE(arguments({"5", "0", "<b>Wren</b>"}).at(0), "<b>Wren</b>");
  EXPECT_ANY_THROW(arguments({"18", "0", "x"}));
  EXPECT_ANY_THROW(arguments({"12", "0", "99", "a sea monster", "99"}));
  EXPECT_ANY_THROW(arguments({"4", "0", "Wren", "not a class"}));
}

// The goods come in pairs after the flag; a list of any other length has none. Supplies sent and arrived name the
// harbour they reached, when the report names it.
TEST_F(LettersTest, ATransportRowReadsItsFlagAndPairsOfGoods) {
  struct Case {
    Msg::EReportType Type;
    std::vector<std::string> Parameters;
    const char* Title;
    std::vector<std::string> Lines;
    std::string Receiver = "";
    const char* Named = "Wren";
  };
  using Msg::EReportType;
  const Case cases[] = {
      {EReportType::TransportSend, {"True", "1", "500", "5", "300"}, "BuildingTransport14", {"x500", "x300"}},
      {EReportType::TransportSend, {"True", "1", "500"}, "BuildingTransport14", {"x500"}, "Bonny", "Bonny"},
      {EReportType::TransportSend, {"False", "1", "500"}, "BuildingTransport19", {"x500"}, "Bonny"},
      {EReportType::TransportReceive, {"false", "4", "20"}, "BuildingTransport19", {"x20"}},
      {EReportType::TransportReceive, {"TRUE", "4", "1,000"}, "BuildingTransport15", {"x1,000"}, "Bonny"},
      {EReportType::TransportSend, {"True", "3", "10", "6"}, "BuildingTransport14", {}},
      {EReportType::TransportSend, {"True", "x", "10", "3", "7"}, "BuildingTransport14", {"x7"}},
      // No transport carries less than nothing: such an amount is left out, and the rest is shown.
      {EReportType::TransportReceive, {"True", "1", "-500", "5", "300"}, "BuildingTransport15", {"x300"}},
  };
  const auto row = Show("SLGTransportReport")->GetComponent<ReferenceCollector>()->Get("ItemTemplate");
  // One row for every case, as the list refills its rows: each filling shows its own goods alone.
  ListCell cell(row);
  TransportReportItem item(cell);
  for (const Case& each : cases) {
    item.Refresh(Msg::PbReportHead({.MailHead = Msg::PbMailHead({.ReceiverName = each.Receiver, .SenderName = "Wren"}),
                                    .ReportType = each.Type,
                                    .Parameters = each.Parameters}));
    const auto rc = row->GetComponent<ReferenceCollector>();
    EXPECT_EQ(rc->Get<Text>("Title")->GetText(), Localize(each.Title, each.Named)) << each.Parameters[0];
    std::vector<std::string> lines;
    for (const auto& line : rc->Get("ItemRoot")->Children()) {
      if (line->ActiveSelf()) lines.push_back(TextOf(line));
    }
    EXPECT_EQ(lines, each.Lines) << each.Parameters.size();
    // A shipment sent out and one received have marks of their own, loaded by the next frame.
    m_Player.Advance(drive::Player::kFrameSeconds);
    const char* mark = each.Type == EReportType::TransportSend ? "657" : "656";
    const auto sprite = rc->Get<Image>("ItemStateIcon")->GetSprite();
    ASSERT_TRUE(sprite);
    const std::string picture =
        sprite->Name.empty() && sprite->GetTexture() ? sprite->GetTexture()->Name : sprite->Name;
    EXPECT_THAT(picture, testing::HasSubstr(Format("SlgBuildingView_{0}_", mark)));
  }
}

// The contact picker names the recent correspondents, and on its alliance tab the alliance's members.
TEST_F(LettersTest, ThePickerNamesTheContacts) {
  Open(UIFormId::SLGCreateMailLetter,
       OpenCreateLetterUIParam{.IsOpenContactBtn = true,
                               .RecentList = {LetterParameter{.ToUserName = ForeignText("Bonny")}}});
  m_Player.Tap("SLGCreateMailLetter/ContactsBtn");
  m_Player.ExpectVisible("SLGCreateMailLetter/SelectContacts/=Bonny");
  m_Player.Tap("SLGCreateMailLetter/SelectContacts/LeagueBtn");
  m_Player.ExpectVisible("SLGCreateMailLetter/SelectContacts/=Wren");
  // The captain is no contact of his own, and the contact tapped is marked, he alone.
  EXPECT_FALSE(m_Player.Find("SLGCreateMailLetter/SelectContacts/=" + Get<UserInfo>().UserName));
  m_Player.Tap("SLGCreateMailLetter/SelectContacts/=Wren");
  const std::string list = "SLGCreateMailLetter/SelectContacts/Grid";
  m_Player.ExpectVisible(RowShowing(list, "Wren") + "/SelectBgIcon");
  m_Player.ExpectHidden(RowShowing(list, "Bellamy") + "/SelectBgIcon");
}

// The picker's recent correspondents stop at twenty: the first of twenty-one writers is not among them.
TEST_F(LettersTest, ThePickerNamesTwentyRecentCorrespondentsAtMost) {
  constexpr int kWriters = 21;
  for (int writer = 1; writer <= kWriters; ++writer) Server(Format("letter Writer{0} Ahoy", writer));
  m_Player.Advance(1);
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/PersonalBtn");
  m_Player.Tap("Mail/LetterBtn");
  m_Player.WaitOpen("SLGCreateMailLetter");
  m_Player.Tap("SLGCreateMailLetter/ContactsBtn");
  // The newest twenty wrote from the second writer on: dragged to its end, the list ends with him.
  const Rect list = m_Player.Shown("SLGCreateMailLetter/SelectContacts/Grid");
  const Vector2 reach(0, list.height * 0.4f);
  for (int drag = 0; drag < 5; ++drag) m_Player.Drag(list.Center() + reach, list.Center() - reach);
  m_Player.Advance(1);
  EXPECT_TRUE(m_Player.Find("SLGCreateMailLetter/SelectContacts/=Writer2"));
  EXPECT_FALSE(m_Player.Find("SLGCreateMailLetter/SelectContacts/=Writer1"));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
