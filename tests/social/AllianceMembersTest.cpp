#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableConst.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "models/league/League.h"
#include "models/player/UserInfo.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/params/LeagueParams.h"
#include "panels/support/ScreenFixture.h"
#include "social/alliance/CancelLeagueRecallFormController.h"
#include "social/alliance/LeagueApplicantListFormController.h"
#include "social/alliance/LeagueClassChangeFormController.h"
#include "social/alliance/LeagueHelpTab.h"
#include "social/alliance/LeagueLeaveFormController.h"
#include "social/alliance/LeagueManagerFormController.h"
#include "social/alliance/LeagueMemberOperateFormController.h"
#include "social/alliance/LeagueRecallInfoFormController.h"
#include "social/alliance/LeagueRightFormController.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/social/Alliance.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Operate = LeagueMemberOperateFormController;
using Slot = Operate::EOperate;

template <class T>
T& ControllerOf(FormId form) {
  return dynamic_cast<T&>(UIExtension::GetUIFormByTableId(form)->Controller());
}

// A remark changed at T may change again C seconds later; before that the rest is told in whole seconds.
TEST(LeagueMemberOperate, WaitsForTheRemarksCoolDownInWholeSeconds) {
  constexpr int64_t kSecond = 10'000'000;
  const struct {
    int64_t Now;
    int64_t Wait;
  } cases[] = {{0, 60}, {kSecond / 2, 59}, {59 * kSecond + 1, 0}, {60 * kSecond, 0}, {90 * kSecond, 0}};
  for (const auto& [now, wait] : cases) EXPECT_EQ(Operate::RemarkWait(0, 60, now), wait) << now;
}

// A notice or a declaration written at T may be written again C seconds later: the wait is what is left of C, and
// nothing or less once C has passed, which the dialog takes for no wait.
TEST(LeagueManager, CountsTheWaitForTheNextWordsFromTheLastChange) {
  constexpr int64_t kSecond = 10'000'000;
  constexpr int64_t kChanged = 1'000 * kSecond;
  const struct {
    int64_t Now;
    int64_t Wait;
  } cases[] = {
      {kChanged, 600}, {kChanged + 45 * kSecond, 555}, {kChanged + 600 * kSecond, 0}, {kChanged + 700 * kSecond, -100}};
  for (const auto& [now, wait] : cases)
    EXPECT_EQ(LeagueManagerFormController::CountTime(600, kChanged, now), wait) << now;
}

