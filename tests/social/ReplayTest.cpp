#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "data/TableConst.h"
#include "engine/motion/Animator.h"
#include "messages/Battle.h"
#include "models/player/UserInfo.h"
#include "models/world/ReplayBattleParam.h"
#include "panels/support/ScreenFixture.h"
#include "social/replay/ReplayBattleFormController.h"
#include "support/LogCapture.h"
#include "ui/effects/EffGameObjectHelper.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/social/Mail.h"
#include "ui/ids/social/Replay.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr int kRounds = 5;
constexpr int kSwordsmen = 101;
constexpr int kVeteranSwordsmen = 103;
constexpr int kGrenadiers = 301;
// The first monster's four groups hold this many each.
constexpr int kMonsterGroup = 8;
constexpr int kLongestWaitFrames = 400;

using Side = ReplayBattleFormController::Side;

// The player's fleet against the first monster, whose four groups lose one each round.
class ReplayTest : public ScreenFixture {
 protected:
  static Msg::PbBattle Battle(std::vector<Msg::PbSoldier> fleet, int rounds = kRounds) {
    Msg::PbBattle battle({.Defender = Msg::PbArmy({.HeadIconId = 1, .IsMonster = true}),
                          .Intruder = Msg::PbArmy(
                              {.OwnerId = Get<UserInfo>().UserId, .Soldiers = std::move(fleet), .OwnerName = "Marlow"}),
                          .Result = Msg::EFightResule::FrIntruderWin});
    for (int round = 0; round < rounds; ++round) {
      Msg::PbRound monster;
      for (int group = 1; group <= 4; ++group)
        monster.Soldiers.push_back(Msg::PbSoldier({.TableId = group, .Health = 1}));
      battle.DefenderRounds.push_back(monster);
      battle.IntruderRounds.push_back(
          Msg::PbRound({.Soldiers = {Msg::PbSoldier({.TableId = kSwordsmen, .Health = 2})}}));
    }
    return battle;
  }

  static ReplayBattleParam Replay(const Msg::PbBattle& battle) {
    return {.BattlePb = MakeRef<const Msg::PbBattle>(battle), .MailId = 7, .TotalNum = 100};
  }
  static ReplayBattleParam Replay() { return Replay(Battle({Msg::PbSoldier({.TableId = kSwordsmen, .Health = 100})})); }

  std::string Count(const std::string& side, int group) {
    return TextOf(m_Player.Find(Format("ReplayBattle/{0}Soldier/#{1}/Num", side, group)));
  }

  static const ReplayBattleFormController& Form() {
    return dynamic_cast<const ReplayBattleFormController&>(
        UIExtension::GetUIFormByTableId(UIFormId::ReplayBattle)->Controller());
  }
  static SoldierInBattle& Group(Side side, int index) {
    return *Form().SideOf(side).Soldiers.at(static_cast<size_t>(index));
  }
  static std::string ClipOf(const SceneObject& object) {
    const auto clip = object.GetComponentInChildren<Animator>()->CurrentClip();
    return clip ? clip->Name : "";
  }
  static std::string ClipOf(SoldierInBattle& group) { return ClipOf(*group.Object()); }

  // Frames until the group has shown a loss, counting the shots fired at it.
  int ShotsUntilHit(SoldierInBattle& target) {
    const int before = target.Count();
    int fired = 0;
    for (int frame = 0, flying = 0; frame < kLongestWaitFrames && target.Count() == before; ++frame) {
      m_Player.Advance(drive::Player::kFrameSeconds);
      fired += std::max(0, target.InFlight() - flying);
      flying = target.InFlight();
    }
    return fired;
  }
};

