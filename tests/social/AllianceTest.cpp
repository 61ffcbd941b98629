#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Format.h"
#include "core/widgets/CommonButton.h"
#include "drive/Elements.h"
#include "engine/scene/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/support/NetworkTestAccess.h"
#include "messages/LeagueBoard.h"
#include "messages/LeagueMembers.h"
#include "messages/LeagueSettings.h"
#include "models/league/League.h"
#include "panels/league/LeagueIcon.h"
#include "panels/params/LeagueUnjoinTab.h"
#include "panels/support/ScreenFixture.h"
#include "social/alliance/LeagueChangeNameFormController.h"
#include "social/alliance/LeagueCreateTab.h"
#include "social/alliance/LeagueIconSetupFormController.h"
#include "social/alliance/LeagueJoinTabs.h"
#include "social/alliance/LeagueMessageFormController.h"
#include "social/alliance/LeagueRecruitSetFormController.h"
#include "social/alliance/LeagueUpgradeInfoFormController.h"
#include "support/LogCapture.h"
#include "ui/UIEntityBase.h"
#include "ui/ids/social/Alliance.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// The sandbox's alliances: the veteran's own, then the rivals at sea.
constexpr int64_t kBrineCovenant = 100;
constexpr int64_t kCoralWardens = 101;
constexpr int64_t kNorthernWatch = 102;

League::LeagueSimpleInfo Alliance(std::string name, int language, int members) {
  League::LeagueSimpleInfo info(name, "TAG", language, {});
  info.MemberCount = members;
  return info;
}

std::vector<std::string> NamesOf(const std::vector<League::LeagueSimpleInfo>& leagues) {
  std::vector<std::string> names;
  for (const auto& league : leagues) names.push_back(league.Name.Raw());
  return names;
}

// The captain's own language comes last, and the fuller alliances first within each part; alliances as full as each
// other stay in the order the server gave.
TEST(LeagueJoinTab, SortsOtherLanguagesFirstAndMoreMembersFirst) {
  std::vector leagues = {Alliance("A", 14, 10), Alliance("B", 20, 5), Alliance("C", 20, 20), Alliance("D", 14, 12),
                         Alliance("E", 14, 10)};
  LeagueJoinTab::Sort(leagues, 14);
  EXPECT_EQ(NamesOf(leagues), (std::vector<std::string>{"C", "B", "D", "A", "E"}));
}

TEST(LeagueJoinTab, SearchesNamesWithTheirCaseAndFiltersByLanguage) {
  const std::vector leagues = {Alliance("Coral Wardens", 14, 3), Alliance("Northern Watch", 39, 2)};
  EXPECT_TRUE(LeagueJoinTab::Filter(leagues, "coral", 0).empty());
  EXPECT_EQ(NamesOf(LeagueJoinTab::Filter(leagues, "Coral", 0)), std::vector<std::string>{"Coral Wardens"});
  EXPECT_EQ(NamesOf(LeagueJoinTab::Filter(leagues, "", 39)), std::vector<std::string>{"Northern Watch"});
  EXPECT_TRUE(LeagueJoinTab::Filter(leagues, "Coral", 39).empty());
  // The first language of the list filters as any other; only none (0) keeps every alliance.
  const std::vector withFirst = {Alliance("Coral Wardens", 14, 3), Alliance("Harbour Lights", 1, 4)};
  EXPECT_EQ(NamesOf(LeagueJoinTab::Filter(withFirst, "", 1)), std::vector<std::string>{"Harbour Lights"});
}

TEST(LeagueCreateTab, NamesHoldLettersDigitsAndBlanksAndTagsThreeCharacters) {
  const struct {
    std::string Text;
    bool Name;
    bool Tag;
  } cases[] = {
      {"Sea Lanterns", true, false}, {"Salt Lanterns", false, false},
      {"Ahoy", true, false},         {"Sea", true, true},
      {"SL", false, false},          {"Sea_Dogs", false, false},
      {"Sea-Dogs", false, false},    {"Café", false, false},
      {"中A", false, true},          {"SLTX", true, false},
  };
  for (const auto& [text, name, tag] : cases) {
    EXPECT_EQ(LeagueCreateTab::IsNameAllowed(text), name) << text;
    EXPECT_EQ(LeagueCreateTab::IsShortNameAllowed(text), tag) << text;
  }
  EXPECT_EQ(LeagueCreateTab::Trim("  Sea Lanterns "), "Sea Lanterns");
}

