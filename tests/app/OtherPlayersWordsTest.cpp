// Whatever another captain types, as a name, a line or a letter, every row that shows it draws it as typed: its markup
// is never taken for the client's own. The last case sweeps every form that play opens.
#include <string>

#include "app/support/FormSamples.h"
#include "app/support/SampleTables.h"
#include "base/Enum.h"
#include "base/Strings.h"
#include "core/world/scene/SceneManager.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/support/NetworkTestAccess.h"
#include "messages/LeagueSettings.h"
#include "models/chat/ChatScreenParams.h"
#include "models/mail/MailScreenParams.h"
#include "models/player/UserInfo.h"
#include "panels/params/LeagueParams.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/social/Chat.h"
#include "ui/ids/social/Mail.h"
#include "ui/ids/social/Ranking.h"
#include "ui/ids/world/Kingcity.h"
#include "world/kingcity/KingCityInfoFormController.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// A name and a line at once, without blanks, so that the sandbox's commands take it as one word.
constexpr std::string_view kMarkup = "<color=red><b><size=90>Hostile</size></b></color>";

class OtherPlayersWordsTest : public ScreenFixture {
 protected:
  // Every text of the open forms that shows the word must show the markup around it too, and the form under test must
  // show it somewhere: the list under a letter that shows nothing does not count for the letter. Returns how many of
  // that form's texts did.
  int ExpectShownAsTyped(const std::string& formUnderTest, const std::string& where) {
    m_Player.Advance(1);
    const int shown = CountShownAsTyped(formUnderTest, where);
    EXPECT_GT(shown, 0) << where << ": " << formUnderTest << " shows the word nowhere";
    return shown;
  }

  // How many texts of the form show the word; a text of any open form that shows it without its markup fails.
  int CountShownAsTyped(const std::string& formUnderTest, const std::string& where) {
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
    return shown;
  }

  // As play opens it: at sea, in a port or over the form it always stands on, when the samples' tables say so.
  void OpenAsInPlay(FormId id) {
    static const SampleTables tables = ReadSampleTables();
    const std::string name(EnumName(id));
    if (tables.AtSea.contains(name) && SceneManager::SceneType() == GameSceneType::City) {
      SceneManager::LeaveCity();
      m_Player.Advance(kSceneSwitchSeconds);
    }
    if (tables.InNpcCity.contains(name) && SceneManager::SceneType() != GameSceneType::NpcCity) {
      SceneManager::ChangeScene(GameSceneType::NpcCity, SampleFor(id));
      m_Player.Advance(kSceneSwitchSeconds);
      return;
    }
    if (const auto over = tables.Over.find(name); over != tables.Over.end()) {
      const auto under = ParseEnum<FormId>(over->second.Form);
      if (under && !UIExtension::GetUIFormByTableId(*under)) UIExtension::OpenUIForm(*under, SampleFor(*under));
    }
    UIExtension::OpenUIForm(id, SampleFor(id));
    m_Player.Advance(kSettleSeconds);
  }

  void BackToTheHarbour() {
    UIExtension::CloseAllUiFormWithOutMain();
    m_Player.Advance(kSettleSeconds);
    if (SceneManager::SceneType() == GameSceneType::City) return;
    SceneManager::EnterCity();
    m_Player.Advance(kSceneSwitchSeconds);
  }

  static constexpr float kSettleSeconds = 0.8f;
  static constexpr float kSceneSwitchSeconds = 4;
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
  NetworkTestAccess::Send(Msg::NcChangeNotice({.Notice = m_Markup}));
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

// Every form that play opens, with its sample, once the captains, the alliance's members and applicants, the lines,
// the letter and the board post that the player can meet all carry markup in their names and words: wherever one of
// them shows, it shows as typed. The cases above make sure that the places that matter show one.
TEST_F(OtherPlayersWordsTest, EveryFormShowsAnotherCaptainsMarkupAsTyped) {
  Server("rename Wren " + m_Markup);
  Server("rename " + Get<UserInfo>().UserName + " " + m_Markup + "Marlow");
  Server("league-applicant " + m_Markup + "Rook");
  Server("chat-say world " + m_Markup);
  Server("chat-say league " + m_Markup);
  Server("chat-forge private name=" + m_Markup + "Mara from=20001 " + m_Markup);
  Server("letter " + m_Markup + "Bonny " + m_Markup);
  Server("board-post " + m_Markup + "Pell " + m_Markup);
  ReceiveSampleMail(m_Client, m_Player);
  int shown = 0;
  for (const FormId id : SampleForms()) {
    SCOPED_TRACE(EnumName(id));
    OpenAsInPlay(id);
    shown += CountShownAsTyped(std::string(EnumName(id)), std::string(EnumName(id)));
    BackToTheHarbour();
  }
  EXPECT_GT(shown, 0);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