TEST_F(ReplayTest, OnlyTheGroupsThatHaveSoldiersFireAndEachFiresOnce) {
  // Swordsmen and grenadiers, with nobody in the two groups between.
  Open(UIFormId::ReplayBattle, Replay(Battle({Msg::PbSoldier({.TableId = kSwordsmen, .Health = 10}),
                                              Msg::PbSoldier({.TableId = kGrenadiers, .Health = 5})})));
  SoldierInBattle& target = Group(Side::Enemy, 0);
  EXPECT_EQ(ShotsUntilHit(target), 2);
  EXPECT_EQ(target.Count(), kMonsterGroup - 1);
  EXPECT_EQ(ClipOf(target), "Soldier_SkillTarget");
  EXPECT_EQ(ClipOf(Group(Side::Player, 0)), "Soldier_Skill_D");
  EXPECT_EQ(ClipOf(Group(Side::Player, 1)), "");
  EXPECT_EQ(ClipOf(Group(Side::Player, 2)), "Soldier_Skill_D");

  // Later the monster fires back at the swordsmen, with all four of its groups, each making ready with its own glow.
  SoldierInBattle& swordsmen = Group(Side::Player, 0);
  EXPECT_EQ(ShotsUntilHit(swordsmen), 4);
  EXPECT_TRUE(Group(Side::Enemy, 3).Object()->FindDescendant("EFF_ReplayReady_Deep"));
  EXPECT_FALSE(Group(Side::Enemy, 3).Object()->FindDescendant("EFF_ReplayShot_Brine"));
  EXPECT_EQ(swordsmen.Count(), 8);
  EXPECT_EQ(ClipOf(swordsmen), "Soldier_SkillTarget_D");
  EXPECT_EQ(ClipOf(Group(Side::Enemy, 3)), "Soldier_Skill");
}

// A shot flies nose first. Its picture points left when it is not turned, so it is turned half a circle past the way it
// flies. The swordsmen's shot is their sabre's, not the glow they raise when they make ready.
TEST_F(ReplayTest, AShotFacesTheWayItFlies) {
  Open(UIFormId::ReplayBattle, Replay(Battle({Msg::PbSoldier({.TableId = kSwordsmen, .Health = 10})})));
  SoldierInBattle& target = Group(Side::Enemy, 0);
  for (int frame = 0; frame < kLongestWaitFrames && target.InFlight() == 0; ++frame) {
    m_Player.Advance(drive::Player::kFrameSeconds);
  }
  ASSERT_GT(target.InFlight(), 0);
  const Handle<SceneObject> shot = target.Shots().front()->Target;
  EXPECT_THAT(shot->Name(), testing::HasSubstr("EFF_ReplayShot_Sabre"));
  const Vector3 before = shot->Position();
  m_Player.Advance(drive::Player::kFrameSeconds);
  const Vector3 way = shot->Position() - before;
  ASSERT_GT(glm::length(way), 0.f);
  const float flying = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
  const float facing = shot->LocalEulerAngles().z - 180;
  EXPECT_NEAR(std::remainder(facing - flying, 360.f), 0.f, 1.f);
}

// The first group loses everyone and fades; the second, all but one, stays to fight on. The monster's bar falls by
// the strength lost: four groups of eight of 9 hit points are 288, and 8 + 7 + 1 + 1 lost take 153 of it, 46.875%
// being left.
TEST_F(ReplayTest, AGroupThatLosesEveryoneShowsTheLossAndFadesAway) {
  Msg::PbBattle battle = Battle({Msg::PbSoldier({.TableId = kSwordsmen, .Health = 100})}, 1);
  battle.DefenderRounds[0].Soldiers[0].Health = kMonsterGroup;
  battle.DefenderRounds[0].Soldiers[1].Health = kMonsterGroup - 1;
  Open(UIFormId::ReplayBattle, Replay(battle));
  SoldierInBattle& sunk = Group(Side::Enemy, 0);
  ShotsUntilHit(sunk);
  EXPECT_EQ(Count("Enemy", 1), "0");
  EXPECT_EQ(TextOf(m_Player.Find("ReplayBattle/EnemySoldier/#1/ChangeNum")), Format("-{0}", kMonsterGroup));
  m_Player.Advance(1);
  EXPECT_TRUE(sunk.IsDead());
  EXPECT_FALSE(sunk.Object()->GetComponent<ReferenceCollector>()->Get("Root")->ActiveSelf());
  EXPECT_EQ(Count("Enemy", 2), "1");
  EXPECT_FALSE(Group(Side::Enemy, 1).IsDead());
  EXPECT_TRUE(Group(Side::Enemy, 1).Object()->GetComponent<ReferenceCollector>()->Get("Root")->ActiveSelf());
  m_Player.Advance(90);
  m_Player.ExpectVisible("ReplayBattle/SettlementBattle/Win");
  m_Player.ExpectFill("ReplayBattle/EnemyHero/HP", 46.875f);
}

