#include "base/DateTime.h"
#include "base/Strings.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/framework/RandomUtility.h"
#include "core/services/objects/PrefabPool.h"
#include "core/support/SeaFixture.h"
#include "core/widgets/ProgressBar.h"
#include "core/world/events/NpcCityEvents.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/grid/Navigator.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/model/WorldNpcCityModel.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scene/WorldCamera.h"
#include "core/world/scenery/WorldView.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/CityViewComponents.h"
#include "core/world/view/VcArmySkill.h"
#include "core/world/view/VcArmyWork.h"
#include "core/world/view/WorldObjectView.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "data/IdUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRNpccity.h"
#include "data/rows/DRPirateattack.h"
#include "data/rows/DRSlgskill.h"
#include "data/rows/DRUnionflagcolour.h"
#include "data/rows/DRUnionflagicon.h"
#include "engine/app/Engine.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/motion/Animator.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Paths.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::IsEmpty;
using Command = ClientCoreEMarchCommand;
using State = ClientCoreEAoiArmyState;

constexpr int kCrab = 1, kShark = 6, kRallyBeast = 105;

class WorldViewsTest : public SeaFixture {
 protected:
  void TearDown() override { EXPECT_THAT(m_Log.Errors(), IsEmpty()); }

  static Vector2Int Near(int x, int y) { return kHome + Vector2Int(x, y); }
  static float DistanceTo(int64_t fleet, Vector2Int cell) {
    return glm::distance(Views().FindArmy(fleet, true)->PosInWorld(), WorldGrid::GridToWorld(cell));
  }
  template <class T>
  static std::vector<Handle<T>> OnHud(std::string_view name) {
    auto found = Views().HUDRootTrans()->GetComponentsInChildren<T>();
    std::erase_if(found, [&](const auto& element) { return element->Object().Name() != name; });
    return found;
  }
};

TEST_F(WorldViewsTest, AFleetResumesItsMarchSpeedsUpAndArrivesOnce) {
  const auto& arrivals = Record<ArmyView::EAArmyViewArriver>();
  const int64_t id = AddFleet(Near(0, -8), kHome, 60, {.PassRate = 0.5f, .Command = Command::Killmonster});
  Advance(1);
  EXPECT_NEAR(DistanceTo(id, kHome), 4, 0.1f);

  const auto army = Views().FindArmy(id, true)->McArmy;
  army->SpeedUp(army->EndTime - 57 * kTicksPerSecond, 0.5f);
  Model::World::EAArmySpeedUp::Fire(id);
  Advance(1);
  EXPECT_NEAR(DistanceTo(id, kHome), 2.25f, 0.2f);
  Advance(3);
  EXPECT_EQ(arrivals.size(), 1u);
  EXPECT_NEAR(DistanceTo(id, kHome), ArmyView::BattlePosOffset, 0.01f);
  EXPECT_TRUE(Views().FindArmy(id, true)->Route().IsEmpty());
}

TEST_F(WorldViewsTest, AKilledMonsterSinksBeforeItsViewGoesAndComesBackWhenItRespawns) {
  const int64_t monster = AddMonster(Near(1, 0), kCrab);
  const int64_t fleet = AddFleet(Near(-2, 0), Near(1, 0), 0.5f, {.Command = Command::Killmonster});
  Advance(1);
  const size_t viewCount = Views().ViewCount();
  const auto& closed = Record<EABattleEffectClose>();

  // The skill lists are too short for two rounds.
  Views().Find(monster)->GetComponent<VcArmySkill>()->OnAttack(
      Views().FindArmy(fleet, true), {.IntruderSkills = {{1, 0}}, .Result = 0, .RoundCount = 2});
  Model::World::EAKillMonster::Fire(fleet, monster, 0);
  Advance(2);
  EXPECT_FALSE(Views().Find(monster));
  EXPECT_EQ(Views().ViewCount(), viewCount);
  EXPECT_THAT(closed, IsEmpty());
  Advance(1.2f);
  EXPECT_EQ(closed.size(), 1u);
  EXPECT_EQ(Views().ViewCount(), viewCount - 1);

  AddMonster(Near(1, 0), kCrab);
  Advance(2);
  const Handle<WorldObjectView> respawned = Views().Find(monster);
  ASSERT_TRUE(respawned);
  EXPECT_GT(respawned->RootTrans->FindDescendant("Body")->LocalScale().y, 0.9f);
  AddMonster(Near(1, 0), kCrab);
  Step();
  EXPECT_TRUE(respawned) << "An unchanged monster keeps its view.";
  AddMonster(Near(1, 0), kShark);
  Step();
  EXPECT_EQ(Views().Find(monster)->Monster()->Id, kShark);
}

// A monster sunk with no fight shown has no dying to wait for: its view goes once the longest wait for one is over.
TEST_F(WorldViewsTest, AMonsterSunkWithNoFightShownGoesAfterTheLongestWait) {
  const int64_t monster = AddMonster(Near(1, 0), kCrab);
  const int64_t fleet = AddFleet(Near(-2, 0), Near(1, 0), 0.5f, {.Command = Command::Killmonster});
  Advance(1);
  const size_t viewCount = Views().ViewCount();
  Model::World::EAKillMonster::Fire(fleet, monster, VcArmySkill::FrIntruderWin);
  Advance(2);
  EXPECT_FALSE(Views().Find(monster));
  EXPECT_EQ(Views().ViewCount(), viewCount);
  Advance(WorldObjectView::MaxDeadDelayTime);
  EXPECT_EQ(Views().ViewCount(), viewCount - 1);
}

