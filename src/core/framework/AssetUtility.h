/*
 * Holds the path templates of the assets as compile-time objects that format a full path when
 * called. A template fixes the folder and usually the extension, while the caller supplies the
 * short name or, in the second group, two values. Card art, whose names carry a prefix or a grade
 * suffix, goes through ordinary functions built on top of these templates. A template does not
 * check that the asset exists, so a wrong short name still gives a well-formed path and shows up
 * only when that path is used.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Format.h"

// Turns short asset names into the names under which the packages list them, and so fixes the folder layout of the
// content. Every entry is called like a function: `AssetUtility::GetSkillIcon(row->Icon)`.
namespace velmora::AssetUtility {

// A constexpr object instead of a function, so that a new kind of asset takes one line. The arity
// is part of the type: calling a Pattern<2> with one argument does not compile. Text is only a
// view, so it must point to characters that outlive the pattern, as the string literals below do.
template <std::size_t kArity>
struct Pattern {
  std::string_view Text;

  // The arguments may differ in type and reach Format unchanged, so a numeric id needs no
  // conversion by the caller.
  template <class... Args>
  requires(sizeof...(Args) == kArity) std::string operator()(const Args&... args) const {
    // The constraint counts the arguments, not the placeholders in Text. Whoever adds an entry
    // must keep kArity equal to the number of different placeholders.
    return Format(Text, args...);
  }
};

// Data
inline constexpr Pattern<1> GetConfigAsset{"Assets/Res/Configs/{0}.txt"};
inline constexpr Pattern<1> GetDataTableAsset{"Assets/Res/DataTables/{0}.txt"};
inline constexpr Pattern<1> GetOceanMaterialsPath{"Assets/Res/Materials/OceanMaterials/{0}.mat"};

// Audio
inline constexpr Pattern<1> GetMusicAsset{"Assets/Res/Audio/Music/{0}.mp3"};
inline constexpr Pattern<1> GetSoundAsset{"Assets/Res/Sounds/{0}.wav"};
inline constexpr Pattern<1> GetUISoundAsset{"Assets/Res/UI/UISounds/{0}.wav"};

// Templates
inline constexpr Pattern<1> GetEntityAsset{"Assets/Res/Entities/{0}.prefab"};
inline constexpr Pattern<1> GetUIFormAsset{"Assets/Res/UI/UIForms/{0}.prefab"};
// The same folder as GetUIFormAsset, so a form and a UI entity must not share a short name.
inline constexpr Pattern<1> GetUIEntityAsset{"Assets/Res/UI/UIForms/{0}.prefab"};
inline constexpr Pattern<1> GetWorldPrefabs{"Assets/Res/Prefabs/World/{0}.prefab"};
inline constexpr Pattern<1> GetEffectAssetPath{"Assets/Res/Prefabs/Effects/{0}.prefab"};
// The parent of the narrower prefab folders: World/Tree here gives the same path as Tree given to
// GetWorldPrefabs.
inline constexpr Pattern<1> GetPrefabAsset{"Assets/Res/Prefabs/{0}.prefab"};
inline constexpr Pattern<1> GetDecoPrefabPath{"Assets/Res/Prefabs/Decos/{0}.prefab"};
inline constexpr Pattern<1> GetGuideScenePrefab{"Assets/Res/Prefabs/GuideScene/{0}.prefab"};

// Pictures
inline constexpr Pattern<1> GetANewUiAsset{"Assets/Res/UI_Textures/ANewUI/{0}.png"};
inline constexpr Pattern<1> GetCardIconAsset{"Assets/Res/UI_Textures/Icon/{0}.png"};
inline constexpr Pattern<1> GetShareIcon{"Assets/Res/UI_Textures/ShareIcons/{0}.png"};
inline constexpr Pattern<1> GetCityViewAsset{"Assets/Res/UI_Textures/CityView/{0}.png"};
inline constexpr Pattern<1> GetSlgPropIconAsset{"Assets/Res/UI_Textures/SlgPropIcon/{0}.png"};
inline constexpr Pattern<1> GetSlgLordHeadAsset{"Assets/Res/UI_Textures/SlgLordHead/{0}.png"};
inline constexpr Pattern<1> GetSlgShipIconAsset{"Assets/Res/UI_Textures/SlgShipIcon/{0}.png"};
inline constexpr Pattern<1> GetSlgTreasureIconAsset{"Assets/Res/UI_Textures/TreasureIcon/{0}.png"};
inline constexpr Pattern<1> GetSlgMonsterIconAsset{"Assets/Res/UI_Textures/MonsterIcon/{0}.png"};
inline constexpr Pattern<1> GetSlgPartsownIcon{"Assets/Res/UI_Textures/SlgPartsownIcon/{0}.png"};
inline constexpr Pattern<1> GetHeroCardSD{"Assets/Res/UI_Textures/HeroCard/{0}.png"};
// The same template as GetHeroCardSD: one name gives one picture through either.
inline constexpr Pattern<1> GetHeroIconAsset{"Assets/Res/UI_Textures/HeroCard/{0}.png"};
inline constexpr Pattern<1> GetPveMonsterCard{"Assets/Res/UI_Textures/PveMonster/{0}.png"};
inline constexpr Pattern<1> GetSkillIcon{"Assets/Res/UI_Textures/SkillIcon/{0}.png"};
inline constexpr Pattern<1> GetPveNpcCard{"Assets/Res/UI_Textures/PveNpc/{0}.png"};
inline constexpr Pattern<1> GetPveIcons{"Assets/Res/UI_Textures/PveOthers/{0}.png"};
inline constexpr Pattern<1> GetPveProfessionIcon{"Assets/Res/UI_Textures/PveProfessionIcon/{0}.png"};
inline constexpr Pattern<1> GetNpcExchangeIcon{"Assets/Res/UI_Textures/NpcExchangeIcon/{0}.png"};
inline constexpr Pattern<1> GetTreasureStateAsset{"Assets/Res/UI_Textures/TresureState/{0}.png"};
inline constexpr Pattern<1> GetSlgFormAsset{"Assets/Res/UI_Textures/SLGFormAsset/{0}.png"};
inline constexpr Pattern<1> GetLeagueIconAsset{"Assets/Res/UI_Textures/LeagueIcon/{0}.png"};
inline constexpr Pattern<1> GetCollegeTechIconAsset{"Assets/Res/UI_Textures/Technology/{0}.png"};
inline constexpr Pattern<1> GetAccessoryshipimage{"Assets/Res/UI_Textures/Accessoryshipimage/{0}.png"};
// Ends in .jpg, unlike its neighbours. The extension belongs to the template, so callers leave it
// out and a picture in another format is not found through it.
inline constexpr Pattern<1> GetNpcCityBackground{"Assets/Res/UI_Textures/NPCCityBackground/{0}.jpg"};
inline constexpr Pattern<1> GetTradeKingBossImage{"Assets/Res/UI_Textures/Activity_TradeKing/{0}.png"};
inline constexpr Pattern<1> GetTradeKingCityIcon{"Assets/Res/UI_Textures/TradeKIngCity/{0}.png"};
inline constexpr Pattern<1> GetActivity{"Assets/Res/UI_Textures/Activity/{0}.jpg"};
inline constexpr Pattern<1> GetStandAsset{"Assets/Res/UI_Textures/VerticalDrawing/{0}.png"};
inline constexpr Pattern<1> GetErectDrawingAsset{"Assets/Res/UI_Textures/ErectDrawing/{0}.png"};
inline constexpr Pattern<1> GetMissionAvatarAsset{"Assets/Res/UI_Textures/Avatar/{0}.png"};
inline constexpr Pattern<1> GetSignTagIconAsset{"Assets/Res/UI_Textures/MapSignTag/{0}.png"};
inline constexpr Pattern<1> GetReportIconPath{"Assets/Res/UI_Textures/SLGMailReport/{0}.png"};
inline constexpr Pattern<1> GetPubAssetsPath{"Assets/Res/UI_Textures/SLGPubAsset/{0}.png"};
inline constexpr Pattern<1> GetLuckDrawCard{"Assets/Res/UI_Textures/LuckDrawCard/{0}.png"};
// The argument completes a file name here: 3 gives CardScroll_3.png, in the folder that
// GetANewUiAsset uses.
inline constexpr Pattern<1> GetSkillCardBg{"Assets/Res/UI_Textures/ANewUI/CardScroll_{0}.png"};
inline constexpr Pattern<1> GetSkillCardRingBg{"Assets/Res/UI_Textures/ANewUI/CardScrollDetail_{0}.png"};
// Rooted in Assets/InnerRes, not Assets/Res, and tied to the folder Map001; the argument picks a
// picture within that one map.
inline constexpr Pattern<1> GetPveBattleMap{"Assets/InnerRes/Textures/UI_Textures/Maps/Map001/{0}.png"};
// The caller's name brings its own extension: Sea/wave.png gives the path that GetTextureAssetPath
// builds from Sea/wave and png.
inline constexpr Pattern<1> GetTextureAssetPathWithExt{"Assets/Res/Textures/{0}"};

// Two arguments: name and extension, or folder and name
inline constexpr Pattern<2> GetTextureAssetPath{"Assets/Res/Textures/{0}.{1}"};
inline constexpr Pattern<2> GetWorldDataAssetPath{"Assets/Res/WorldData/{0}.{1}"};
inline constexpr Pattern<2> GetResPath{"Assets/Res/{0}.{1}"};
inline constexpr Pattern<2> GetCodePath{"Assets/Res/Code/{0}.{1}"};
// Folder first, then name: Icon and 7 give what GetCardIconAsset gives for 7. Swapped arguments
// still compile and yield a wrong path.
inline constexpr Pattern<2> GetAssetWithPath{"Assets/Res/UI_Textures/{0}/{1}.png"};
inline constexpr Pattern<2> GetSpinePrefab{"Assets/Res/SpineData/SpinePrefab/{0}/{1}.prefab"};

// In the folder of the current language: core/services/localization/LocalizedAssets.h

// Card art
std::string GetHeroCardBgAsset(std::string_view name);
std::string GetHeroCardDecorative(std::string_view name);
std::string GetHeroCardEdge(std::string_view name);
// Takes the grade itself and adds the suffix from Ur2ImageExt; the overload for text expects a
// name that already carries it.
std::string GetHeroCardEdge(int grade);
// The suffix that card art carries for a grade: 1 is the rarest, anything outside 1 to 3 is common.
std::string Ur2ImageExt(int grade);

// A form name, not a path.
inline std::string GetLaunchForm() { return "LaunchForm"; }

// A local file of one player's data, not an asset name.
std::string GetTemporarilyPartDataPath(std::string_view folder, std::string_view name, std::int64_t userId);

}  // namespace velmora::AssetUtility
