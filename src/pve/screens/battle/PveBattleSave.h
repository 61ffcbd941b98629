#pragma once

#include "base/Delegate.h"
#include "base/Ref.h"

namespace velmora {

class PveClient;

namespace pve {
class Pve;
}  // namespace pve

// The suspended run's file and the stage reports that tell the server how far a run has come. It sees only what the
// battle screen gives it here.
class PveBattleSave : public Trackable {
 public:
  // What of the screen the save works on. The references outlive it: they are members of the screen that owns it.
  struct Stage {
    // The run now played, or nothing.
    const Ref<pve::Pve>& run;
    // The client of that run, whose journal the stage report carries.
    const Ref<PveClient>& client;
    // This opening's run could be started or resumed.
    const bool& hasBoard;
    // Closes the battle screen.
    Action close;
  };

  explicit PveBattleSave(Stage stage);

  // Writes the run and reports its stage; false, and nothing changed, when there is no run or the file cannot be
  // written.
  [[nodiscard]] bool SavePveBattleDataBySerialize();
  // Keeps the run for later and leaves for the dungeon's choice; false when nothing could be kept.
  bool SuspendAndLeave();
  // The save that a row and a wooden placard ask for.
  void SerializePveDataByWoodenPlacard();
  // The run kept in the save file, or nothing when there is none that can be read.
  static Ref<pve::Pve> ReadSuspended();

 private:
  bool HasRun() const;
  void SendStageToServer();

  Stage m_Stage;
};

}  // namespace velmora