// A monster far from the view rests; one that is sunk there is no longer followed, so it wakes, and never shows a
// pose it rested in if the view comes to it while it sinks.
TEST_F(WorldViewsTest, AFarMonsterThatIsSunkWakes) {
  // Beyond a view's length of the view, which is narrow across.
  const int64_t monster = AddMonster(Near(-10, 0), kCrab);
  const int64_t fleet = AddFleet(Near(-12, 0), Near(-10, 0), 0.5f, {.Command = Command::Killmonster});
  Advance(1);
  const SceneObject* body = Views().Find(monster)->RootTrans->FindDescendant("Body").Get();
  ASSERT_TRUE(body);
  const Handle<Animator> animator = body->ParentPointer()->GetComponent<Animator>();
  ASSERT_TRUE(animator);
  EXPECT_TRUE(animator->IsResting());
  Model::World::EAKillMonster::Fire(fleet, monster, VcArmySkill::FrIntruderWin);
  Advance(1);
  ASSERT_FALSE(Views().Find(monster));
  EXPECT_FALSE(animator->IsResting());
}

// A fleet heads along the leg of its route that it is sailing.
TEST_F(WorldViewsTest, AFleetHeadsAlongItsRoute) {
  const int64_t id = AddFleet(Near(-3, 0), Near(4, 3), 60);
  Advance(1);
  const auto fleet = Views().FindArmy(id, true);
  const auto& points = fleet->Route().Points();
  ASSERT_GE(points.size(), 2u);
  const Vector3 heading = fleet->ArmyInstance()->Trans()->Rotation() * Vector3(0, 0, 1);
  EXPECT_GT(glm::dot(heading, Normalized(points[1] - points[0])), 0.99f);
}

// A ship far from the view is not moved as it goes, and its hull's roll and its wake rest; it is placed where its
// fleet is, and they wake, once the view comes near.
TEST_F(WorldViewsTest, AShipFarFromTheViewIsPlacedAndMovesOnlyWhenTheViewComesNear) {
  const int64_t id = AddFleet(Near(-60, 0), Near(-50, 0), 60);
  Advance(1);
  const auto fleet = Views().FindArmy(id, true);
  const SceneObject& ship = *fleet->ArmyInstance()->Trans();
  // The animators and particle systems of the ship and its wake, and how many of them rest.
  const auto resting = [&ship] {
    std::pair<int, int> count;
    for (const auto& animator : ship.GetComponentsInChildren<Animator>()) {
      ++count.first;
      count.second += animator->IsResting() ? 1 : 0;
    }
    for (const auto& wake : ship.GetComponentsInChildren<ParticleSystem>()) {
      ++count.first;
      count.second += wake->IsResting() ? 1 : 0;
    }
    return count;
  };
  const Vector3 left = ship.Position();
  Advance(10);
  EXPECT_EQ(ship.Position(), left);
  EXPECT_GT(glm::distance(fleet->PosInWorld(), left), 0.5f) << "the fleet itself goes on";
  const auto [moving, restingFar] = resting();
  EXPECT_GE(moving, 2) << "a hull that rolls and a wake";
  EXPECT_EQ(restingFar, moving);

  SceneManager::World().Camera().SetLookAtPos(fleet->PosInWorld(), false);
  Advance(0.1f);
  EXPECT_LT(glm::distance(ship.Position(), fleet->PosInWorld()), 0.01f);
  EXPECT_EQ(resting(), std::pair(moving, 0));
}

// A route is marked with the friendly arrows for our own fleets and our alliance's, and the hostile ones for anyone
// else's, a captain without an alliance as much as one of another.
TEST_F(WorldViewsTest, ARoutesMarksTellFriendFromStranger) {
  auto& user = *CLientCoreModelManager::Get<ClientCoreUserModel>();
  const struct {
    const char* name;
    int64_t ourLeague, theirUser, theirLeague;
    bool friendly;
  } cases[] = {
      {"ours", 0, 1, 0, true},
      {"our alliance's", 5, 9, 5, true},
      {"another alliance's", 5, 9, 6, false},
      {"a stranger's, neither of us in an alliance", 0, 9, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    user.LeagueId = c.ourLeague;
    const int64_t id = AddFleet(Near(-3, 0), Near(4, 3), 60, {.UserId = c.theirUser, .LeagueId = c.theirLeague});
    Advance(1);
    const auto mark = Views().FindArmy(id, true)->RootTrans->FindDescendant("seg_0");
    ASSERT_TRUE(mark);
    const auto texture = mark->GetComponent<Renderer>()->SharedMaterial()->GetTexture(Material::kMainTexture);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name.find("arrow") != std::string::npos, c.friendly) << texture->Name;
    Chart().RemoveArmy(id, false);
    Advance(1);
  }
}

// A monster that is struck turns to face the fleet that struck it, and turns back once the fight is over.
TEST_F(WorldViewsTest, AStruckMonsterTurnsToFaceItsAttacker) {
  const int64_t monster = AddMonster(Near(1, 0), kCrab);
  const int64_t fleet = AddFleet(Near(1, -4), Near(1, 0), 0.5f, {.Command = Command::Killmonster});
  Advance(1);
  const Handle<SceneObject> body = Views().Find(monster)->RootTrans->Child(0);
  const Quaternion atRest = body->Rotation();
  Views().Find(monster)->PlayAttack(VcArmySkill::FrDefenderWin, Views().FindArmy(fleet, true)->PosInWorld());
  Advance(0.5f);
  // The model's front is turned 160 degrees from its forward axis.
  const Vector3 front = body->Rotation() * Euler(0, -160, 0) * Vector3(0, 0, 1);
  const Vector3 toFleet = Normalized(Views().FindArmy(fleet, true)->PosInWorld() - Views().Find(monster)->PosInWorld);
  EXPECT_GT(glm::dot(front, toFleet), 0.99f);
  Advance(3);
  EXPECT_GT(std::abs(glm::dot(body->Rotation(), atRest)), 0.999f);
}