TEST(LeagueRecruitSet, KeepsTheLimitBetweenZeroAndTheLargestAndIgnoresWhatIsNoNumber) {
  const struct {
    std::string Text;
    std::optional<int> Kept;
  } cases[] = {{"-5", 0},  {"99999999999", 2147483647}, {"999999999999999999999", 2147483647},
               {"007", 7}, {"12a", std::nullopt},       {"", std::nullopt}};
  for (const auto& [text, kept] : cases) EXPECT_EQ(LeagueRecruitSetFormController::ParseLimit(text), kept) << text;
}

TEST(LeagueIconSetup, PagesTheShapesTwoAtATime) {
  EXPECT_FLOAT_EQ(LeagueIconSetupFormController::PageStep(8), 0.5f);
  EXPECT_FLOAT_EQ(LeagueIconSetupFormController::PageStep(10), 1.0f / 3);
  // Four shapes fit without paging, and must not divide by nothing.
  EXPECT_FLOAT_EQ(LeagueIconSetupFormController::PageStep(4), 1.0f);
}

using Board = LeagueMessageFormController;
using Row = Board::RowKind;

Board::Entry Message(int64_t ticks) {
  return std::make_shared<Board::UserMessage>(Msg::PbUserDiplomaticMessages({.Message = "Ahoy", .Ticks = ticks}));
}

Board::Entry Deleted(int64_t ticks) { return std::make_shared<Board::MessageBase>(ticks); }

std::vector<Row> KindsOf(std::vector<Board::Entry> entries) {
  Board::Sort(entries);
  std::vector<Row> kinds;
  for (const auto& [kind, entry] : Board::RowsOf(entries)) kinds.push_back(kind);
  return kinds;
}

// A mark stands between two neighbouring messages only.
TEST(LeagueMessage, ListsOldestFirstWithMarksBetweenMessages) {
  EXPECT_EQ(KindsOf({Message(30), Message(10), Message(20)}),
            (std::vector{Row::Message, Row::Pattern, Row::Message, Row::Pattern, Row::Message}));
  EXPECT_EQ(KindsOf({Message(10), Deleted(20), Message(30)}), (std::vector{Row::Message, Row::Deleted, Row::Message}));
}

std::vector<int64_t> TicksOf(const std::vector<Board::Entry>& entries) {
  std::vector<int64_t> ticks;
  for (const auto& entry : entries) ticks.push_back(entry->Ticks);
  return ticks;
}

// An answer that brings entries the board holds replaces them, each entry is held once by its ticks, and the board
// keeps only the newest, however many others post on it.
TEST(LeagueMessage, AnAnswerReplacesWhatItBringsAgainAndOnlyTheNewestAreKept) {
  std::vector<Board::Entry> held;
  Board::Merge(held, {Message(30), Message(10), Message(20)}, 4);
  Board::Merge(held, {Deleted(20), Message(40), Message(40)}, 4);
  EXPECT_EQ(TicksOf(held), (std::vector<int64_t>{10, 20, 30, 40}));
  EXPECT_EQ(KindsOf(held), (std::vector{Row::Message, Row::Deleted, Row::Message, Row::Pattern, Row::Message}));
  Board::Merge(held, {Message(50), Message(5)}, 4);
  EXPECT_EQ(TicksOf(held), (std::vector<int64_t>{20, 30, 40, 50}));
}

// The veteran against the sandbox.
class AllianceScreenTest : public ScreenFixture {};

// An alliance at a level that the tables do not reach still shows its harbour's name and power, and the log names the
// level it could not find.
TEST_F(AllianceScreenTest, AnAllianceAtALevelTheTablesLackShowsItsNameAndPower) {
  m_Errors.Allow("drLevel == null Level = 99");
  Open(UIFormId::LeagueMain);
  m_Player.ExpectText("LeagueMain/LevelText", "1");
  Server(
      Format("push Msg.NsLeagueInfo leagueId: {0} name: \"Brine Covenant\" shortName: \"BRC\" level: 99 memberCount: 3 "
             "chiefName: \"Marlow\" battlePower: 300000",
             kBrineCovenant));
  m_Player.ExpectText("LeagueMain/LeagueName", "[BRC]Brine Covenant");
  m_Player.ExpectText("LeagueMain/BattlePower", "300K");
  m_Errors.Check();
}

