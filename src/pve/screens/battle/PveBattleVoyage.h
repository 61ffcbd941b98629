#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "dungeon/run/ClientEvents.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class CommonButton;
class PveBattleRows;
class PveBattleTaps;
class Text;

namespace pve {
class Pve;
}  // namespace pve

// The run's course on the screen: each row start moves the rows, sets the run button, the distance sailed and the
// purse, and the blessings bought on the way end with the screen's closing. It sees only what the battle screen gives
// it here.
class PveBattleVoyage : public Trackable {
 public:
  // What of the screen a row start works on. The references outlive it: they are members of the screen.
  struct Stage {
    // The run now played, or nothing.
    const Ref<pve::Pve>& run;
    PveBattleRows& rows;
    PveBattleTaps& taps;
    Handle<CommonButton> runButton;
    Handle<Text> distance;
  };

  explicit PveBattleVoyage(Stage stage);

  void StartRow(const pve::StartRowClientEventParam& param);
  // The blessings of the run whose rows were last shown are gone with the screen.
  void ForgetBlessings();

 private:
  bool HasRun() const;

  Stage m_Stage;
  // The same map as the run data's.
  OrderedMap<std::string, int>* m_AdditiveDic = nullptr;
};

}  // namespace velmora
