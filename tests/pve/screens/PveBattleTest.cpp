// The battle screen in the whole client, for what a journey cannot see: the run behind the board.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "base/Strings.h"
#include "core/framework/GameCore.h"
#include "core/services/sound/SoundComponent.h"
#include "core/widgets/ColorDefine.h"
#include "core/widgets/CommonButton.h"
#include "data/LocalizedString.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRDungeonplotdrive.h"
#include "data/rows/DRDungeonplottext.h"
#include "data/rows/DRInstance.h"
#include "data/rows/DRMusic.h"
#include "data/rows/DRPveskill.h"
#include "data/support/TestTables.h"
#include "drive/Elements.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/effects/States.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/CoreEvents.h"
#include "dungeon/run/SinglePve.h"
#include "dungeon/traits/Conditions.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroes/HeroCardIds.h"
#include "messages/Pve.h"
#include "models/ModelManager.h"
#include "models/player/UserCurrency.h"
#include "models/pve/PveModel.h"
#include "models/support/PveModelTestAccess.h"
#include "pve/screens/battle/BubbleDriving.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "pve/screens/battle/PveBattleRescue.h"
#include "pve/screens/battle/PveBattleTutorial.h"
#include "pve/screens/battle/PveClient.h"
#include "pve/screens/battle/PveDistributeItem.h"
#include "pve/screens/battle/PveProfessionSelect.h"
#include "pve/screens/battle/PveSkillCardPanel.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/flow/PveSettlementFormController.h"
#include "pve/screens/flow/PveSkillDetailFormController.h"
#include "pve/screens/support/SentRequests.h"
#include "support/Paths.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Battle.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {

using testing::HasSubstr;

constexpr int kPlainDungeon = 1033000;

class PveBattleTest : public testing::Test {
 protected:
  explicit PveBattleTest(Vector2Int screen = {1080, 1920}) : m_Client({.Start = {.ScreenSize = screen}}) {}

  void SetUp() override {
    m_Player.WaitOpen("SLGMain", 30);
    m_Player.WaitClosed("Loading", 30);
    m_Requests.Listen();
    std::filesystem::remove(PveModel::SavePath());
  }
  void TearDown() override { m_Errors.Check(); }

  // The requests that reached the sandbox since the last call with this name, counted by whole name, with or without
  // its namespace, so that one message cannot pass for another whose name begins with it.
  int Sent(const std::string& request) {
    const auto names = Split(m_Client.ServerCommand("requests"), ' ');
    return static_cast<int>(std::ranges::count_if(
        names, [&](const std::string& name) { return name == request || name == "Msg." + request; }));
  }

  // A new run of a dungeon without a tutorial's script, or the suspended one.
  void Open(bool resume, int dungeon = kPlainDungeon) {
    auto start = PveBattleFormController::Sample();
    start.pveStartParam.Instance = dungeon;
    start.pveStartParam.IsTemporarily = resume;
    UIExtension::OpenUIForm(UIFormId::PveBattle, start);
    m_Player.WaitOpen("PveBattle");
    m_Player.Advance(4);
  }
  static PveBattleFormController& Screen() {
    return dynamic_cast<PveBattleFormController&>(UIExtension::GetUIFormByTableId(UIFormId::PveBattle)->Controller());
  }
  static pve::PveData& Data() { return Screen().pveData(); }
  static int ShowRow() { return Screen().Rows().CurrentShowRow(); }
  static size_t Journal() { return Screen().Client().PveEventRecords.size(); }
  static size_t StripCards() { return Screen().Skills().Strip().CardCount(); }
  static bool DebutShown() { return Screen().RC().Get("PveBattleHeroDebut")->ActiveSelf(); }
  static void LockLikeTheTutorial() {
    Screen().Tutorial().Marks().m_IsNoviceBossAppear = true;
    Screen().Tutorial().Marks().m_IsNoviceWarning = true;
  }
  static PveSkillCardPanel& Strip() { return Screen().Skills().Strip(); }
  static PveDistributeItem& HandOut() { return Screen().HandOut(); }
  static Handle<SceneObject> HandOutPanel() { return Screen().RC().Get("DistributeItem"); }
  static bool TargetOverlay() { return Screen().Skills().IsTargetSelecting(); }
  // As a finger would, through the card's own button.
  static void TapCard(int serialId) {
    if (const auto card = Screen().GetEntityInPve(serialId))
      card->gameObject->GetComponent<CommonButton>()->OnClick.Invoke();
  }
  // The appearing plot of a card, as the board asks for it.
  static void TriggerPlot(int entityTableId) {
    auto param = std::make_shared<DrivingParam>();
    param->pve = Screen().Run();
    param->entityTableId = entityTableId;
    param->conditionState = ConditionState::Appear;
    param->heroObj = Screen().RC().Get("Hero");
    param->bubbleTip = &Screen().Bubble();
    BubbleDrivingHelper::TriggerDrivingEntity(param);
  }
  static bool BubbleShown(PveBattleFormController& screen) { return screen.Bubble().IsShown(); }
  static bool BubbleAtHome(PveBattleFormController& screen) {
    return screen.Bubble().Object()->Parent() == screen.Object();
  }
  static Rect BubbleRect() { return drive::VisibleRect(*Screen().Bubble().Object()); }
  static std::string BubbleText() {
    const auto* bubble = &Screen().Bubble();
    if (!bubble->IsShown()) return "";
    return bubble->Object()->GetComponent<ReferenceCollector>()->Get<Text>("DialogText")->GetText();
  }
  static Handle<SceneObject> BossSkillShow() { return Screen().Effects().BossSkillShow(); }
  static bool TutorialLocks() {
    return Screen().Tutorial().Marks().m_IsNoviceBossAppear || Screen().Tutorial().Marks().m_IsNoviceWarning;
  }

  // Strikes every monster of the row until none is left, then asks for the next row, as a player would.
  void ClearRowAndGoOn() {
    auto& screen = Screen();
    for (int blow = 0; blow < 40; ++blow) {
      bool struck = false;
      for (const auto& entity : Data().entitiesInBattle) {
        if (!entity->IsMonster() || !entity->InBattle() || entity->entityPosition.row != Data().currentRow) continue;
        TapCard(entity->serialId);
        struck = true;
        break;
      }
      m_Player.Advance(1);
      if (!struck) break;
    }
    screen.MoveToNextRow();
    m_Player.Advance(2);
  }
  static bool CardsMatchTheView() {
    const auto& screen = Screen();
    for (const auto& entity : Data().entitiesInBattle) {
      const int row = entity->entityPosition.row;
      const bool inView = row == 0 || (row >= ShowRow() && row <= ShowRow() + 4);
      if (inView != static_cast<bool>(screen.GetEntityInPve(entity->serialId))) return false;
    }
    return true;
  }

  // The board lays the cards of the rows in view and of the one beyond them; that last row's cards wait face down,
  // hidden, until the board moves on to them.
  static bool CardsShowOnlyTheRowsInView() {
    const auto& screen = Screen();
    int waiting = 0;
    for (const auto& entity : Data().entitiesInBattle) {
      const int row = entity->entityPosition.row;
      const auto card = screen.GetEntityInPve(entity->serialId);
      if (!card || row < ShowRow()) continue;
      const bool inView = row < ShowRow() + PveBattleRows::kVisibleRowsAhead;
      waiting += inView ? 0 : 1;
      if (card->gameObject->ActiveSelf() != inView) return false;
    }
    return waiting > 0;
  }

  // Where a row's first card stands on the screen, by the middle of its drawn rectangle.
  static std::optional<float> RowHeightOnScreen(int row) {
    for (const auto& entity : Data().entitiesInBattle) {
      if (entity->entityPosition.row != row) continue;
      if (const auto card = Screen().GetEntityInPve(entity->serialId))
        return drive::VisibleRect(*card->gameObject).Center().y;
    }
    return std::nullopt;
  }

  drive::GameClient m_Client;
  drive::ErrorWatch m_Errors;
  drive::Player m_Player{m_Client};
  SentRequests m_Requests;
};