// Our own fleet's win takes a monster off at once; another captain's win comes as the server's word that it is gone.
TEST_F(WorldViewsTest, TheCellMarkerGoesWithTheMonsterThatItMarked) {
  const int64_t other = AddMonster(Near(1, 2), kCrab);
  const int64_t fleet = AddFleet(Near(-2, 0), Near(1, 2), 0.5f, {.Command = Command::Killmonster});
  WorldView& scenery = SceneManager::World().View();
  for (const bool ours : {true, false}) {
    SCOPED_TRACE(ours ? "sunk by our fleet" : "gone by the server's word");
    const int64_t marked = AddMonster(Near(1, 0), kCrab);
    Advance(1);
    scenery.ShowSelectCellEffect(WorldGrid::GridToWorld(Near(1, 0)) + Vector3(0.3f, 0, -0.2f));
    ASSERT_EQ(scenery.SelectedCell(), Near(1, 0));

    if (ours) {
      Model::World::EAKillMonster::Fire(fleet, other, VcArmySkill::FrIntruderWin);
      Advance(2);
      EXPECT_EQ(scenery.SelectedCell(), Near(1, 0)) << "A monster elsewhere leaves the marker alone.";
      Model::World::EAKillMonster::Fire(fleet, marked, VcArmySkill::FrIntruderWin);
    } else {
      Chart().RemoveOBJ(marked);
    }
    Advance(2);
    EXPECT_EQ(scenery.SelectedCell(), std::nullopt);
  }
}

TEST_F(WorldViewsTest, EveryQueuedBattleIsClosedAndDelaysTheMarchHome) {
  const int64_t city = AddCity(Near(1, 0), {.CityLevel = 1, .OwnerId = 9});
  const int64_t id = AddFleet(Near(-3, 0), Near(1, 0), 60);
  Advance(1);
  const auto& closed = Record<EABattleEffectClose>();
  const auto fleet = Views().FindArmy(id, true);
  const auto defender = Views().Find(city)->GetComponent<VcArmySkill>();
  for (const int rounds : {0, 1, 1, 2}) defender->OnAttack(fleet, {.Result = 1, .RoundCount = rounds});
  fleet->OnPlayBattle(city);
  fleet->OnStartMarch();
  Advance(1);
  EXPECT_EQ(closed.size(), 2u);
  Advance(1);
  EXPECT_EQ(closed.size(), 3u);
  EXPECT_FALSE(fleet->IsMarching());

  Chart().RemoveOBJ(city);
  Advance(2);
  EXPECT_EQ(closed.size(), 4u);
  EXPECT_TRUE(fleet->IsMarching());
}

TEST_F(WorldViewsTest, PiratesFightACityThatHasNoDefenders) {
  const int64_t city = AddCity(kHome, {.CityLevel = 1, .OwnerId = 1});
  const int64_t pirates = AddFleet(Near(-3, 0), kHome, 60);
  Advance(1);
  const auto& closed = Record<EABattleEffectClose>();
  const auto defender = Views().UserCity()->GetComponent<VcArmySkill>();
  EXPECT_EQ(Views().UserCity()->Id, city);
  EXPECT_TRUE(
      defender->OnMonsterAttack(Views().FindArmy(pirates, true), TableMgr::Rows<DRPirateattack>().begin()->Id, {}));
  EXPECT_EQ(defender->CurrentBattle()->IntruderSkills.size(), 2u);
  EXPECT_EQ(defender->CurrentBattle()->DefenderSkills.size(), 3u);
  Advance(2.6f);
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].ArmyId, pirates);
}

// Another captain's name of any length takes no more of the sea than a long name would.
TEST_F(WorldViewsTest, ACitysLabelIsCutToItsSpace) {
  AddCity(Near(1, 0), {.CityLevel = 1, .CityName = std::string(5000, 'W') + "\nAnn", .OwnerId = 9});
  Advance(1);
  const std::string shown = RichText::Strip(OnHud<Text>("LblName").at(0)->GetText());
  EXPECT_LE(Utf16Length(shown), 40);
  EXPECT_EQ(shown.find('\n'), std::string::npos);
}

TEST_F(WorldViewsTest, TheWayIntoAPortEndsAtItsLanding) {
  const DRNpccity& port = *TableMgr::Rows<DRNpccity>().begin();
  const int64_t id = AddFleet(kHome, {port.Longitude, port.Latitude}, 2, {.Command = Command::Enter});
  Advance(1);
  const auto fleet = Views().FindArmy(id, true);
  ASSERT_TRUE(fleet->IsMarching());
  const Vector3 landing = WorldGrid::GridToWorld(port.LandingPointX, port.LandingPointY);
  EXPECT_LT(glm::distance(fleet->Route().Points().back(), landing), 0.01f);
  Advance(2);
  EXPECT_LT(glm::distance(fleet->PosInWorld(), landing), 0.01f);
}

// Our fleet that comes back out of a port sets out from its landing; one back from anywhere else does not.
TEST_F(WorldViewsTest, TheWayBackOutOfAPortStartsAtItsLanding) {
  const DRNpccity& port = *TableMgr::Rows<DRNpccity>().begin();
  const Vector3 landing = WorldGrid::GridToWorld(port.LandingPointX, port.LandingPointY);
  const struct {
    const char* name;
    Command original;
    bool fromLanding;
  } cases[] = {{"back from the port", Command::Enter, true}, {"back from a fight", Command::Killmonster, false}};
  int count = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClientCorePbMarchObj march;
    march.QueueIndex = count;
    march.MarchId = IdUtil::GenID(1, EIdType::ItUserMarch, 80 + ++count);
    march.SrcPos = {static_cast<float>(port.Longitude), static_cast<float>(port.Latitude)};
    march.DesPos = Vector2(kHome);
    march.EndTime = ClientCoreTimeHelper::ClientTicks() + 60 * kTicksPerSecond;
    march.Cmd = Command::Back;
    march.OriginalCmd = c.original;
    const ClientCorePbArmyQueues queues{.Marchs = {march}};
    CLientCoreModelManager::Get<UserArmyQueue>()->InitData(&queues);
    Advance(0.5f);
    const auto fleet = Views().FindArmy(march.MarchId, true);
    ASSERT_TRUE(fleet && fleet->IsMarching());
    EXPECT_EQ(glm::distance(fleet->Route().Points().front(), landing) < 0.01f, c.fromLanding);
  }
}

