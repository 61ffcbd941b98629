/*
 * Interrupts a run at awkward moments, such as loot in flight, an open question or a dark room,
 * puts it through its saved text and checks that play goes on from there. The fixture gives each
 * test a folder of its own, which goes when the test ends. The last tests turn to the text and the
 * file themselves: what is refused, replaced or deleted.
 */
#include "base/Files.h"
#include "pve/core/run/SinglePve.h"
#include "pve/core/save/SaveFile.h"
#include "pve/core/support/Arena.h"

namespace velmora::pve {
namespace {

namespace fs = std::filesystem;
using enum AttributeDefine;

class SaveTest : public Arena {
 protected:
  SaveTest() { fs::create_directories(m_Folder); }
  ~SaveTest() override { fs::remove_all(m_Folder); }

  void Enter(int darkRoomId) {
    run->EnterDarkroom(darkRoomId);
    Settle();
  }

  const fs::path m_Folder = fs::temp_directory_path() / ("velmora-" + NewGuid());
};

TEST_F(SaveTest, LootThatIsStillOnItsWayIsNotLost) {
  Begin();
  Spawn(1090101);
  run->SendNextRowToPve();
  // A single update rather than Settle, so that events are still queued when the run is saved; the
  // assertion guards that.
  run->Update();
  ASSERT_GT(run->EventCount(), 0);
  Reload();
  EXPECT_TRUE(Hero().GetItemFromScrollBag(1090101));
}

TEST_F(SaveTest, AnOpenQuestionIsAskedAgain) {
  Begin();
  Click(*Spawn(1140102));
  ASSERT_TRUE(Resume(SaveFile::Serialize(*run)));
  int asked = 0;
  // Subscribed after Resume and before Settle, so only what the resumed run asks is counted.
  m_Events.Subscribe<InteractivePanelClientEvent>(&asked, [&](const auto&) { ++asked; });
  Settle();
  EXPECT_EQ(asked, 1);

  Answer().SendInteractivePanelFinishEventToPve(true, 0);
  Settle();
  EXPECT_EQ(Final(Attack), 53);
  EXPECT_TRUE(Data().currentBehaviorGroups.empty());
}

TEST_F(SaveTest, TheDungeonWaitsIntactBehindADarkRoom) {
  Begin();
  const int harpyId = Spawn(1020006)->serialId;
  Enter(kCaveId);
  // The cave is still open, so this second entry is turned down: the zone stays the cave and one
  // error is logged.
  Enter(kPasturesId);
  EXPECT_EQ(Data().instanceZoneId, kCaveId);
  EXPECT_EQ(m_Log.Errors().size(), 1u);
  m_Log.Clear();

  Reload();
  // Given inside the dark room of the reloaded run, the item must still count outside it. Had
  // loading made a separate hero for each state, the dungeon's hero would lack it.
  Give(1070361);
  run->ExitDarkroom();
  Settle();
  EXPECT_FALSE(Data().IsDarkroom);
  EXPECT_EQ(Final(Attack), 54) << "Both states must share the one hero.";
  EXPECT_EQ(run->GetEntity(harpyId)->GetFinalAttribute(DodgeRate), 20);
}

TEST_F(SaveTest, ThePasturesKeepCountAcrossSaves) {
  constexpr int kTreasureId = 1140114;
  Begin({.attack = 100'000});
  Enter(kPasturesId);
  for (int wave = 0; wave < 10; ++wave) {
    ASSERT_EQ(EntityHelper::EnemyCountInVision(Hero()), 12) << "wave " << wave;
    Cast(Hero(), SkillId("TenThousandArrowsSkill"), Hero());
    // Lucky finds would stand in the next wave's way.
    while (const auto find = FindIf(Data().entitiesInBattle,
                                    [](const auto& card) { return card->GetEntityType() == EntityType::Prop; })) {
      run->SendRemoveEntityInBattle(RemoveEntityType::Talk, (*find)->serialId);
      Settle();
    }
    // Saved between a wave's fall and the turn that brings the next, so the count of waves has to
    // come from the save.
    Reload();
    EndTurn();
  }
  EndTurn();
  EXPECT_EQ(EntityHelper::EnemyCountInVision(Hero()), 0);
  EXPECT_EQ(std::ranges::count(Data().entitiesInBattle, kTreasureId, [](const auto& card) { return card->tableId; }),
            1);
}

TEST_F(SaveTest, LookingAtASavedRunLeavesTheRunningOneAlone) {
  Begin();
  Give(1070361);
  const std::string text = SaveFile::Serialize(*run);
  const auto other = SaveFile::Deserialize(text);
  EXPECT_EQ(other->MainData().currentRow, 1);
  EXPECT_EQ(Final(Attack), 54);
  EXPECT_EQ(SaveFile::Serialize(*run), text);
}

TEST_F(SaveTest, TextsThatAreNoRunAreRefused) {
  Begin();
  const std::string good = SaveFile::Serialize(*run);
  // Changes the first match in a copy. If the save no longer holds the text sought, find gives
  // npos and replace throws std::out_of_range, which fails the test.
  const auto with = [&](std::string_view from, std::string_view to) {
    return std::string(good).replace(good.find(from), from.size(), to);
  };
  const std::pair<const char*, std::string> kCases[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() / 2)},
      {"a foreign class", with("VelmoraPveCore.HeroEntity", "System.Diagnostics.Process")},
      {"an unknown class", with("VelmoraPveCore.HeroEntity", "VelmoraPveCore.Nobody")},
      {"a class that does not fit", with("VelmoraPveCore.HeroEntity", "VelmoraPveCore.BehaviorGroup")},
      {"no hero", with("\"heroSerialId\": 100", "\"heroSerialId\": 5")},
      {"a text for a number", with("\"currentRow\": 1", "\"currentRow\": \"1\"")},
  };
  for (const auto& [what, text] : kCases) EXPECT_FALSE(SaveFile::Deserialize(text)) << what;
}

TEST_F(SaveTest, FilesAreReplacedWholeAndBadOnesDeleted) {
  Begin();
  const fs::path path = m_Folder / "run.json";
  EXPECT_FALSE(SaveFile::Read(path).run);
  ASSERT_TRUE(SaveFile::Write(*run, path));
  // A second name for the old file, which writing in place would change.
  fs::create_hard_link(path, m_Folder / "old.json");
  NextRow();
  ASSERT_TRUE(SaveFile::Write(*run, path));
  EXPECT_EQ(SaveFile::Read(path).run->MainData().currentRow, 2);
  EXPECT_EQ(SaveFile::Read(m_Folder / "old.json").run->MainData().currentRow, 1);

  // The path names a regular file, so nothing can be created beneath it and the write has to fail.
  EXPECT_FALSE(SaveFile::Write(*run, path / "below-a-file"));
  EXPECT_FALSE(m_Log.Errors().empty());
  m_Log.Clear();

  // Valid JSON but no run, so it is the content that is refused, not the syntax.
  ASSERT_TRUE(WriteFileAtomically(path, "{}"));
  EXPECT_FALSE(SaveFile::Read(path).run);
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace velmora::pve
