#pragma once

#include "base/Ref.h"
#include "base/Trackable.h"
#include "ui/effects/SpineHelper.h"
#include "views/city/BuildingEntry.h"

namespace velmora {

class BuildingEntryBase;
class Prefab;

// What floats over a building's spot: its figure, its lock and its name.
class BuildingEntryGameObject : public Trackable {
 public:
  enum class ELightType { HightLight, LowLight, Null };

  // The view's template, and the effect that celebrates an unlock.
  static constexpr std::string_view BuildingEntry = "BuildingEntry";
  static constexpr std::string_view ShowBuildingEff = "EFF_chuancangjiesuo_UI_01";

  explicit BuildingEntryGameObject(BuildingEntryBase& entry) : EntryVO(entry) {}

  void LoadRes(const Action& onLoaded);
  bool IsResLoadFinish() const { return static_cast<bool>(m_Prefab); }
  void CreatObj(const Handle<SceneObject>& root);
  void Destroy();

  void SetLock(bool locked);
  void ChangeSpine(SpineEntity::SpineAniName pose);
  // A locked building shows no name.
  void SetNameState(bool show);
  void SetLight(ELightType light);
  // Plays the unlock effect.
  void ShowUp();

  BuildingEntryBase& EntryVO;
  // Empty until CreatObj.
  Handle<SceneObject> GO;

 private:
  void SetPosition();
  void LoadSpine(SpineEntity::SpineAniName pose);
  void RecycleSpine() { SpineHelper::RecycleSpine(std::exchange(m_SkeletonEntity, nullptr)); }

  Ref<Prefab> m_Prefab;
  BuildingEntryView m_View;  // bound by CreatObj
  Ref<SkeletonEntity> m_SkeletonEntity;
};

}  // namespace velmora
