// What other captains wrote, where the player sees it outside the chat: names in the alliance's lists and on a
// profile, a post on the board, a report's row, a letter's links. A hostile client may choose every byte of it.
#include <string>
#include <vector>

#include "base/Containers.h"
#include "base/Strings.h"
#include "drive/Elements.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"
#include "models/league/League.h"
#include "panels/params/LeagueParams.h"
#include "panels/support/ScreenFixture.h"
#include "social/alliance/LeagueMessageParam.h"
#include "support/LogCapture.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/account/Profile.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/social/Mail.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr int64_t kBrineCovenant = 100;

// Twelve acute accents stacked on one letter, a line feed and a DEL, as a name that a hostile client may choose, in
// the words of a sandbox command; and what a row may show of it: three marks, and blanks for the controls.
constexpr const char* kHostileName =
    "Wr\\u{301}\\u{301}\\u{301}\\u{301}\\u{301}\\u{301}\\u{301}\\u{301}\\u{301}\\u{301}\\u{301}\\u{301}"
    "en\\nCorvo\\x7FBay";
const std::string kTidyName = "Wr\u0301\u0301\u0301en Corvo Bay";

class ForeignTextTest : public ScreenFixture {
 protected:
  // The visible text below the form's element whose text starts so.
  Handle<Text> TextStartingWith(const std::string& element, const std::string& start) {
    for (int attempt = 0; attempt < 50; ++attempt) {
      for (const auto& text : m_Player.Find(element)->GetComponentsInChildren<Text>()) {
        if (text->Object().ActiveInHierarchy() && text->GetText().starts_with(start)) return text;
      }
      m_Player.Advance(0.1f);
    }
    ADD_FAILURE() << "No text under " << element << " starts with " << start;
    return {};
  }

  // A name in a row is one line that keeps to its box, ink and all.
  static void ExpectOneLine(const Handle<Text>& text) {
    ASSERT_TRUE(text);
    const TextLayout& layout = text->Layout();
    EXPECT_EQ(layout.Lines().size(), 1u) << text->GetText();
    EXPECT_FALSE(layout.Overflows()) << text->GetText();
  }
};

// A shipmate's chosen name shows on one row of the member list, as the chat would show it, and so on his profile.
TEST_F(ForeignTextTest, AShipmatesNameIsOneTidyRowInTheMemberListAndOnHisProfile) {
  Server(std::string("rename Wren ") + kHostileName);
  Open(UIFormId::LeagueMain);
  m_Player.Tap("LeagueMain/Member");
  const auto row = TextStartingWith("LeagueMain/ScrollItemRoot", "Wr");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->GetText(), kTidyName);
  ExpectOneLine(row);

  const auto member = FindIf(Get<League>().Members, [](const auto& each) { return each.Name.Raw().starts_with("Wr"); });
  ASSERT_TRUE(member);
  Open(UIFormId::UserInfo, member->Uid);
  m_Player.ExpectText("UserInfo/UserName", "*Bay");
  EXPECT_EQ(m_Player.Find("UserInfo/UserName")->GetComponent<Text>()->GetText(), kTidyName);
  ExpectOneLine(m_Player.Find("UserInfo/UserName")->GetComponent<Text>());
  Shot("foreign-name-profile");
}

// A post of hundreds of kilobytes from a captain outside the alliance is cut as it arrives, far beyond what the board
// lets anyone write, and its writer's name is one line.
TEST_F(ForeignTextTest, AHugeBoardPostIsCutAsItArrives) {
  Server("board-post Ma\\nra times=40000 Ahoy\\s");
  Open(UIFormId::LeagueMessage,
       LeagueMessageParam{.LeagueId = kBrineCovenant, .ShortName = ForeignText("BRC"), .Name = ForeignText("Brine")});
  const auto post = TextStartingWith("LeagueMessage/Content", "Ahoy");
  ASSERT_TRUE(post);
  EXPECT_LE(Utf16Length(post->GetText()), 2048);
  EXPECT_EQ(TextStartingWith("LeagueMessage/Content", "Ma")->GetText(), "Ma ra");
}

// A name in a report's parameters is drawn as written, on one line: a line feed does not split the row, and a link
// is not a link. A parameter that does not read is logged on one line of the log.
TEST_F(ForeignTextTest, AReportsRowShowsItsRivalsNameAsWrittenOnOneLine) {
  LogCapture log;
  Server("mail battle Storm\\nwick<link=470,320>Reef</link>");
  Server("mail battle Gale 1\\n[error]\\sMail\\s1\\swas\\slost");
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/BattleBtn");
  m_Player.Advance(0.5f);
  std::string shown;
  for (const auto& text : m_Player.Find("Mail/Content")->GetComponentsInChildren<Text>()) {
    if (text->GetText().find("Storm") != std::string::npos) {
      shown = drive::ShownText(text->Object());
      ExpectOneLine(text);
    }
  }
  EXPECT_NE(shown.find("Storm wick<link=470,320>Reef</link>"), std::string::npos) << shown;
  bool warned = false;
  for (const std::string& line : log.Problems()) {
    if (line.find("cannot be") == std::string::npos) continue;
    warned = true;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  }
  EXPECT_TRUE(warned);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