TEST_F(WorldViewsTest, ACityFollowsItsRecordAndItsNameCannotCarryMarkup) {
  ClientCorePbAoiCity city{.CityLevel = 1, .CityName = "<size=900>Ann", .OwnerId = 9, .InWarShield = true};
  const int64_t id = AddCity(Near(1, 0), city);
  Advance(1);
  EXPECT_TRUE(Views().Find(id)->GetComponent<VcWarShield>());
  EXPECT_THAT(OnHud<Text>("LblName").at(0)->GetText(), testing::Not(testing::HasSubstr("<size=")));

  city.InWarShield = false;
  city.IsOnFire = true;
  city.CityLevel = 20;
  AddCity(Near(1, 0), city);
  Advance(1);
  EXPECT_FALSE(Views().Find(id)->GetComponent<VcWarShield>());
  EXPECT_TRUE(Views().Find(id)->GetComponent<VcCityFire>());
  EXPECT_EQ(OnHud<Text>("LblLevel").at(0)->GetText(), "20");
}

// A flag that changes keeps what the new record does not name, and a shape that does not exist leaves the one shown.
TEST_F(WorldViewsTest, AFlagRepaintsOnlyWhatItsRecordNames) {
  const auto colourOf = [](int row) { return Color::FromHex(TableMgr::GetDataRow<DRUnionflagcolour>(row)->Colour); };
  const auto field = [&](std::string_view area) {
    const auto fields = OnHud<Image>(area);
    const auto found = std::ranges::find_if(fields, [](const auto& image) {
      return image->Object().Parent()->Name() == "Back2" && image->Object().ActiveInHierarchy();
    });
    return found != fields.end() ? *found : nullptr;
  };
  const auto emblemShown = [&](std::string_view area) { return field(area)->Object().Find("Icon")->ActiveSelf(); };
  const auto emblemOf = [&](std::string_view area) {
    const auto sprite = field(area)->Object().Find("Icon/Image")->GetComponent<Image>()->GetSprite();
    return sprite ? sprite->Name : std::string();
  };
  const std::string anchor = TableMgr::GetDataRow<DRUnionflagicon>(2)->Icon;

  ClientCorePbAoiCity city{.CityLevel = 3, .CityName = "Bart", .OwnerId = 8, .LeagueName = "SEA"};
  city.LeagueIcon = {2, {3, 5}, {2, 1}};
  const int64_t id = AddCity(Near(1, 0), city);
  Advance(1);
  ASSERT_TRUE(field("Area2"));
  EXPECT_EQ(field("Area1")->GetColor(), colourOf(3));
  EXPECT_TRUE(emblemShown("Area1"));
  EXPECT_FALSE(emblemShown("Area2"));
  EXPECT_THAT(emblemOf("Area1"), testing::HasSubstr(anchor));

  city.LeagueIcon = {9, {4}, {}};
  AddCity(Near(1, 0), city);
  Advance(1);
  ASSERT_TRUE(field("Area2"));
  EXPECT_EQ(field("Area1")->GetColor(), colourOf(4));
  EXPECT_EQ(field("Area2")->GetColor(), colourOf(5));
  EXPECT_TRUE(emblemShown("Area1"));
  EXPECT_THAT(emblemOf("Area1"), testing::HasSubstr(anchor));

  city.LeagueIcon = {0, {}, {}};
  AddCity(Near(1, 0), city);
  Advance(1);
  EXPECT_TRUE(Views().Find(id));
  EXPECT_FALSE(field("Area1"));
}

// A flag flies the shape its record names, the first and the last as well as one between, and no other.
TEST_F(WorldViewsTest, AFlagFliesTheShapeItsRecordNames) {
  ClientCorePbAoiCity city{.CityLevel = 3, .CityName = "Bart", .OwnerId = 8, .LeagueName = "SEA"};
  for (const int shape : {4, 1, 3}) {
    SCOPED_TRACE(shape);
    city.LeagueIcon = {shape, {3}, {2}};
    AddCity(Near(1, 0), city);
    Advance(1);
    const auto shapes = Views().HUDRootTrans()->FindDescendant("LeagueIconBg");
    ASSERT_TRUE(shapes);
    for (int other = 1; other <= 4; ++other) {
      EXPECT_EQ(shapes->Find(Format("Back{0}", other))->ActiveSelf(), other == shape) << other;
    }
  }
}

TEST_F(WorldViewsTest, AReusedBadgeTakesItsNewBackground) {
  const auto backgroundOf = [&](int tableId) {
    const int64_t id = AddMonster(Near(1, 0), tableId);
    Advance(0.5f);
    const auto background = OnHud<Image>("LevelBG").at(0)->GetSprite();
    Chart().RemoveOBJ(id);
    Step();
    return background;
  };
  const auto rally = backgroundOf(kRallyBeast);
  EXPECT_NE(backgroundOf(kCrab), rally);
  EXPECT_EQ(backgroundOf(kRallyBeast), rally);
}

