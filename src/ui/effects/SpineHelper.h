#pragma once

#include <optional>
#include <string>

#include "base/Enum.h"
#include "base/Scope.h"
#include "engine/scene/Math.h"
#include "game/HotfixObjectPool.h"

namespace velmora {

class Figure;
class SkeletonEntity;

namespace SpineEntity {

// The names are those of the poses and of the asset folders.
VELMORA_ENUM(SpineAniName, Idle, LieDown, Sleep, Work);
VELMORA_ENUM(SpineAniPath, CityHeroSpine, HeroSpine);

struct SpineEntityParam {
  std::string AssetName;
  SpineAniName AniName = SpineAniName::Idle;
  SpineAniPath AniPath = SpineAniPath::CityHeroSpine;
  Handle<SceneObject> ParentObj;
  Delegate<void(SkeletonEntity&)> LoadSuccessCallback;
};

}  // namespace SpineEntity

// A pooled animated figure. Its object is the Target, once it has loaded.
class SkeletonEntity : public HotfixObjectBase {
 public:
  // Empty while it is idle.
  const std::optional<SpineEntity::SpineEntityParam>& SpineParam() const { return m_SpineParam; }
  void Recycle();

  // These do nothing before the figure has loaded.
  void SetOrder(int order);
  void SetPosition(const Vector3& localPosition);
  void SetScale(const Vector3& localScale);
  void SetAni(std::string_view aniName);

  void OnUnspawn() override;

 private:
  friend class SpineHelper;

  void InitInstance(bool isNeedMask);
  void Setup(bool isNeedMask);

  std::optional<SpineEntity::SpineEntityParam> m_SpineParam;
  Handle<Figure> m_Figure;
  // As the figure's prefab has it: a holder that faded the figure out must not hand it on invisible.
  Color m_Tint = Color::White();
  Scope m_WhileInUse;
};

class SpineHelper {
 public:
  // An idle figure is set up, and its callback called, before this returns. With `isNeedMask` the figure is cut off at
  // the nearest mask around its parent.
  static Ref<SkeletonEntity> LoadSpine(SpineEntity::SpineEntityParam param, bool isNeedMask = false);
  // Ignores an absent figure.
  static void RecycleSpine(const Ref<SkeletonEntity>& entity);
};

}  // namespace velmora