inline namespace VELMORA_UNITY_ID {

TEST_F(PveBattleTest, TheBoardFollowsTheRunRowByRowAndTheThirdRowIsSavedAndReported) {
  Open(false);
  EXPECT_EQ(ShowRow(), 1);
  EXPECT_TRUE(CardsMatchTheView());
  EXPECT_TRUE(CardsShowOnlyTheRowsInView());
  EXPECT_FALSE(std::filesystem::exists(PveModel::SavePath()));
  m_Client.ServerCommand("requests");

  ClearRowAndGoOn();
  EXPECT_EQ(Data().currentRow, 2);
  EXPECT_EQ(ShowRow(), 2);
  EXPECT_TRUE(CardsMatchTheView());
  EXPECT_TRUE(CardsShowOnlyTheRowsInView());
  EXPECT_FALSE(std::filesystem::exists(PveModel::SavePath()));

  ClearRowAndGoOn();
  ASSERT_EQ(Data().currentRow, 3);
  EXPECT_TRUE(std::filesystem::exists(PveModel::SavePath()));
  EXPECT_EQ(Journal(), 0u);
  EXPECT_EQ(Sent("NcPveStage"), 1);
  EXPECT_EQ(ModelManager::Get<PveModel>().LeaveInstanceId(), kPlainDungeon);
  // The server resumes the run from what the report names.
  const auto stage = m_Requests.Of<Msg::NcPveStage>();
  ASSERT_EQ(stage.size(), 1u);
  EXPECT_EQ(stage[0].InstanceId, kPlainDungeon);
  EXPECT_EQ(stage[0].CurrentRow, 3);
}

TEST_F(PveBattleTest, AResumedRunComesBackAtItsRowWithItsScrollsAndWithoutTheDebut) {
  Open(false);
  Screen().Run()->Board().SendDistributeItemEvent(pve::DistributeItemType::ItemAddToBag, 1090101,
                                                  pve::EntityPosition{.row = 1, .column = 1}, 2);
  m_Player.Advance(1);
  ClearRowAndGoOn();
  ClearRowAndGoOn();
  ASSERT_EQ(Data().currentRow, 3);
  const size_t scrolls = Data().GetHero()->GetScrollBagItems().size();
  ASSERT_GE(scrolls, 1u);
  const auto rowHeight = RowHeightOnScreen(3);
  ASSERT_TRUE(rowHeight);
  UIExtension::CloseUIForm(UIFormId::PveBattle);
  m_Player.WaitClosed("PveBattle");

  // A login may have called the captain a novice; a voyage out of the tutorial's shoals is not a novice's.
  PveModelTestAccess::SetStanding(ModelManager::Get<PveModel>().IsEnterPve(), /*isNovicePve=*/true);
  Open(true);
  EXPECT_FALSE(ModelManager::Get<PveModel>().IsNovicePve());
  EXPECT_EQ(Data().currentRow, 3);
  EXPECT_EQ(ShowRow(), 3);
  EXPECT_TRUE(CardsMatchTheView());
  EXPECT_TRUE(CardsShowOnlyTheRowsInView());
  // The board stands where the run left it: its row's cards just above the crew, as before.
  const auto resumedHeight = RowHeightOnScreen(3);
  ASSERT_TRUE(resumedHeight);
  EXPECT_NEAR(*resumedHeight, *rowHeight, 1);
  EXPECT_EQ(StripCards(), scrolls);
  EXPECT_FALSE(DebutShown());
}

// An elite scroll wears the elite's frame on its strip card and in its detail, a plain one the plain frame: rows 10102
// (a fire scroll of the elite quality) and 10101 (a plain fire scroll).
TEST_F(PveBattleTest, AnEliteScrollWearsItsFrameOnTheStripAndInItsDetail) {
  constexpr int kPlainFire = 1090101;
  constexpr int kEliteFire = 1090102;
  Open(false);
  for (const int scroll : {kPlainFire, kEliteFire}) {
    Screen().Run()->Board().SendDistributeItemEvent(pve::DistributeItemType::ItemAddToBag, scroll,
                                                    pve::EntityPosition{.row = 1, .column = 1}, 1);
  }
  m_Player.Advance(2);
  const auto hero = Data().GetHero();
  for (const auto& [scroll, elite] : {std::pair{kPlainFire, false}, std::pair{kEliteFire, true}}) {
    SCOPED_TRACE(scroll);
    const auto card = Strip().CardOf(scroll);
    ASSERT_TRUE(card);
    EXPECT_EQ(drive::FindBelow(*card->m_Go, "Elite")->ActiveSelf(), elite);
    EXPECT_EQ(drive::FindBelow(*card->m_Go, "EliteSelected")->ActiveSelf(), elite);
    EXPECT_EQ(drive::FindBelow(*card->m_Go, "NormalSelected")->ActiveSelf(), !elite);
    const auto item = hero->GetItemFromScrollBag(scroll);
    ASSERT_TRUE(item);
    UIExtension::OpenUIForm(UIFormId::PveSkillDetail,
                            PveSkillDetailFormController::Parameters{hero.Get(), item.Get(), {}, {}});
    m_Player.WaitOpen("PveSkillDetail");
    EXPECT_EQ(m_Player.Find("PveSkillDetail/CardEliteBg")->ActiveSelf(), elite);
    UIExtension::CloseUIForm(UIFormId::PveSkillDetail);
    m_Player.WaitClosed("PveSkillDetail");
  }
}

// A scroll that strikes every foe asks only for a confirmation, which casts it; one of a single target asks for the
// target. The fire scroll of row 10102 casts skill 10102, on every foe; that of row 10101 casts on one.
TEST_F(PveBattleTest, AScrollThatStrikesEveryFoeAsksOnlyForAConfirmation) {
  constexpr int kOneFoe = 1090101;
  constexpr int kEveryFoe = 1090102;
  Open(false);
  const auto hero = Data().GetHero();
  // Of the third level, as the wider scroll is.
  hero->SetAttribute(pve::AttributeDefine::UseSkillStar, 3);
  for (const int scroll : {kOneFoe, kEveryFoe}) {
    Screen().Run()->Board().SendDistributeItemEvent(pve::DistributeItemType::ItemAddToBag, scroll,
                                                    pve::EntityPosition{.row = 1, .column = 1}, 1);
  }
  m_Player.Advance(2);
  for (const auto& [scroll, everyFoe] : {std::pair{kOneFoe, false}, std::pair{kEveryFoe, true}}) {
    SCOPED_TRACE(scroll);
    const auto card = Strip().CardOf(scroll);
    ASSERT_TRUE(card);
    card->UseSkill();
    m_Player.Advance(1);
    ASSERT_TRUE(TargetOverlay());
    EXPECT_EQ(m_Player.Find("PveBattle/TargetSelect/AllTargetSelectMask")->ActiveSelf(), everyFoe);
    EXPECT_EQ(m_Player.Find("PveBattle/TargetSelect/TargetSelectMask")->ActiveSelf(), !everyFoe);
    EXPECT_EQ(m_Player.Find("PveBattle/TargetSelect/InteractiveBtn")->ActiveSelf(), everyFoe);
    // Pressed through its own button, whatever the board shows over it.
    m_Player.Find(everyFoe ? "PveBattle/TargetSelect/InteractiveBtn" : "PveBattle/TargetSelect/TSBack")
        ->GetComponent<CommonButton>()
        ->OnClick.Invoke();
    m_Player.Advance(3);
    EXPECT_FALSE(TargetOverlay());
    const auto left = hero->GetItemFromScrollBag(scroll);
    EXPECT_EQ(left ? left->count : 0, everyFoe ? 0 : 1);
  }
}

// A scroll comes to the strip; a cast asks for a target, which a cancel or a tap on a monster answers.
TEST_F(PveBattleTest, AScrollOnTheStripCastsAtTheMonsterTappedAndACancelCastsNothing) {
  constexpr int kFireBall = 1090101;
  Open(false);
  const auto hero = Data().GetHero();
  Screen().Run()->Board().SendDistributeItemEvent(pve::DistributeItemType::ItemAddToBag, kFireBall,
                                                  pve::EntityPosition{.row = 1, .column = 1}, 2);
  m_Player.Advance(2);
  ASSERT_EQ(StripCards(), 1u);
  const auto card = Strip().CardOf(kFireBall);
  ASSERT_TRUE(card);
  // Held against the most the bag takes: the fire scroll's row 10101 allows ten, and the crew has no trait that
  // raises it.
  const auto count = drive::FindBelow(*card->m_Go, "Text");
  EXPECT_EQ(drive::ShownText(*count), "2/10");

  card->UseSkill();
  m_Player.Advance(1);
  ASSERT_TRUE(TargetOverlay());
  m_Player.Tap("PveBattle/TSBack");
  m_Player.Advance(1);
  EXPECT_FALSE(TargetOverlay());
  EXPECT_EQ(hero->GetItemFromScrollBag(kFireBall)->count, 2);

  card->UseSkill();
  m_Player.Advance(1);
  ASSERT_TRUE(TargetOverlay());
  const auto monster = std::ranges::find_if(Data().entitiesInBattle, [](const auto& entity) {
    return entity->IsMonster() && entity->InBattle() && entity->entityPosition.row == 1;
  });
  ASSERT_NE(monster, Data().entitiesInBattle.end());
  TapCard((*monster)->serialId);
  m_Player.Advance(3);
  EXPECT_FALSE(TargetOverlay());
  EXPECT_EQ(hero->GetItemFromScrollBag(kFireBall)->count, 1);
  EXPECT_EQ(drive::ShownText(*count), "1/10");
}

// With the base attack's hit sound, or with that sound taken off its row.
class PveBattleHitSoundTest : public PveBattleTest, public testing::WithParamInterface<bool> {};

// A blow that shows its hit sounds it among the skill effects, by the name the sound table gives it; a skill whose row
// names no hit sound is silent there. Every frame is listened to, since a short clash ends before the blow's last
// frame.
TEST_P(PveBattleHitSoundTest, ABlowSoundsItsSkillsHitSoundAndOnlyThat) {
  const bool withSound = GetParam();
  const auto clientTables = TableMgr::GetDataTableManager();
  {
    std::optional<TestTables> tables;
    if (!withSound) {
      tables.emplace(TestTables::Sample);
      std::ifstream file(SourceDir() / "content/tables/pve/pveskill.txt");
      std::ostringstream rows;
      for (std::string line; std::getline(file, line);) {
        if (line.starts_with(Format("{0}\t", pve::kBaseAttackSkillId))) {
          auto cells = Split(line, '\t');
          cells.at(9) = "0";
          line = Join(cells, "\t");
        }
        rows << line << '\n';
      }
      tables->Set<DRPveskill>(rows.str());
    }
    const auto skill = TableMgr::GetDataRow<DRPveskill>(pve::kBaseAttackSkillId);
    ASSERT_TRUE(skill);
    ASSERT_FALSE(skill->BeHitEff.empty());
    ASSERT_EQ(skill->BeHitMusic > 0, withSound);
    std::string expected;
    if (withSound) {
      const auto music = TableMgr::GetDataRow<DRMusic>(skill->BeHitMusic);
      ASSERT_TRUE(music);
      expected = music->MusicName;
    }

    Open(false);
    std::set<std::string> heard;
    m_Player.AfterFrame = [&] {
      for (const auto& agent : GameCore::Sound().GetSoundGroup(SoundGroupType::SkillEffect)->Agents()) {
        const auto& clip = agent->Source().Clip;
        if (agent->IsPlaying() && clip) heard.insert(std::filesystem::path(clip->Name).stem().string());
      }
    };
    const auto monster = std::ranges::find_if(Data().entitiesInBattle, [](const auto& entity) {
      return entity->IsMonster() && entity->InBattle() && entity->entityPosition.row == Data().currentRow;
    });
    ASSERT_NE(monster, Data().entitiesInBattle.end());
    TapCard((*monster)->serialId);
    m_Player.Advance(2);
    m_Player.AfterFrame = nullptr;
    EXPECT_EQ(heard, withSound ? std::set<std::string>{expected} : std::set<std::string>{});

    // Before its tables go.
    UIExtension::CloseUIForm(UIFormId::PveBattle);
    m_Player.WaitClosed("PveBattle");
  }
  TableMgr::SetDataTableManager(clientTables);
}

INSTANTIATE_TEST_SUITE_P(HitSounds, PveBattleHitSoundTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithASound" : "WithoutOne"; });

// At each of the shapes a player's screen may have.
class PveBattleShapeTest : public PveBattleTest, public testing::WithParamInterface<Vector2Int> {
 protected:
  PveBattleShapeTest() : PveBattleTest(GetParam()) {}
};

// The strip grows from the left as scrolls come in, and each card, with its count, must stay whole inside the window
// while the strip fits the width; the four nearest rows of the board must show below the header.
TEST_P(PveBattleShapeTest, TheStripAndTheBoardShowWholeAsTheyFill) {
  Open(false);
  const auto header = Screen().Object()->GetComponent<ReferenceCollector>()->Get("TopBack")->Parent();
  const float headerBottom = drive::VisibleRect(*header).y;
  for (int row = 1; row <= 4; ++row) {
    const auto slot = Screen().Object()->Find(Format("BattleMove/Line{0}/Item{0:D2}00", row));
    const Rect shown = drive::VisibleRect(*slot);
    EXPECT_LE(shown.Max().y, headerBottom) << "row " << row;
  }

  constexpr int kScrolls[] = {1090101, 1090201, 1090301, 1090401, 1090501, 1090601};
  // The strip's width and most of a card's, in the screen's own units, which a wide screen draws smaller.
  constexpr float kStripWidth = 1080;
  constexpr float kWholeCard = 140;
  const auto strip = Screen().Object()->GetComponent<ReferenceCollector>()->Get("PveSkillCardRoot");
  const auto content = drive::FindBelow(*strip, "Content");
  const Rect window = drive::VisibleRect(*strip);
  const float scale = window.width / kStripWidth;
  for (const int scroll : kScrolls) {
    Screen().Run()->Board().SendDistributeItemEvent(pve::DistributeItemType::ItemAddToBag, scroll,
                                                    pve::EntityPosition{.row = 1, .column = 1}, 1);
    m_Player.Advance(2);
    // Past the width of its window the strip scrolls, and the cards beyond are reached so.
    if (RectTransform::Of(*content)->Width() > kStripWidth) continue;
    for (const int shown : kScrolls) {
      const auto card = Strip().CardOf(shown);
      if (!card) continue;
      const std::string which = Format("card {0} of {1}", shown, StripCards());
      const Rect face = drive::VisibleRect(*card->m_Go->Find("Card"));
      EXPECT_GE(face.width, kWholeCard * scale) << which;
      EXPECT_GT(face.x, window.x) << which;
      EXPECT_LT(face.Max().x, window.Max().x) << which;
      const auto count = drive::FindBelow(*card->m_Go, "Text");
      const Rect figure = drive::VisibleRect(*count);
      EXPECT_THAT(drive::ShownText(*count), testing::MatchesRegex("[0-9]+/[0-9]+")) << which;
      EXPECT_GT(figure.x, window.x) << which;
      EXPECT_LT(figure.Max().x, window.Max().x) << which;
    }
  }
  EXPECT_EQ(StripCards(), std::size(kScrolls));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PveBattleShapeTest,
                         testing::Values(Vector2Int(1080, 1920), Vector2Int(1080, 2400), Vector2Int(1536, 2048),
                                         Vector2Int(1600, 1000)));

// Below the scroll strip, which stands on the foot of the screen, a bubble has no room: it rises over the strip
// rather than drop out of sight, whatever the screen's shape.
TEST_P(PveBattleShapeTest, ABubbleBelowTheStripRisesIntoView) {
  Open(false);
  auto& screen = Screen();
  const auto strip = screen.RC().Get("PveSkillCardRoot");
  ASSERT_TRUE(strip);
  screen.Bubble().SetInfo(LocalizedString("DungeonText87").Val());
  screen.Bubble().StandBelow(strip);
  m_Player.Advance(0.1f);
  // Its whole rectangle, in screen rectangles, which count upwards from the foot.
  const Rect bubble = RectTransform::Of(*screen.Bubble().Object())->ScreenRect();
  EXPECT_GE(bubble.y, 0);
  EXPECT_LE(bubble.Max().y, static_cast<float>(GetParam().y));
}

// A hand-out shows its props one by one and then flies them to the hero; the next one starts from an empty panel.
TEST_F(PveBattleTest, AHandOutRevealsEachPropInTurnAndTheNextStartsAfresh) {
  Open(false);
  const auto list = HandOutPanel()->GetComponent<ReferenceCollector>()->Get("ItemListObj");
  const auto shown = [&list] {
    int count = 0;
    for (const auto& child : list->Children()) count += child->ActiveSelf() ? 1 : 0;
    return count;
  };
  HandOut().SetDistributeItemInfo({{.itemTableId = 1080201, .itemCount = 1}, {.itemTableId = 1080202, .itemCount = 1}});
  EXPECT_EQ(HandOut().EntryCount(), 2u);
  EXPECT_EQ(shown(), 0);
  m_Player.Advance(0.6f);
  EXPECT_EQ(shown(), 1);
  m_Player.Advance(0.5f);
  EXPECT_EQ(shown(), 2);
  m_Player.Advance(4);
  EXPECT_FALSE(HandOutPanel()->ActiveSelf());

  HandOut().SetDistributeItemInfo({{.itemTableId = 1080203, .itemCount = 1}});
  EXPECT_EQ(HandOut().EntryCount(), 1u);
  EXPECT_EQ(shown(), 0);
  m_Player.Advance(0.6f);
  EXPECT_EQ(shown(), 1);
  m_Player.Advance(4);
  EXPECT_FALSE(HandOutPanel()->ActiveSelf());
}

// Sailing on cuts a plot short: its bubble goes at once, and the rest of its lines with it.
TEST_F(PveBattleTest, SailingOnCutsAPlotShort) {
  constexpr int kNoviceBoss = 1020903;
  Open(false, PveBattleFormController::kNoviceDungeonId);
  TriggerPlot(kNoviceBoss);
  m_Player.Advance(1);
  auto& screen = Screen();
  ASSERT_TRUE(BubbleShown(screen));
  screen.Taps().MoveToNextRow();
  EXPECT_FALSE(BubbleShown(screen));
  m_Player.Advance(4);
  EXPECT_FALSE(BubbleShown(screen));
}

// A plot whose row keeps the player from cutting it still plays as its card appears, and sailing on leaves it be.
TEST_F(PveBattleTest, APlotThePlayerMayNotCutOutlastsSailingOn) {
  constexpr int kNoviceBoss = 1020903;
  const auto clientTables = TableMgr::GetDataTableManager();
  {
    TestTables tables(TestTables::Sample);
    // The novice dungeon's plot on an appearance (state 1), once per opening (2), not to be cut (2).
    tables.Set<DRDungeonplotdrive>(
        "#Id\tDungeonId\tConditionState\tRepeatShow\tControlHit\tDelayShow\tDungeonConnect\n"
        "1\t1031004\t1\t2\t2\t0.5\t1\n");
    Open(false, PveBattleFormController::kNoviceDungeonId);
    TriggerPlot(kNoviceBoss);
    m_Player.Advance(1);
    // The boss's first line, row 1 of the plot texts.
    constexpr const char* kFirstLine = "Blrrb!";
    EXPECT_EQ(BubbleText(), kFirstLine);
    EXPECT_FALSE(BubbleDrivingHelper::IsCanCancelPlot());
    Screen().Taps().MoveToNextRow();
    EXPECT_EQ(BubbleText(), kFirstLine);
    // Before its tables go.
    UIExtension::CloseUIForm(UIFormId::PveBattle);
    m_Player.WaitClosed("PveBattle");
  }
  TableMgr::SetDataTableManager(clientTables);
}

// A plot that plays once per new run, and goes with the screen, so that it cannot name the next run's cards.
TEST_F(PveBattleTest, APlotPlaysOncePerRunAndEndsWithTheScreen) {
  constexpr int kNoviceBoss = 1020903;
  Open(false, PveBattleFormController::kNoviceDungeonId);
  TriggerPlot(kNoviceBoss);
  m_Player.Advance(1);
  EXPECT_TRUE(BubbleDrivingHelper::IsPlaying());
  auto& screen = Screen();
  EXPECT_TRUE(BubbleShown(screen));
  TriggerPlot(kNoviceBoss);
  EXPECT_EQ(BubbleDrivingHelper::QueueLength(), 2u);

  UIExtension::CloseUIForm(UIFormId::PveBattle);
  m_Player.WaitClosed("PveBattle");
  EXPECT_FALSE(BubbleDrivingHelper::IsPlaying());
  EXPECT_EQ(BubbleDrivingHelper::QueueLength(), 0u);
  EXPECT_FALSE(BubbleShown(screen));
  EXPECT_TRUE(BubbleAtHome(screen));

  Open(false, PveBattleFormController::kNoviceDungeonId);
  TriggerPlot(kNoviceBoss);
  m_Player.Advance(1);
  EXPECT_TRUE(BubbleDrivingHelper::IsPlaying());
  m_Player.Advance(30);
  EXPECT_FALSE(BubbleDrivingHelper::IsPlaying());
  TriggerPlot(kNoviceBoss);
  m_Player.Advance(1);
  EXPECT_FALSE(BubbleDrivingHelper::IsPlaying());
}

// Every plot of the tables lets the player cut its line short: a tap beside the bubble puts it away.
TEST_F(PveBattleTest, ATapPutsAPlotsBubbleAway) {
  constexpr int kNoviceBoss = 1020903;
  Open(false, PveBattleFormController::kNoviceDungeonId);
  TriggerPlot(kNoviceBoss);
  m_Player.Advance(1);
  ASSERT_TRUE(BubbleShown(Screen()));
  m_Player.Tap("PveBattle/BgHandle");
  m_Player.Advance(0.5f);
  EXPECT_FALSE(BubbleShown(Screen()));
}

// A boss that speaks keeps its figures in sight: the fight that follows is about them.
TEST_F(PveBattleTest, ABossesBubbleStandsClearOfItsCardsFigures) {
  constexpr int kNoviceBoss = 1020903;
  Open(false, PveBattleFormController::kNoviceDungeonId);
  Ptr<EntityInPve> speaker;
  for (const auto& [serialId, card] : Screen().EntitiesInPve()) {
    const auto entity = Screen().Run()->GetEntity(serialId);
    if (card && entity && entity->IsMonster()) speaker = card.Get();
  }
  ASSERT_TRUE(speaker);
  const auto request = Screen().GetDrivingParam(*speaker, ConditionState::Appear);
  request->entityTableId = kNoviceBoss;
  BubbleDrivingHelper::TriggerDrivingEntity(request);
  m_Player.Advance(1);
  ASSERT_TRUE(BubbleShown(Screen()));
  const Rect bubble = BubbleRect();
  for (const char* figure : {"MonsterAttack", "MonsterIntelligence", "MonsterHp"}) {
    const auto shown = drive::FindBelow(*speaker->gameObject, figure);
    ASSERT_TRUE(shown) << figure;
    EXPECT_FALSE(bubble.Overlaps(drive::VisibleRect(*shown))) << figure;
  }
}

// A bubble hung below a card keeps inside the screen, under the board's leftmost card as under its rightmost.
TEST_F(PveBattleTest, ABubbleBelowACardStaysOnTheScreenAtEitherEdge) {
  Open(false);
  auto& screen = Screen();
  Ptr<EntityInPve> leftmost, rightmost;
  const auto x = [](const Ptr<EntityInPve>& card) { return card->gameObject->Position().x; };
  for (const auto& [serialId, card] : screen.EntitiesInPve()) {
    if (!card || !card->gameObject || !card->gameObject->ActiveInHierarchy()) continue;
    if (!leftmost || x(card.Get()) < x(leftmost)) leftmost = card.Get();
    if (!rightmost || x(card.Get()) > x(rightmost)) rightmost = card.Get();
  }
  ASSERT_TRUE(leftmost && rightmost);
  constexpr float kScreenWidth = 1080;
  for (const auto& card : {leftmost, rightmost}) {
    screen.Bubble().SetInfo(LocalizedString("DungeonText87").Val());
    screen.Bubble().StandBelow(card->gameObject);
    m_Player.Advance(0.1f);
    // Its whole rectangle, not the part that the screen shows.
    const Rect bubble = RectTransform::Of(*screen.Bubble().Object())->ScreenRect();
    const Rect under = drive::VisibleRect(*card->gameObject);
    SCOPED_TRACE(Format("below the card at {0} to {1}", under.x, under.Max().x));
    EXPECT_GE(bubble.x, 0);
    EXPECT_LE(bubble.Max().x, kScreenWidth);
  }
}

// Nothing may be written or reported for a run that never showed.
TEST_F(PveBattleTest, AResumeWithoutASaveClosesTheScreenAndReportsNothing) {
  m_Errors.Allow("cannot be read");
  m_Client.ServerCommand("requests");
  auto start = PveBattleFormController::Sample();
  start.pveStartParam.IsTemporarily = true;
  UIExtension::OpenUIForm(UIFormId::PveBattle, start);
  m_Player.Advance(2);
  EXPECT_FALSE(UIExtension::GetUIFormByTableId(UIFormId::PveBattle));
  EXPECT_FALSE(std::filesystem::exists(PveModel::SavePath()));
  EXPECT_EQ(Sent("NcPveStage"), 0);
}

// A crab that falls just before the rescue brings its hint to move on a moment later, over the rescuer's lines, while
// the run button is refused.
TEST_F(PveBattleTest, TheHintToMoveOnNeverShowsOnceTheBossIsUp) {
  Open(false, PveBattleFormController::kNoviceDungeonId);
  auto& screen = Screen();
  screen.Tutorial().OnBulleTips();
  const std::string moveOn = LocalizedString("DungeonText72").Val();
  EXPECT_EQ(BubbleText(), moveOn);

  screen.Tutorial().OnNoviceBossAppear();
  screen.OnDeathWarning(true);
  const std::string rescuer = BubbleText();
  EXPECT_EQ(rescuer, LocalizedString("DungeonText92").Val());
  screen.Tutorial().OnBulleTips();
  EXPECT_EQ(BubbleText(), rescuer);
}

// From the kraken's fall to the voyage's settlement the hoard collects itself, and the back key waits; the settlement
// frees it again.
TEST_F(PveBattleTest, TheBackKeyWaitsWhileTheKrakensHoardCollectsItself) {
  Open(false, PveBattleFormController::kNoviceDungeonId);
  m_Player.Advance(7);
  auto& screen = Screen();
  screen.Tutorial().OnKillBoss();
  screen.OnEscape();
  m_Player.Advance(0.5f);
  EXPECT_FALSE(UIExtension::GetUIFormByTableId(UIFormId::PveRouteDetails));

  // The chests are not on this board, which the script logs; only their count matters here.
  m_Errors.Allow("chest no have!");
  for (const TableConst prize :
       {TableConst::NovicePrize1, TableConst::NovicePrize2, TableConst::NovicePrize3, TableConst::NovicePrize4}) {
    screen.Tutorial().RemoveChestInNovicePve(GetIntConst(prize));
  }
  m_Player.Advance(1);
  ASSERT_TRUE(UIExtension::GetUIFormByTableId(UIFormId::PveSettlement));
  screen.OnEscape();
  m_Player.Advance(0.5f);
  EXPECT_TRUE(UIExtension::GetUIFormByTableId(UIFormId::PveRouteDetails));
}

// The show of a boss's skill stands level with the boss, a little below its middle, however far up the board it is,
// and the run hears of its end so that the skill goes off.
TEST_F(PveBattleTest, ABossSkillIsShownLevelWithItsCasterAndReportedWhenTheShowEnds) {
  Open(false);
  auto& screen = Screen();
  const pve::EntityBase* farthest = nullptr;
  for (const auto& entity : Data().entitiesInBattle) {
    if (!entity->IsMonster() || !screen.GetEntityInPve(entity->serialId)) continue;
    if (!farthest || entity->entityPosition.row > farthest->entityPosition.row) farthest = entity.Get();
  }
  ASSERT_TRUE(farthest);
  ASSERT_GT(farthest->entityPosition.row, Data().currentRow + 1);
  const size_t journal = Journal();
  screen.Effects().OpenBossSkillEffect(farthest->serialId, TableMgr::Rows<DRPveskill>().front().Id, 0);
  m_Player.Advance(0.1f);

  const auto lines = screen.Object()->Find("BattleMove/Line1")->Parent();
  const float rowHeight = std::abs(lines->Find("Line1")->Position().y - lines->Find("Line2")->Position().y);
  const auto show = BossSkillShow()->GetComponent<ReferenceCollector>()->Get("PosManager");
  const float cardY = screen.GetEntityInPve(farthest->serialId)->gameObject->Position().y;
  EXPECT_NEAR(show->Position().y, cardY - rowHeight * 45 / 320, rowHeight / 20);

  m_Player.Advance(2);
  EXPECT_FALSE(BossSkillShow()->ActiveSelf());
  EXPECT_EQ(Journal(), journal + 1);
}

// Tips fired together over the board stand one above the other while they show, each to be read, the newest lowest.
TEST_F(PveBattleTest, TipsFiredTogetherStandOneAboveTheOther) {
  Open(false);
  for (const char* tip : {"UIPvePopupTips2", "UIPvePopupTips3", "UIPvePopupTips16"}) {
    pve::PopTipBehavior::ClientPopLocalizedTip(*Screen().Run(), tip);
  }
  m_Player.Advance(0.7f);
  std::vector<Rect> shown;
  for (const auto& tip : Screen().RC().Get("PveTipsRoot")->Children()) {
    if (tip->ActiveSelf()) shown.push_back(RectTransform::Of(*tip)->ScreenRect());
  }
  ASSERT_EQ(shown.size(), 3u);
  std::ranges::sort(shown, {}, &Rect::y);
  for (size_t above = 0; above + 1 < shown.size(); ++above) {
    EXPECT_LE(shown[above].y + shown[above].height, shown[above + 1].y + 1) << "tip " << above << " overlaps the next";
  }
}

// The revival's price reads plain when the diamonds reach it and in red one diamond short: the Sunken Tombs' first
// revival costs 20.
TEST_F(PveBattleTest, TheRevivalsPriceTurnsRedOnlyWhenTheDiamondsFallShort) {
  Open(false);
  for (const int owned : {20, 19}) {
    m_Client.ServerCommand(Format("money MtDiamond {0}", owned));
    m_Player.Advance(0.5f);
    PveSettlementFormController::Parameters fall;
    fall.pve = Screen().Run();
    fall.settlementType = OpenSettlementType::DeathExit;
    UIExtension::OpenUIForm(UIFormId::PveSettlement, fall);
    m_Player.WaitOpen("PveSettlement");
    const std::string price = m_Player.Find("PveSettlement/CostDiamondCount")->GetComponent<Text>()->GetText();
    EXPECT_EQ(price, owned >= 20 ? "20/20" : "20/<color=#FF0046>19</color>") << owned << " diamonds";
    UIExtension::CloseUIForm(UIFormId::PveSettlement);
    m_Player.WaitClosed("PveSettlement");
  }
}

// The price climbs row by row of the revival table and stays at its tenth row, 1200, from the tenth revival on.
TEST_F(PveBattleTest, TheRevivalsPriceStopsAtTheTablesLastRow) {
  Open(false);
  m_Client.ServerCommand("money MtDiamond 5000");
  m_Player.Advance(0.5f);
  for (const auto& [revivals, price] : {std::pair{1, "40"}, {8, "960"}, {9, "1200"}, {10, "1200"}, {14, "1200"}}) {
    Data().ReviveCount = revivals;
    PveSettlementFormController::Parameters fall;
    fall.pve = Screen().Run();
    fall.settlementType = OpenSettlementType::DeathExit;
    UIExtension::OpenUIForm(UIFormId::PveSettlement, fall);
    m_Player.WaitOpen("PveSettlement");
    m_Player.ExpectText("PveSettlement/CostDiamondCount", Format("{0}/5000", price));
    UIExtension::CloseUIForm(UIFormId::PveSettlement);
    m_Player.WaitClosed("PveSettlement");
  }
}

// A tide pool has nothing to do when tapped, and says so as the board's rocks do, rather than answer nothing.
// Away from the first voyage a revival costs diamonds: too few are told at once and enough bring the crew back, at the
// price the page shows.
TEST_F(PveBattleTest, APaidRevivalTakesItsDiamondsAndTooFewAreTold) {
  Open(false);
  const auto fall = [&] {
    PveSettlementFormController::Parameters death;
    death.pve = Screen().Run();
    death.settlementType = OpenSettlementType::DeathExit;
    UIExtension::OpenUIForm(UIFormId::PveSettlement, death);
    m_Player.WaitOpen("PveSettlement");
  };
  const auto diamonds = [&](int owned) {
    m_Client.ServerCommand(Format("money MtDiamond {0}", owned));
    m_Player.Advance(0.5f);
  };
  const auto refused = [&](int owned) {
    diamonds(owned);
    fall();
    m_Player.Tap("PveSettlement/ReviveBtn");
    m_Player.ExpectText("PveBattle/PveTipsRoot", "Not enough diamonds.");
  };
  refused(19);
  EXPECT_EQ(Data().ReviveCount, 0);
  // The device knows the first costs 20 and does not ask for it with 19.
  EXPECT_TRUE(m_Requests.Of<Msg::NcPveRevive>().empty());
  UIExtension::CloseUIForm(UIFormId::PveSettlement);
  m_Player.WaitClosed("PveSettlement");

  for (const int price : {20, 40}) {
    diamonds(price);
    fall();
    m_Player.Tap("PveSettlement/ReviveBtn");
    m_Player.WaitClosed("PveSettlement");
  }
  EXPECT_EQ(Data().ReviveCount, 2);
  EXPECT_EQ(ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond), 0);

  // The third costs 80, as the page shows and the server charges: a diamond short is told at once, and 80 revive.
  m_Player.Advance(3);
  refused(79);
  EXPECT_EQ(Data().ReviveCount, 2);
  EXPECT_EQ(m_Requests.Of<Msg::NcPveRevive>().size(), 2u);
  UIExtension::CloseUIForm(UIFormId::PveSettlement);
  m_Player.WaitClosed("PveSettlement");
  diamonds(80);
  fall();
  m_Player.Tap("PveSettlement/ReviveBtn");
  m_Player.WaitClosed("PveSettlement");
  EXPECT_EQ(Data().ReviveCount, 3);
  EXPECT_EQ(ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond), 0);
}

