/*
 * Plays the server's mail messages to MailList and checks what it stores, counts and announces. A
 * mail comes in two parts: a head, pushed alone or in a list, and a body, which comes in a later
 * message. Tests hand these messages to Receive, then read the counts, the stored parts, the
 * events raised and the requests sent back. Events are watched in two ways: the names of the
 * traced ones gather in m_Events, while Record keeps their contents.
 */
#include "models/mail/MailList.h"
#include "models/support/ModelFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Kind = Msg::EMailType;
using Msg::EReportType;
using Names = std::vector<std::string>;

class MailTest : public ModelFixture {
 protected:
  // EAShowMail is not traced here, so a test that cares about it must call Record before the mail
  // is opened.
  MailTest() {
    LogIn();
    Trace<MailList::EAAddMail, MailList::EAChangeRead, MailList::EAGetBody, MailList::EADeleteMail>();
  }

  // A head travels as serialized bytes inside the message, with the mail's own head nested in the
  // report's. Returning bytes lets a test set broken ones beside good ones in the same list.
  static std::string Head(Kind kind, int64_t id, EReportType type = {}, int64_t sender = 0) {
    return Msg::PbReportHead(
               {.MailHead = Msg::PbMailHead({.Id = id, .MailType = kind, .SenderId = sender}), .ReportType = type})
        .ToBytes();
  }

  MailList& Mail() { return Get<MailList>(); }
};

TEST_F(MailTest, ARepeatedPushCountsOnceAndCountsStopAtZero) {
  const Msg::NsAddNewMail push({.MailType = Kind::League, .Head = Head(Kind::League, 1)});
  Receive(push);
  Receive(push);
  EXPECT_EQ(Mail().GetUnreadMailCount(Kind::League), 1);

  Receive(Msg::NsGetMailList({.MailType = Kind::League, .Heads = {Head(Kind::League, 2)}}));
  // Mail 1 is named twice and mail 99 was never delivered. Neither the repeat nor the stranger may
  // take the unread count below zero.
  Receive(Msg::NsChangeMailRead({.MailType = Kind::League, .MailIdList = {1, 1, 99}}));
  Receive(Msg::NsRemoveMail({.MailId = 2, .MailType = Kind::League}));
  Step();
  EXPECT_EQ(Mail().GetUnreadMailCount(Kind::League), 0);
  // One EAAddMail stands for both pushes of mail 1, and the list that brought mail 2 adds none.
  EXPECT_EQ(m_Events, (Names{"EAAddMail", "EAChangeRead", "EADeleteMail"}));
}

TEST_F(MailTest, AnUnreadableHeadIsSkipped) {
  Receive(Msg::NsGetMailList(
      {.MailType = Kind::League, .Heads = {Head(Kind::League, 1), "\xff\xff", "", Head(Kind::League, 2)}}));
  // Of four heads two are kept: a bad one costs only itself, and the list still counts as
  // initialised.
  EXPECT_EQ(Mail().GetMailCount(Kind::League), 2);
  EXPECT_TRUE(Mail().GetIsInit(Kind::League));
}

TEST_F(MailTest, OpeningFetchesTheBodyOnceAndMarksItRead) {
  constexpr Kind kKind = Kind::KillMonsterReport;
  const auto& shown = Record<MailList::EAShowMail>();
  Receive(Msg::NsAddNewMail({.MailType = kKind, .Head = Head(kKind, 1)}));
  MailList::EAOpenMail::FireNow(kKind, 1);
  // Nothing is shown yet, because the body is not held: opening only sends the request, and the
  // body's arrival shows the mail.
  EXPECT_TRUE(shown.empty());

  Receive(Msg::NsGetMailBody(
      {.MailId = 1, .MailType = kKind, .MailBody = Msg::PbKillMonsterReportBody({.MonsterId = 4}).ToBytes()}));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(MailList::ToMailHead(shown[0].Head)->Id, 1);
  EXPECT_EQ(Mail().GetKillMonsterReportBody(kKind, 1)->MonsterId, 4);
  EXPECT_EQ(Mail().GetUnreadMailCount(kKind), 0);

  MailList::EAOpenMail::FireNow(kKind, 1);
  // The second opening finds the body already held, so the list of sent messages still has a
  // single request.
  EXPECT_EQ(SentNames(), Names{"NcGetMailBody"});
}

