// Whatever another captain types, as a name, a line or a letter, every row that shows it draws it as typed: its markup
// is never taken for the client's own.
#include <string>

#include "base/Strings.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/LeagueSettings.h"
#include "models/chat/ChatScreenParams.h"
#include "models/mail/MailScreenParams.h"
#include "models/player/UserInfo.h"
#include "panels/params/LeagueParams.h"
#include "panels/support/ScreenFixture.h"
#include "world/kingcity/KingCityInfoFormController.h"

namespace velmora {
namespace {

// A name and a line at once, without blanks, so that the sandbox's commands take it as one word.
constexpr std::string_view kMarkup = "<color=red><b><size=90>Hostile</size></b></color>";

class OtherPlayersWordsTest : public ScreenFixture {
 protected:
  // Every text of the open forms that shows the word must show the markup around it too, and the form under test must
  // show it somewhere: the list under a letter that shows nothing does not count for the letter. Returns how many of
  // that form's texts did.
  int ExpectShownAsTyped(const std::string& formUnderTest, const std::string& where) {
    m_Player.Advance(1);
    const std::u32string typed = RichText::Unstyled(kMarkup).Characters;
    const std::u32string word = U"Hostile";
    int shown = 0;
    for (const drive::OpenForm& form : m_Client.Forms()) {
      if (!form.Root) continue;
      for (const auto& text : form.Root->GetComponentsInChildren<Text>()) {
        const std::u32string drawn = RichText::Parse(text->GetText()).Characters;
        if (drawn.find(word) == std::u32string::npos) continue;
        shown += form.Name == formUnderTest;
        EXPECT_NE(drawn.find(typed), std::u32string::npos)
            << where << ": " << form.Name << " draws \"" << text->GetText() << "\" as markup";
      }
    }
    EXPECT_GT(shown, 0) << where << ": " << formUnderTest << " shows the word nowhere";
    return shown;
  }

  const std::string m_Markup{kMarkup};
};

TEST_F(OtherPlayersWordsTest, ChatLettersTheNoticeAndTheBoardShowMarkupAsTyped) {
  Server("chat-say world " + m_Markup);
  Server("chat-say league " + m_Markup);
  Open(UIFormId::Chat, ChatParam{.m_Channel = Msg::EChatChannelType::World});
  m_Player.Tap("Chat/WorldTab");
  ExpectShownAsTyped("Chat", "the world chat");
  m_Player.Tap("Chat/LeagueButton");
  ExpectShownAsTyped("Chat", "the alliance chat");
  m_Player.Back();
  m_Player.WaitClosed("Chat");

  Server("letter " + m_Markup + " " + m_Markup);
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/PersonalBtn");
  ExpectShownAsTyped("Mail", "the letters");
  m_Player.Tap("Mail/=*Hostile*/../../../OpenBtn");
  m_Player.WaitOpen("SLGMailLetterDetail");
  ExpectShownAsTyped("SLGMailLetterDetail", "a letter");
  m_Player.Tap("SLGMailLetterDetail/ReturnBtn");
  m_Player.WaitClosed("SLGMailLetterDetail");
  m_Player.Tap("Mail/ReturnBtn");
  m_Player.WaitClosed("Mail");

  // The alliance's notice, as an officer writes it for the members.
  HotfixMain::NetHelper().Send(Msg::NcChangeNotice({.Notice = m_Markup}));
  Open(UIFormId::LeagueMain);
  ExpectShownAsTyped("LeagueMain", "the alliance's notice");
  m_Player.Tap("LeagueMain/DiplomaticMessageBtn");
  m_Player.WaitOpen("LeagueMessage");
  m_Player.Type("LeagueMessage/InputMessage", m_Markup);
  m_Player.Tap("LeagueMessage/SendBtn");
  ExpectShownAsTyped("LeagueMessage", "the alliance board");
}

TEST_F(OtherPlayersWordsTest, NamesInMemberApplicantRankingReportAndKingCityRowsShowMarkupAsTyped) {
  Server("rename Wren " + m_Markup);
  Server("rename " + Get<UserInfo>().UserName + " " + m_Markup);
  Server("league-applicant " + m_Markup);

  Open(UIFormId::LeagueMain, LeagueMainParam{.LeagueTabType = ELeagueMainTab::Member});
  ExpectShownAsTyped("LeagueMain", "the members");
  m_Player.Back();
  m_Player.WaitClosed("LeagueMain");
  Open(UIFormId::LeagueApplicantList);
  ExpectShownAsTyped("LeagueApplicantList", "the applicants");
  m_Player.Back();
  m_Player.WaitClosed("LeagueApplicantList");

  Open(UIFormId::Rank);
  ExpectShownAsTyped("Rank", "the rankings");
  m_Player.Back();
  m_Player.WaitClosed("Rank");

  // From the first ally, who is Wren.
  Server("mail transport");
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/LeagueBtn");
  m_Player.Tap("Mail/=Transport reports/../../../OpenBtn");
  m_Player.WaitOpen("SLGTransportReport");
  ExpectShownAsTyped("SLGTransportReport", "a transport report");
  m_Player.Tap("SLGTransportReport/ReturnBtn");
  m_Player.WaitClosed("SLGTransportReport");
  m_Player.Tap("Mail/ReturnBtn");
  m_Player.WaitClosed("Mail");

  Server("great-king");
  Open(UIFormId::KingCityInfo, KingCityInfoFormController::Sample());
  ExpectShownAsTyped("KingCityInfo", "the great king city");
}

}  // namespace
}  // namespace velmora
