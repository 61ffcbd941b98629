// The report row and the unit widget that no list loads yet, filled as a caller would.
#include "base/LookAlike.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "messages/Mail.h"
#include "messages/Report.h"
#include "models/mail/MailList.h"
#include "models/player/UserInfo.h"
#include "panels/support/ScreenFixture.h"
#include "social/mail/MailUtils.h"
#include "social/mail/ReportItem.h"
#include "social/reports/BattleUnit.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Mail.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Kind = Msg::EMailType;

class ReportRowsTest : public ScreenFixture {};

// A reused row shows its current report only: a scouting keeps the earlier texts but no longer opens the earlier
// report.
TEST_F(ReportRowsTest, AReportRowShowsItsReportAndOpensOnlyItsOwn) {
  Server("mail collection");
  Server("mail bescouted");
  m_Player.Advance(0.5f);
  const auto one = [&](Kind kind) { return Get<MailList>().GetMailHeads(kind)->begin()->first; };
  const auto row = MakeRef<ReportItem>(Show("ReportItem"));
  row->OnSpawn();
  ReferenceCollector& rc = *row->Target->GetComponent<ReferenceCollector>();
  const auto text = [&](const char* key) { return rc.Get<Text>(key)->GetText(); };

  row->Init({.MailType = Kind::CollectionReport, .MailId = one(Kind::CollectionReport)}, nullptr);
  EXPECT_EQ(text("Title"), GreenBold(Localize("CollectionSuccess")));
  // The sandbox's mail comes on the clock's first day, 1 June.
  EXPECT_EQ(text("Date"), "06-01");
  EXPECT_TRUE(rc.Get("New")->ActiveSelf());
  EXPECT_EQ(row->MailId(), one(Kind::CollectionReport));
  rc.Get<CommonButton>("Report")->OnClick.Invoke();
  m_Player.WaitOpen("SLGResourceCollection");
  UIExtension::CloseUIForm(UIFormId::SLGResourceCollection);
  m_Player.WaitClosed("SLGResourceCollection");

  row->Init({.MailType = Kind::BattleReport, .MailId = one(Kind::BattleReport)}, nullptr);
  EXPECT_EQ(text("Title"), GreenBold(Localize("CollectionSuccess")));
  EXPECT_EQ(row->MailId(), one(Kind::BattleReport));
  rc.Get<CommonButton>("Report")->OnClick.Invoke();
  m_Player.Advance(0.5f);
  EXPECT_FALSE(IsOpen(UIFormId::SLGResourceCollection) || IsOpen(UIFormId::SLGMailBattleReport));
}

TEST_F(ReportRowsTest, AReportsIconFollowsItsKindAndWhereItWasFought) {
  const auto icon = [](Kind kind, Msg::EReportType type, bool cityFight) {
    return ReportItem::IconPath(
        kind, MakeRef<Msg::PbReportHead>(Msg::PbReportHead({.ReportType = type, .CityFight = cityFight})));
  };
  using enum Msg::EReportType;
  EXPECT_EQ(icon(Kind::Normal, AttackWin, true), "");
  EXPECT_EQ(icon(Kind::BattleReport, AttackWin, true), AssetUtility::GetReportIconPath("attackIcon"));
  EXPECT_EQ(icon(Kind::BattleReport, DefendFailed, true), AssetUtility::GetReportIconPath("defenceIcon"));
  EXPECT_EQ(icon(Kind::BattleReport, DefendWin, false), AssetUtility::GetReportIconPath("fightIcon"));
  EXPECT_EQ(icon(Kind::BattleReport, BeScouted, false), AssetUtility::GetReportIconPath("scoutIcon"));
  EXPECT_EQ(icon(Kind::KillMonsterReport, KillMonsterFailed, false), AssetUtility::GetReportIconPath("monsterReport"));
  EXPECT_EQ(icon(Kind::KillMonsterReport, KillMonsterSucceed, false), "");
  EXPECT_EQ(icon(Kind::BattleReport, ManorChange, false), "");
  EXPECT_EQ(ReportItem::IconPath(Kind::BattleReport, nullptr), "");
}

