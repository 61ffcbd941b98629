#pragma once

#include <array>

#include "base/Scope.h"
#include "core/world/scene/GameSceneBase.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// A staged pirate raid on the player's city, with a camera of its own. It is not one of the scene manager's scenes:
// whoever wants it loads, initialises and enters it. A part that its template lacks is skipped.
class GuideScene final : public GameSceneBase {
 public:
  enum class EMainCityStatus { EMainCityHealthy, EMainCityDamaged, EMainCityKindle };
  enum class EPirateShipStatus { EPirateShipSuper, EPirateShipBig, EPirateShipMedium, EPirateShipSmall };

  void LoadRes() override;
  bool IsLoadResComplete() override { return static_cast<bool>(m_GuideRoot); }
  void Init() override;
  void Destroy() override;
  void Enter(const UserData& parameters) override;
  void Leave() override { SetVisible(false); }

  // Either way the fire is put out.
  void SetVisible(bool visible);
  void SetMainCityShow(EMainCityStatus eMainCity);
  void SetShowPirateShip(EPirateShipStatus ePirateShip, bool isShow);
  // The callback does not run when the fleet or the ship is missing.
  void MoveFleetToTarget(EPirateShipStatus target, Action callback);
  // The ships open fire one after another, and the city is damaged and then burns.
  void PirateShipStartsFighting();
  void PirateShipEndFighting(EPirateShipStatus ePirateShip);
  void ShowExclamationMark(EPirateShipStatus ePirateShip);

 private:
  using Part = Handle<SceneObject>;

  Part GetPirateShip(EPirateShipStatus ship) const;
  void PirateShipFighting(EPirateShipStatus ship);
  void MediumShipFires() { PirateShipFighting(EPirateShipStatus::EPirateShipMedium); }
  void SmallShipFires() { PirateShipFighting(EPirateShipStatus::EPirateShipSmall); }
  void DamageCity();
  void KindleCity();

  Part m_GuideRoot;
  Part m_MainCityGroup;
  // By EMainCityStatus and by EPirateShipStatus.
  std::array<Part, 3> m_MainCities;
  std::array<Part, 4> m_PirateShips;
  Part m_MainCityKindleEffect;
  Part m_Fleet;
  Part m_RouteArrow;
  Part m_GuideCamera;
  // Ends with Destroy.
  Scope m_Pending;
};

}  // namespace velmora
