#include "base/Files.h"
#include "core/world/events/WorldEvents.h"
#include "data/rows/DRCitybasics.h"
#include "data/rows/DREntity.h"
#include "data/rows/DRInstance.h"
#include "dungeon/save/SaveFile.h"
#include "dungeon/support/Bot.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/StoragePaths.h"
#include "messages/Pve.h"
#include "models/pve/PveModel.h"
#include "models/support/ModelFixture.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr int kDungeon = 1033000;
constexpr int kLaterDungeon = 1033001;
constexpr int kDaily = 1035001;

class PveTest : public ModelFixture {
 protected:
  PveTest() { LogIn(); }

  static PveModel& Dungeons() { return Get<PveModel>(); }

  static std::string SuspendRunIn(int dungeon) {
    pve::Bot bot(1);
    EXPECT_TRUE(bot.Embark(dungeon, 1));
    EXPECT_TRUE(pve::SaveFile::Write(*bot.run, PveModel::SavePath()));
    return pve::SaveFile::Serialize(*bot.run);
  }
};

TEST_F(PveTest, TheHashAlternatesBetweenTwoSums) {
  EXPECT_EQ(PveModel::DataHash(""), 371857150);
  EXPECT_EQ(PveModel::DataHash("abc"), 1099313834);
}

// The dungeons' state at the login, each figure and flag from its own field.
TEST_F(PveTest, TheDungeonsStateIsReadAsSent) {
  Push(
      "NsInitPveInfo sprite: 40 reviveCount: 2 instanceId: 1031004 isEnterPve: true isNovicePve: false "
      "isGuidePveFighting: false leaveInstanceId: 1035001");
  PveModel& pve = Dungeons();
  EXPECT_EQ((std::vector{pve.UserPveSprite, pve.UserPveReviveCount, pve.UserPveInstanceId}),
            (std::vector{40, 2, 1031004}));
  EXPECT_EQ((std::vector{pve.IsEnterPve(), pve.IsNovicePve(), pve.IsGuidePveFighting()}),
            (std::vector{true, false, false}));
}

TEST_F(PveTest, ASuspendedRunStandsBeforeEveryDungeonButADailyOne) {
  const std::string saved = SuspendRunIn(kDungeon);
  const auto& shown = Record<PveModel::EAShowDungeon>();
  const auto& offers = Record<PveModel::EAOfferToResume>();
  const auto& resumed = Record<PveModel::EAResumeRun>();
  Dungeons().EnterDream(kDaily);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Dungeon.InstanceId, kDaily);
  EXPECT_TRUE(offers.empty());
  Dungeons().EnterDream(kLaterDungeon);
  EXPECT_EQ(offers.size(), 1u);
  EXPECT_EQ(shown.size(), 1u);

  Dungeons().EnterDreamLeaveConfirm();
  const auto request = Sent<Msg::NcPveRestorePve>().at(0);
  EXPECT_EQ(std::pair(request.InstanceId, request.DataHash), std::pair(kDungeon, PveModel::DataHash(saved)));
  EXPECT_EQ(resumed.size(), 1u);
}

// The player, at level 1, may enter a dungeon that asks for level 1, and not one that asks for level 2.
TEST_F(PveTest, ADungeonOpensAtExactlyThePlayersLevel) {
  m_Tables.Set<DRCitybasics>("#Id\tUnlockPlayer\tUnlockDungeon\n8\t1\t-1\n9\t2\t-1");
  EXPECT_TRUE(PveModel::CheckUnlock(8));
  EXPECT_FALSE(PveModel::CheckUnlock(9));
}

TEST_F(PveTest, QuickEntryTakesTheLastUnlockedDungeonUnlessARunIsSuspended) {
  m_Tables.Set<DRCitybasics>(
      "#Id\tBuildingType\tDungeonID\tUnlockDungeon\tUnlockDungeonF\n1\t1\t-1\t-1\t-1\n"
      "8\t2\t1033000\t-1\t-1\n9\t2\t1033001\t1033000\t5\n10\t2\t1035001\t-1\t-1");
  m_Tables.Set<DREntity>("#Id\tSubId\n1033000\t1\n1033001\t1\n1035001\t2");
  m_Tables.Set<DRInstance>("#Id\tType\n1\t1\n2\t3");
  EXPECT_EQ(Dungeons().GetQuickEntryPveId(), kDungeon);
  Preferences::Instance().SetInt("Pve_7001_1033000", 5);
  EXPECT_EQ(Dungeons().GetQuickEntryPveId(), kLaterDungeon);
  Push("NsInitPveInfo enabledIds: 1035001 leaveInstanceId: 1035001");
  EXPECT_EQ(Dungeons().GetQuickEntryPveId(), kDaily);
}