// However many alliances are open to join, the list makes only the cells that its view shows and a few more, and an
// answer that comes while it is open refills them in place.
TEST_F(AllianceScreenTest, AThousandAlliancesToJoinFillOnlyTheCellsInView) {
  Server("league-leave");
  Open(UIFormId::LeagueUnjoinMain, LeagueUnjoinTab::Join);
  m_Player.ExpectText("LeagueUnjoinMain/LeagueGrid/#1/LabName", "[NWT]Northern Watch");
  std::string leagues;
  for (int id = 1001; id <= 2000; ++id) {
    leagues += Format(" leagues {{ uid: {0} name: \"Fleet {0}\" shortName: \"F{0}\" level: 1 }}", id);
  }
  Server("push Msg.NsApplyingLeague" + leagues);
  m_Player.ExpectText("LeagueUnjoinMain/LeagueGrid/#1/LabName", "[F1001]Fleet 1001");
  m_Player.ExpectText("LeagueUnjoinMain/LeagueGrid/#2/LabName", "[F1002]Fleet 1002");
  EXPECT_LE(m_Player.Find("LeagueUnjoinMain/LeagueGrid")->ChildCount(), 16);
}

// A notice that draws nothing reads as none; one in force shows as its officer wrote it, line feed and markup too, and
// the officer who edits it starts from those words.
TEST_F(AllianceScreenTest, TheNoticeShowsAsWrittenAndOneThatDrawsNothingReadsAsNone) {
  NetworkTestAccess::Send(Msg::NcChangeNotice({.Notice = "\u200B \u0301"}));
  Open(UIFormId::LeagueMain);
  m_Player.ExpectText("LeagueMain/Notice", "No notice has been posted.");

  const std::string notice = "Muster at dawn\n<b>All hands</b>";
  NetworkTestAccess::Send(Msg::NcChangeNotice({.Notice = notice}));
  m_Player.ExpectText("LeagueMain/Notice", notice);
  Open(UIFormId::LeagueManager);
  m_Player.Tap("LeagueManager/=Write the notice");
  m_Player.WaitOpen("InputMessage");
  EXPECT_EQ(m_Player.Find("InputMessage/InputField")->GetComponent<InputField>()->GetText(), notice);
}

// Brought up for another alliance, the board shows that one's entries, and a post goes to it.
TEST_F(AllianceScreenTest, TheBoardBroughtUpForAnotherAllianceShowsAndPostsThere) {
  Open(UIFormId::LeagueMessage,
       LeagueMessageParam{
           .LeagueId = kBrineCovenant, .ShortName = ForeignText("BRC"), .Name = ForeignText("Brine Covenant")});
  m_Player.ExpectText("LeagueMessage/Content/#1/PlayerName", "[CWD]Coral Wardens");

  UIExtension::RefocusUIForm(UIFormId::LeagueMessage, LeagueMessageParam{.LeagueId = kNorthernWatch,
                                                                         .ShortName = ForeignText("NWT"),
                                                                         .Name = ForeignText("Northern Watch")});
  m_Player.ExpectText("LeagueMessage/LeagueNameText", "[NWT]Northern Watch");
  m_Player.Type("LeagueMessage/InputMessage", "Ice ahead");
  m_Player.Tap("LeagueMessage/SendBtn");
  m_Player.ExpectText("LeagueMessage/Content/#1/Message", "Ice ahead");
}

