#pragma once

#include "base/OrderedMap.h"
#include "base/UserData.h"
#include "engine/scene/Math.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Forward.h"

namespace velmora {

// Joins the world sea to the game. The core knows neither forms nor the server, so it raises events, which become
// requests, forms and music here; and what the server says about the sea is put into the core's models here.
// Each group of operations below has a source file of its own.
class WorldObject;

class WorldActionManager {
 public:
  // Counts by soldier id.
  using Soldiers = OrderedMap<int, int>;

  // Once for the run: it stays through a re-login.
  static void Init();
  static void Destroy();

  // Cells (CellDetails.cpp).

  // While this is set, taps on the sea are ignored.
  static bool& CameraFollowing();
  // Opens the pop-up of the NPC city on this cell, if the player can see one there.
  static bool CheckClickNpcCity(int x, int y);
  // Asks the server what stands on the object's cell.
  static void OnClickWorldObject(const WorldObject& wo);
  // These do nothing away from the sea, and the first does nothing while a form covers the HUD.
  static void OpenGridPopupUI(const UserData& gridParam);
  static void OpenGridDetailUI(const UserData& gridParam);

  static void On(const Msg::NsMonsterInfo& message);
  static void On(const Msg::NsResourceGridInfo& message);
  static void On(const Msg::NsCityGridInfo& message);
  static void On(const Msg::NsOpenSquareGridInfo& message);

  // The observed areas (AreaUpdates.cpp).

  static void On(const Msg::NsAoiGridInfo& message);
  static void On(const Msg::NsAoiInfo& message);
  static void On(const Msg::NsArmysInfo& message);
  static void On(const Msg::NsAoiShieldUpdate& message);

  // Sending fleets out (MarchRequests.cpp).

  // Warns of a shield that the march would break, checks the way and opens the march form. `destinationInfo` is an int
  // for a monster's or an NPC city's row, an int64_t for a player or a legion, and a PbTransport for a transport.
  // `latency` is how long a rally waits.
  static void OpenMarchController(Msg::EMarchCommand command, Vector2Int startPoint, Vector2Int destination,
                                  bool forceAttack = false, UserData destinationInfo = {}, int latency = 0);
  // The places are cell ids.
  static void RequestMarch(int64_t origin, int64_t destination, Msg::EMarchCommand command, bool forceAttack,
                           bool breakShield, int staff, const Soldiers& armys, int64_t targetUId);
  static void GoToCity(int city, int staff, const Soldiers& armies);
  // Recalls the player's fleet that works on this cell.
  static void CallbackArmy(Vector2Int pos);

  // The player's fleets at sea (MarchPushes.cpp).

  static void On(const Msg::NsMarchStart& message);
  static void On(const Msg::NsMarchArrive& message);
  static void On(const Msg::NsMarchSpeedUp& message);
  static void On(const Msg::NsDefend& message);
  static void On(const Msg::NsCollect& message);
  static void On(const Msg::NsOccupy& message);
  static void On(const Msg::NsGrab& message);
  static void On(const Msg::NsEnter& message);
  static void On(const Msg::NsReinfore& message);
  static void On(const Msg::NsMarchArriveInLegion& message);
  static void On(const Msg::Explore::NsExplore& message);
  static void On(const Msg::Explore::NsExploreComplete& message);

  // Battles (BattlePushes.cpp).

  static void On(const Msg::NsKillMonster& message);
  static void On(const Msg::NsKillMonsterOther& message);
  static void On(const Msg::NsPlayBattleAction& message);
  static void On(const Msg::NsBroadCastBattleInfo& message);

  using Handles = Messages<Msg::NsMonsterInfo, Msg::NsResourceGridInfo, Msg::NsCityGridInfo, Msg::NsOpenSquareGridInfo,
                           Msg::NsAoiGridInfo, Msg::NsAoiInfo, Msg::NsArmysInfo, Msg::NsAoiShieldUpdate,
                           Msg::NsMarchStart, Msg::NsMarchArrive, Msg::NsMarchSpeedUp, Msg::NsDefend, Msg::NsCollect,
                           Msg::NsOccupy, Msg::NsGrab, Msg::NsEnter, Msg::NsReinfore, Msg::NsMarchArriveInLegion,
                           Msg::Explore::NsExplore, Msg::Explore::NsExploreComplete, Msg::NsKillMonster,
                           Msg::NsKillMonsterOther, Msg::NsPlayBattleAction, Msg::NsBroadCastBattleInfo>;
};

}  // namespace velmora