// With no endless dungeon open, the harbour's fallback entry names no dungeon (-1): the detail opens on the first one,
// and the id that names none is looked up nowhere.
TEST_F(PveTest, QuickEntryWithNoDungeonOpenLooksUpNone) {
  m_Tables.Set<DRCitybasics>("#Id\tBuildingType\tDungeonID\tUnlockPlayer\n1\t1\t-1\t-1\n8\t2\t1033000\t99");
  const auto& shown = Record<PveModel::EAShowDungeon>();
  const LogCapture log;
  EXPECT_EQ(Dungeons().GetQuickEntryPveId(), -1);
  EXPECT_TRUE(Dungeons().QuickEnterPve({}));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Dungeon.InstanceId, kDungeon);
  EXPECT_EQ(log.Problems(), std::vector<std::string>());
}

TEST_F(PveTest, OnlyTheGuidedRunStartsFromTheModel) {
  const auto& starts = Record<WorldEvents::InstanceHeroSelectedEvent>();
  Push("NsPveStart seed: 1");
  Push("NsInitPveInfo isGuidePveFighting: true instanceId: 1031004 heroIds: [7, -1]");
  Push("NsPveStart seed: 2 errorMsgKey: 'Refused'");
  Push("NsPveStart seed: 3");

  ASSERT_EQ(starts.size(), 1u);
  const auto& start = starts[0].pveStartParam;
  EXPECT_EQ((std::vector{start.Instance, start.Captain, start.FirstMate, start.SecondMate, start.Seed}),
            (std::vector{1031004, 7, 0, 0, 3}));
}

// A captain who comes back during the tutorial's voyage sets out again on it, as the newcomer's run: the server
// lends the tutorial's crew only to that run, so a start sent as any other would be refused.
TEST_F(PveTest, TheGuidedVoyageResumedAtLoginSetsOutAsTheNewcomersRun) {
  Push("NsInitPveInfo isGuidePveFighting: true instanceId: 1031004 heroIds: [7, -1]");
  Dungeons().EnterNoviceInstance(Dungeons().UserPveInstanceId);
  const auto start = Sent<Msg::NcPveStart>().at(0);
  EXPECT_EQ(std::tuple(start.InstanceId, start.HeroIds, start.IsNovicePve),
            std::tuple(PveModel::kNoviceDungeonId, std::vector{7, -1}, true));
}

// A run given up is removed from the data folder that was opened at the start, wherever the folder's link has been
// turned since: a voyage of the same name in the folder it now leads to stays.
TEST_F(PveTest, ARunGivenUpIsRemovedOnlyFromTheDataFolder) {
  namespace fs = std::filesystem;
  const fs::path chosen = m_DataFolder.Path() / "chosen";
  const fs::path elsewhere = m_DataFolder.Path() / "elsewhere";
  const fs::path data = m_DataFolder.Path() / "data";
  fs::create_directories(chosen);
  fs::create_directories(elsewhere);
  fs::create_directory_symlink(chosen, data);
  StoragePaths::Instance().UseFolder(data);
  SuspendRunIn(kDungeon);
  const fs::path name = PveModel::SavePath().filename();
  fs::remove(data);
  fs::create_directory_symlink(elsewhere, data);
  ASSERT_TRUE(WriteFileAtomically(elsewhere / name, "another voyage"));

  Dungeons().ForgetSuspendedRun();
  EXPECT_FALSE(fs::exists(chosen / name));
  EXPECT_EQ(ReadFile(elsewhere / name), "another voyage");
  StoragePaths::Instance().UseFolder(m_DataFolder.Path());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