TEST_F(ReplayTest, ATapOnAGroupListsItsSoldiersByLevel) {
  Open(UIFormId::ReplayBattle, Replay(Battle({Msg::PbSoldier({.TableId = kSwordsmen, .Health = 40}),
                                              Msg::PbSoldier({.TableId = kVeteranSwordsmen, .Health = 120})})));
  m_Player.Advance(1);
  EXPECT_EQ(Count("Player", 1), "160");
  m_Player.Tap("ReplayBattle/PlayerSoldier/#1/Btn");
  m_Player.WaitOpen("ReplaySoldierDetial");
  EXPECT_EQ(TextOf(m_Player.Find("ReplaySoldierDetial/ScrollItemRoot")), "Lv.1 40 Lv.3 120");
  // Under the kind's name, every other line shaded from the first.
  m_Player.ExpectText("ReplaySoldierDetial/SoldierName", "Swordsmen");
  m_Player.ExpectVisible("ReplaySoldierDetial/ScrollItemRoot/#1/Bg");
  m_Player.ExpectHidden("ReplaySoldierDetial/ScrollItemRoot/#2/Bg");
  m_Player.Tap("ReplaySoldierDetial/Confirm");
  m_Player.WaitClosed("ReplaySoldierDetial");
  m_Player.Tap("ReplayBattle/ReturnBtn");
  m_Player.WaitClosed("ReplayBattle");

  // The tutorial's fight keeps its groups to themselves.
  Open(UIFormId::ReplayBattle, ReplayAdapaterParam{.ReplayType = ReplayAdapaterParam::EReplayType::GuideMonster,
                                                   .BattleList = {MakeRef<const Msg::PbBattle>(Battle(
                                                       {Msg::PbSoldier({.TableId = kSwordsmen, .Health = 40})}))}});
  m_Player.Advance(1);
  m_Player.Tap("ReplayBattle/PlayerSoldier/#1/Btn");
  m_Player.Advance(1);
  EXPECT_FALSE(IsOpen(UIFormId::ReplaySoldierDetial));
}

// The tutorial's fight offers no way out; the form lives on between openings, and the next replay has its own again.
TEST_F(ReplayTest, OnlyTheTutorialsFightHidesItsWayOut) {
  Open(UIFormId::ReplayBattle, ReplayAdapaterParam{.ReplayType = ReplayAdapaterParam::EReplayType::GuideMonster,
                                                   .BattleList = {MakeRef<const Msg::PbBattle>(Battle(
                                                       {Msg::PbSoldier({.TableId = kSwordsmen, .Health = 40})}))}});
  m_Player.Advance(1);
  m_Player.ExpectHidden("ReplayBattle/ReturnBtn");
  m_Player.ExpectHidden("ReplayBattle/Exit");
  UIExtension::CloseUIForm(UIFormId::ReplayBattle);
  m_Player.WaitClosed("ReplayBattle");

  Open(UIFormId::ReplayBattle, Replay());
  m_Player.Advance(1);
  m_Player.Tap("ReplayBattle/Exit");
  m_Player.WaitClosed("ReplayBattle");
  Open(UIFormId::ReplayBattle, Replay());
  m_Player.Tap("ReplayBattle/ReturnBtn");
  m_Player.WaitClosed("ReplayBattle");
}

