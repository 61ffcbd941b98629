/*
 * Gives names to the strings by which code addresses animator states, animator parameters and
 * material properties, so that each spelling stands in one place. The constants are built at
 * compile time and, being inline, are one object across all the sources that include them. The
 * text in quotes is what gets looked up, so it has to agree with the animator or shader, while the
 * constant's own name is free to differ.
 */
#pragma once

#include "engine/scene/NameId.h"

// States and parameters of animators.
namespace velmora::AnimatorHashId {
inline constexpr NameId Move = "move";
inline constexpr NameId WorkAnimState = "work_anim_state";
inline constexpr NameId StateOpen = "45_ZhuanChangYun_kai";
// A state's name; ParamBoolDead below is a parameter, and its text differs from that of
// AnimStateDead only in the case of the first letter, so the two are not interchangeable.
inline constexpr NameId AnimStateAttack = "Attack";
inline constexpr NameId AnimStateDead = "Dead";
inline constexpr NameId AnimStateIdle = "Idle";
inline constexpr NameId ParamBoolDead = "dead";
}  // namespace velmora::AnimatorHashId

// Properties of materials.
namespace velmora::ShaderPropId {
inline constexpr NameId MainTex = "_MainTex";
inline constexpr NameId Tiling = "_Tiling";
// The constant and the property are named differently here: a search for the shader's name finds
// only the string.
inline constexpr NameId AlphaMap = "_Control";
inline constexpr NameId TimeVal = "_TimeVal";
inline constexpr NameId SinTimeVal = "_SinTimeVal";
inline constexpr NameId Splat1 = "_Splat1";
inline constexpr NameId Splat2 = "_Splat2";
inline constexpr NameId Splat3 = "_Splat3";
inline constexpr NameId NoiseMap = "_NoiseMap";
inline constexpr NameId OceanGradientMap = "_OceanGradientMap";
inline constexpr NameId BeachMap = "_BeachMap";
inline constexpr NameId WaveMap = "_WaveMap";
inline constexpr NameId FoamMap = "_FoamMap";
inline constexpr NameId WaveRange = "_WaveRange";
inline constexpr NameId NoiseRange = "_NoiseRange";
inline constexpr NameId WaveDelta = "_WaveDelta";
inline constexpr NameId WaveSpeed = "_WaveSpeed";
// Spelled with a double l, unlike _Tiling above; the three properties ending so are separate
// names.
inline constexpr NameId WaveTilling = "_WaveTilling";
inline constexpr NameId FoamTilling = "_FoamTilling";
inline constexpr NameId BeachTilling = "_BeachTilling";
inline constexpr NameId DisturbScale = "_DisturbScale";
inline constexpr NameId FresnelFalloff = "_FresnelFalloff";
inline constexpr NameId FoamIntensity = "_FoamIntensity";
inline constexpr NameId WaveIntensity = "_WaveIntensity";
inline constexpr NameId BeachIntensity = "_BeachIntensity";
inline constexpr NameId KingForbiddenOceanGradientMap = "_KingForbiddenOceanGradientMap";
inline constexpr NameId KingMysteriousOceanGradientMap = "_KingMysteriousOceanGradientMap";
inline constexpr NameId OutlineTex = "_OutlineTex";
inline constexpr NameId Color = "_Color";
}  // namespace velmora::ShaderPropId