TEST_F(MailTest, ABodyThatIsFetchedAheadStaysUnreadAndShut) {
  constexpr Kind kKind = Kind::BattleReport;
  const auto& shown = Record<MailList::EAShowMail>();
  Receive(Msg::NsGetMailList({.MailType = kKind}));
  Receive(Msg::NsAddNewMail({.MailType = kKind, .Head = Head(kKind, 1, EReportType::BeScouted)}));
  // The request goes out though no one opened the mail.
  EXPECT_EQ(Sent<Msg::NcGetMailBody>().size(), 1u);

  Receive(Msg::NsGetMailBody({.MailId = 1, .MailType = kKind}));
  // The body's message gives only the mail's id and kind; the PbScoutBody matches the BeScouted
  // type in the head, so the head must be there first.
  EXPECT_TRUE(Mail().GetMailBody(kKind, 1).As<Msg::PbScoutBody>());
  EXPECT_EQ(Mail().GetUnreadMailCount(kKind), 1);
  EXPECT_TRUE(shown.empty());
}

TEST_F(MailTest, ThePlayersOwnLetterArrivesRead) {
  const auto& added = Record<MailList::EAAddMail>();
  Receive(Msg::NsAddNewMail({.MailType = Kind::MailLetter, .Head = Head(Kind::MailLetter, 1, {}, kPlayerId)}));
  Receive(Msg::NsGetMailBody({.MailId = 1, .MailType = Kind::MailLetter}));
  Step();
  EXPECT_TRUE(added.at(0).IsSelfMail);
  // No EAChangeRead appears: a letter whose sender is the player needs no marking when its body
  // comes.
  EXPECT_EQ(m_Events, (Names{"EAAddMail", "EAGetBody"}));
}

// A letter of any length is stored cut to a bound, its line feeds kept; a name, and the head's copy of the text that
// the letter's row shows, are one line each.
TEST_F(MailTest, ALettersTextAndNamesAreBoundedAsTheyArrive) {
  // The line feed is the fifth of 900,005 bytes, well inside the 2048 that are kept, so the cut
  // text still shows how it was treated.
  const std::string huge = "Dear\n" + std::string(900'000, 'w');
  Msg::PbReportHead head({.MailHead = Msg::PbMailHead({.Id = 1, .MailType = Kind::MailLetter, .SenderName = "A\nB"}),
                          .Parameters = {huge}});
  Receive(Msg::NsAddNewMail({.MailType = Kind::MailLetter, .Head = head.ToBytes()}));
  Receive(Msg::NsGetMailBody(
      {.MailId = 1,
       .MailType = Kind::MailLetter,
       .MailBody = Msg::PbMailLetterBody({.MainBody = huge, .SendName = std::string(500, 'N'), .ReceiveName = "To\nme"})
                       .ToBytes()}));
  Step();
  const auto stored = Mail().GetMailHead(Kind::MailLetter, 1).As<Msg::PbReportHead>();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Parameters.at(0).size(), 2048u);
  // The line feed became a space here, while the body below keeps it.
  EXPECT_TRUE(stored->Parameters.at(0).starts_with("Dear w"));
  EXPECT_EQ(stored->MailHead->SenderName, "A B");
  const auto body = Mail().GetMailBody(Kind::MailLetter, 1).As<Msg::PbMailLetterBody>();
  ASSERT_TRUE(body);
  EXPECT_EQ(body->MainBody.size(), 2048u);
  EXPECT_TRUE(body->MainBody.starts_with("Dear\nw"));
  EXPECT_EQ(body->SendName, std::string(64, 'N'));
  EXPECT_EQ(body->ReceiveName, "To me");
}

// Each of a letter's words is read from its own place: a row that showed the receiver as the sender, or the tag as
// the first words, would send a reply to the wrong captain.
TEST_F(MailTest, ALettersWordsAreReadEachFromItsOwnPlace) {
  const Msg::PbReportHead head(
      {.MailHead = Msg::PbMailHead({.ReceiverName = "Bo", .SenderName = "Ada"}), .Parameters = {"Ahoy", "[SEA]"}});
  const auto words = MailList::WordsOf(head);
  EXPECT_EQ(words.SenderName, "Ada");
  EXPECT_EQ(words.ReceiverName, "Bo");
  EXPECT_EQ(words.FirstWords, "Ahoy");
  EXPECT_EQ(words.SenderTag, "[SEA]");

  // With no mail head and one parameter, the missing words come back empty.
  const auto untagged = MailList::WordsOf(Msg::PbReportHead({.Parameters = {"Ahoy"}}));
  EXPECT_EQ(untagged.FirstWords, "Ahoy");
  EXPECT_TRUE(untagged.SenderTag.Empty() && untagged.SenderName.Empty());

  const auto body =
      MailList::WordsOf(Msg::PbMailLetterBody({.MainBody = "Hi\nthere", .SendName = "Ada", .ReceiveName = "Bo"}));
  EXPECT_EQ(body.SendName, "Ada");
  EXPECT_EQ(body.ReceiveName, "Bo");
  EXPECT_EQ(body.Text, "Hi\nthere");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