TEST_F(PveBattleTest, ATappedTidePoolSaysThereIsNothingThere) {
  constexpr int kTidePool = 1130001;
  Open(false);
  auto& run = *Screen().Run();
  run.FireEventNow(pve::AddEntityEvent{{pve::EntitySetupParam(run, kTidePool)}, pve::AddEntityPosition::Back});
  m_Player.Advance(1);
  const auto pool =
      std::ranges::find(run.pveData->entitiesInBattle, kTidePool, [](const auto& e) { return e->tableId; });
  ASSERT_NE(pool, run.pveData->entitiesInBattle.end());
  ASSERT_TRUE(Screen().GetEntityInPve((*pool)->serialId));
  TapCard((*pool)->serialId);
  m_Player.ExpectText("PveBattle/PveTipsRoot", "Nothing here. Walk on.");
}

// The board warns of death from three tenths of the captain's HP down, that share itself included.
TEST_F(PveBattleTest, TheDeathWarningStartsAtThreeTenthsOfTheCaptainsHp) {
  Open(false);
  auto& hero = *Screen().Run()->GetHero();
  const int most = hero.GetFinalAttribute(pve::AttributeDefine::HPMax);
  ASSERT_EQ(most % 10, 0);
  const auto card = Screen().GetEntityInPve(hero.serialId);
  ASSERT_TRUE(card);
  for (const int hp : {most * 3 / 10 + 1, most * 3 / 10}) {
    hero.SetAttribute(pve::AttributeDefine::HP, hp);
    card->HandleWarningUI(hero.serialId);
    m_Player.Advance(0.1f);
    if (hp * 10 > most * 3) {
      m_Player.ExpectHidden("PveBattle/DeathWarning");
    } else {
      m_Player.ExpectVisible("PveBattle/DeathWarning");
    }
  }
}

