#pragma once

#include <string>

#include "base/ForeignText.h"
#include "base/Trackable.h"
#include "messages/Forward.h"
#include "views/world/SquareArmyInfo.h"

namespace velmora {

class Prefab;
class SceneObject;

// A panel that shows the person on a cell, coloured by whether that is the player, an ally or a stranger.
class SquareArmyInfo : public Trackable {
 public:
  // The default record is nobody.
  struct Parameters {
    Parameters() = default;
    explicit Parameters(const Msg::PbGridUserInfo& user);

    // Sets PlayerId, OwnArmy and AllyArmy.
    void Identify(int64_t userId, int64_t leagueId);

    ForeignText PlayerName;
    int PlayerLevel = 0;
    // A row of Lordhead.
    int PlayerIcon = 0;
    // For a city, its level.
    int FleetLevel = 0;
    ForeignText LeagueName;
    int64_t PlayerForce = 0;
    // Of the collecting, occupying or grabbing, in the server's ticks.
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    bool OwnArmy = false;
    bool AllyArmy = false;
    // What a collecting fleet can carry.
    int Weight = 0;
    bool OnExplore = false;
    int64_t PlayerId = 0;
    // Cannot be scouted.
    bool IsAntiInvestigation = false;
  };

  // The view stays under the parent for which it was first made, and goes with it.
  void Load(Handle<SceneObject> parent, Parameters param);

 private:
  void OnSquareArmyInfoAssetsLoadSuccess(const Prefab& view, const Handle<SceneObject>& parent);
  void Setup() const;

  Parameters m_Param;
  Handle<SceneObject> m_View;
  // Its elements, bound once it is made.
  SquareArmyInfoView m_Elements;
};

}  // namespace velmora
