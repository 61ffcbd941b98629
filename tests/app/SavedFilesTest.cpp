// What the player is told of the files that the device could not keep: a saved voyage spoiled on the disk, and
// settings changed on a full one.
#include <gtest/gtest.h>

#include "base/Files.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/storage/StoragePaths.h"
#include "game/ErrorCodeManager.h"
#include "models/pve/PveModel.h"
#include "support/Paths.h"
#include "ui/UIExtension.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

namespace fs = std::filesystem;

class SavedFilesTest : public testing::Test, public Trackable {
 protected:
  SavedFilesTest() { WaitForTheHarbour(); }

  void WaitForTheHarbour() {
    m_Player.WaitOpen("SLGMain", 30);
    m_Player.WaitClosed("Loading", 30);
  }

  drive::GameClient m_Client;
  drive::Player m_Player{m_Client};
};

// A copy of a run cut to half its length, as a write in place cut short would have left it, is found when the
// dungeons' chart looks for a run to resume.
TEST_F(SavedFilesTest, AVoyageThatCannotBeReadIsKeptAsideAndTheChartSaysSo) {
  const std::string run = ReadFile(SourceDir() / "tests/fuzz/seeds/dungeon_save/first-row.json").value();
  const std::string cut = run.substr(0, run.size() / 2);
  const fs::path save = PveModel::SavePath();
  ASSERT_TRUE(WriteFileAtomically(save, cut));

  m_Client.Open("InstanceSelect");
  m_Player.ExpectText("Toast/Text", Format("The saved voyage could not be read and cannot be resumed. Its file is kept "
                                           "as {0}.unreadable.",
                                           save.filename().string()));
  m_Player.ExpectHidden("InstanceSelect/Absent");
  EXPECT_FALSE(fs::exists(save));
  EXPECT_EQ(ReadFile(save.string() + ".unreadable"), cut);
}

// What was lost before the harbour shows is told in a dialog over it, once.
TEST(SavedSettingsTest, SettingsThatCannotBeReadAreToldOverTheHarbour) {
  const TemporaryFolder data;
  const fs::path file = data.Path() / "client/preferences.json";
  ASSERT_TRUE(WriteFileAtomically(file, R"({"SoundMuted_BgMusic": 1, "Volu)"));
  drive::GameClient client({.DataFolder = data.Path()});
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  player.WaitClosed("Loading", 30);
  player.ExpectText("PromptMessage/Label", "Saved data");
  player.ExpectText("PromptMessage/Content",
                    "Your settings could not be read and are back to their defaults. The old file is kept as "
                    "preferences.json.unreadable.");
  EXPECT_EQ(ReadFile(file.string() + ".unreadable"), R"({"SoundMuted_BgMusic": 1, "Volu)");
  player.Back();
  player.WaitClosed("PromptMessage");

  client.Restart();
  player.WaitOpen("SLGMain", 30);
  player.WaitClosed("Loading", 30);
  player.Advance(2);
  EXPECT_FALSE(UIExtension::GetUIFormByTableId(UIFormId::PromptMessage));
}

// Music turned off on a full disk: the settings file stays as it was, and the player hears of it once however often
// the switch is turned.
TEST_F(SavedFilesTest, SettingsChangedOnAFullDiskAreToldOnceAndTheOldFileKept) {
  int toasts = 0;
  ErrorCodeManager::OnOpen().Add(this, [&toasts](const Markup&) { ++toasts; });
  const fs::path file = StoragePaths::Instance().Persistent / "preferences.json";
  m_Player.Tap("SLGMain/Year_Btn");
  m_Player.Tap("SettingCenter/BtnSetting");
  const auto before = ReadFile(file);
  {
    const SimulatedFullDisk full;
    m_Player.Tap("Setting/ToggleBgMusic");
    m_Player.ExpectText("Setting/LabBgMusicState", "Off");
    m_Player.ExpectText("Toast/Text", "Your settings could not be saved; the device may be full.*");
    m_Player.Tap("Setting/ToggleBgMusic");
    m_Player.Tap("Setting/ToggleBgMusic");
    m_Player.Advance(1);
  }
  EXPECT_EQ(toasts, 1);
  EXPECT_EQ(ReadFile(file), before);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