// The player's fleet speaks through its first hero on its own bubble; pirates bound for the city speak on a stranger's.
TEST_F(WorldViewsTest, AFleetsHeroSaysALineForWhatItDoesOnItsSidesBubble) {
  using enum VcArmyIcon::EArmyDialogState;
  const int64_t own = AddFleet(Near(-3, 0), kHome, 60, {.Command = Command::Killmonster, .UserId = 1});
  UserArmyQueue::Army& slot = CLientCoreModelManager::Get<UserArmyQueue>()->GetArmies()[0];
  slot.MarchId = own;
  slot.Heroes = {1};
  Advance(1);

  // Hero 1's lines in the sample tables.
  const struct {
    VcArmyIcon::EArmyDialogState state;
    std::vector<std::string> lines;
  } cases[] = {
      {EMarch, {"Weigh anchor!", "Fair winds, and follow me!"}},
      {ESpeedUp, {"Every stitch of canvas!", "Faster, you barnacles!"}},
      {EBack, {"Bring her about.", "Home it is."}},
  };
  Handle<Image> bubble;
  for (const auto& [state, lines] : cases) {
    SCOPED_TRACE(lines[0]);
    Views().FindArmy(own, true)->ShowArmyIconDialog(state);
    Advance(0.5f);
    bubble = OnHud<Image>("DialogTime").at(0);
    EXPECT_EQ(bubble->Object().LocalScale().x, 1);
    EXPECT_THAT(OnHud<Text>("DialogText").at(0)->GetText(), testing::AnyOfArray(lines));
    Advance(3);
    EXPECT_EQ(bubble->Object().LocalScale().x, 0) << "The line is gone after three seconds.";
    EXPECT_TRUE(bubble->Object().Parent()->Find("AvatarParent")->ActiveSelf()) << "Our own hero's portrait stays.";
  }

  // The portrait makes way for the fleet's battle widget while it fights.
  const int64_t crab = AddMonster(Near(-2, 1), kCrab);
  Advance(0.5f);
  Views().Find(crab)->GetComponent<VcArmySkill>()->OnAttack(
      Views().FindArmy(own, true),
      {.IntruderSkills = {{1, 101}}, .Result = VcArmySkill::FrIntruderWin, .RoundCount = 1});
  Advance(0.2f);
  EXPECT_FALSE(bubble->Object().ActiveInHierarchy());
  Advance(1.5f);
  EXPECT_TRUE(bubble->Object().ActiveInHierarchy());

  const int64_t pirates = IdUtil::GenID(0, EIdType::ItMonsterCharge, 1);
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  Chart().SetClientCharge(pirates, kHome, now, now + 60 * kTicksPerSecond, 1, Near(3, 0).x, Near(3, 0).y);
  Model::World::EAAddArmy::Fire(pirates);
  Advance(1);
  Views().FindArmy(pirates, true)->ShowArmyIconDialog(EMarch);
  Advance(0.5f);
  const auto bubbles = OnHud<Image>("DialogTime");
  ASSERT_EQ(bubbles.size(), 2u);
  const Handle<Image> theirs = bubbles[0] == bubble ? bubbles[1] : bubbles[0];
  EXPECT_THAT(bubble->GetSprite()->Name, testing::HasSubstr("SlgBuildingView_261"));
  EXPECT_THAT(theirs->GetSprite()->Name, testing::HasSubstr("SlgBuildingView_399"));
  EXPECT_FALSE(theirs->Object().Parent()->Find("AvatarParent")->ActiveSelf()) << "Pirates have no hero to show.";
}