// A board of many posts builds the rows near what the reader sees, and the next as he scrolls near their end; a post
// that comes while the board is open adds its rows alone.
TEST_F(AllianceScreenTest, ALongBoardBuildsItsRowsAsTheReaderComesNearThem) {
  Open(UIFormId::LeagueMessage,
       LeagueMessageParam{
           .LeagueId = kBrineCovenant, .ShortName = ForeignText("BRC"), .Name = ForeignText("Brine Covenant")});
  m_Player.ExpectText("LeagueMessage/Content/#1/PlayerName", "[CWD]Coral Wardens");
  std::string posts;
  for (int post = 1; post <= 300; ++post) {
    posts += Format(" userMsgs {{ uid: {0} name: \"Reader {1}\" icon: 1 message: \"Post {1}\" ticks: {2} }}",
                    5000 + post, post, 100 + post);
  }
  Server(Format("push Msg.NsDiplomaticMessages leagueId: {0}{1}", kBrineCovenant, posts));
  m_Player.ExpectText("LeagueMessage/Content/#1/Message", "Post 1");
  m_Player.ExpectRows("LeagueMessage/Content", 20);
  const Handle<SceneObject> first = m_Player.Find("LeagueMessage/Content/#1");

  m_Player.Find("LeagueMessage/Content")->GetComponentInParent<ScrollView>()->SetVerticalNormalizedPosition(0);
  m_Player.ExpectRows("LeagueMessage/Content", 40);
  // The newest post comes last: the rows built stay as they are.
  Server(Format(
      "push Msg.NsDiplomaticMessages leagueId: {0} userMsgs {{ uid: 9 name: \"Late\" icon: 1 message: \"Last word\" "
      "ticks: 900000000000000000 }}",
      kBrineCovenant));
  m_Player.Advance(1);
  EXPECT_EQ(m_Player.Find("LeagueMessage/Content/#1"), first);
  m_Player.ExpectRows("LeagueMessage/Content", 40);
}