// A card with a back to show turns over as it comes into view, a boss's, a monster's, a decoration's and a
// stranger's; the rest fade in. Each card is read in the first frame it shows, when one that turns already stands at
// its full colour and one that fades is still clear. The sea daughter joins the run so that a stranger comes too.
TEST_F(PveBattleTest, ACardTurnsOrFadesInByItsKindAsItComesIntoView) {
  using pve::CardDefine;
  const std::map<CardDefine, bool> turns = {{CardDefine::Boss, true},       {CardDefine::Monster, true},
                                            {CardDefine::Decoration, true}, {CardDefine::Npc, true},
                                            {CardDefine::Hero, false},      {CardDefine::Attandent, false},
                                            {CardDefine::Chest, false},     {CardDefine::Item, false},
                                            {CardDefine::Scroll, false},    {CardDefine::Surface, false}};
  std::set<int> seen;
  std::map<CardDefine, int> kinds;
  m_Player.AfterFrame = [&] {
    if (!UIExtension::GetUIFormByTableId(UIFormId::PveBattle)) return;
    for (const auto& [serialId, card] : Screen().EntitiesInPve()) {
      if (!card || !card->gameObject || !card->gameObject->ActiveInHierarchy() || !seen.insert(serialId).second)
        continue;
      const auto kind = card->GetCardDefine();
      ++kinds[kind];
      SCOPED_TRACE(Format("card {0}, a {1}", serialId, EnumName(kind)));
      ASSERT_TRUE(turns.contains(kind));
      EXPECT_EQ(card->gameObject->GetComponent<CanvasGroup>()->Alpha() < 0.5f, !turns.at(kind));
    }
  };
  Open(false);
  Screen().Run()->FireEventNow(
      pve::AddEntityEvent{{pve::EntitySetupParam(*Screen().Run(), pve::kSeaDaughterId)}, pve::AddEntityPosition::Back});
  m_Player.Advance(1);
  ClearRowAndGoOn();
  ClearRowAndGoOn();
  m_Player.AfterFrame = nullptr;
  // Both ways are seen, the stranger's among them.
  for (const auto kind : {CardDefine::Npc, CardDefine::Monster, CardDefine::Decoration, CardDefine::Hero,
                          CardDefine::Item, CardDefine::Chest}) {
    EXPECT_GT(kinds[kind], 0) << EnumName(kind);
  }
}