// Help for all lets one coin fly for each coin a help earns while the cap allows; a coin row of 0 lets none fly.
TEST(LeagueHelpTab, LetsOneCoinFlyForEachCoinEarnedUpToTheCap) {
  const struct {
    int Coins, Cap, Bounty, Helps, Flights;
  } cases[] = {{10, 100, 95, 3, 0}, {10, 100, 60, 3, 3}, {10, 100, 75, 3, 2}, {10, 100, 100, 3, 0}, {0, 100, 0, 3, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(LeagueHelpTab::CoinFlights(c.Coins, c.Cap, c.Bounty, c.Helps), c.Flights) << c.Coins << " " << c.Bounty;
  EXPECT_EQ(LeagueHelpTab::Progress(2, 0), 0);
  EXPECT_EQ(LeagueHelpTab::Progress(2, 5), 0.4f);
}

// The veteran against the sandbox.
class AllianceMembersTest : public ScreenFixture {
 protected:
  // On the sample's row, or on the row of the member with this id.
  Operate& OpenMenu(int viewer, int target, std::optional<int64_t> uid = std::nullopt) {
    UIExtension::CloseUIForm(UIFormId::LeagueMemberOperate);
    m_Player.WaitClosed("LeagueMemberOperate");
    Get<League>().Authority = viewer;
    LeagueMember::Param member = Operate::Sample();
    member.Authority = target;
    if (uid) member.Uid = *uid;
    Open(UIFormId::LeagueMemberOperate, member);
    return ControllerOf<Operate>(UIFormId::LeagueMemberOperate);
  }

  // Absent, or the label and whether it can be tapped.
  static std::optional<std::pair<std::string, bool>> Entry(Operate& menu, Slot slot) {
    const auto* button = menu.Slot(slot);
    if (!button) return std::nullopt;
    return std::pair(button->Label->GetText(), button->Button->Enabled());
  }
};

// What the menu offers follows the viewer's rank, its rights and the target's rank.
TEST_F(AllianceMembersTest, TheMenuOffersWhatTheViewersRankAllowsAgainstTheTarget) {
  using E = std::optional<std::pair<std::string, bool>>;
  const E none;
  const auto on = [](std::string label) { return E(std::pair(std::move(label), true)); };
  const auto off = [](std::string label) { return E(std::pair(std::move(label), false)); };
  const struct {
    int Viewer, Target;
    E President, Upgrade, Downgrade, Abandon;
  } cases[] = {
      // The president on his own row: equal ranks, so nothing can be done to him.
      {5, 5, off("Recall the president"), off("Promote"), off("Demote"), off("Expel")},
      {5, 1, on("Hand over the presidency"), on("Promote"), off("Demote"), on("Expel")},
      {4, 3, none, on("Promote"), on("Demote"), on("Expel")},
      {4, 4, none, off("Promote"), off("Demote"), off("Expel")},
      {3, 5, on("Recall the president"), off("Promote"), off("Demote"), none},
      {1, 1, none, none, none, none},
  };
  for (const auto& c : cases) {
    Operate& menu = OpenMenu(c.Viewer, c.Target);
    SCOPED_TRACE(testing::Message() << c.Viewer << " on " << c.Target);
    EXPECT_EQ(Entry(menu, Slot::LO_MemberInfo), on("Captain's profile"));
    EXPECT_EQ(Entry(menu, Slot::LO_PresidentChange), c.President);
    EXPECT_EQ(Entry(menu, Slot::LO_Upgrade), c.Upgrade);
    EXPECT_EQ(Entry(menu, Slot::LO_Downgrade), c.Downgrade);
    EXPECT_EQ(Entry(menu, Slot::LO_Abandon), c.Abandon);
  }
}

// A recall under way counts down on the president's row, and when it is over the row offers the recall again.
TEST_F(AllianceMembersTest, ARecallCountsDownAndThenTheRowOffersTheRecallAgain) {
  Operate& menu = OpenMenu(3, 5);
  Server("push Msg.NsRespondLeagueRecall ticks: 3");
  const auto* slot = menu.Slot(Slot::LO_PresidentChange);
  ASSERT_TRUE(slot);
  EXPECT_TRUE(slot->RecallImg->Object().ActiveSelf());
  EXPECT_FALSE(slot->Label->Object().ActiveSelf());
  m_Player.Advance(4);
  EXPECT_LE(menu.TimeLeft(), 0);
  EXPECT_FALSE(slot->RecallImg->Object().ActiveSelf());
  const std::pair<std::string, bool> recall("Recall the president", true);
  EXPECT_EQ(Entry(menu, Slot::LO_PresidentChange), recall);
  // A recall with its last second to run still counts down; one with none left is over.
  Server("push Msg.NsRespondLeagueRecall ticks: 0");
  EXPECT_FALSE(slot->RecallImg->Object().ActiveSelf());
  Server("push Msg.NsRespondLeagueRecall ticks: 1");
  EXPECT_TRUE(slot->RecallImg->Object().ActiveSelf());
}

// A member who calls for the president's recall finds it running on the president's row when he opens it again: the
// server has started it and tells him the day it has to run.
TEST_F(AllianceMembersTest, AMembersCallForTheRecallIsRunByTheServer) {
  Server("league-join Wren Hale");
  League& league = Get<League>();
  League::NcReqMemberList(league.LeagueId);
  m_Player.Advance(0.5f);
  const auto wren =
      std::ranges::find_if(league.Members, [](const LeagueMemberRecord& m) { return m.Name.Raw() == "Wren Hale"; });
  ASSERT_NE(wren, league.Members.end());
  const int64_t president = wren->Uid;
  League::NcAbdicate(president);
  m_Player.Advance(0.5f);

  OpenMenu(static_cast<int>(ELeagueClass::LC_Member), static_cast<int>(ELeagueClass::LC_President), president);
  m_Player.ExpectHidden("LeagueMemberOperate/RecallTimer");
  m_Player.Tap("LeagueMemberOperate/=Recall the president");
  m_Player.WaitOpen("Confirm");
  m_Player.Tap("Confirm/Confirm");
  m_Player.WaitClosed("LeagueMemberOperate");

  OpenMenu(static_cast<int>(ELeagueClass::LC_Member), static_cast<int>(ELeagueClass::LC_President), president);
  m_Player.Advance(0.5f);
  m_Player.ExpectText("LeagueMemberOperate/RecallTimer", "23:59:*");
}

// The account of a recall under way counts its seconds down and closes as the last one runs out, for a member and
// for the president alike.
TEST_F(AllianceMembersTest, ARecallsAccountClosesAsItsLastSecondRunsOut) {
  for (const FormId form : {UIFormId::LeagueRecallInfo, UIFormId::CancelLeagueRecall}) {
    SCOPED_TRACE(static_cast<int>(form));
    Open(form, int64_t{3});
    m_Player.Advance(2);
    EXPECT_TRUE(IsOpen(form));
    m_Player.Advance(1);
    EXPECT_FALSE(IsOpen(form));
  }
}

// A remark given starts its cool-down: the dialog opened again inside it cannot be confirmed, so no remark goes out for
// the server to refuse, and its button comes on once the wait has run out. The captain's own row is one the sandbox's
// alliance holds, so the server keeps the time of the change.
TEST_F(AllianceMembersTest, TheRemarkCannotBeConfirmedWhileItsCoolDownRuns) {
  const auto confirm = [this] {
    return m_Player.Find("ConfirmChangeName/ConfirmBtn")->GetComponent<CommonButton>()->Enabled();
  };
  const auto openRemark = [this] {
    OpenMenu(5, 1, Get<UserInfo>().UserId);
    m_Player.Tap("LeagueMemberOperate/=Remark");
    m_Player.WaitOpen("ConfirmChangeName");
    m_Player.Advance(0.5f);
  };
  openRemark();
  ASSERT_TRUE(confirm());
  // Never given before, the remark has no wait to show.
  m_Player.ExpectHidden("ConfirmChangeName/Time");
  m_Player.Type("ConfirmChangeName/Writer", "Lookout");
  m_Player.Tap("ConfirmChangeName/ConfirmBtn");
  m_Player.WaitClosed("ConfirmChangeName");

  openRemark();
  m_Player.ExpectVisible("ConfirmChangeName/Time");
  EXPECT_FALSE(confirm());
  m_Player.Advance(30);
  EXPECT_FALSE(confirm());
  m_Player.Advance(31);
  EXPECT_TRUE(confirm());
}

// Reopened after the back key, the rights are 21 lines again, striped on the odd ones.
TEST_F(AllianceMembersTest, TheRightsAreTwentyOneLinesAfterTheBackKeyAndAReopening) {
  Open(UIFormId::LeagueRight);
  m_Player.Back();
  m_Player.WaitClosed("LeagueRight");
  Open(UIFormId::LeagueRight);
  auto& rights = ControllerOf<LeagueRightFormController>(UIFormId::LeagueRight);
  EXPECT_EQ(rights.LineCount(), 21);
  const auto root = m_Player.Find("LeagueRight/ScrollItemRoot");
  ASSERT_EQ(root->ChildCount(), 21);
  EXPECT_TRUE(root->Child(0)->Find("Bg")->ActiveSelf());
  EXPECT_FALSE(root->Child(1)->Find("Bg")->ActiveSelf());
  EXPECT_EQ(TextOf(root->Child(0)), "Rename the alliance");
  // Each rank that holds a right is ticked, the president's first: renaming is his alone, and the fourth right is
  // held from the third rank up.
  const struct {
    int Line;
    int Ranks;
  } held[] = {{1, 1}, {4, 3}};
  for (const auto& [line, ranks] : held) {
    for (int image = 1; image <= 5; ++image) {
      const std::string tick = Format("LeagueRight/ScrollItemRoot/#{0}/Image{1}", line, image);
      if (image <= ranks) {
        m_Player.ExpectVisible(tick);
      } else {
        m_Player.ExpectHidden(tick);
      }
    }
  }
}

// A long list of applicants builds the rows near what the reader sees, and the next as he scrolls near their end; the
// count says how many wait, built or not.
TEST_F(AllianceMembersTest, ManyApplicantsAreBuiltAsTheReaderComesNearThem) {
  Open(UIFormId::LeagueApplicantList);
  std::string applicants;
  for (int uid = 1; uid <= 60; ++uid) {
    applicants += Format(
        " applicants {{ leagueMember {{ uid: {0} name: \"Hand {0}\" icon: 1 }} applicateTicks: 900000000000000000 }}",
        7000 + uid);
  }
  Server(Format("push Msg.NsLeagueApplicants id: {0}{1}", Get<League>().LeagueId, applicants));
  m_Player.ExpectText("LeagueApplicantList/CurrectApplicantNum", "Waiting to join: 60");
  m_Player.ExpectRows("LeagueApplicantList/ScrollRoot", 20);
  m_Player.Find("LeagueApplicantList/ScrollRoot")->GetComponentInParent<ScrollView>()->SetVerticalNormalizedPosition(0);
  m_Player.ExpectRows("LeagueApplicantList/ScrollRoot", 40);
  m_Player.Back();
  m_Player.WaitClosed("LeagueApplicantList");
}

// A long list of members builds the rows near what the reader sees, rank by rank from the top, and the next as he
// scrolls near their end; the headers count every member of their rank, built or not.
TEST_F(AllianceMembersTest, ManyMembersAreBuiltAsTheReaderComesNearThem) {
  Open(UIFormId::LeagueMain, LeagueMainParam{.LeagueTabType = ELeagueMainTab::Member});
  std::string members = " members { uid: 7001 name: \"Hand 1\" icon: 1 authority: 5 }";
  for (int uid = 2; uid <= 60; ++uid) {
    members += Format(" members {{ uid: {0} name: \"Hand {1}\" icon: 1 authority: 1 }}", 7000 + uid, uid);
  }
  Server(Format("push Msg.NsLeagueMembers id: {0}{1}", Get<League>().LeagueId, members));
  // Five headers, the president's row, and the newest members first below the last header.
  m_Player.ExpectText("LeagueMain/ScrollItemRoot/#7/Name", "Hand 60");
  m_Player.ExpectText("LeagueMain/ScrollItemRoot/#2/Name", "Hand 1");
  m_Player.ExpectRows("LeagueMain/ScrollItemRoot", 5 + 20);
  m_Player.ExpectText("LeagueMain/ScrollItemRoot/#6/MemberCountText", "59/*");
  m_Player.Find("LeagueMain/ScrollItemRoot")->GetComponentInParent<ScrollView>()->SetVerticalNormalizedPosition(0);
  m_Player.ExpectRows("LeagueMain/ScrollItemRoot", 5 + 40);
  // The next come below those built, the newest of them first.
  const auto name = [this](int row) {
    return m_Player.Find(Format("LeagueMain/ScrollItemRoot/#{0}/Name", row))->GetComponent<Text>()->GetText();
  };
  EXPECT_EQ(name(25), "Hand 42");
  EXPECT_EQ(name(26), "Hand 41");
  EXPECT_EQ(name(45), "Hand 22");
}

// A list that comes while the tab is open draws again only the rows whose member's record changed (his name, power
// or time online here), gives back the row of one who left and builds one for the newest: every row shown is marked
// before, and a row drawn again, or new, no longer shows the mark. The rest keep their rows, and their places.
TEST_F(AllianceMembersTest, ANewListDrawsAgainOnlyTheRowsThatChanged) {
  Open(UIFormId::LeagueMain, LeagueMainParam{.LeagueTabType = ELeagueMainTab::Member});
  const auto push = [&](const std::vector<std::pair<int, std::string>>& members) {
    std::string list = " members { uid: 7001 name: \"Hand 1\" icon: 1 authority: 5 }";
    for (const auto& [uid, fields] : members)
      list += Format(" members {{ uid: {0} icon: 1 authority: 1 {1} }}", 7000 + uid, fields);
    Server(Format("push Msg.NsLeagueMembers id: {0}{1}", Get<League>().LeagueId, list));
  };
  std::vector<std::pair<int, std::string>> sailors;
  for (int uid = 2; uid <= 30; ++uid) sailors.emplace_back(uid, Format("name: \"Hand {0}\" battlePower: 100", uid));
  push(sailors);
  m_Player.ExpectRows("LeagueMain/ScrollItemRoot", 5 + 20);
  m_Player.Advance(0.5f);
  const Handle<SceneObject> root = m_Player.Find("LeagueMain/ScrollItemRoot");
  const auto names = [&] {
    std::vector<std::string> shown;
    for (const auto& child : root->ChildSpan()) {
      const auto refs = child->GetComponent<ReferenceCollector>();
      const auto name = refs ? refs->Get<Text>("Name") : nullptr;
      if (child->ActiveSelf() && name) shown.push_back(name->GetText());
    }
    return shown;
  };
  for (const auto& child : root->ChildSpan()) {
    const auto refs = child->GetComponent<ReferenceCollector>();
    if (const auto name = refs ? refs->Get<Text>("Name") : nullptr) name->SetText("marked");
  }

  // Hand 30 is renamed, Hand 29 grows stronger, Hand 28 comes online, Hand 20 leaves, Hand 31 joins.
  std::erase_if(sailors, [](const auto& sailor) { return sailor.first == 20; });
  for (auto& [uid, fields] : sailors) {
    if (uid == 30) fields = "name: \"Hand Thirty\" battlePower: 100";
    if (uid == 29) fields = "name: \"Hand 29\" battlePower: 900";
    if (uid == 28) fields = "name: \"Hand 28\" battlePower: 100 online: true";
  }
  sailors.emplace_back(31, "name: \"Hand 31\" battlePower: 100");
  push(sailors);
  m_Player.ExpectText("LeagueMain/ScrollItemRoot/#7/Name", "Hand 31");
  m_Player.Advance(0.5f);
  const std::vector<std::string> shown = names();
  // The president's row and the fifteen sailors' that did not change keep the mark.
  EXPECT_EQ(std::ranges::count(shown, "marked"), 1 + 15);
  ASSERT_EQ(shown.size(), 20u);
  EXPECT_EQ(std::vector(shown.begin() + 1, shown.begin() + 5),
            (std::vector<std::string>{"Hand 31", "Hand Thirty", "Hand 29", "Hand 28"}));
  EXPECT_EQ(Get<League>().Members.size(), 30u);
}

// An applicant's time left runs each second, and whatever closes the list takes its rows with it.
TEST_F(AllianceMembersTest, AnApplicantsTimeRunsAndTheRowsGoWithAnyClosing) {
  Server("league-applicant Corin Vale");
  Open(UIFormId::LeagueApplicantList);
  auto& list = ControllerOf<LeagueApplicantListFormController>(UIFormId::LeagueApplicantList);
  ASSERT_EQ(list.Rows().size(), 1u);
  const auto timer = m_Player.Find("LeagueApplicantList/ScrollRoot/#1/Timer")->GetComponent<Text>();
  const std::string before = timer->GetText();
  m_Player.Advance(2);
  EXPECT_NE(timer->GetText(), before);
  m_Player.Back();
  m_Player.WaitClosed("LeagueApplicantList");
  EXPECT_TRUE(list.Rows().empty());
}

// A captain whose name draws nothing once tidied (a variation selector alone, marks alone) is told by his id: as a
// member, as an applicant and, as the president, on the alliance's page; his officers' remark still follows it.
TEST_F(AllianceMembersTest, ACaptainWhoseNameDrawsNothingIsToldByHisId) {
  const int64_t self = Get<UserInfo>().UserId;
  Server("rename Wren \\u{E0100}");
  Server("rename " + Get<UserInfo>().UserName + " \\u{301}\\u{302}");
  Server("league-applicant \u0301\u0301\u0301");
  Open(UIFormId::LeagueMain, LeagueMainParam{.LeagueTabType = ELeagueMainTab::Member});
  m_Player.Advance(1);
  const auto wren = FindIf(Get<League>().Members, [self](const auto& member) { return member.Uid != self; });
  ASSERT_TRUE(wren);
  EXPECT_TRUE(wren->Name.IsBlank()) << wren->Name.ForLog();
  m_Player.ExpectVisible(Format("LeagueMain/={0}", wren->Uid));
  m_Player.ExpectVisible(Format("LeagueMain/={0}", self));
  m_Player.Tap("LeagueMain/Info");
  m_Player.ExpectText("LeagueMain/PresidentName", Format("President: {0}", self));

  LeagueMember::Param remarked(*wren);
  remarked.Remark = ForeignText("<b>Scout</b>");
  EXPECT_EQ(ToUtf8(RichText::Parse(remarked.GetFullName().Source()).Characters), Format("{0}-<b>Scout</b>", wren->Uid));
  m_Player.Back();
  m_Player.WaitClosed("LeagueMain");

  Open(UIFormId::LeagueApplicantList);
  ASSERT_EQ(Get<League>().Applicats.size(), 1u);
  m_Player.ExpectVisible(Format("LeagueApplicantList/={0}", Get<League>().Applicats.front().Uid));
}

// Only the last row drawn hides its divider, also when the model still holds an application that has run out.
TEST_F(AllianceMembersTest, OnlyTheLastRowDrawnHidesItsDivider) {
  Server("league-applicant Corin Vale");
  Server("league-applicant Mira Holt");
  Open(UIFormId::LeagueApplicantList);
  auto& list = ControllerOf<LeagueApplicantListFormController>(UIFormId::LeagueApplicantList);
  League& league = Get<League>();
  ASSERT_EQ(league.Applicats.size(), 2u);
  LeagueApplicate lapsed = league.Applicats.front();
  lapsed.Uid += 1000;
  lapsed.ApplyTicks = 1;
  league.Applicats.push_back(lapsed);
  WorldEvents::EALeagueRefreshApplicant::FireNow();
  m_Player.Advance(0.1);
  ASSERT_EQ(list.Rows().size(), 2u);
  const auto divider = [&](int64_t uid) { return list.Rows().at(uid)->Pattern()->ActiveSelf(); };
  EXPECT_TRUE(divider(league.Applicats[0].Uid));
  EXPECT_FALSE(divider(league.Applicats[1].Uid));
}

// Helped once, the calls turn their buttons off and help for all, greyed, has nothing left to send.
// A call is helped by its own button, as far as the server counts it, and the captain's own calls stand apart above the
// others', each with the research it is for: the sandbox's ally calls for the table's first research, Muster Roll
// (101), and the captain's own call here is for the second, Drift Nets I (102).
TEST_F(AllianceMembersTest, ACallIsHelpedByItsOwnButtonAndTheCaptainsOwnCallsStandApart) {
  Server("league-help-call");
  Open(UIFormId::LeagueMain, LeagueMainParam{.LeagueTabType = ELeagueMainTab::Help});
  // The veteran has every research done, so a help saves what the help attribute's last level gives: 120 s, where a
  // newcomer's first level gives 60.
  m_Player.ExpectText("LeagueMain/HelpTime", "Each help saves 120 s.");
  m_Player.ExpectText("LeagueMain/HelpGrid/#1/LabDes", "Muster Roll");
  m_Player.Tap("LeagueMain/HelpGrid/#1/BtnHelp");
  m_Player.ExpectText("LeagueMain/HelpGrid/#1/LabProgress", "1/5");

  Server(Format("push Msg.NsLeagueHelpList helpList {{ uid: {0} helpCount: 2 helpMaxNum: 5 buildQueue: 102 }}",
                Get<UserInfo>().UserId));
  // The group's title comes first.
  m_Player.ExpectText("LeagueMain/MyHelpGroup/#2/LabDes", "Drift Nets I");
  m_Player.ExpectText("LeagueMain/MyHelpGroup/#2/LabProgress", "2/5");
  m_Player.ExpectFill("LeagueMain/MyHelpGroup/#2/Progress", 40);
}

// A call that has all the help it may take is refused at the tap; one a help short still takes it.
TEST_F(AllianceMembersTest, ACallAtItsMostHelpIsRefusedAndOneShortIsHelped) {
  Server("league-help-call");
  Open(UIFormId::LeagueMain, LeagueMainParam{.LeagueTabType = ELeagueMainTab::Help});
  m_Player.ExpectText("LeagueMain/HelpGrid/#1/LabProgress", "0/5");
  const LeagueHelpItem ally = Get<League>().HelpList.front();
  const std::string call = Format("uid: {0} userName: \"Wren\" userIcon: {1} helpMaxNum: 5", ally.Uid, ally.UserIcon);
  Server(
      Format("push Msg.NsLeagueHelpList helpList {{ {0} helpCount: 5 buildQueue: 101 }} "
             "helpList {{ {0} helpCount: 4 buildQueue: 102 }}",
             call));
  m_Player.ExpectText("LeagueMain/HelpGrid/#1/LabProgress", "5/5");
  CountSent("NcLeagueHelpMember");
  m_Player.Tap("LeagueMain/HelpGrid/#1/BtnHelp");
  m_Player.ExpectText("Toast/Text", "That call has all the help it can take.");
  EXPECT_EQ(CountSent("NcLeagueHelpMember"), 0);
  m_Player.ExpectText("LeagueMain/HelpGrid/#2/LabProgress", "4/5");
  m_Player.Tap("LeagueMain/HelpGrid/#2/BtnHelp");
  m_Player.Advance(0.5f);
  EXPECT_EQ(CountSent("NcLeagueHelpMember"), 1);
}

// Help for all sends only the calls not helped yet, and a coin flies to the bounty for each one.
TEST_F(AllianceMembersTest, HelpForAllSendsOnlyTheCallsNotHelpedYet) {
  int coins = 0;
  Scope listening;
  listening.Subscribe<ItemGetEffectHelper::EAAddItemGetEffect>(
      &listening, [&](const auto& event) { coins += static_cast<int>(event.Parameters.ItemEffectList.size()); });
  Server("league-help-call");
  Server("league-help-call");
  Open(UIFormId::LeagueMain, LeagueMainParam{.LeagueTabType = ELeagueMainTab::Help});
  m_Player.ExpectText("LeagueMain/HelpGrid/#2/LabProgress", "0/5");
  const auto helpAll = m_Player.Find("LeagueMain/BtnHelpAll")->GetComponent<CommonButton>();
  EXPECT_TRUE(helpAll->Enabled());
  CountSent("NcLeagueHelpMember");
  m_Player.Tap("LeagueMain/BtnHelpAll");
  m_Player.ExpectText("LeagueMain/HelpGrid/#2/LabProgress", "1/5");
  EXPECT_EQ(CountSent("NcLeagueHelpMember"), 1);
  EXPECT_EQ(coins, 2);
  EXPECT_FALSE(m_Player.Find("LeagueMain/HelpGrid/#1/BtnHelp")->GetComponent<CommonButton>()->Enabled());
  EXPECT_FALSE(helpAll->Enabled());
  m_Player.Advance(0.5f);
  EXPECT_EQ(CountSent("NcLeagueHelpMember"), 0);
  EXPECT_EQ(Get<League>().Bounty, 2 * GetIntConst(TableConst::UnionHelpCoins));

  // A third call, and help for all again: that one alone, with its one coin.
  coins = 0;
  Server("league-help-call");
  m_Player.ExpectText("LeagueMain/HelpGrid/#3/LabProgress", "0/5");
  m_Player.Tap("LeagueMain/BtnHelpAll");
  m_Player.ExpectText("LeagueMain/HelpGrid/#3/LabProgress", "1/5");
  EXPECT_EQ(CountSent("NcLeagueHelpMember"), 1);
  EXPECT_EQ(coins, 1);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