// Over a fight the monster keeps its own face and loses health round by round, and the fleet shows each round's hero
// and blow. Whoever wins strikes last and leaves the other with no health; a side that is never struck stays whole.
TEST_F(WorldViewsTest, AFightShowsEachSidesFaceBlowsAndHealthTillTheWinnersLastBlow) {
  using Blows = std::vector<VcArmySkill::BattleRound::SkillInfo>;
  const auto skillName = [](int id) { return TableMgr::GetDataRow<DRSlgskill>(id)->Skillname.ToString(); };
  const auto headOf = [](int heroId) {
    return TableMgr::GetDataRow<DRAvatarcards>(TableMgr::GetDataRow<DRMainhero>(heroId)->Avatarid)->HeroHead;
  };
  struct Widget {
    Handle<Image> Health;
    Handle<Image> Face;
    Handle<Text> Line;
    std::string FaceName() const { return Face->GetSprite() ? Face->GetSprite()->Name : ""; }
    std::string Said() const { return RichText::Strip(Line->GetText()); }
  };
  const struct {
    const char* name;
    int result;
    Blows monsterBlows;
    // After the last blow.
    float crabHealth, fleetHealth;
    bool fleetStrikesLast;
  } cases[] = {
      {"the fleet wins untouched", VcArmySkill::FrIntruderWin, {}, 0, 1, true},
      {"the monster wins", VcArmySkill::FrDefenderWin, {{3, 301}, {4, 0}}, 2.0f / 3, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t monster = AddMonster(Near(1, 0), kCrab);
    const int64_t fleet = AddFleet(Near(-2, 0), Near(1, 0), 0.5f, {.Command = Command::Killmonster});
    Advance(1);
    Views().Find(monster)->GetComponent<VcArmySkill>()->OnAttack(Views().FindArmy(fleet, true),
                                                                 {.IntruderSkills = {{1, 101}, {2, 201}},
                                                                  .DefenderSkills = c.monsterBlows,
                                                                  .Result = c.result,
                                                                  .RoundCount = 2});
    Advance(0.6f);

    std::vector<Widget> widgets;
    for (const auto& root : OnHud<ReferenceCollector>("WLArmySkill")) {
      widgets.push_back({root->Get<Image>("HP"), root->Get<Image>("Avatar"), root->Get<Text>("DialogText")});
    }
    ASSERT_EQ(widgets.size(), 2u);
    const bool crabFirst = widgets[0].FaceName().find("CrabDeepMedal192") != std::string::npos;
    const Widget& crab = widgets[crabFirst ? 0 : 1];
    const Widget& ours = widgets[crabFirst ? 1 : 0];
    EXPECT_THAT(crab.FaceName(), testing::HasSubstr("CrabDeepMedal192"));

    // The first of two rounds leaves the monster (2 - 0) / (2 + 1) of its health.
    EXPECT_NEAR(crab.Health->FillAmount(), 2.0f / 3, 0.01f);
    EXPECT_EQ(ours.Said(), skillName(101));
    EXPECT_THAT(ours.FaceName(), testing::EndsWith("/" + headOf(1) + ".png"));
    EXPECT_EQ(ours.Health->FillAmount(), 1);
    Advance(0.8f);
    if (!c.monsterBlows.empty()) {
      EXPECT_EQ(crab.Said(), skillName(301));
      EXPECT_NEAR(ours.Health->FillAmount(), 2.0f / 3, 0.01f);
    }
    EXPECT_THAT(crab.FaceName(), testing::HasSubstr("CrabDeepMedal192")) << "A hero's blow leaves the monster's face.";

    Advance(0.8f);
    EXPECT_NEAR(crab.Health->FillAmount(), c.crabHealth, 0.01f);
    EXPECT_NEAR(ours.Health->FillAmount(), c.fleetHealth, 0.01f);
    if (c.fleetStrikesLast) {
      EXPECT_EQ(ours.Said(), skillName(201));
      EXPECT_THAT(ours.FaceName(), testing::EndsWith("/" + headOf(2) + ".png"));
    } else {
      EXPECT_EQ(crab.Said(), "Broadside!") << "A blow with no skill is a plain attack.";
    }
    Chart().RemoveOBJ(monster);
    Chart().RemoveArmy(fleet, false);
    Advance(2);
  }
}

TEST_F(WorldViewsTest, PanningAwayAndBackLeavesAsManyViewsAndDropsStrangersLeftBehind) {
  for (int x = -2; x <= 2; ++x) AddMonster(Near(x, 1), kCrab);
  Advance(1);
  const size_t viewCount = Views().ViewCount();
  const int64_t stranger = AddFleet(Near(-3, 0), Near(3, 0), 600);
  std::vector<size_t> objectCounts;
  for (int pass = 0; pass < 2; ++pass) {
    for (const Vector2Int& cell : {Near(200, 0), kHome}) {
      SceneManager::World().Camera().SetLookAtCell(cell, false);
      Advance(1.5f);
    }
    EXPECT_EQ(Views().ViewCount(), viewCount);
    objectCounts.push_back(Views().HUDRootTrans()->ChildCount());
  }
  EXPECT_EQ(objectCounts[0], objectCounts[1]);
  EXPECT_FALSE(Chart().GetArmy(stranger, false));
}

// The model's news waits for the end of the frame, and by then the server may have taken the fleet away again.
TEST_F(WorldViewsTest, AFleetThatComesAndGoesWithinAFrameIsNeverShown) {
  const int64_t passing = AddFleet(Near(-3, 0), Near(3, 0), 600);
  Chart().RemoveArmy(passing, false);
  const int64_t changing = AddFleet(Near(-3, 1), Near(3, 1), 600);
  Advance(1);
  Chart().AddArmy({.MarchArmyId = changing, .State = State::AasCollect}, false);
  Chart().RemoveArmy(changing, false);
  Advance(1);

  EXPECT_FALSE(Views().FindArmy(passing, false));
  EXPECT_FALSE(Views().FindArmy(changing, false));
}

// What floats over a monster and a resource spot is the level of its row; over a port, the port's name.
TEST_F(WorldViewsTest, ABadgeShowsItsRowsLevelAndAPortItsName) {
  const auto shown = [](std::string_view name) {
    std::vector<std::string> texts;
    for (const auto& text : OnHud<Text>(name)) texts.push_back(RichText::Strip(text->GetText()));
    return texts;
  };
  constexpr int kCrabOfLevelTwo = 2, kIronOfLevelTwo = 302;
  ASSERT_EQ(TableMgr::GetDataRow<DRMonsterslg>(kCrabOfLevelTwo)->Level, 2);
  AddMonster(Near(1, 0), kCrabOfLevelTwo);
  AddResource(Near(-1, 0), kIronOfLevelTwo);
  Advance(1);
  EXPECT_THAT(shown("LblLevel"), testing::ElementsAre("2", "2"));

  WorldNpcCityModel::LoadCitys();
  NpcCityListUpdateEvent::Fire();
  const DRNpccity& port = *TableMgr::Rows<DRNpccity>().begin();
  SceneManager::World().Camera().SetLookAtCell({port.Longitude, port.Latitude}, false);
  Advance(1.5f);
  EXPECT_THAT(shown("LblName"), testing::Contains(RichText::Strip(port.Name.Val())));
}

// The server reports no fight for an alliance's rally, so the rally opens fire as it arrives; a fleet of the alliance
// on another errand, or a captain's own fleet, waits for the server's word.
TEST_F(WorldViewsTest, ARallyOpensFireOnArrivalAndNoOtherFleetDoes) {
  const struct {
    Command command;
    EIdType kind;
    bool fires;
  } cases[] = {
      {Command::Legionfarm, EIdType::ItLegion, true},
      {Command::Legiongank, EIdType::ItLegion, true},
      {Command::Killmonster, EIdType::ItLegion, false},
      {Command::Legiongank, EIdType::ItUserMarch, false},
  };
  int count = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumValue(c.command));
    const Vector2Int target = Near(1, 3 * count);
    const int64_t id = IdUtil::GenID(1, c.kind, 50 + ++count);
    Chart().AddArmy({.MarchArmyId = id,
                     .SrcPos = target - Vector2Int(3, 0),
                     .DesPos = target,
                     .EndTime = ClientCoreTimeHelper::ClientTicks() + kTicksPerSecond / 2,
                     .State = State::AasMarch,
                     .Command = c.command,
                     .ArtID = 1},
                    false);
    Advance(1.5f);
    EXPECT_EQ(static_cast<bool>(SceneTree::Instance().Find("EFF_KaiPao_Zuo")), c.fires);
    Chart().RemoveArmy(id, false);
    Advance(0.5f);
  }
}

