// The settings' two sound switches, heard at once and not only after a restart: the music's switch silences the music
// alone, the sound's silences everything, and music turned back on while the sound is off stays silent.
#include <gtest/gtest.h>

#include "base/Enum.h"
#include "core/framework/GameCore.h"
#include "core/services/sound/SoundComponent.h"
#include "core/services/sound/SoundGroup.h"
#include "drive/GameClient.h"
#include "drive/Player.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

void ExpectSilenced(bool music, bool others) {
  for (const SoundGroupType group : EnumValues<SoundGroupType>()) {
    SCOPED_TRACE(EnumName(group));
    const auto sound = GameCore::Sound().GetSoundGroup(group);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Mute(), group == SoundGroupType::BgMusic ? music : others);
  }
}

TEST(SoundSwitchesTest, EachSwitchSilencesWhatItNamesAtOnce) {
  drive::GameClient client;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  player.WaitClosed("Loading", 30);
  player.Tap("SLGMain/Year_Btn");
  player.Tap("SettingCenter/BtnSetting");
  ExpectSilenced(false, false);

  struct Case {
    const char* Switch;
    bool MusicSilenced;
    bool OthersSilenced;
  };
  for (const auto& [toggle, music, others] : {
           Case{"Setting/ToggleBgMusic", true, false},
           Case{"Setting/ToggleSound", true, true},
           Case{"Setting/ToggleBgMusic", true, true},
           Case{"Setting/ToggleSound", false, false},
       }) {
    SCOPED_TRACE(toggle);
    player.Tap(toggle);
    ExpectSilenced(music, others);
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