// The tutorial's fight ends on its own result, which counts the dead, the wounded and the experience that the fight
// brought, each as it came.
TEST_F(ReplayTest, TheTutorialsFightEndsOnItsResultWithItsOwnCounts) {
  Open(UIFormId::ReplayBattle, ReplayAdapaterParam{.ReplayType = ReplayAdapaterParam::EReplayType::GuideMonster,
                                                   .BattleList = {MakeRef<const Msg::PbBattle>(Battle(
                                                       {Msg::PbSoldier({.TableId = kSwordsmen, .Health = 40})}, 2))},
                                                   .DeathNum = 3,
                                                   .InjuredNum = 9,
                                                   .AddExp = 250});
  m_Player.Advance(60);
  for (const auto& [element, shown] : {std::pair{"DeathNum", "3"}, {"InjuredNum", "9"}, {"AddExp", "250"}})
    m_Player.ExpectText(Format("UIGuideMonsterFightResult/{0}", element), shown);
}

// Whoever watches, only the watcher's side winning is a win; a draw is lost by both. No outcome is a warning.
TEST_F(ReplayTest, TheSettlementTellsTheWatchersOutcome) {
  const LogCapture log;
  struct Case {
    bool WatcherIsIntruder;
    Msg::EFightResule Result;
    const char* Shown;
    const char* State;
  };
  for (const auto& [isIntruder, result, shown, state] :
       {Case{true, Msg::EFightResule::FrIntruderWin, "Win", "jiesuan_shengli01"},
        Case{true, Msg::EFightResule::FrDeuce, "Lost", "jiesuan_shibai01"},
        Case{false, Msg::EFightResule::FrDefenderWin, "Win", "jiesuan_shengli01"},
        Case{false, Msg::EFightResule::FrIntruderWin, "Lost", "jiesuan_shibai01"},
        Case{false, Msg::EFightResule::FrCanNotFight, "Lost", "jiesuan_shibai01"}}) {
    SCOPED_TRACE(Format("{0} watched by the {1}", result, isIntruder ? "intruder" : "defender"));
    Msg::PbBattle battle = Battle({Msg::PbSoldier({.TableId = kSwordsmen, .Health = 100})}, 0);
    battle.Result = result;
    if (!isIntruder) battle.Intruder->OwnerId = Get<UserInfo>().UserId + 1;
    // The report's figures, each in its place: 300 sailed, 12 were lost, 9 of them wounded and 3 killed.
    ReplayBattleParam replay = Replay(battle);
    replay.TotalNum = 300;
    replay.LostNum = 12;
    replay.InjureNum = 9;
    replay.DeadNum = 3;
    Open(UIFormId::ReplayBattle, replay);
    m_Player.Advance(2);
    m_Player.ExpectVisible(Format("ReplayBattle/SettlementBattle/{0}", shown));
    const auto figure = [&](const char* name) {
      return TextOf(m_Player.Find(Format("ReplayBattle/SettlementBattle/{0}/{1}", shown, name)));
    };
    EXPECT_EQ(figure("TotalNum"), "300");
    EXPECT_EQ(figure("LostNum"), "12");
    EXPECT_EQ(figure("InjureNum"), "9");
    EXPECT_EQ(figure("DeadNum"), "3");
    EXPECT_EQ(ClipOf(*m_Player.Find("ReplayBattle/SettlementBattle")), state);
    m_Player.Tap("ReplayBattle/SettlementBattle/CloseBtn");
    m_Player.WaitClosed("ReplayBattle");
  }
  EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(ReplayTest, AWinEarnsItsStarsByTheShareOfTheFleetKept) {
  // Ten of a hundred lost in each of three rounds: 70 kept, above the second star's 50 and below the third's 80.
  Msg::PbBattle battle = Battle({Msg::PbSoldier({.TableId = kSwordsmen, .Health = 100})}, 3);
  for (Msg::PbRound& round : battle.IntruderRounds) round.Soldiers[0].Health = 10;
  Open(UIFormId::ReplayBattle, Replay(battle));
  EXPECT_EQ(Form().Stars(), 2);
  m_Player.Advance(90);
  m_Player.ExpectVisible("ReplayBattle/SettlementBattle/Win");
  EXPECT_EQ(ClipOf(*m_Player.Find("ReplayBattle/SettlementBattle")), "jiesuan_shengli02");
  Shot("replay-two-stars");
  EXPECT_EQ(Count("Player", 1), "70");
  // Watched again, the battle starts over from the whole fleet and ends as it did.
  m_Player.Tap("ReplayBattle/SettlementBattle/ReplayBtn");
  m_Player.ExpectHidden("ReplayBattle/SettlementBattle/Win");
  EXPECT_EQ(Count("Player", 1), "100");
  m_Player.Advance(90);
  m_Player.ExpectVisible("ReplayBattle/SettlementBattle/Win");
  EXPECT_EQ(Count("Player", 1), "70");
}

// Watched again from its settlement, the battle is set up anew with the Play button shown, which starts it at once
// rather than after the second that the set-up waits: the first round's banner over the whole fleet and full bars.
TEST_F(ReplayTest, PlayStartsTheBattleWatchedAgainAtOnceFromItsFirstRound) {
  Msg::PbBattle battle = Battle({Msg::PbSoldier({.TableId = kSwordsmen, .Health = 100})}, 3);
  for (Msg::PbRound& round : battle.IntruderRounds) round.Soldiers[0].Health = 10;
  Open(UIFormId::ReplayBattle, Replay(battle));
  m_Player.Advance(90);
  m_Player.ExpectVisible("ReplayBattle/SettlementBattle/Win");
  m_Player.ExpectFill("ReplayBattle/PlayerHero/HP", 70);
  m_Player.Tap("ReplayBattle/SettlementBattle/ReplayBtn");
  m_Player.Tap("ReplayBattle/Play");
  m_Player.Advance(0.25f);
  // Read as they stand, without waiting: the set-up's own start, a moment later, shows the same.
  const auto isShown = [this](const char* element) { return m_Player.Find(element)->ActiveInHierarchy(); };
  EXPECT_TRUE(isShown("ReplayBattle/Round"));
  EXPECT_EQ(TextOf(m_Player.Find("ReplayBattle/Round_Num_Txt")), "1");
  EXPECT_FALSE(isShown("ReplayBattle/Play"));
  EXPECT_TRUE(isShown("ReplayBattle/Pause"));
  EXPECT_EQ(TextOf(m_Player.Find("ReplayBattle/RoundText")), "Rounds fought 0/3");
  m_Player.ExpectFill("ReplayBattle/PlayerHero/HP", 100);
  EXPECT_EQ(Count("Player", 1), "100");
}

// A star is earned only above its share kept: of a hundred, 80 kept earns two and 81 three, 50 kept one and 51 two.
TEST_F(ReplayTest, AStarIsEarnedOnlyAboveItsShareKept) {
  for (const auto& [lost, stars] : {std::pair{20, 2}, {19, 3}, {50, 1}, {49, 2}}) {
    SCOPED_TRACE(lost);
    Msg::PbBattle battle = Battle({Msg::PbSoldier({.TableId = kSwordsmen, .Health = 100})}, 1);
    battle.IntruderRounds[0].Soldiers[0].Health = lost;
    Open(UIFormId::ReplayBattle, Replay(battle));
    EXPECT_EQ(Form().Stars(), stars);
    UIExtension::CloseUIForm(UIFormId::ReplayBattle);
    m_Player.WaitClosed("ReplayBattle");
  }
}

// The figure beside each bar counts the soldiers lost so far, so that it ends at what the report lists; the bar
// itself falls by strength. Two swordsmen a round for the fleet, one of each of four groups for the monster.
TEST_F(ReplayTest, TheCommandersFigureCountsTheSoldiersLostSoFar) {
  Open(UIFormId::ReplayBattle, Replay());
  const auto untilRound = [this](const std::string& shown) {
    for (int frame = 0; frame < kLongestWaitFrames; ++frame) {
      if (TextOf(m_Player.Find("ReplayBattle/RoundText")) == shown) return;
      m_Player.Advance(drive::Player::kFrameSeconds);
    }
    FAIL() << "The replay never showed " << shown;
  };
  untilRound("Rounds fought 1/5");
  EXPECT_EQ(TextOf(m_Player.Find("ReplayBattle/PlayerHero/Numer")), "-2");
  EXPECT_EQ(TextOf(m_Player.Find("ReplayBattle/EnemyHero/Numer")), "-4");
  untilRound("Rounds fought 2/5");
  EXPECT_EQ(TextOf(m_Player.Find("ReplayBattle/PlayerHero/Numer")), "-4");
  m_Player.Advance(90);
  m_Player.ExpectVisible("ReplayBattle/SettlementBattle/Win");
  EXPECT_EQ(TextOf(m_Player.Find("ReplayBattle/PlayerHero/Numer")), "-10");
  EXPECT_EQ(TextOf(m_Player.Find("ReplayBattle/EnemyHero/Numer")), "-20");
}

// Each kind of soldier is its own group, the last kind too, and loses its own: 1, 2, 3 and 4 a round of 10, 20, 30
// and 40, so that after two rounds 8, 16, 24 and 32 are left and the commander has lost 20.
TEST_F(ReplayTest, EachKindOfSoldierCountsItsOwnLosses) {
  constexpr int kKinds[] = {101, 201, 301, 401};
  std::vector<Msg::PbSoldier> fleet;
  for (int kind = 0; kind < 4; ++kind)
    fleet.push_back(Msg::PbSoldier({.TableId = kKinds[kind], .Health = 10 * (kind + 1)}));
  Msg::PbBattle battle = Battle(fleet, 2);
  for (Msg::PbRound& round : battle.IntruderRounds) {
    round.Soldiers.clear();
    for (int kind = 0; kind < 4; ++kind)
      round.Soldiers.push_back(Msg::PbSoldier({.TableId = kKinds[kind], .Health = kind + 1}));
  }
  const LogCapture log;
  Open(UIFormId::ReplayBattle, Replay(battle));
  m_Player.Advance(1);
  for (int group = 1; group <= 4; ++group) EXPECT_EQ(Count("Player", group), std::to_string(10 * group));
  m_Player.Advance(120);
  m_Player.ExpectVisible("ReplayBattle/SettlementBattle/Win");
  for (int group = 1; group <= 4; ++group) EXPECT_EQ(Count("Player", group), std::to_string(8 * group));
  EXPECT_EQ(TextOf(m_Player.Find("ReplayBattle/PlayerHero/Numer")), "-20");
  EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

// 200 million swordsmen of 14 hit points each hold more strength than an int, and half of them are lost in the one
// round: the bar falls to half, and the figure counts them all.
TEST_F(ReplayTest, AStrengthPastTheLargestIntFallsByItsShare) {
  Msg::PbBattle battle = Battle({Msg::PbSoldier({.TableId = kSwordsmen, .Health = 200'000'000})}, 1);
  battle.IntruderRounds[0].Soldiers[0].Health = 100'000'000;
  Open(UIFormId::ReplayBattle, Replay(battle));
  m_Player.Advance(90);
  m_Player.ExpectVisible("ReplayBattle/SettlementBattle/Win");
  m_Player.ExpectFill("ReplayBattle/PlayerHero/HP", 50);
  // Whole, the loss would stand past the panel's edge.
  EXPECT_EQ(TextOf(m_Player.Find("ReplayBattle/PlayerHero/Numer")), "-100M");
}

// A fleet that sails with wounded aboard starts the fight with its bar short by their share: 75 fit of 100.
TEST_F(ReplayTest, AFleetsWoundedLeaveItsBarShortFromTheStart) {
  Open(UIFormId::ReplayBattle, Replay(Battle({Msg::PbSoldier({.TableId = kSwordsmen, .Health = 75, .Injury = 25})})));
  m_Player.ExpectFill("ReplayBattle/PlayerHero/HP", 75);
}

// The quick finish waits for the fourth round, and for the level that opens it.
TEST_F(ReplayTest, TheResultButtonComesWithTheFourthRoundAndIsLockedBelowItsLevel) {
  Get<UserInfo>().UserLevel = 1;
  Open(UIFormId::ReplayBattle, Replay());
  m_Player.Advance(10);
  m_Player.ExpectHidden("ReplayBattle/ResultDisable");
  while (Form().CurrentRound() < 2) m_Player.Advance(1);
  m_Player.Advance(2);
  m_Player.ExpectHidden("ReplayBattle/Result");
  while (Form().CurrentRound() < 3) m_Player.Advance(1);
  m_Player.Advance(2);
  m_Player.Tap("ReplayBattle/ResultDisable");
  m_Player.ExpectVisible("Toast/=" + Localize("ReplayLockTip1").Source());
  // No quick finish began.
  EXPECT_FALSE(Form().IsPaused());
}

// A captain at exactly the level that opens the quick finish has it unlocked.
TEST_F(ReplayTest, TheResultButtonIsOpenAtExactlyItsLevel) {
  Get<UserInfo>().UserLevel = GetIntConst(TableConst::ReplayResultLevel);
  Open(UIFormId::ReplayBattle, Replay());
  while (Form().CurrentRound() < 3) m_Player.Advance(1);
  m_Player.Advance(2);
  m_Player.ExpectVisible("ReplayBattle/Result");
  m_Player.ExpectHidden("ReplayBattle/ResultDisable");
}

// Until the settlement comes, the count reads every one of the battle's rounds as fought.
TEST_F(ReplayTest, AQuickFinishInTheMiddleOfARoundTakesItsLossesOnce) {
  Open(UIFormId::ReplayBattle, Replay());
  m_Player.Advance(55);
  m_Player.Tap("ReplayBattle/Result");
  m_Player.Advance(0.5f);
  m_Player.ExpectText("ReplayBattle/RoundText", Format("Rounds fought {0}/{0}", kRounds));
  m_Player.Advance(1.5f);
  m_Player.ExpectVisible("ReplayBattle/SettlementBattle/Win");
  EXPECT_EQ(Count("Enemy", 1), "3");
  EXPECT_EQ(Count("Enemy", 4), "3");
  EXPECT_EQ(Count("Player", 1), "90");
  // The monster fires last, with each of its groups, at the swordsmen; the fleet's groups without soldiers never move.
  for (int group = 0; group < 4; ++group) EXPECT_EQ(ClipOf(Group(Side::Enemy, group)), "Soldier_Skill") << group;
  EXPECT_EQ(ClipOf(Group(Side::Player, 0)), "Soldier_SkillTarget_D");
  EXPECT_EQ(ClipOf(Group(Side::Player, 1)), "");
}

TEST_F(ReplayTest, AReplayClosedDuringItsSetUpPlaysNoMore) {
  Open(UIFormId::ReplayBattle, Replay());
  m_Player.Tap("ReplayBattle/ReturnBtn");
  m_Player.WaitClosed("ReplayBattle");
  m_Player.Advance(120);
  EXPECT_FALSE(IsOpen(UIFormId::ReplayBattle));
  Open(UIFormId::ReplayBattle, Replay());
  m_Player.Advance(1.5f);
  EXPECT_EQ(Count("Enemy", 1), "8");
  EXPECT_EQ(TextOf(m_Player.Find("ReplayBattle/RoundText")), "Rounds fought 0/5");
}

// Each side is named over its bar, the monster by its table; each round opens with its number on a banner, and a
// hero's skill with the skill's name and the hero's (skill 9031 of hero 1, whose card is Tam Ferrier's). The skill's
// row names no kind, so it lights none of the kinds' effects. A sound replay warns of nothing in the log.
TEST_F(ReplayTest, TheBannersNameTheSidesTheRoundsAndTheSkill) {
  const LogCapture log;
  constexpr int kSteadyHand = 9031;
  Msg::PbBattle battle = Battle({Msg::PbSoldier({.TableId = kSwordsmen, .Health = 100})}, 2);
  battle.Intruder->LeagueName = "BRC";
  battle.IntruderRounds[0].Skill = Msg::PbSkill({.TableId = kSteadyHand, .HeroTableId = 1});
  Open(UIFormId::ReplayBattle, Replay(battle));
  m_Player.ExpectText("ReplayBattle/PlayerHero/UserName", "Marlow");
  m_Player.ExpectText("ReplayBattle/PlayerHero/LeagueName", "BRC");
  m_Player.ExpectText("ReplayBattle/EnemyHero/UserName", "Reef Crab");
  std::set<std::string> rounds, skills, heroes, effects;
  for (int frame = 0; frame < kLongestWaitFrames && rounds.size() < 2; ++frame) {
    m_Player.Advance(drive::Player::kFrameSeconds);
    if (m_Player.Find("ReplayBattle/Round")->ActiveInHierarchy())
      rounds.insert(TextOf(m_Player.Find("ReplayBattle/Round_Num_Txt")));
    if (m_Player.Find("ReplayBattle/MyHeroSkillAnim")->ActiveInHierarchy()) {
      skills.insert(TextOf(m_Player.Find("ReplayBattle/MySkillName_Txt")));
      heroes.insert(TextOf(m_Player.Find("ReplayBattle/MyHeroName_Txt")));
      for (const char* effect : {"Eff_huifang_jineng_01", "Eff_huifang_jineng_02", "Eff_huifang_jineng_03"})
        if (m_Player.Find(std::string("ReplayBattle/PlayerHero/") + effect)->ActiveInHierarchy())
          effects.insert(effect);
    }
  }
  EXPECT_EQ(rounds, (std::set<std::string>{"1", "2"}));
  EXPECT_TRUE(skills.contains("Steady Hand")) << testing::PrintToString(skills);
  EXPECT_TRUE(heroes.contains("Tam Ferrier")) << testing::PrintToString(heroes);
  EXPECT_THAT(effects, testing::IsEmpty());
  EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

// An exercise replayed from its report a second time comes with its record already at hand: the opponent is still
// named by the text of its key, and the record the mail keeps still holds the key, for the next replay.
TEST_F(ReplayTest, AnExercisesOpponentIsNamedByItsKeyWhenItsRecordIsAtHand) {
  Msg::PbBattle battle = Battle({Msg::PbSoldier({.TableId = kSwordsmen, .Health = 100})}, 2);
  battle.Defender = Msg::PbArmy({.OwnerName = "MilitaryExerciseText1"});
  ReplayBattleParam param = Replay(battle);
  param.IsArmyExercise = true;
  const Ref<const Msg::PbBattle> kept = param.BattlePb;
  Open(UIFormId::ReplayBattle, param);
  m_Player.ExpectText("ReplayBattle/EnemyHero/UserName", "Exercise");
  EXPECT_EQ(kept->Defender->OwnerName, "MilitaryExerciseText1");
}

// A battle's record too long to take leaves the replay with nothing to play: it says so, and its way back returns to
// the report.
TEST_F(ReplayTest, AReplayWhoseRecordIsTooLongToTakeSaysSoAndLeadsBack) {
  m_Errors.Allow("Skipped Msg.NsRspMailBattleInfo of 3476784 bytes");
  Server("mail hunt");
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/=Monster sunk/../../../OpenBtn");
  m_Player.WaitOpen("SLGMailBattleReport");
  Server("silence Msg.NcReqMailBattleInfo");
  m_Player.Tap("SLGMailBattleReport/KillMonsterContent/ReplayBtn");
  m_Player.WaitOpen("ReplayBattle");
  Server("struck Msg.NcReqMailBattleInfo");
  Server("resume");
  Server("oversized 3476784 Msg.NsRspMailBattleInfo");
  m_Player.WaitOpen("Confirm");
  m_Player.ExpectText("Confirm/Title", "Too Much to Show");
  m_Player.ExpectText("Confirm/Description", "*(3.3 MB)*");
  m_Player.Tap("Confirm/Confirm");
  m_Player.WaitClosed("ReplayBattle");
  m_Player.ExpectText("SLGMailBattleReport/KillMonsterContent/MonsterName", "Reef Crab*");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