// Our own fleet at work on a cell shows the time its work has left and how much of it is done, under our flag; a
// stranger's shows only a stranger's flag.
TEST_F(WorldViewsTest, OurWorkingFleetShowsItsTimeLeftAndAStrangersOnlyItsFlag) {
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  ClientCorePbCollect own;
  own.MarchId = IdUtil::GenID(1, EIdType::ItUserMarch, 90);
  own.GridId = WorldGrid::PosToCellId(Near(1, 0));
  own.StartTime = now - 15 * kTicksPerSecond;
  own.EndTime = now + 45 * kTicksPerSecond;
  const ClientCorePbArmyQueues queues{.Collecters = {own}};
  CLientCoreModelManager::Get<UserArmyQueue>()->InitData(&queues);
  Advance(1);
  const auto flags = [] {
    return std::pair(OnHud<ReferenceCollector>("WLArmyFlagFriend").size(),
                     OnHud<ReferenceCollector>("WLArmyFlagHostile").size());
  };
  const auto progress = OnHud<ReferenceCollector>("WLArmyProgress");
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_EQ(RichText::Strip(progress[0]->Get<Text>("Timer")->GetText()), "00:00:44");
  EXPECT_NEAR(progress[0]->Get<ProgressBar>("Progress")->Progress(), 16.0f / 60, 0.02f);
  EXPECT_EQ(flags(), (std::pair<size_t, size_t>(1, 0)));

  AddFleet(Near(-1, 0), Near(-1, 0), 60, {.State = State::AasCollect, .UserId = 9});
  Advance(1);
  EXPECT_EQ(OnHud<ReferenceCollector>("WLArmyProgress").size(), 1u);
  EXPECT_EQ(flags(), (std::pair<size_t, size_t>(1, 1)));
}

// Across open water the way runs from the first cell to the last, and its length is the straight distance.
TEST_F(WorldViewsTest, AWayAcrossOpenWaterEndsAtItsCellAndIsAsLongAsTheStraightLine) {
  const Vector2Int from = Near(-3, 0), to = Near(3, 0);
  float length = 0;
  std::vector<Vector2Int> cells;
  ASSERT_TRUE(Navigator::FindPath(from, to, length, &cells, true));
  ASSERT_GE(cells.size(), 2u);
  EXPECT_EQ(cells.front(), from);
  EXPECT_EQ(cells.back(), to);
  EXPECT_NEAR(length, glm::distance(Navigator::GridPosToWorld(from), Navigator::GridPosToWorld(to)), 0.01f);

  std::vector<Vector3> points;
  ASSERT_TRUE(Navigator::FindPath(from, to, points, true));
  ASSERT_EQ(points.size(), cells.size());
  EXPECT_LT(glm::distance(points.back(), Navigator::GridPosToWorld(to)), 0.01f);
}

// The eye follows a fleet of ours as it comes on the sea, unless the fleet is at work in a port; never a stranger's.
TEST_F(WorldViewsTest, TheEyeFollowsOurFleetOntoTheSeaButNotIntoAPortNorAStrangers) {
  using ArmyState = UserArmyQueue::ArmyState;
  const struct {
    const char* name;
    std::optional<ArmyState> state;
    Command command;
    bool followed;
  } cases[] = {
      {"ours under way", ArmyState::March, Command::Killmonster, true},
      {"ours at work in a port", ArmyState::Work, Command::Enter, false},
      {"ours at work on a cell", ArmyState::Work, Command::Collect, true},
      {"ours sailing into a port", ArmyState::March, Command::Enter, true},
      {"a stranger's", std::nullopt, Command::Killmonster, false},
  };
  UserArmyQueue::Army& slot = CLientCoreModelManager::Get<UserArmyQueue>()->GetArmies()[0];
  int count = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t id = IdUtil::GenID(1, EIdType::ItUserMarch, 70 + ++count);
    slot.MarchId = c.state ? id : 0;
    slot.State = c.state.value_or(ArmyState::Idle);
    slot.Cmd = c.command;
    SceneManager::World().Camera().StopFollow(true);
    Chart().AddArmy({.MarchArmyId = id,
                     .SrcPos = Near(-3, count),
                     .DesPos = Near(3, count),
                     .EndTime = ClientCoreTimeHelper::ClientTicks() + 60 * kTicksPerSecond,
                     .State = State::AasMarch,
                     .Command = c.command,
                     .ArtID = 1},
                    false);
    Advance(0.5f);
    EXPECT_EQ(SceneManager::World().Camera().FollowArmyId() == id, c.followed);
  }
}