// A monster's count of rounds to its special move shows down to 0: the captain's Doldrums held the move back a round,
// and with the slate gone the round it waited for has come. A monster without such a move shows no count at all.
TEST_F(PveBattleTest, AMonstersCountToItsMoveShowsNoughtAndAMonsterWithoutOneShowsNone) {
  constexpr int kDoldrums = 300008;
  Open(false);
  auto& hero = *Screen().Run()->GetHero();
  const auto periodsOf = [](const pve::EntityBase& entity) {
    std::vector<Ptr<pve::CC_RoundTime>> periods;
    for (const auto& trait : entity.GetTraits()) {
      for (const auto& condition : trait->GetConditions()) {
        if (const auto period = condition.As<pve::CC_RoundTime>()) periods.push_back(period);
      }
    }
    return periods;
  };
  const auto roundShown = [](const pve::EntityBase& entity) {
    const auto card = Screen().GetEntityInPve(entity.serialId);
    return card ? drive::FindBelow(*card->gameObject, "MonsterAttackRound") : nullptr;
  };
  pve::EntityBase* counting = nullptr;
  pve::EntityBase* plain = nullptr;
  for (const auto& entity : Data().entitiesInBattle) {
    if (!entity->IsMonster() || !entity->InBattle() || !roundShown(*entity)) continue;
    const size_t periods = periodsOf(*entity).size();
    if (periods == 1 && !counting) counting = entity.Get();
    if (periods == 0 && !plain) plain = entity.Get();
  }
  ASSERT_TRUE(counting);
  ASSERT_TRUE(plain);
  const auto period = periodsOf(*counting).front();

  pve::EntityHelper::GiveTrait(hero, kDoldrums);
  const auto doldrums =
      std::ranges::find(hero.GetTraits(), kDoldrums, [](const auto& trait) { return trait->tableId; });
  ASSERT_NE(doldrums, hero.GetTraits().end());
  // Round after round, until the one round that the Doldrums add is all that is left to wait.
  for (int round = 0; period->GetRound() > 1 && round < 20; ++round) {
    ++Data().currentRound;
    ASSERT_FALSE(period->Check());
  }
  ASSERT_EQ(period->GetRound(), 1);
  hero.RemoveTrait(**doldrums);
  ASSERT_EQ(period->GetRound(), 0);
  Screen().GetEntityInPve(counting->serialId)->UpdateRound();
  Screen().GetEntityInPve(plain->serialId)->UpdateRound();
  m_Player.Advance(0.1f);
  const auto shown = roundShown(*counting);
  EXPECT_TRUE(shown->ActiveInHierarchy());
  EXPECT_EQ(drive::ShownText(*shown), "0");
  EXPECT_FALSE(roundShown(*plain)->ActiveSelf());
}

// What a card's rising figure of one kind shows within the second it lasts; empty when none rose.
std::string PopOn(drive::Player& player, EntityInPve& card, const char* pops) {
  const auto root = drive::FindBelow(*card.gameObject, pops);
  if (!root) return "missing " + std::string(pops);
  for (float waited = 0; waited < 1; waited += drive::Player::kFrameSeconds) {
    if (const std::string shown = drive::ShownText(*root); !shown.empty()) return shown;
    player.Advance(drive::Player::kFrameSeconds);
  }
  return "";
}

// What a card shows within the second after a blow: the first of its rising red figures, and whether it flinched (the
// card shrinks for a moment as it takes a hit; its own strike swells it instead).
struct BlowSeen {
  std::string pop;
  bool flinched = false;
};
BlowSeen WatchBlow(drive::Player& player, EntityInPve& card) {
  BlowSeen seen;
  const auto root = drive::FindBelow(*card.gameObject, "HpChangeText_Red");
  if (!root) return {"missing HpChangeText_Red", false};
  for (float waited = 0; waited < 1; waited += drive::Player::kFrameSeconds) {
    if (seen.pop.empty()) seen.pop = drive::ShownText(*root);
    seen.flinched = seen.flinched || card.gameObject->LocalScale().x < 0.99f;
    player.Advance(drive::Player::kFrameSeconds);
  }
  return seen;
}

// A blow rises off the card it hurts in red, by what it took, and says so when it was critical or missed; a card
// flinches under a blow that hurt it, and not under one that missed. A gain of attack or intelligence rises in green.
TEST_F(PveBattleTest, ACardsChangeRisesInTheColourOfItsDirection) {
  using enum pve::AttributeDefine;
  Open(false);
  auto& hero = *Screen().Run()->GetHero();
  const auto monster = std::ranges::find_if(Data().entitiesInBattle, [](const auto& entity) {
    return entity->IsMonster() && entity->InBattle() && entity->entityPosition.row == 1;
  });
  ASSERT_NE(monster, Data().entitiesInBattle.end());
  auto& target = **monster;
  // The sample crew's attack: 40 + 30 + 30 of the first three captains. A critical hit deals 150 of each 100.
  constexpr int kCrewAttack = 100;
  ASSERT_EQ(hero.GetFinalAttribute(Attack), kCrewAttack);
  const auto card = Screen().GetEntityInPve(target.serialId);
  ASSERT_TRUE(card);
  struct Blow {
    const char* kind;
    int critRate;
    int dodgeRate;
    const char* pop;
    int taken;
    bool flinches;
  };
  // Each is sure, none is blocked, and all three leave the monster standing.
  const Blow blows[] = {
      {"plain", 0, 0, "-100", kCrewAttack, true},
      {"critical", 100, 0, "Critical! -150", kCrewAttack * 3 / 2, true},
      {"dodged", 0, 100, "Dodged!", 0, false},
  };
  int hp = 1000;
  target.SetAttribute(BlockRate, 0);
  target.SetAttribute(HPMax, hp);
  target.SetAttribute(HP, hp);
  hero.SetAttribute(CritRateMax, 100);
  target.SetAttribute(DodgeRateMax, 100);
  for (const Blow& blow : blows) {
    hero.SetAttribute(CritRate, blow.critRate);
    // A monster has no dodge of its own until it is given one.
    target.AddAttribute(DodgeRate, blow.dodgeRate);
    TapCard(target.serialId);
    const BlowSeen seen = WatchBlow(m_Player, *card);
    EXPECT_EQ(seen.pop, blow.pop) << blow.kind;
    EXPECT_EQ(seen.flinched, blow.flinches) << blow.kind;
    hp -= blow.taken;
    EXPECT_EQ(target.GetFinalAttribute(HP), hp) << blow.kind;
    m_Player.Advance(2);
  }

  const auto heroCard = Screen().GetEntityInPve(hero.serialId);
  ASSERT_TRUE(heroCard);
  const auto raise = [&](pve::AttributeDefine attribute, int by) {
    Screen().Run()->Combat().SendAttributeChangeEvent(hero.serialId, hero.serialId, attribute, by,
                                                      pve::AttributeChangeType::AddByValue,
                                                      pve::AttributeChangeReason::Equipment(), true);
  };
  raise(Attack, 7);
  EXPECT_EQ(PopOn(m_Player, *heroCard, "AttackChangeText_Green"), "+7");
  m_Player.Advance(2);
  raise(Intelligence, 5);
  EXPECT_EQ(PopOn(m_Player, *heroCard, "IntelligenceChangeText_Green"), "+5");
  EXPECT_EQ(PopOn(m_Player, *heroCard, "IntelligenceChangeText_Red"), "");
}