// The widget comes from its own pool: a given-back one is taken again and shows the new unit.
TEST_F(ReportRowsTest, AUnitWidgetShowsItsUnitAndIsReused) {
  const Ref<Prefab> prefab = AssetLibrary::Instance().Find<Prefab>(AssetUtility::GetUIFormAsset("BattleUnit"));
  Ref<BattleUnit> shown;
  const auto add = [&](const std::string& name, int hp) {
    BattleUnit::AddBattleUnit(
        *prefab, nullptr, {.name = name, .hp = hp, .action = {kUnowned, [&](const Ref<BattleUnit>& u) { shown = u; }}});
    return shown;
  };
  const auto first = add("<b>Rook</b>", 1200);
  ReferenceCollector& rc = *first->Target->GetComponent<ReferenceCollector>();
  EXPECT_EQ(rc.Get<Text>("HP")->GetText(), "1200");
  EXPECT_EQ(rc.Get<Text>("Name")->GetText(), RichText::Escape("<b>Rook</b>"));
  BattleUnit::Pool()->Unspawn(first);
  EXPECT_EQ(add("Wren", 5), first);
  EXPECT_EQ(rc.Get<Text>("HP")->GetText(), "5");
}

// A row says what its report is: the gathering's amount, the monster sunk, the rival fought. The sandbox's first
// gathering brings home 12000; its hunt sinks the first monster, the Reef Crab; its battle is won against Stormwick.
TEST_F(ReportRowsTest, AReportRowSaysWhatItsReportIs) {
  Server("mail collection");
  Server("mail hunt");
  Server("mail battle");
  m_Player.Advance(0.5f);
  const auto row = MakeRef<ReportItem>(Show("ReportItem"));
  row->OnSpawn();
  ReferenceCollector& rc = *row->Target->GetComponent<ReferenceCollector>();
  const struct {
    Kind MailType;
    std::string Title, Description;
  } cases[] = {{Kind::CollectionReport, GreenBold("Gathering complete").Source(), "Gathered 12000"},
               {Kind::KillMonsterReport, GreenBold("Monster sunk").Source(), "Attacked Reef Crab at sea"},
               {Kind::BattleReport, GreenBold("Attack won").Source(), "Attacked Stormwick at sea"}};
  for (const auto& each : cases) {
    row->Init({.MailType = each.MailType, .MailId = Get<MailList>().GetMailHeads(each.MailType)->begin()->first},
              nullptr);
    EXPECT_EQ(rc.Get<Text>("Title")->GetText(), each.Title);
    EXPECT_EQ(rc.Get<Text>("Description")->GetText(), each.Description);
  }
}

// A battle's rival is named as the captains' directory judges him wherever the head names him by id, as its other
// party: his id alone where his name draws nothing, his name and id where it looks like a known captain's. A head that
// gives no id shows the name as it came.
TEST_F(ReportRowsTest, AReportsRivalIsNamedByTheDirectoryWhenTheHeadGivesHisId) {
  Captains::Instance().Meet(Captains::Member, 4242, ForeignText("Ines Corvo"));
  const int64_t player = Get<UserInfo>().UserId;
  const struct {
    int64_t SenderId, ReceiverId;
    std::string Name, Shown;
  } cases[] = {{980000, player, "\u200B", "980000"},
               {980000, player, "Ines C\u043Ervo", "Ines C\u043Ervo #980000"},
               {980000, player, "Stormwick", "Stormwick"},
               {player, 980000, "Ines Corvo", "Ines Corvo #980000"},
               {0, player, "Ines C\u043Ervo", "Ines C\u043Ervo"},
               {0, 0, "<b>Rook</b>", RichText::Escape("<b>Rook</b>")}};
  for (const auto& each : cases) {
    const Msg::PbReportHead head(
        {.MailHead = Msg::PbMailHead({.ReceiverId = each.ReceiverId, .SenderId = each.SenderId})});
    EXPECT_EQ(MailUtils::ShownRival(head, ForeignText(each.Name)).Source(), each.Shown) << each.Name;
  }
  Captains::Instance().Forget(Captains::Member, 4242);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
