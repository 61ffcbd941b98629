/*
 * Drives the city's main screen in a running client and checks what the player would see or be
 * told. A test sets the stage by writing to the live models, pushing a server message or firing an
 * event, then moves time on with m_Player.Advance and looks at elements by their path. Messages to
 * the player end up in m_Toast, which the fixture fills, so refusals can be checked by their
 * words. Many waits are chosen against the length of an animation or a countdown, and a change to
 * such a length in the client calls for new numbers here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/support/ClientFixture.h"
#include "base/Enum.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "city/harbour/BuildingEntryBase.h"
#include "city/harbour/BuildingEntryMgr.h"
#include "city/harbour/CityDynamicModularView.h"
#include "city/harbour/HarbourPoint.h"
#include "city/harbour/MainCityView.h"
#include "city/harbour/SLGBuildingNameTemplate.h"
#include "city/hud/BattlePowerUpFormController.h"
#include "city/hud/BuildingQueueItem.h"
#include "city/hud/HudStatus.h"
#include "city/hud/SLGMainUnlockEntranceManager.h"
#include "core/framework/AssetUtility.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/scene/City.h"
#include "data/rows/DRCitybasics.h"
#include "drive/Elements.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/RichText.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "messages/Chat.h"
#include "models/ModelManager.h"
#include "models/chat/ChatContent.h"
#include "models/city/UnlockEntranceModel.h"
#include "models/city/UserCity.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"
#include "models/world/InvestigationReportModel.h"
#include "panels/SystemLock.h"
#include "panels/helpers/ChatEscape.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/city/Hud.h"
#include "ui/ids/economy/Daily.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class HudTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    // Each message overwrites the last one. A test that must prove that a second message came
    // clears m_Toast in between.
    ErrorCodeManager::OnOpen().Add(&m_Owner, [this](const Markup& text) { m_Toast = text.Source(); });
  }

  static SLGMainUnlockEntranceManager& Entrances() { return SLGMainUnlockEntranceManager::Instance(); }

  // The copy hangs under SLGMainGroup, which is why tests reach its parts by paths that begin with
  // SLGMain, such as SLGMain/BuildingName/Lock_Img.
  Handle<SceneObject> Instantiate(std::string_view name) {
    const auto prefab = AssetLibrary::Instance().Find<Prefab>(AssetUtility::GetUIFormAsset(name));
    return prefab->Instantiate(m_Player.Find("SLGMain/SLGMainGroup"));
  }

  Scope m_Owner;
  std::string m_Toast;
};

// A position link shows the position it leads to, which the chart puts at 6.0°W 6.0°S for cell 470,320, after
// whatever its writer put between its tags.
TEST_F(HudTest, OnlyEmojiAndPositionLinksKeepTheirMarkup) {
  // This is already the finished form, so escaping it must change nothing, not even the space at
  // its end.
  const std::string position = "<color=#43910BFF>(<link=470,320>6.0°W 6.0°S</link>)</color> ";
  for (const auto* kept : {"Ahoy <sprite=3>", position.c_str()}) EXPECT_EQ(EscapeChat(kept), kept);
  // The writer's words move out in front of the link, and the link itself gets the position as its
  // text, so words cannot hide where a tap leads.
  EXPECT_EQ(EscapeChat("<color=#43910BFF><link=470,320>Tap here to claim your reward</link></color>"),
            "Tap here to claim your reward <color=#43910BFF>(<link=470,320>6.0°W 6.0°S</link>)</color>");
  // Each of these comes close to a permitted tag: a size, a link without a cell, a colour around
  // plain text and a sprite that is not a number. The result must equal that of escaping the whole
  // string.
  for (const auto* forged : {"<size=400>BIG", "<link=shop>free", "<color=#FF0000>System:", "<sprite=../x>"}) {
    EXPECT_EQ(EscapeChat(forged), RichText::Escape(forged));
  }
}

// Whatever the line's body claims, only what the chat model put into words from one of the game's notices keeps its
// markup, and every other line names the captain who wrote it.
TEST_F(HudTest, OnlyTheGamesNoticeIsShownAsTheGameWroteItAndEveryOtherLineNamesItsSender) {
  using Channel = Msg::EChatChannelType;
  using Kind = Msg::EChatContentType;
  const std::string notice = "<color=#FFD700>Marlow</color> joined the alliance";
  // The first two rows share channel and kind and differ only in the flag, which shows that
  // neither channel nor kind is enough to make a line a notice.
  const struct {
    Channel channel;
    Kind kind;
    bool isNotice;
  } cases[] = {{Channel::League, Kind::Event, true}, {Channel::League, Kind::Event, false},
               {Channel::League, Kind{7}, false},    {Channel::League, Kind::Battle, false},
               {Channel::World, Kind::Event, false}, {Channel::System, Kind::Event, false}};
  for (const auto& [channel, kind, isNotice] : cases) {
    ChatContent line;
    line.ChannelType = channel;
    line.ContentType = kind;
    line.IsNotice = isNotice;
    line.FromUserId = 7000077;
    // Strip removes live tags, so a tag that is still there afterwards had been escaped. The
    // sender's <b> must therefore survive in the expected text, as must the colour tag in a body
    // that is no notice.
    line.FromUserName = ForeignText("<b>Admiralty</b>");
    line.Text = ForeignText(notice);
    if (isNotice) line.NoticeText = Markup::OfGameString(notice);
    EXPECT_EQ(RichText::Strip(HudStatus::ChatLine(line).Source()),
              isNotice ? "Marlow joined the alliance" : "<b>Admiralty</b>: " + notice)
        << EnumName(channel) << " " << static_cast<int>(kind);
  }
  // A sender whose name shows nothing is named by his id.
  ChatContent nameless;
  nameless.FromUserId = 7000077;
  // An ideographic space makes the name blank without making it empty, so a mere test for an empty
  // string would let it through.
  nameless.FromUserName = ForeignText("\u3000");
  nameless.Text = ForeignText("Ahoy");
  EXPECT_EQ(RichText::Strip(HudStatus::ChatLine(nameless).Source()), "7000077: Ahoy");
}

TEST_F(HudTest, TheBackKeyLeavesNothingBeforeTheMainScreenHasOpened) {
  HotfixMain::SetIsCanEscape(false);
  m_Player.Back();
  m_Player.Advance(0.5f);
  // A form that is still loading counts as well, so a dialog that is merely slow to appear cannot
  // slip past this check.
  EXPECT_FALSE(UIExtension::IsOpenOrLoading(UIFormId::Confirm));

  // The same key now opens the dialog, which proves that the flag held it back above.
  HotfixMain::SetIsCanEscape(true);
  m_Player.Back();
  m_Player.WaitOpen("Confirm");
}

TEST_F(HudTest, ALockOpensAtItsThresholdAndNamesItBelow) {
  // A reference into the live model: each assignment below changes the level that IsMatch reads.
  int& level = ModelManager::Get<UserInfo>().UserLevel;
  level = 4;
  // The second argument decides whether a refusal is also told to the player. With false the toast
  // stays empty; with true it names level 5, the first level that passes.
  EXPECT_FALSE(SystemLock::IsMatch(ESystemLockType::Treasure, false));
  EXPECT_EQ(m_Toast, "");
  EXPECT_FALSE(SystemLock::IsMatch(ESystemLockType::Treasure, true));
  EXPECT_NE(m_Toast.find('5'), std::string::npos);
  level = 5;
  EXPECT_TRUE(SystemLock::IsMatch(ESystemLockType::Treasure, true));
  EXPECT_TRUE(SystemLock::IsMatch(ESystemLockType::Uncontrolled, true));
}

TEST_F(HudTest, EntrancesAreCelebratedOnceInOrderAndEndUpInTheirPlaces) {
  auto& celebrated = ModelManager::Get<UnlockEntranceModel>().unlockEntrances;
  // With the record empty, both entrances count as not yet celebrated.
  celebrated.clear();
  const Vector3 place = m_Player.Find("SLGMain/OutCity")->Position();
  EXPECT_TRUE(Entrances().CheckAndDoUnlock());
  m_Player.Advance(1);
  m_Player.ExpectVisible("SLGMain/MaskBg");
  // This call comes while the mask is still up, and must answer true like the first. Only after 1
  // + 2 seconds in all does the answer turn false.
  EXPECT_TRUE(Entrances().CheckAndDoUnlock());
  m_Player.Advance(2);

  EXPECT_FALSE(Entrances().CheckAndDoUnlock());
  EXPECT_EQ(celebrated, (std::vector<std::string>{"Union", "OutCity"}));
  // The entrance moves during its celebration, so its place is compared with a small tolerance
  // instead of exactly.
  EXPECT_LT(glm::distance(m_Player.Find("SLGMain/OutCity")->Position(), place), 0.01f);
  m_Player.ExpectHidden("SLGMain/UnionLock");
  m_Player.Tap("SLGMain/OutCity");
}

TEST_F(HudTest, AReleaseDuringAnUnlockDoesNotBlockLaterPopups) {
  ModelManager::Get<UnlockEntranceModel>().unlockEntrances.clear();
  Entrances().CheckAndDoUnlock();
  m_Player.Advance(0.5f);
  // The release falls half a second into the celebration. The 3 seconds that follow are as long as
  // the test above gives the whole sequence, so an answer of true afterwards would mean that
  // something was left pending.
  Entrances().Destroy();
  m_Player.Advance(3);
  EXPECT_FALSE(Entrances().CheckAndDoUnlock());
}

TEST_F(HudTest, ALevelUpRunsToItsEndInSpiteOfBrowsingAndIsRemembered) {
  EXPECT_FALSE(MainCityView::IsNeedPlayLevelUpAnimation());
  m_Client.ServerCommand("push Msg.NsCityViewLevel cityViewLevel: 14");
  m_Player.Advance(0.5f);
  EXPECT_TRUE(MainCityView::IsNeedPlayLevelUpAnimation());

  MainCityView::EAPlayLevelUpAni::Fire();
  m_Player.Advance(3);
  MainCityView::EABrowseCityView::Fire();
  // Browsing starts 3 seconds in. At 3 + 6.5 = 9.5 seconds the animation must still run and at
  // 10.5 it must be over, so browsing may neither cut it short nor draw it out.
  m_Player.Advance(6.5f);
  EXPECT_TRUE(MainCityView::IsPlayCityLevelUpAnimation());
  m_Player.Advance(1);
  EXPECT_FALSE(MainCityView::IsPlayCityLevelUpAnimation());
  EXPECT_FALSE(MainCityView::IsNeedPlayLevelUpAnimation());
  m_Player.Tap("SLGMain/OutCity");
}

TEST_F(HudTest, ASailThatAnEarlierStageLeftOutIsSetWhenItsStageComes) {
  const auto prefab = AssetLibrary::Instance().Find<Prefab>(AssetUtility::GetPrefabAsset("City/City"));
  // The collectors are nested: the city's gives the ship, and the ship's own gives the sail.
  const auto ship = prefab->Instantiate()->GetComponent<ReferenceCollector>()->Get("CityDynamicModular");
  const auto sail = ship->GetComponent<ReferenceCollector>()->Get("Sail_2");
  // One view serves both stages, so the second update has to switch on what the first one left
  // off.
  const CityDynamicModularView view(ship);
  view.Update(5);
  EXPECT_FALSE(sail->ActiveSelf());
  view.Update(6);
  EXPECT_TRUE(sail->ActiveSelf());
}

TEST_F(HudTest, TheLevelUpThatGreetsThePlayerZoomsTheHarbourOutFirst) {
  WorldCamera& camera = ClientCore::City::Camera();
  // The camera limits what it is asked for, so an absurdly large size reads back as the widest
  // view there is, and 0 as the closest.
  camera.SetOrthSize(std::numeric_limits<float>::max());
  const float whole = camera.GetOrthSize();
  camera.SetOrthSize(0);
  // If both limits were equal, the comparison at the end would hold without any zoom.
  ASSERT_LT(camera.GetOrthSize(), whole);

  m_Client.ServerCommand("push Msg.NsCityViewLevel cityViewLevel: 14");
  m_Player.Advance(0.5f);
  WorldEvents::EARequestGuideEvent::Fire(WorldEvents::EARequestGuideEvent::Type::TrigerAtSlgMainCity);
  m_Player.Advance(0.5f);
  EXPECT_TRUE(MainCityView::IsPlayCityLevelUpAnimation());
  EXPECT_EQ(camera.GetOrthSize(), whole);
}

TEST_F(HudTest, BuildingsFollowResearchAndLevelAndTwoGatesStaySealed) {
  const auto entry = [](BuildingID id) { return BuildingEntryMgr::FindEntry(id); };
  EXPECT_FALSE(entry(BuildingID::ID_Slg_Smithy)->IsLocked());
  EXPECT_TRUE(entry(BuildingID::ID_Pve_5)->IsLocked());
  EXPECT_TRUE(entry(BuildingID::ID_Pve_6)->IsLocked());

  ModelManager::Get<CollegeTech>().CurResearchGroup = 4;
  EXPECT_TRUE(BuildingEntryMgr::CheckBuildingUnlock(BuildingID::ID_Slg_Defense));
  entry(BuildingID::ID_Slg_Smithy)->OnEntryClick();
  EXPECT_NE(m_Toast.find("level 4"), std::string::npos) << m_Toast;
  // What the screens outside the city ask of a building, by its id.
  m_Toast.clear();
  // The toast was emptied above, so the level can only come from this second route, which goes
  // through UserCity instead of the entry.
  EXPECT_FALSE(ModelManager::Get<UserCity>().CheckBuildingUnlock(BuildingID::ID_Slg_Smithy));
  ModelManager::Get<UserCity>().ShowUnlockErrorMessage(BuildingID::ID_Slg_Smithy);
  EXPECT_NE(m_Toast.find("level 4"), std::string::npos) << m_Toast;

  const auto gate = entry(BuildingID::ID_Pve_3);
  // The threshold comes from the gate's own configuration, so the test survives a change of the
  // table. One level less must lock the gate again, as the lock is worked out from the current
  // level.
  ModelManager::Get<UserInfo>().UserLevel = gate->m_Config.UnlockPlayer;
  EXPECT_FALSE(gate->IsLocked());
  --ModelManager::Get<UserInfo>().UserLevel;
  EXPECT_TRUE(gate->IsLocked());
}

TEST_F(HudTest, ABuildingIsHitOnlyInsideItsRectangle) {
  const auto smithy = BuildingEntryMgr::FindEntry(BuildingID::ID_Slg_Smithy);
  // The left upper corner has the smaller x but the larger z, so inside means adding to its x and
  // subtracting from its z.
  const Vector3 leftUp = *ParseHarbourPoint(smithy->m_Config.TouchcoordinatesLeftUp);
  const Vector3 rightDown = *ParseHarbourPoint(smithy->m_Config.TouchcoordinatesRightDown);
  const float midX = (leftUp.x + rightDown.x) / 2;
  const float midZ = (leftUp.z + rightDown.z) / 2;
  constexpr float kInside = 0.001f;
  // The edges themselves do not belong to the building. For each of the four, one point lies on
  // the edge and one 0.001 further in, while the other coordinate stays in the middle.
  const std::pair<Vector3, bool> cases[] = {
      {{midX, 0, midZ}, true},
      {{leftUp.x, 0, midZ}, false},
      {{leftUp.x + kInside, 0, midZ}, true},
      {{rightDown.x, 0, midZ}, false},
      {{rightDown.x - kInside, 0, midZ}, true},
      {{midX, 0, leftUp.z}, false},
      {{midX, 0, leftUp.z - kInside}, true},
      {{midX, 0, rightDown.z}, false},
      {{midX, 0, rightDown.z + kInside}, true},
  };
  for (const auto& [point, isHit] : cases) {
    EXPECT_EQ(smithy->Contains(point), isHit) << point.x << "," << point.z;
  }
}

TEST_F(HudTest, TheHarbourIsRebuiltAfterASecondLogin) {
  LogInAgain();
  // This is a point on the screen and not an element's path, so it depends on where the clinic
  // stands in the harbour's opening view.
  m_Player.TapAt({310, 1375});
  m_Player.WaitOpen("CityClinicCure");
}

TEST_F(HudTest, TheLookoutSlidesInAtOnceAndGlowsOnlyWhenTheAttackIsNear) {
  auto& reports = ModelManager::Get<InvestigationReportModel>();
  InvItemReportData attack;
  attack.ArmyId = 7;
  attack.ActionType = Msg::EMarchCommand::MonsterCharge;
  // The glow must be off with somewhat under 70 seconds left, and on after 11 more, when at most
  // 70 - 11 = 59 remain.
  attack.EndTime = TimeHelper::ClientTicks() + TimeHelper::ToTicks(70);
  const auto isShown = [&] { return drive::IsVisible(*m_Player.Find("SLGMain/Lookout/InvestigationReport_Button")); };
  ASSERT_FALSE(isShown());
  reports.AddInvItem(attack);
  InvestigationReportModel::OnModelUpdate();
  // Within its slide, and without waiting for a refresh.
  m_Player.Advance(0.4f);
  EXPECT_TRUE(isShown());
  m_Player.Tap("SLGMain/Lookout/InvestigationReport_Button");
  m_Player.Tap("InvestigationReport/Close_Btn");
  m_Player.WaitClosed("InvestigationReport");
  m_Player.ExpectHidden("SLGMain/EFF_tishi_hong");
  m_Player.Advance(11);
  m_Player.ExpectVisible("SLGMain/EFF_tishi_hong");

  reports.RemoveInvItem(attack);
  InvestigationReportModel::OnModelUpdate();
  m_Player.ExpectHidden("SLGMain/EFF_tishi_hong");
}

TEST_F(HudTest, ThePowerToastCountsUpAndClosesItself) {
  // The final value is odd and above 16,777,216, where a 32-bit float can no longer hold every
  // whole number. A count kept in one would end at 20000000 and fail the last text check.
  UIExtension::OpenUIForm(UIFormId::BattlePowerUp, BattlePowerUpFormController::Parameter{100, 20'000'001});
  m_Player.WaitOpen("BattlePowerUp");
  m_Player.ExpectText("BattlePowerUp/BattlePowerText", "100");
  // Halfway through the count, after its lead.
  m_Player.Advance(0.65f);
  const auto halfway = Parse<int64_t>(drive::ShownText(*m_Player.Find("BattlePowerUp/BattlePowerText")));
  EXPECT_GT(halfway, 100);
  EXPECT_LT(halfway, 20'000'001);
  m_Player.ExpectText("BattlePowerUp/BattlePowerText", "20000001");
  m_Player.WaitClosed("BattlePowerUp");
}

TEST_F(HudTest, ALockedBuildingLabelStaysLocked) {
  using State = SLGBuildingNameTemplate::SLGCityBuildingStateEnum;
  const auto label = MakeRef<SLGBuildingNameTemplate>();
  label->Init(Instantiate("BuildingName"), {});
  label->SetPosition({25, 0, 20});
  label->SetDownTime(5);
  m_Player.ExpectVisible("SLGMain/UpgradeIng_Img");
  label->SetBuildingState(State::InLock);
  // A countdown that arrives after the lock must not bring the upgrade picture back, so the same
  // call that showed it is made again.
  label->SetDownTime(5);
  m_Player.ExpectHidden("SLGMain/UpgradeIng_Img");
  m_Player.ExpectVisible("SLGMain/BuildingName/Lock_Img");
}

// A label names its building and level; locked, it keeps the name and drops the level of a building that can be
// upgraded once it opens.
TEST_F(HudTest, ALockedLabelOfABuildingThatCanBeUpgradedDropsItsLevel) {
  using State = SLGBuildingNameTemplate::SLGCityBuildingStateEnum;
  const auto label = MakeRef<SLGBuildingNameTemplate>();
  label->Init(Instantiate("BuildingName"), {});
  label->SetPosition({25, 0, 20});
  label->SetNameText("Smithy");
  label->SetLevelText(3);
  m_Player.ExpectText("SLGMain/BuildingName/BuildingName_Txt", "Smithy");
  // Seen here first, so that its absence further down is the lock's doing.
  m_Player.ExpectText("SLGMain/BuildingName/BuildingLevel_Txt", "3");
  label->SetCanUpgrade(true);
  label->SetBuildingState(State::InLock);
  m_Player.ExpectHidden("SLGMain/BuildingName/BuildingLevel_Txt");
  m_Player.ExpectText("SLGMain/BuildingName/BuildingName_Txt", "Smithy");
}

// A tap on a building's label opens that building's screen. The barracks have none, and take the tap quietly.
TEST_F(HudTest, ABuildingLabelOpensItsBuildingsScreen) {
  using enum Msg::EBuildingType;
  std::vector<std::string> warnings;
  const int listener = Console::AddListener([&](Console::Kind kind, std::string_view text) {
    // The kinds are ordered by severity, so this takes in warnings and whatever ranks above them.
    if (kind >= Console::Kind::Warning) warnings.emplace_back(text);
  });
  for (const auto& [type, form] : {std::pair{BtCityHall, "CityHall"}, {BtWinePub, "SLGPub"}, {BtMusketeers, ""}}) {
    SCOPED_TRACE(EnumName(type));
    const auto label = MakeRef<SLGBuildingNameTemplate>();
    label->Init(Instantiate("BuildingName"), {.Type = type});
    label->OnClick();
    m_Player.Advance(1);
    // An empty name marks a building without a screen. Its turn ends here, and only the check for
    // warnings after the loop applies to it.
    if (!*form) continue;
    m_Player.WaitOpen(form);
    // Leaves only the main screen, so that the next label starts from the same state.
    UIExtension::CloseAllUiFormWithOutMain();
    m_Player.Advance(1);
  }
  // The listener writes to a local vector, so it has to go before the test returns.
  Console::RemoveListener(listener);
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(HudTest, AnIdleBuildingQueueSaysSo) {
  const auto cell = MakeRef<BuildingQueueItem>(Instantiate("QueueCell"), 0);
  // Nothing has been assigned to the cell, which is what makes it idle.
  cell->OnClick();
  EXPECT_EQ(m_Toast, "Your builders are idle.");
  cell->Destroy();
}

// A notice shows below the dialogs that stand in the middle of the screen, clear of their titles and buttons.
TEST_F(HudTest, ANoticeLeavesADialogsTitleAndButtonsClear) {
  UIExtension::OpenUIForm(UIFormId::DailyMission);
  m_Player.WaitOpen("DailyMission");
  ErrorCodeManager::ShowMessage(std::string("Rooms cleared today: 5/5"));
  m_Player.Advance(0.5f);
  // Measured half a second after the notice was sent, when it is on the screen; Shown gives the
  // area that an element takes up there.
  const Rect notice = m_Player.Shown("Toast/Text");
  for (const char* part : {"DailyMission/Window/Title", "DailyMission/Window/ClickBtn"}) {
    EXPECT_FALSE(notice.Overlaps(m_Player.Shown(part))) << part;
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