// The purse tells of every coin gained, a single one too.
TEST_F(PveBattleTest, ASingleCoinGainedIsTold) {
  Open(false);
  Screen().Taps().UpdateAncientCoins(31, 1);
  m_Player.ExpectText("PveBattle/PveTipsRoot", "+1 ancient coins");
  m_Player.ExpectText("PveBattle/TopShellInfo", "31");
}

// A card's figure reads white at its own value and takes the colour of a rise or a fall one point either side; a
// scroll's count reads white below its most and takes the colour of a full stack at it.
TEST_F(PveBattleTest, FiguresChangeColourOnlyOncePastTheirOwnValue) {
  constexpr int kFireScroll = 1090101;
  Open(false);
  auto& hero = *Screen().Run()->GetHero();
  const auto text = m_Player.Find("PveBattle/Hero/HeroAttackText")->GetComponent<Text>();
  ASSERT_TRUE(text);
  const int own = hero.Attributes().GetPersistentAttribute(pve::AttributeDefine::Attack);
  for (const auto& [value, colour] :
       {std::pair{own, Color::White()}, std::pair{own + 1, ColorDefine::CardAttributeHigh()},
        std::pair{own - 1, ColorDefine::CardAttributeLow()}}) {
    PveClient::ResetAttributeTextColor(text, &hero, value, pve::AttributeDefine::Attack);
    EXPECT_EQ(text->GetColor(), colour) << "attack " << value << " of " << own;
  }
  hero.AddItemToScrollBag(kFireScroll, pve::DistributeItemType::ItemAddToBag, 1);
  auto& scroll = *hero.GetItemFromScrollBag(kFireScroll);
  const int most = hero.GetScrollNumMax(scroll.tableId);
  ASSERT_GT(most, 1);
  for (const auto& [count, colour] :
       {std::pair{most - 1, Color::White()}, std::pair{most, ColorDefine::ScrollReachMax()}}) {
    scroll.count = count;
    PveClient::UpdateScrollCount(hero, scroll, text);
    EXPECT_EQ(text->GetColor(), colour) << count << " of " << most << " scrolls";
  }
}

// A straw sailor from the bag that takes the crew's death shows itself and its name for two seconds.
TEST_F(PveBattleTest, TheSailorWhoTakesTheCrewsDeathIsShownByName) {
  Open(false);
  Screen().Run()->Notices().SendReviveByItemBag(pve::PveDefine::DungeonScapegoatId);
  m_Player.ExpectPicture("PveBattle/Revive/ItemIcon", "*/PveOthers/PveVoodooDollViolet.png");
  m_Player.ExpectText("PveBattle/Revive/ReviveText", "Straw Sailor brings your crew back to its feet!");
  m_Player.Advance(2.5f);
  m_Player.ExpectHidden("PveBattle/Revive");
}

