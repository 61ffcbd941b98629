#pragma once

#include <optional>

#include "base/Scope.h"
#include "city/harbour/CityDynamicModularView.h"
#include "core/world/scene/City.h"
#include "models/city/CityViewModel.h"
#include "views/prefabs/city/City/City.h"

namespace velmora {

class Prefab;

// Draws the harbour for the city scene, and unveils the flagship's new look when research has earned one.
class MainCityView : public Trackable, public ClientCore::City::ICityView {
 public:
  struct EAPlayLevelUpAni : HotfixGameEventArgs<EAPlayLevelUpAni> {};
  using EASyncCityViewLevel = CityViewModel::EASyncCityViewLevel;
  using EAS2C_CityViewLevel = CityViewModel::EAS2C_CityViewLevel;
  enum class EViewUpState { Start, Stop };
  struct EAPlayViewUp : HotfixGameEventArgs<EAPlayViewUp> {
    EViewUpState ViewUpState{};
  };
  // Asks for a pan over the harbour. It is ignored during a level-up.
  struct EABrowseCityView : HotfixGameEventArgs<EABrowseCityView> {
    Action callBack;
  };

  static bool IsNeedPlayLevelUpAnimation();
  static bool IsPlayCityLevelUpAnimation();

  void CreatCity() override;
  bool CityViewLoaded() const override { return static_cast<bool>(m_DisplayGo); }
  bool Init() override;
  void SetVisible(bool active) override;
  void UpdateCityView() override;
  void Destroy() override { FreeRes(); }

 private:
  using Self = MainCityView;

  void OnResLoadComplete(const Ref<Prefab>& prefab);
  void FreeRes();
  void S2C_CityViewLevel(const EAS2C_CityViewLevel& event);
  void PlayLevelUpAnimation();
  // Tells the server which look the flagship now has.
  static void SynchronizationCityView(int level);
  void DoUpGradeAni(int level);
  void CreateRender();
  void ReleaseRender();
  void FinishUpGradeAni();
  void BrowseCityView(const EABrowseCityView& request);

  Handle<SceneObject> m_DisplayGo;
  CityView m_View;  // of the city's display, bound when it loads
  // The ship that is always shown, and the one that the wipe uncovers.
  std::optional<CityDynamicModularView> CDMRC;
  std::optional<CityDynamicModularView> CDMRC2;
  // These three exist during a level-up.
  Handle<SceneObject> m_RenderCamera;
  Handle<SceneObject> m_Mask;
  Handle<SceneObject> m_Effect;
  Scope m_WhileAnimating;
  Scope m_WhileLoaded;
};

}  // namespace velmora
