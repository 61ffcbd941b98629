/*
 * Shows the sound and music switches, stores them in GameSetting and mutes the sound groups to
 * match. The stored settings are the single source of truth: a toggle writes through Turn, and
 * Refresh then reads the state back into the widgets. The form also fills in the customer service
 * contacts once, in OnInit.
 */
#include "account/settings/SettingFormController.h"

#include "account/settings/SettingsMenu.h"
#include "core/widgets/CommonText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/ErrorCodeManager.h"
#include "game/GameSetting.h"
#include "panels/helpers/SoundExtension.h"

namespace velmora {
namespace {

struct SoundSwitch {
  std::string_view Setting;
  std::string_view Toggle;
  std::string_view Label;
  std::string_view OffMark;

  // A setting that was never stored counts as on, so a first run has both sound and music.
  bool IsOn() const { return !GameSetting::HasSetting(Setting) || GameSetting::GetBool(Setting); }
};

// Its keys are reached by string: the two switches share one table of them.
constexpr SoundSwitch kSound{GameSetting::SETTING_SOUND, "ToggleSound", "LabSoundState", "SoundState"};
constexpr SoundSwitch kMusic{GameSetting::SETTING_BG_MUSIC, "ToggleBgMusic", "LabBgMusicState", "BgMusicState"};

// The setting is stored before the loop because IsOn reads it back for the muting. Each group
// depends on both switches: with sound on and music off just BgMusic is muted, while with sound
// off every group is muted, whatever the music switch says.
void Turn(const SoundSwitch& soundSwitch, bool isOn) {
  GameSetting::SetBool(soundSwitch.Setting, isOn);
  for (const SoundGroupType group : EnumValues<SoundGroupType>()) {
    SoundExtension::Mute(group, !kSound.IsOn() || (group == SoundGroupType::BgMusic && !kMusic.IsOn()));
  }
  GameSetting::Save();
}

}  // namespace

void SettingFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BtnClose->OnClick.Add(this, &SettingFormController::Close);
  for (const SoundSwitch& soundSwitch : {kSound, kMusic}) {
    // The switch is captured by value, since the loop variable refers to a temporary list that is
    // gone when the toggle fires.
    RC().Get<Toggle>(soundSwitch.Toggle)->OnValueChanged.Add(this, [this, soundSwitch](bool isOn) {
      Turn(soundSwitch, isOn);
      Refresh();
    });
  }
  for (const char* choices : {"QualityTabGroup", "ScreenNumTabGroup"}) {
    RC().Get<Button>(choices)->OnClick.Add(
        [] { ErrorCodeManager::ShowLocalizedMessage("error.common.function_unavailable"); });
  }
  ListContacts(m_View.ContactItem.Object(), m_View.Content.Object());
}

void SettingFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  Refresh();
}

void SettingFormController::Refresh() {
  for (const SoundSwitch& soundSwitch : {kSound, kMusic}) {
    const bool isOn = soundSwitch.IsOn();
    // Setting the toggle with notification would run the handler above, which calls Refresh again.
    RC().Get<Toggle>(soundSwitch.Toggle)->SetIsOnWithoutNotify(isOn);
    RC().Get<CommonText>(soundSwitch.Label)->SetKey(isOn ? "Soundsettings_Open" : "Soundsettings_Close");
    RC().Get(soundSwitch.OffMark)->SetActive(!isOn);
  }
}

}  // namespace velmora