// The end of a run lists what it did, a line for each count: one row sailed brings the board to depth 2, and every
// monster of the first row fell.
// Professions 1, 2 and 3 start at steps 101, 201 and 301, whose cards are 1200001 (Swashbuckler), 1200002 (Berserker)
// and 1200003 (Boarder). Profession 2 rises through five levels to step 217, and the top step of each level (203,
// 206, 209, 212, 217) gives reward 1402066, two Grogs: the college lists one line of them for each level.
TEST_F(PveBattleTest, TheProfessionPickerNamesEachOfferAndATapDescribesIt) {
  Open(false);
  auto& screen = Screen();
  screen.Run()->GetHero()->AddProfessionSelectId({1, 2, 3});
  screen.ProfessionSelect().OnShowProfession(*screen.Run());
  const auto panel = screen.RC().Get("ProfessionSelect");
  ASSERT_TRUE(panel->ActiveSelf());
  auto& rc = *panel->GetComponent<ReferenceCollector>();
  const auto slot = [&](int index) { return rc.Get("ProfessionRoot")->Find("Profession" + std::to_string(index)); };
  const auto slotText = [&](int index) {
    return slot(index)->GetComponent<ReferenceCollector>()->Get<Text>("ItemName")->GetText();
  };
  EXPECT_EQ(slotText(1), "Swashbuckler");
  EXPECT_EQ(slotText(2), "Berserker");
  EXPECT_EQ(slotText(3), "Boarder");
  m_Player.ExpectPicture("PveBattle/ProfessionSelect/Profession1/ItemIcon", "*/PveProfessionIcon/PveFencerRed.png");
  // Nothing chosen yet: the confirmation asks for a choice and the offer stays.
  const auto confirm = [&] { rc.Get<CommonButton>("OKButton")->OnClick.Invoke(); };
  confirm();
  m_Player.ExpectText("PveBattle/PveTipsRoot", "*Choose a calling first.*");
  EXPECT_TRUE(rc.Get("SelectObj")->ActiveSelf());

  slot(2)->GetComponent<ReferenceCollector>()->Get<CommonButton>("Bg")->OnClick.Invoke();
  auto& tips = *rc.Get("ClickDownTips")->GetComponent<ReferenceCollector>();
  ASSERT_TRUE(rc.Get("ClickDownTips")->ActiveSelf());
  EXPECT_EQ(tips.Get<Text>("CollegeTitle")->GetText(), "Berserker");
  EXPECT_EQ(tips.Get<Text>("CollegeDescText")->GetText(), "At his best when bleeding.");
  const std::string attributes = tips.Get<Text>("CollegeAttDescText")->GetText();
  size_t grogs = 0;
  for (const auto& line : Split(attributes, '\n')) grogs += line == "2 \u00d7 Grog" ? 1 : 0;
  EXPECT_EQ(grogs, 5u);
  EXPECT_EQ(attributes, EntityClientHelper::GetProfessionDescInCollege(2, 217));

  // A tap on another offer moves the choice to it.
  const auto marked = [&](int index) {
    return slot(index)->GetComponent<ReferenceCollector>()->Get("ItemIconSelected")->ActiveSelf();
  };
  EXPECT_TRUE(marked(2));
  slot(1)->GetComponent<ReferenceCollector>()->Get<CommonButton>("Bg")->OnClick.Invoke();
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(marked(2));
  // The one marked is the captain's once confirmed, and shows as the choice's effect plays, which then closes it all.
  confirm();
  EXPECT_FALSE(rc.Get("SelectObj")->ActiveSelf());
  EXPECT_TRUE(screen.Run()->GetHero()->GetProfessionById(1));
  EXPECT_FALSE(screen.Run()->GetHero()->GetProfessionById(2));
  m_Player.ExpectText("PveBattle/ProfessionSelect/ProfessionEffect/ItemName", "Swashbuckler");
  m_Player.ExpectPicture("PveBattle/ProfessionSelect/ProfessionEffect/ItemIcon",
                         "*/PveProfessionIcon/PveFencerRed.png");
  m_Player.Advance(1.5f);
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(PveBattleTest, TheSettlementListsTheDepthAndTheMonstersThatFell) {
  Open(false);
  const auto monsters = std::ranges::count_if(Data().entitiesInBattle, [](const auto& entity) {
    return entity->IsMonster() && entity->entityPosition.row == 1;
  });
  ASSERT_GE(monsters, 1);
  ClearRowAndGoOn();
  ASSERT_EQ(Data().currentRow, 2);
  PveSettlementFormController::Parameters end;
  end.pve = Screen().Run();
  end.settlementType = OpenSettlementType::Clearance;
  UIExtension::OpenUIForm(UIFormId::PveSettlement, end);
  m_Player.WaitOpen("PveSettlement");
  m_Player.ExpectRows("PveSettlement/SettlementItemList", 2);
  m_Player.ExpectText("PveSettlement/SettlementItemList/#1/ItemName", "Distance travelled");
  m_Player.ExpectText("PveSettlement/SettlementItemList/#1/ItemValue", "2");
  m_Player.ExpectText("PveSettlement/SettlementItemList/#2/ItemName", "Monsters");
  m_Player.ExpectText("PveSettlement/SettlementItemList/#2/ItemValue", std::to_string(monsters));
  // The server pays for the dungeon, the depth and the experience that the page counts.
  const auto settled = m_Requests.Of<Msg::NcPveSettlementLocal>();
  ASSERT_EQ(settled.size(), 1u);
  EXPECT_EQ(settled[0].InstanceId, kPlainDungeon);
  EXPECT_EQ(settled[0].CurrentRow, 2);
  const int experience = Data().singlePve->GetExValue();
  EXPECT_GT(experience, 0);
  EXPECT_EQ(settled[0].AdmiralExp, experience);
}

// The page counts the voyage's coins up from what the device counted, before the server's answer: one that is slow to
// come leaves the same coins on the page, and the points beside them.
TEST_F(PveBattleTest, TheSettlementsCoinsStandBeforeTheServerAnswers) {
  Open(false);
  Data().singlePve->GetCoinCount = 45;
  Data().singlePve->GetIntegral = 30;
  m_Client.ServerCommand("silence Msg.NcPveSettlementLocal");
  PveSettlementFormController::Parameters end;
  end.pve = Screen().Run();
  end.settlementType = OpenSettlementType::Clearance;
  UIExtension::OpenUIForm(UIFormId::PveSettlement, end);
  m_Player.WaitOpen("PveSettlement");
  m_Player.Advance(3);
  m_Player.ExpectText("PveSettlement/CoinsValueJumpingNumber", "45");
  m_Player.ExpectText("PveSettlement/IntegralJumpingNumber", "30");
  m_Client.ServerCommand("resume");
}

// Captains' tokens found on the way are the voyage's spoils: the server is told of each with its count, the settlement
// offers to show them, and their page takes the player home.
TEST_F(PveBattleTest, TheSpoilsAreToldShownAndCloseTheVoyage) {
  Open(false);
  Data().GetHero()->AddNewItemToItemBagByTableId(1082001, 2);
  Data().GetHero()->AddNewItemToItemBagByTableId(1082002, 3);
  PveSettlementFormController::Parameters end;
  end.pve = Screen().Run();
  end.settlementType = OpenSettlementType::Clearance;
  UIExtension::OpenUIForm(UIFormId::PveSettlement, end);
  m_Player.WaitOpen("PveSettlement");
  const auto settled = m_Requests.Of<Msg::NcPveSettlementLocal>();
  ASSERT_EQ(settled.size(), 1u);
  // The coins first, then each token's prop and count.
  const std::string coins = std::to_string(Data().singlePve->GetCoinCount);
  EXPECT_EQ(settled[0].Events, (std::vector<std::string>{coins, "4201", "2", "4202", "3"}));
  // What the server granted stands over what the device counted: here five of the first token.
  m_Client.ServerCommand("push Msg.NsPveSettlementResult items { tableId: 4201 num: 5 }");
  m_Player.Advance(0.5f);
  m_Player.ExpectText("PveSettlement/Continue/Text", "See the spoils");
  m_Player.Tap("PveSettlement/Continue");
  m_Player.ExpectRows("PveSettlement/SpoilsItemList", 2);
  m_Player.ExpectText("PveSettlement/SpoilsItemList/#1/HeroCount", "5");
  m_Player.ExpectText("PveSettlement/SpoilsItemList/#2/HeroCount", "3");
  m_Player.ExpectPicture("PveSettlement/SpoilsItemList/#1/HeroIcon", "*/SlgPropIcon/PirateCaptainSky.png");
  m_Player.Tap("PveSettlement/Spoils/Close");
  m_Player.WaitClosed("PveSettlement");
  m_Player.WaitClosed("PveBattle");
}

// The way home asks before it ends the voyage: "not yet" goes back to the board, "yes" counts the voyage.
TEST_F(PveBattleTest, TheWayHomeAsksBeforeItCountsTheVoyage) {
  Open(false);
  Screen().Panels().OnOpenSettlementUI();
  m_Player.WaitOpen("PveSettlement");
  m_Player.Tap("PveSettlement/FinishCancel");
  m_Player.WaitClosed("PveSettlement");
  EXPECT_TRUE(m_Requests.Of<Msg::NcPveSettlementLocal>().empty());

  Screen().Panels().OnOpenSettlementUI();
  m_Player.WaitOpen("PveSettlement");
  m_Player.Tap("PveSettlement/FinishOK");
  m_Player.ExpectHidden("PveSettlement/FinishSettlement");
  m_Player.ExpectText("PveSettlement/SettlementItemList/#1/ItemName", "Distance travelled");
  EXPECT_EQ(m_Requests.Of<Msg::NcPveSettlementLocal>().size(), 1u);
}

// The instance is reused, and the tutorial's marks of the last opening must not lock the next run.
TEST_F(PveBattleTest, ANewOpeningForgetsTheLastRunsTutorialLocks) {
  Open(false);
  LockLikeTheTutorial();
  UIExtension::CloseUIForm(UIFormId::PveBattle);
  m_Player.WaitClosed("PveBattle");
  Open(false);
  EXPECT_FALSE(TutorialLocks());
  ClearRowAndGoOn();
  EXPECT_EQ(Data().currentRow, 2);
}

// The rescuer of the first voyage comes aboard with ten times the numbers of his row of the hero table, row 38:
// HP 90, attack 30 and intelligence 40.
TEST_F(PveBattleTest, TheRescuerShowsTenTimesTheNumbersOfHisRow) {
  Open(false);
  Screen().Tutorial().Rescue().OnQuorvelAppear();
  m_Player.ExpectText("PveBattle/QuorvelInBattle/QuorvelHpText", "900");
  m_Player.ExpectText("PveBattle/QuorvelInBattle/QuorvelAttackText", "300");
  m_Player.ExpectText("PveBattle/QuorvelInBattle/QuorvelIntelligenceText", "400");
}

// What a trait brings aboard arrives in that trait's shimmer: the parrot of trait 300095 comes in the mirror's effect,
// and the same parrot put on the board by anything else comes plainly. The captain's mirror wears his portrait, so that
// it reads as his likeness rather than a card of its own.
TEST_F(PveBattleTest, ATraitsGuestArrivesInItsShimmerAndTheMirrorWearsTheCaptain) {
  constexpr int kParrot = 1110205;
  constexpr int kParrotTrait = 300095;
  constexpr int kMirror = 1110204;
  Open(false);
  auto& run = *Screen().Run();
  const auto arrive = [&](int tableId, int traitTableId) -> Ptr<EntityInPve> {
    run.Board().SendAddEntityInBattle(pve::EntitySetupParam(run, tableId), pve::AddEntityPosition::Back, -1,
                                      traitTableId);
    m_Player.Advance(1);
    const auto& entities = run.pveData->entitiesInBattle;
    return entities.back()->tableId == tableId ? Screen().GetEntityInPve(entities.back()->serialId) : nullptr;
  };
  const std::function<int(const SceneObject&)> shimmers = [&](const SceneObject& object) {
    int count = object.ActiveSelf() && object.Name().find("EFF_JingXiang") != std::string::npos ? 1 : 0;
    for (const auto& child : object.Children()) count += shimmers(*child);
    return count;
  };
  const SceneObject& board = *m_Player.Find("PveBattle");

  ASSERT_TRUE(arrive(kParrot, kParrotTrait));
  EXPECT_EQ(shimmers(board), 1) << "the parrot that the trait brought";
  ASSERT_TRUE(arrive(kParrot, -1));
  EXPECT_EQ(shimmers(board), 1) << "a parrot that no trait brought";

  const auto mirror = arrive(kMirror, -1);
  ASSERT_TRUE(mirror && mirror->GetIcon());
  const auto captain = Screen().GetEntityInPve(run.GetHero()->serialId);
  ASSERT_TRUE(captain && captain->GetIcon());
  EXPECT_EQ(drive::ShownPicture(mirror->GetIcon()->Object()), drive::ShownPicture(captain->GetIcon()->Object()));
  EXPECT_THAT(drive::ShownPicture(mirror->GetIcon()->Object()), testing::EndsWith("/HeroCard/Hero1.png"));
}

// A life link on the hero draws one beam to each card it binds, and each beam stands halfway between the hero and
// that card: the monsters stand above the hero, so a beam drawn the wrong way round would hang below him.
TEST_F(PveBattleTest, EachLifeLinkBeamStandsHalfwayBetweenItsTwoCards) {
  Open(false);
  auto& screen = Screen();
  const auto hero = Data().GetHero();
  ASSERT_TRUE(hero);
  const auto link = pve::MakeState<pve::LifeLinkState>(*hero, pve::BuffCodeType::LifeLinkState, 3);
  screen.Run()->Board().SendAddBuffEvent(hero->serialId, link, 0);
  m_Player.Advance(0.5f);
  ASSERT_TRUE(pve::EntityHelper::GetEntityBuffByTableId<pve::LifeLinkState>(*hero, link->tableId));
  screen.Run()->FireEventNow(pve::OnUpdateRoundClientEvent{hero->serialId});
  m_Player.Advance(1);

  std::vector<Vector3> halfways;
  const auto heroCard = screen.GetEntityInPve(hero->serialId);
  ASSERT_TRUE(heroCard);
  const Vector3 from = heroCard->gameObject->Position();
  for (const int target : link->GetLinkedTargets()) {
    const auto card = screen.GetEntityInPve(target);
    if (target == hero->serialId || !card) continue;
    halfways.push_back((from + card->gameObject->Position()) * 0.5f);
  }
  ASSERT_GE(halfways.size(), 2u);

  std::vector<Handle<SceneObject>> beams;
  for (const auto& child : heroCard->gameObject->Parent()->Children()) {
    if (child->ActiveSelf() && child->Name().find("EFF_PveLink") != std::string::npos) beams.push_back(child);
  }
  ASSERT_EQ(beams.size(), halfways.size());
  // The board is flat, so only its plane counts; a card's width is far more than the tolerance.
  for (const auto& beam : beams) {
    const Vector3 at = beam->Position();
    const bool halfway = std::ranges::any_of(
        halfways, [&](const Vector3& mid) { return std::abs(mid.x - at.x) < 0.01f && std::abs(mid.y - at.y) < 0.01f; });
    EXPECT_TRUE(halfway) << "a beam at " << at.x << ", " << at.y << " from the hero at " << from.x << ", " << from.y;
  }

  // A card that falls leaves the link, and its beam goes at the next round.
  const std::vector<int> linked = link->GetLinkedTargets();
  const auto fallen = std::ranges::find_if(linked, [&](int id) { return id != hero->serialId; });
  ASSERT_NE(fallen, linked.end());
  const int fallenId = *fallen;
  for (int blow = 0; blow < 40 && Data().GetEntity(fallenId) && Data().GetEntity(fallenId)->InBattle(); ++blow) {
    TapCard(fallenId);
    m_Player.Advance(1);
  }
  ASSERT_FALSE(Data().GetEntity(fallenId) && Data().GetEntity(fallenId)->InBattle());
  screen.Run()->FireEventNow(pve::OnUpdateRoundClientEvent{hero->serialId});
  m_Player.Advance(1);
  size_t left = 0;
  for (const auto& child : heroCard->gameObject->Parent()->Children()) {
    if (child->ActiveSelf() && child->Name().find("EFF_PveLink") != std::string::npos) ++left;
  }
  EXPECT_EQ(left, beams.size() - 1);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class EntityClientHelperTest : public testing::Test {
 protected:
  void SetUp() override { m_Player.WaitOpen("SLGMain", 30); }

  drive::GameClient m_Client;
  drive::Player m_Player{m_Client};
};

// Rows 1 and 2 both raise attribute 12, by 4 and by 8.
TEST_F(EntityClientHelperTest, MergedBundlesAddUpInTheFirstAndDropTheEmptiedOnes) {
  const std::string apart = EntityClientHelper::GetAttributeDesc({1, 2}, false, false).Source();
  EXPECT_THAT(apart, HasSubstr("+4"));
  EXPECT_THAT(apart, HasSubstr("+8"));
  EXPECT_THAT(apart, HasSubstr("\n"));
  const std::string merged = EntityClientHelper::GetAttributeDesc({1, 2}, true, false).Source();
  EXPECT_THAT(merged, HasSubstr("+12"));
  EXPECT_THAT(merged, testing::Not(HasSubstr("\n")));
  EXPECT_EQ(EntityClientHelper::GetAttributeDesc({}, true, false), "");
}

TEST_F(EntityClientHelperTest, TheCollegeSlotsPointAtFixedStepsAndAnUnknownEntityHasNoPicture) {
  // The college's four slots point at the steps 2, 5, 8 and 11 past a profession's first; any slot past them at
  // its last step, 16 past; one before them at the first slot's. No profession row 0, so the first step is 0.
  const std::pair<int, int> slots[] = {{-1, 2}, {0, 2}, {1, 5}, {3, 11}, {4, 16}, {7, 16}};
  for (const auto& [slot, step] : slots)
    EXPECT_EQ(EntityClientHelper::GetShowProfessionFixIndex(0, slot), step) << slot;
  EXPECT_EQ(EntityClientHelper::GetEntityIconPath(0), "");
}

// A scroll's card is backed in the colour of its kind's element: kinds 1 to 6 are fire, earth, ice, wind, light and
// dark; the kinds past them (8 to 12: summons, shields and the like) have no element of their own. Scroll 1090k01
// is of row 10k01, of kind k.
TEST_F(EntityClientHelperTest, AScrollIsBackedInTheColourOfItsElement) {
  const std::pair<int, const char*> scrolls[] = {
      {1090101, "Fire"}, {1090201, "Dirt"}, {1090601, "Dark"}, {1090801, ""}};
  for (const auto& [scroll, element] : scrolls) EXPECT_EQ(PveClient::GetScrollImageExt(scroll), element) << scroll;
}

// The captain's debut, with cards whose ids are not the heroes' own: the portrait is the hero's, found by his id, and
// the card's frame is the one his card's id names.
using PveDebutCardsTest = hero_card_ids::Fixture;

TEST_F(PveDebutCardsTest, TheDebutShowsTheCaptainsPortraitAndCard) {
  Open(UIFormId::PveBattle, PveBattleFormController::Sample());
  m_Player.ExpectPicture("PveBattle/PveBattleHeroDebut/HeroIcon/Hero_img", "*/Hero1.png");
  m_Player.ExpectPicture("PveBattle/PveBattleHeroDebut/Figure", "*/ANewUI/CardDecorative_Common_R.png");
}

// A dash starts from the captain's card and carries his portrait, found by his hero's id, on its way to the foe.
TEST_F(PveDebutCardsTest, ADashCarriesTheCaptainsPortraitToItsTarget) {
  Open(UIFormId::PveBattle, PveBattleFormController::Sample());
  m_Player.Advance(4);
  auto& screen =
      dynamic_cast<PveBattleFormController&>(UIExtension::GetUIFormByTableId(UIFormId::PveBattle)->Controller());
  const auto& hero = *screen.Run()->GetHero();
  const auto& entities = screen.pveData().entitiesInBattle;
  const auto foe = std::ranges::find_if(entities, [](const auto& entity) { return entity->IsMonster(); });
  ASSERT_NE(foe, entities.end());
  const auto card = screen.GetEntityInPve(hero.serialId);
  ASSERT_TRUE(card);
  screen.Effects().PlayEffectClient(
      {.targetSerialId = (*foe)->serialId, .effect = "EFF_PveAttackEffect", .ownerSerialId = hero.serialId});
  m_Player.Advance(0.1f);
  const auto rider = card->gameObject->Parent()->FindDescendant("Entity");
  ASSERT_TRUE(rider) << "No dash beside the captain's card.";
  EXPECT_THAT(drive::ShownPicture(*rider), testing::EndsWith("/Hero1.png"));
}

// An elite monster's card, of Type 2, wears its own frame, and its lace where its row names one; a plain card has
// neither. The dungeon's tables hold no elite yet, so the hound and the gecko are made elite here.
class PveEliteCardTest : public ScreenFixture {
 protected:
  static constexpr int kHound = 1020513;
  static constexpr int kGecko = 1020420;
  static constexpr int kWolf = 1020003;

  void SetUp() override {
    ScreenFixture::SetUp();
    std::string dungeonCards;
    std::istringstream lines(SampleTable("pve/avatarcards.txt"));
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with(std::to_string(kHound)) && !line.starts_with(std::to_string(kGecko)))
        dungeonCards += line + "\n";
    }
    SetTable<DRAvatarcards>(SampleTable("avatarcards.txt") + dungeonCards +
                            "#Id\tType\tName\tTexture\tUR\tDungeonFrame\tDungeonFramelace\n"
                            "1020513\t2\tPveCard1020513\tPveHoundSlate\t1\tPveAnchorWood\tPveBarrelWood\n"
                            "1020420\t2\tPveCard1020420\tPveGeckoSlate\t1\tPveAnchorWood\t\n");
    Open(UIFormId::PveBattle, PveBattleFormController::Sample());
    m_Player.Advance(4);
  }
  // The card's frame and lace as they show: the picture, or "" when hidden.
  std::pair<std::string, std::string> FrameAndLace(int monster, const char* frameName = "MonsterFrame",
                                                   const char* laceName = "MonsterLace") {
    auto& screen =
        dynamic_cast<PveBattleFormController&>(UIExtension::GetUIFormByTableId(UIFormId::PveBattle)->Controller());
    auto& run = *screen.Run();
    run.FireEventNow(pve::AddEntityEvent{{pve::EntitySetupParam(run, monster)}, pve::AddEntityPosition::Back});
    m_Player.Advance(1);
    const auto entity =
        std::ranges::find(run.pveData->entitiesInBattle, monster, [](const auto& each) { return each->tableId; });
    if (entity == run.pveData->entitiesInBattle.end()) return {"no card", ""};
    const auto card = screen.GetEntityInPve((*entity)->serialId);
    if (!card) return {"no card", ""};
    const auto shown = [&](const char* name) {
      const auto part = card->gameObject->GetComponent<ReferenceCollector>()->Get(name);
      return part && part->ActiveInHierarchy() ? drive::ShownPicture(*part) : std::string();
    };
    return {shown(frameName), shown(laceName)};
  }
};