// The left arrow pages back towards the first shapes from wherever the list was dragged: of the table's five shapes
// one page is the whole scroll.
// Paging writes nothing to the log: it is no cause for a warning.
TEST_F(AllianceScreenTest, TheFlagShapesPageBackFromWhereTheListWasDragged) {
  const LogCapture log;
  Open(UIFormId::LeagueIconSetup);
  const auto shapes = m_Player.Find("LeagueIconSetup/IconBackScrollView")->GetComponent<ScrollView>();
  shapes->SetHorizontalNormalizedPosition(0.3f);
  m_Player.Advance(0.1f);
  ASSERT_NEAR(shapes->HorizontalNormalizedPosition(), 0.3f, 0.01f);
  m_Player.Tap("LeagueIconSetup/LeftBtn");
  m_Player.Advance(1);
  EXPECT_NEAR(shapes->HorizontalNormalizedPosition(), 0.0f, 0.01f);
  m_Player.Tap("LeagueIconSetup/RightBtn");
  m_Player.Advance(1);
  EXPECT_NEAR(shapes->HorizontalNormalizedPosition(), 1.0f, 0.01f);
  EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

// A flag's shape has as many areas as its table gives, and only those areas' buttons may be chosen: the first shape
// one, the second two.
TEST_F(AllianceScreenTest, AFlagShapeOffersOnlyItsOwnAreas) {
  Open(UIFormId::LeagueIconSetup);
  const auto usable = [this](int area) {
    return m_Player.Find(Format("LeagueIconSetup/AreaBtn{0}", area))->GetComponent<CommonButton>()->Enabled();
  };
  for (const int shape : {1, 2}) {
    SCOPED_TRACE(shape);
    m_Player.Tap(Format("LeagueIconSetup/ScrollRootIconBack/#{0}/Button", shape));
    m_Player.Advance(0.2f);
    for (int area = 1; area <= shape; ++area) EXPECT_TRUE(usable(area)) << area;
    EXPECT_FALSE(usable(shape + 1));
  }
}

// A new flag goes to the server, whose word of it is what the alliance then flies.
TEST_F(AllianceScreenTest, ANewFlagIsTheOneTheServerTellsTheAllianceFlies) {
  Open(UIFormId::LeagueIconSetup);
  m_Player.Tap("LeagueIconSetup/ScrollRootIconBack/#3/Button");
  const auto& setup = dynamic_cast<LeagueIconSetupFormController&>(
      UIExtension::GetUIFormByTableId(UIFormId::LeagueIconSetup)->Controller());
  // The veteran's alliance flies the first shape.
  const int chosen = setup.SelectedBack();
  ASSERT_NE(chosen, 1);
  m_Player.Tap("LeagueIconSetup/ConfirmBtn");
  m_Player.WaitClosed("LeagueIconSetup");
  m_Player.Advance(0.5f);
  EXPECT_EQ(Get<League>().Icon.BackGround, chosen);
}

// A name or a tag that another alliance has is refused by the server's check as soon as it is typed, and no rename is
// sent for it.
TEST_F(AllianceScreenTest, ATakenNameOrTagIsRefusedBeforeARenameIsSent) {
  const struct {
    bool IsName;
    const char* Field;
    const char* Taken;
    const char* Refusal;
    const char* Rename;
  } cases[] = {
      {true, "InputFieldName", "Jade Tide", "Another alliance has that name.", "NcLeagueChangeName"},
      {false, "InputFieldShortName", "CWD", "Another alliance has that tag.", "NcLeagueChangeShortName"},
  };
  for (const auto& [isName, field, taken, refusal, rename] : cases) {
    UIExtension::CloseUIForm(UIFormId::LeagueChangeName);
    m_Player.WaitClosed("LeagueChangeName");
    Open(UIFormId::LeagueChangeName, isName);
    m_Player.Type(std::string("LeagueChangeName/") + field, taken);
    m_Player.Advance(1);
    CountSent(rename);
    m_Player.Tap("LeagueChangeName/BtnOk");
    m_Player.ExpectText("Toast/Text", refusal);
    EXPECT_EQ(CountSent(rename), 0) << taken;
  }
}

// The server's word on a name counts for the name it was asked about. Here its answer is slow: it comes after the
// captain has typed another name, and must not decide for that one. A free name's late yes lets no name of thirteen
// letters through, and a taken name's late no refuses no free name typed since.
TEST_F(AllianceScreenTest, ALateAnswerOnAnEarlierNameDecidesNothingForTheNameTypedSince) {
  const struct {
    const char* Asked;
    const char* Answer;
    const char* Typed;
    const char* Refusal;
  } cases[] = {
      {"Sea Lanterns", "true", "Coral Wardens", "A name has 3 to 12 letters, digits or spaces."},
      {"Jade Tide", "false", "Sea Lanterns", nullptr},
  };
  for (const auto& [asked, answer, typed, refusal] : cases) {
    SCOPED_TRACE(typed);
    UIExtension::CloseUIForm(UIFormId::LeagueChangeName);
    m_Player.WaitClosed("LeagueChangeName");
    Open(UIFormId::LeagueChangeName, true);
    Server("silence Msg.NcCheckNameVaild");
    m_Player.Type("LeagueChangeName/InputFieldName", asked);
    m_Player.Type("LeagueChangeName/InputFieldName", typed);
    Server("resume");
    Server(std::string("push Msg.NsCheckNameVaild vaild: ") + answer);
    CountSent("NcLeagueChangeName");
    m_Player.Tap("LeagueChangeName/BtnOk");
    if (refusal) m_Player.ExpectText("Toast/Text", refusal);
    m_Player.Advance(0.5f);
    EXPECT_EQ(CountSent("NcLeagueChangeName"), refusal ? 0 : 1);
  }
  m_Player.WaitClosed("LeagueChangeName");
  EXPECT_EQ(Get<League>().Name, "Sea Lanterns");
}

// Founding, likewise: a free name's late yes lets no name of thirteen letters found an alliance.
TEST_F(AllianceScreenTest, ALateAnswerOnAnEarlierNameFoundsNoAllianceUnderTheNameTypedSince) {
  Server("league-leave");
  Open(UIFormId::LeagueUnjoinMain, LeagueUnjoinTab::Create);
  m_Player.Type("LeagueUnjoinMain/InputFieldShortName", "SLT");
  Server("silence Msg.NcCheckNameVaild");
  m_Player.Type("LeagueUnjoinMain/InputFieldName", "Sea Lanterns");
  m_Player.Type("LeagueUnjoinMain/InputFieldName", "Coral Wardens");
  Server("resume");
  Server("push Msg.NsCheckNameVaild vaild: true");
  m_Player.Tap("LeagueUnjoinMain/BtnCreate");
  m_Player.ExpectText("Toast/Text", "A name has 3 to 12 letters, digits or spaces.");
  EXPECT_FALSE(IsOpen(UIFormId::LeagueCreatePrompt));
}

// Types into the field and leaves it focused, as a captain does before he taps elsewhere.
void TypeAndStay(drive::Player& player, const std::string& field, const std::string& text) {
  player.Tap(field);
  Input::Post(KeyEvent{Key::SelectAll});
  Input::Post(KeyEvent{Key::Backspace});
  Input::Post(TextEvent{text});
  player.Advance(0.1f);
}

// The tap on Found takes the keyboard from the tag, which sends it to be checked: that one tap founds when the answer
// says the tag is free, and names the refusal when it is taken. A tag answered free and then only focused again is not
// asked about once more, and founds at once.
TEST_F(AllianceScreenTest, AFoundTapThatLeavesTheTagFoundsOnceTheTagIsAnswered) {
  const struct {
    const char* Tag;
    const char* Refusal;
  } cases[] = {{"SLT", nullptr}, {"BRC", "Another alliance has that tag."}};
  Server("league-leave");
  for (const auto& [tag, refusal] : cases) {
    SCOPED_TRACE(tag);
    UIExtension::CloseUIForm(UIFormId::LeagueUnjoinMain);
    m_Player.WaitClosed("LeagueUnjoinMain");
    Open(UIFormId::LeagueUnjoinMain, LeagueUnjoinTab::Create);
    m_Player.Type("LeagueUnjoinMain/InputFieldName", "Sea Lanterns");
    m_Player.Advance(0.5f);
    TypeAndStay(m_Player, "LeagueUnjoinMain/InputFieldShortName", tag);
    m_Player.Tap("LeagueUnjoinMain/BtnCreate");
    if (refusal) {
      m_Player.ExpectText("Toast/Text", refusal);
      EXPECT_FALSE(IsOpen(UIFormId::LeagueCreatePrompt));
      continue;
    }
    m_Player.WaitOpen("LeagueCreatePrompt");
    m_Player.ExpectText("LeagueCreatePrompt/LabName", "[SLT]Sea Lanterns");
    UIExtension::CloseUIForm(UIFormId::LeagueCreatePrompt);
    m_Player.WaitClosed("LeagueCreatePrompt");

    CountSent("NcCheckShortNameVaild");
    m_Player.Tap("LeagueUnjoinMain/InputFieldShortName");
    m_Player.Tap("LeagueUnjoinMain/BtnCreate");
    EXPECT_TRUE(IsOpen(UIFormId::LeagueCreatePrompt));
    EXPECT_EQ(CountSent("NcCheckShortNameVaild"), 0);
    UIExtension::CloseUIForm(UIFormId::LeagueCreatePrompt);
    m_Player.WaitClosed("LeagueCreatePrompt");
  }
}

// A Found tap that waits for an answer is forgotten when the tag is edited meanwhile, even back to the same text.
TEST_F(AllianceScreenTest, AnEditWhileAFoundTapWaitsForgetsTheTap) {
  Server("league-leave");
  Open(UIFormId::LeagueUnjoinMain, LeagueUnjoinTab::Create);
  m_Player.Type("LeagueUnjoinMain/InputFieldName", "Sea Lanterns");
  m_Player.Advance(0.5f);
  Server("silence Msg.NcCheckShortNameVaild");
  TypeAndStay(m_Player, "LeagueUnjoinMain/InputFieldShortName", "SLT");
  m_Player.Tap("LeagueUnjoinMain/BtnCreate");
  TypeAndStay(m_Player, "LeagueUnjoinMain/InputFieldShortName", "SLT");
  Server("resume");
  Server("push Msg.NsCheckShortNameVaild vaild: true");
  m_Player.Advance(0.5f);
  EXPECT_FALSE(IsOpen(UIFormId::LeagueCreatePrompt));
  m_Player.Tap("LeagueUnjoinMain/BtnCreate");
  m_Player.WaitOpen("LeagueCreatePrompt");
}

// A list that is not asked for again within the filter's time is the one that came for that alliance.
TEST_F(AllianceScreenTest, AnotherAlliancesMembersStayItsOwnWhenTheirListIsNotAskedAgain) {
  CountSent("NcReqMemberList");
  const auto showMembers = [this](int64_t leagueId, const std::string& president) {
    UIExtension::RefocusUIForm(UIFormId::LeagueObserveMain, leagueId);
    m_Player.Tap("LeagueObserveMain/TabMember");
    m_Player.ExpectText("LeagueObserveMain/ScrollItemRoot/#2/Name", president);
  };
  Open(UIFormId::LeagueObserveMain, kNorthernWatch);
  m_Player.Tap("LeagueObserveMain/TabMember");
  m_Player.ExpectText("LeagueObserveMain/ScrollItemRoot/#2/Name", "Piotr Volkov");
  showMembers(kCoralWardens, "Isolde Marr");
  showMembers(kNorthernWatch, "Piotr Volkov");
  EXPECT_EQ(CountSent("NcReqMemberList"), 2);
}

// Another alliance's list from the server is kept no longer than the alliance's table allows, as the player's own is:
// 200 sailors are 109, with one warning.
TEST_F(AllianceScreenTest, AnotherAlliancesListIsCutToWhatItsTableHolds) {
  Open(UIFormId::LeagueObserveMain, kNorthernWatch);
  m_Player.Tap("LeagueObserveMain/TabMember");
  m_Player.ExpectText("LeagueObserveMain/ScrollItemRoot/#2/Name", "Piotr Volkov");
  std::string members;
  for (int uid = 1; uid <= 200; ++uid)
    members += Format(" members {{ uid: {0} name: \"Hand {0}\" icon: 1 authority: 1 }}", 8000 + uid);
  const LogCapture log;
  Server(Format("push Msg.NsLeagueMembers id: {0}{1}", kNorthernWatch, members));
  m_Player.ExpectText("LeagueObserveMain/ScrollItemRoot/#5/MemberCountText", "109/*");
  EXPECT_EQ(std::ranges::count_if(
                log.Problems(),
                [](const std::string& line) { return line.find("NsLeagueMembers lists 200") != std::string::npos; }),
            1);
}

// Another alliance's harbour page and its members show one at a time, and the window opens again on the harbour page
// alone, whichever of the two it was closed on.
TEST_F(AllianceScreenTest, AnotherAlliancesPageAndMembersShowOneAtATime) {
  const auto harbourAlone = [this] {
    m_Player.ExpectText("LeagueObserveMain/LabJoinType", "Joining needs approval");
    m_Player.ExpectHidden("LeagueObserveMain/ScrollItemRoot");
  };
  const auto membersAlone = [this] {
    m_Player.ExpectText("LeagueObserveMain/ScrollItemRoot/#2/Name", "Isolde Marr");
    m_Player.ExpectHidden("LeagueObserveMain/LabJoinType");
  };
  for (const char* closedOn : {"TabMember", "TabInfo"}) {
    SCOPED_TRACE(closedOn);
    Open(UIFormId::LeagueObserveMain, kCoralWardens);
    m_Player.Tap("LeagueObserveMain/TabMember");
    membersAlone();
    m_Player.Tap("LeagueObserveMain/TabInfo");
    harbourAlone();
    m_Player.Tap(std::string("LeagueObserveMain/") + closedOn);
    m_Player.Tap("LeagueObserveMain/BtnClose");
    m_Player.WaitClosed("LeagueObserveMain");
    Open(UIFormId::LeagueObserveMain, kCoralWardens);
    harbourAlone();
    m_Player.Tap("LeagueObserveMain/BtnClose");
    m_Player.WaitClosed("LeagueObserveMain");
  }
}

// However it closes, the recruitment form stops hearing the conditions, and opens again as new.
TEST_F(AllianceScreenTest, TheRecruitmentFormLetsGoOfTheConditionsWhenTheBackKeyClosesIt) {
  const auto listeners = [] { return HotfixMain::NetHelper().HandlersOf(Msg::NsSyncApplyConditon::kClass.Id).size(); };
  const size_t before = listeners();
  Open(UIFormId::LeagueRecruitSet);
  m_Player.ExpectText("LeagueRecruitSet/BattlePowerText", "None");
  EXPECT_EQ(listeners(), before + 1);
  m_Player.Back();
  m_Player.Advance(0.5f);
  EXPECT_FALSE(IsOpen(UIFormId::LeagueRecruitSet));
  EXPECT_EQ(listeners(), before);
  Open(UIFormId::LeagueRecruitSet);
  EXPECT_EQ(listeners(), before + 1);
}

// Opened again before the server has answered, the level's and the recruitment's forms show nothing of their last
// opening: today's three figures stand at 0 and the power limit at none until the answer comes, not at the 1200 of
// experience and the 25000 of the opening before.
TEST_F(AllianceScreenTest, AFormOpenedAgainShowsNothingOfItsLastOpeningBeforeTheServerAnswers) {
  const char* const today[] = {"TodayLeagueExp", "TodayMyLeagueExp", "TodayGainLeagueCoin"};
  Server("league-exp 1200");
  Open(UIFormId::LeagueUpgradeInfo, LeagueUpgradeInfoFormController::Sample());
  m_Player.ExpectText("LeagueUpgradeInfo/TodayLeagueExp", "1200");
  UIExtension::CloseUIForm(UIFormId::LeagueUpgradeInfo);
  m_Player.WaitClosed("LeagueUpgradeInfo");
  Server("silence Msg.NcReqTodayLeagueExp");
  Open(UIFormId::LeagueUpgradeInfo, LeagueUpgradeInfoFormController::Sample());
  for (const char* figure : today) m_Player.ExpectText(std::string("LeagueUpgradeInfo/") + figure, "0");
  Server("resume");
  UIExtension::CloseUIForm(UIFormId::LeagueUpgradeInfo);
  m_Player.WaitClosed("LeagueUpgradeInfo");

  Open(UIFormId::LeagueRecruitSet);
  m_Player.ExpectText("LeagueRecruitSet/BattlePowerText", "None");
  m_Player.Type("LeagueRecruitSet/Writer", "25000");
  m_Player.Tap("LeagueRecruitSet/ChangeBtn");
  m_Player.WaitClosed("LeagueRecruitSet");
  Open(UIFormId::LeagueRecruitSet);
  m_Player.ExpectText("LeagueRecruitSet/BattlePowerText", "25K");
  UIExtension::CloseUIForm(UIFormId::LeagueRecruitSet);
  m_Player.WaitClosed("LeagueRecruitSet");
  Server("silence Msg.NcReqApplyConditon");
  Open(UIFormId::LeagueRecruitSet);
  m_Player.ExpectText("LeagueRecruitSet/BattlePowerText", "None");
  Server("resume");
}

// The least power typed for recruits, at its edges and beyond them: the field shows the limit kept, from nothing to the
// largest int, and the change sends it, as the form opened again reads from the server.
TEST_F(AllianceScreenTest, ATypedPowerLimitIsKeptBetweenNothingAndTheLargest) {
  constexpr const char* kWriter = "LeagueRecruitSet/Writer";
  const struct {
    std::string Typed;
    std::string Kept;
  } cases[] = {{"-5", "0"},
               {"0", "0"},
               {"1", "1"},
               {"25000", "25000"},
               {"2147483647", "2147483647"},
               {"2147483648", "2147483647"},
               {"99999999999999999999999", "2147483647"}};
  Open(UIFormId::LeagueRecruitSet);
  m_Player.ExpectText("LeagueRecruitSet/BattlePowerText", "None");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    m_Player.Type(kWriter, c.Typed);
    m_Player.ExpectText(kWriter, c.Kept);
  }
  m_Player.Tap("LeagueRecruitSet/ChangeBtn");
  m_Player.WaitClosed("LeagueRecruitSet");
  Open(UIFormId::LeagueRecruitSet);
  m_Player.ExpectText("LeagueRecruitSet/BattlePowerText", "2147M");

  // Below nothing is no limit at all.
  m_Player.Type(kWriter, "-99999999999");
  m_Player.ExpectText(kWriter, "0");
  m_Player.Tap("LeagueRecruitSet/ChangeBtn");
  m_Player.WaitClosed("LeagueRecruitSet");
  Open(UIFormId::LeagueRecruitSet);
  m_Player.ExpectText("LeagueRecruitSet/BattlePowerText", "None");
}

// A flag that waits ready in the pool is handed over before Pop returns, so the harbour page must set up the one it is
// given; it used to reach for the one that Pop had not yet returned, once a list of alliances had given its flags back.
TEST_F(AllianceScreenTest, TheHarbourPageTakesAFlagThatComesReadyFromThePool) {
  {
    Scope used;
    UIEntityBase::Pop<LeagueIcon>(used, {});
    m_Player.Advance(1);
  }
  m_Player.Advance(1);
  Open(UIFormId::LeagueMain);
  EXPECT_TRUE(IsOpen(UIFormId::LeagueMain));
}

// The first of the settings' buttons shows whole at the top of its list, though a button's frame reaches past its line.
TEST_F(AllianceScreenTest, TheSettingsFirstButtonShowsWhole) {
  Open(UIFormId::LeagueManager);
  const auto button = m_Player.Find("LeagueManager/ScrollRoot/#1/BtnTmp");
  ASSERT_TRUE(button);
  EXPECT_NEAR(drive::VisibleRect(*button).height, RectTransform::Of(*button)->ScreenRect().height, 1);
}
}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
