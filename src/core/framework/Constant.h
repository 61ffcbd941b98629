/*
 * Gathers the fixed numbers and names that parts of the core share: load priorities, layers,
 * platform names, keys for procedure data and preferences, and sound defaults. It is plain
 * compile-time data, and the inline constants are one object across all the sources that include
 * them. The texts serve as lookup keys, so a changed spelling no longer matches what was stored or
 * written under the old one.
 */
#pragma once

#include <string_view>

namespace velmora::Constant {

// Load priorities: larger loads earlier.
namespace AssetPriority {
// Configuration, data tables and dictionaries share the top value, so these numbers set no order
// among the three.
inline constexpr int ConfigAsset = 100;
inline constexpr int DataTableAsset = 100;
inline constexpr int DictionaryAsset = 100;
inline constexpr int MyAircraftAsset = 90;
inline constexpr int AircraftAsset = 80;
inline constexpr int BulletAsset = 80;
inline constexpr int AsteroiAsset = 80;
inline constexpr int EffectAsset = 80;
inline constexpr int FontAsset = 50;
inline constexpr int UIFormAsset = 50;
inline constexpr int SoundAsset = 30;
inline constexpr int UISoundAsset = 30;
inline constexpr int ThrusterAsset = 30;
inline constexpr int WeaponAsset = 30;
inline constexpr int ArmorAsset = 30;
inline constexpr int MusicAsset = 20;
// The lowest of the list, equal to the default priority of a resource: whatever has a larger
// number goes ahead of a scene.
inline constexpr int SceneAsset = 0;
}  // namespace AssetPriority

namespace Resource {
inline constexpr int DefaultPriority = 0;
}

namespace Download {
inline constexpr int DefaultPriority = 0;
}

namespace WebRequest {
inline constexpr int DefaultPriority = 0;
}

namespace Layer {
inline constexpr std::string_view DefaultLayerName = "Default";
inline constexpr std::string_view UILayerName = "UI";
inline constexpr int DefaultLayerId = 0;
// Name and id describe the same layer and have to change together, here and in the engine's own
// layer table.
inline constexpr int UILayerId = 5;
}  // namespace Layer

// Element names of the version document.
namespace Platform {
inline constexpr std::string_view Windows = "Windows";
inline constexpr std::string_view Windows64 = "Windows64";
inline constexpr std::string_view MacOS = "MacOS";
inline constexpr std::string_view Linux = "Linux";
inline constexpr std::string_view Linux64 = "Linux64";
inline constexpr std::string_view LinuxUniversal = "LinuxUniversal";
inline constexpr std::string_view IOS = "IOS";
inline constexpr std::string_view Android = "Android";
inline constexpr std::string_view WindowsStore = "WindowsStore";
inline constexpr std::string_view WebGL = "WebGL";
}  // namespace Platform

// Names of the values that procedures hand to each other.
namespace ProcedureData {
inline constexpr std::string_view GameMode = "GameMode";
inline constexpr std::string_view LoginToken = "LoginToken";
inline constexpr std::string_view GateServerIp = "GateServerIp";
}  // namespace ProcedureData

// Keys of the preference store.
namespace Setting {
inline constexpr std::string_view Language = "Setting.Language";
inline constexpr std::string_view QualityLevel = "Setting.QualityLevel";
// A template for the key of a sound group: with Music for {0} it gives Setting.MusicMuted, the
// same key as MusicMuted below. Changing the template alone would split one preference into two.
inline constexpr std::string_view SoundGroupMuted = "Setting.{0}Muted";
inline constexpr std::string_view SoundGroupVolume = "Setting.{0}Volume";
inline constexpr std::string_view MusicMuted = "Setting.MusicMuted";
inline constexpr std::string_view MusicVolume = "Setting.MusicVolume";
inline constexpr std::string_view SoundMuted = "Setting.SoundMuted";
inline constexpr std::string_view SoundVolume = "Setting.SoundVolume";
inline constexpr std::string_view UISoundMuted = "Setting.UISoundMuted";
inline constexpr std::string_view UISoundVolume = "Setting.UISoundVolume";
// This key and the next lack the Setting. prefix, so they are entries of their own, which the
// group templates above cannot produce.
inline constexpr std::string_view SETTING_BG_MUSIC = "SettingBgMusic";
inline constexpr std::string_view SETTING_SOUND = "SettingSound";
}  // namespace Setting

namespace Sound {
// What a sound gets when its caller sets nothing: it plays from the beginning, once, at full
// volume and without fading.
inline constexpr float DefaultTime = 0;
inline constexpr bool DefaultMute = false;
inline constexpr bool DefaultLoop = false;
inline constexpr int DefaultPriority = 0;
inline constexpr float DefaultVolume = 1;
inline constexpr float DefaultFadeInSeconds = 0;
inline constexpr float DefaultFadeOutSeconds = 0;
inline constexpr float DefaultPitch = 1;
inline constexpr float DefaultPanStereo = 0;
inline constexpr float DefaultSpatialBlend = 0;
inline constexpr float DefaultMaxDistance = 100;
inline constexpr float DefaultDopplerLevel = 1;
}  // namespace Sound

}  // namespace velmora::Constant