TEST_F(PveEliteCardTest, AnEliteMonsterWearsItsFrameAndLace) {
  const std::tuple<int, std::string, std::string> cases[] = {
      {kHound, "/PveOthers/PveAnchorWood.png", "/PveOthers/PveBarrelWood.png"},
      {kGecko, "/PveOthers/PveAnchorWood.png", ""},
      {kWolf, "", ""},
  };
  const auto shows = [](const std::string& shown, const std::string& picture) {
    return picture.empty() ? shown.empty() : shown.ends_with(picture);
  };
  for (const auto& [monster, frame, lace] : cases) {
    const auto [shownFrame, shownLace] = FrameAndLace(monster);
    EXPECT_TRUE(shows(shownFrame, frame)) << monster << "'s frame shows \"" << shownFrame << "\"";
    EXPECT_TRUE(shows(shownLace, lace)) << monster << "'s lace shows \"" << shownLace << "\"";
  }
}

// A scroll lying on the board is backed in its element's colour, as on the strip: scroll 1090104 is of fire.
TEST_F(PveEliteCardTest, AScrollOnTheBoardIsBackedInItsElementsColour) {
  const auto [backing, none] = FrameAndLace(1090104, "ScrollBg", "");
  EXPECT_THAT(backing, testing::EndsWith("/ANewUI/CardScroll_Fire.png"));
}

// A plot's line is spoken in the bubble that its row names: every row of the tables names the plain bubble, so here
// the novice boss's first line, row 1, is given the fire card's back instead.
class PveBubbleFrameTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    std::string lines = SampleTable("pve/dungeonplottext.txt");
    const std::string plain = "\n1\t2\t3\tPveBubble\t";
    const size_t at = lines.find(plain);
    ASSERT_NE(at, std::string::npos);
    lines.replace(at, plain.size(), "\n1\t2\t3\tCardScroll_Fire\t");
    SetTable<DRDungeonplottext>(lines);
  }
};

TEST_F(PveBubbleFrameTest, APlotLineIsSpokenInTheBubbleItsRowNames) {
  constexpr int kNoviceBoss = 1020903;
  auto start = PveBattleFormController::Sample();
  start.pveStartParam.Instance = PveBattleFormController::kNoviceDungeonId;
  Open(UIFormId::PveBattle, start);
  m_Player.Advance(4);
  auto& screen =
      dynamic_cast<PveBattleFormController&>(UIExtension::GetUIFormByTableId(UIFormId::PveBattle)->Controller());
  auto param = std::make_shared<DrivingParam>();
  param->pve = screen.Run();
  param->entityTableId = kNoviceBoss;
  param->conditionState = ConditionState::Appear;
  param->heroObj = screen.RC().Get("Hero");
  param->bubbleTip = &screen.Bubble();
  BubbleDrivingHelper::TriggerDrivingEntity(param);
  m_Player.Advance(1);
  ASSERT_TRUE(screen.Bubble().IsShown());
  const auto dialog = screen.Bubble().Object()->GetComponent<ReferenceCollector>()->Get("Dialog");
  ASSERT_TRUE(dialog);
  EXPECT_THAT(drive::ShownPicture(*dialog), testing::EndsWith("/ANewUI/CardScroll_Fire.png"));
}

// A dungeon that is not yet open stands on the chart in grey, under the closed sign; the tables open every dungeon
// from the start, so here the labyrinth, 1033000, is made closed.
class PveClosedDungeonTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    std::string instances;
    std::istringstream lines(SampleTable("pve/instance.txt"));
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with(std::to_string(kPlainDungeon) + "\t")) {
        auto cells = Split(line, '\t');
        cells.at(kInitializationState) = "0";
        line = Join(cells, "\t");
      }
      instances += line + "\n";
    }
    SetTable<DRInstance>(instances);
  }
  static constexpr size_t kInitializationState = 4;
};

TEST_F(PveClosedDungeonTest, AClosedDungeonIsGreyOnTheChart) {
  Open(UIFormId::InstanceSelect);
  m_Player.Advance(3);
  m_Player.ExpectText("InstanceSelect/DungeonRoot/#3/DungeonNameText", "The Drowned Labyrinth");
  m_Player.ExpectHidden("InstanceSelect/DungeonRoot/#3/DungeonIcon");
  m_Player.ExpectPicture("InstanceSelect/DungeonRoot/#3/DungeonIconGray", "*/Icon/icon_InstanceSelect_EnterIcon.png");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