// A fleet of ours that lies in a port holds no cell, so it shows neither work nor flag; an occupation, when its time is
// up, ends in the occupation's effect.
TEST_F(WorldViewsTest, OurFleetInAPortShowsNoWorkAndAnOccupationEndsInItsEffect) {
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  ClientCorePbEnter inPort;
  inPort.MarchId = IdUtil::GenID(1, EIdType::ItUserMarch, 91);
  inPort.GridId = WorldGrid::PosToCellId(Near(1, 0));
  inPort.EndTime = now + 60 * kTicksPerSecond;
  ClientCorePbOccupy occupying;
  occupying.QueueIndex = 1;
  occupying.MarchId = IdUtil::GenID(1, EIdType::ItUserMarch, 92);
  occupying.GridId = WorldGrid::PosToCellId(Near(-1, 0));
  occupying.StartTime = now - 8 * kTicksPerSecond;
  occupying.EndTime = now + 2 * kTicksPerSecond;
  const ClientCorePbArmyQueues queues{.Occupants = {occupying}, .Enters = {inPort}};
  CLientCoreModelManager::Get<UserArmyQueue>()->InitData(&queues);
  Advance(1);
  EXPECT_EQ(OnHud<ReferenceCollector>("WLArmyProgress").size(), 1u) << "The occupation's alone.";
  EXPECT_EQ(OnHud<ReferenceCollector>("WLArmyFlagFriend").size(), 1u);
  EXPECT_FALSE(SceneTree::Instance().Find("EFF_ZhanLing"));

  Advance(1.5f);
  EXPECT_TRUE(OnHud<ReferenceCollector>("WLArmyProgress").empty());
  EXPECT_TRUE(SceneTree::Instance().Find("EFF_ZhanLing"));
}

// Each pirate strikes with his hero's skill as often as his two chances add up to, until every round has its blow; the
// first pirate's hero makes the plain attacks of the rounds left.
TEST_F(WorldViewsTest, EachPirateStrikesAsOftenAsHisChancesAddUp) {
  m_Tables.Set<DRPirateattack>("#Id\tpiratehero\n90\t1,100,0|2,0,0\n91\t2,0,0|1,0,100\n92\t1,30,70|2,100,0|1,0,100");
  const int64_t city = AddCity(kHome, {.CityLevel = 1, .OwnerId = 1});
  const int64_t pirates = AddFleet(Near(-3, 0), kHome, 60);
  Advance(1);
  const auto defender = Views().UserCity()->GetComponent<VcArmySkill>();
  ASSERT_EQ(Views().UserCity()->Id, city);
  const int skillOfOne = TableMgr::GetDataRow<DRMainhero>(1)->SkillId[0];
  const int skillOfTwo = TableMgr::GetDataRow<DRMainhero>(2)->SkillId[0];
  const struct {
    int wave;
    std::vector<std::pair<int, int>> blows;
  } cases[] = {
      {90, {{1, skillOfOne}, {1, 0}}},
      {91, {{1, skillOfOne}, {2, 0}}},
      {92, {{1, skillOfOne}, {2, skillOfTwo}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wave);
    Utility::Random::SetSeed(7);
    ASSERT_TRUE(defender->OnMonsterAttack(Views().FindArmy(pirates, true), c.wave, {}));
    std::vector<std::pair<int, int>> blows;
    for (const auto& blow : defender->CurrentBattle()->IntruderSkills) blows.emplace_back(blow.HeroId, blow.SkillId);
    EXPECT_EQ(blows, c.blows);
    Advance(3);
  }
}

// When our fleet sets out the eye goes with it and its hero calls out; when it turns for home the eye stays where it
// is.
TEST_F(WorldViewsTest, TheEyeGoesWithOurFleetAsItSetsOutButNotAsItTurnsForHome) {
  UserArmyQueue::Army& slot = CLientCoreModelManager::Get<UserArmyQueue>()->GetArmies()[0];
  const int64_t id = AddFleet(Near(-3, 0), kHome, 60, {.Command = Command::Killmonster, .UserId = 1});
  Advance(1);
  slot.MarchId = id;
  slot.Heroes = {1};
  WorldCamera& eye = SceneManager::World().Camera();

  slot.Cmd = Command::Back;
  eye.StopFollow(true);
  Model::World::EAMarchStart::Fire(id);
  Advance(0.5f);
  EXPECT_NE(eye.FollowArmyId(), id);
  const auto quiet = OnHud<Image>("DialogTime");
  EXPECT_TRUE(quiet.empty() || quiet[0]->Object().LocalScale().x == 0) << "Nothing is said on the way home.";

  slot.Cmd = Command::Killmonster;
  Model::World::EAMarchStart::Fire(id);
  Advance(0.5f);
  EXPECT_EQ(eye.FollowArmyId(), id);
  const auto said = OnHud<Text>("DialogText");
  ASSERT_EQ(said.size(), 1u);
  EXPECT_THAT(said[0]->GetText(), testing::AnyOf("Weigh anchor!", "Fair winds, and follow me!"));
}

// Leaves a picture in the build folder, for the eye.
TEST_F(WorldViewsTest, EveryKindOfThingIsDrawn) {
  Engine engine({.Headless = true, .Size = {1080, 1920}});
  AddCity(Near(-1, 0), {.CityLevel = 1, .CityName = "Ann", .OwnerId = 9, .InWarShield = true});
  AddCity(Near(1, -1), {.CityLevel = 20,
                        .CityName = "Bart",
                        .OwnerId = 8,
                        .IsOnFire = true,
                        .LeagueName = "SEA",
                        .LeagueIcon = {2, {2, 5}, {2, 3}}});
  for (int i = 0; i < 4; ++i) {
    AddMonster(Near(i - 2, 4), i < 3 ? 1 + 10 * i : kRallyBeast);
    AddResource(Near(i - 2, 2), 301 + 100 * i);
  }
  AddFleet(Near(-2, -3), Near(2, -2), 4);
  AddFleet(Near(-1, -2), Near(-1, -2), 60, {.State = State::AasDefend});
  AddFleet(Near(1, 2), Near(1, 2), 60, {.State = State::AasCollect, .UserId = 1});
  Advance(2);
  EXPECT_TRUE(engine.SaveScreenshot(BuildDir() / "sea.png"));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
