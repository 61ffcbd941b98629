#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "dungeon/PveDefine.h"
#include "models/ServerModel.h"
#include "models/pve/PveScreenParams.h"

namespace velmora {

enum class BuildingID : int32_t;
namespace pve {
class Pve;
class PveData;
}  // namespace pve

// The player's standing in the dungeons, and the one door into a run. A dungeon is named by its row of Entity.
class PveModel : public ServerModel<PveModel> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcPveStage(int32_t instanceId, std::vector<std::string> events, int32_t currentRow);
  static void NcPveSettlementLocal(int32_t instanceId, std::vector<std::string> events, int32_t currentRow,
                                   int32_t admiralExp);
  static void NcPveRevive();
  static void NcPveStart(int32_t instanceId, std::vector<int32_t> heroIds, bool isNovicePve);

  static constexpr int kNoviceDungeonId = 1031004;
  static constexpr int kDefaultDungeonId = 1033000;

  // A suspended run is on this device: the player is asked whether it resumes (EnterDreamLeaveConfirm).
  struct EAOfferToResume : HotfixGameEventArgs<EAOfferToResume> {};
  // A dungeon is to be shown, to start a run in it.
  struct EAShowDungeon : HotfixGameEventArgs<EAShowDungeon> {
    OpenDetailInfoParam Dungeon;
  };
  // The suspended run resumes: the battle is to come back, unless it is on show already, as it is when the run resumed
  // on this device without waiting for the server.
  struct EAResumeRun : HotfixGameEventArgs<EAResumeRun> {};

  // Where the player's suspended run is kept.
  static std::filesystem::path SavePath();
  // The preference that holds the deepest layer that the player has reached in a dungeon.
  static std::string BestLayerKey(int instanceId);
  // What the server is told of a save file's text.
  static int32_t DataHash(std::string_view text);
  // Tells the server that the run saved as `saveText` resumes, with its heroes when `withParty`.
  static void RequestRestore(const pve::PveData& data, std::string_view saveText, bool withParty);

  // These offer to resume a suspended run if there is one, and otherwise show the dungeon. `action` runs once a new
  // run has started. `id` is the building that was tapped.
  void EnterDream(int instanceId, Action action = {}) { EnterDream(0, instanceId, std::move(action)); }
  void EnterDream(int id, int instanceId, Action action);
  // False when it has asked about a suspended run.
  bool QuickEnterPve(Action action = {});
  // The tutorial's run. It asks nothing.
  void EnterNoviceInstance(int instanceId);
  // Resumes the suspended run.
  void EnterDreamLeaveConfirm();

  // The battle screen calls these as it opens and closes.
  static void EnterPveInstance();
  static void LeavePveInstance();
  void SetInstanceId(int id) { UserPveInstanceId = id; }

  // With `isLeaveData`, whether any saved run stands in the way of entering this dungeon. Without, whether the server
  // knows of a suspended run in it.
  bool IsLeave(int instanceId, bool isLeaveData);
  // Reads the save file anew. One that cannot be read is deleted.
  Ref<pve::Pve> GetPve();
  int GetQuickEntryPveId() const;
  bool IsHaveId(int instanceId) const;
  static bool IsInstanceType(int instanceId, pve::PveInstanceModeType type);
  // `id` is a row of Citybasics.
  static bool CheckUnlock(int id);
  static BuildingID GetEntryId(int pveId);
  static bool IsOpenProfessionUI(int /*instanceId*/) { return false; }

  using Handles = Messages<Msg::NsInitPveInfo, Msg::NsPveStart, Msg::NsPveRestorePve, Msg::NsPveSettlementResult>;
  void On(const Msg::NsInitPveInfo& message);
  void On(const Msg::NsPveStart& message);
  void On(const Msg::NsPveRestorePve& message);
  void On(const Msg::NsPveSettlementResult& message);

  bool IsEnterPve() const { return m_IsEnterPve; }
  bool IsNovicePve() const { return m_IsNovicePve; }
  // The tutorial's fight has yet to begin.
  bool IsGuidePveFighting() const { return m_IsGuidePveFighting; }
  // The dungeon of the suspended run, or 0.
  int LeaveInstanceId() const { return m_LeaveInstanceId; }

  // What the screens tell of the player's voyages, which the server does not. Only the first landing is the
  // novice's: a run that starts or resumes in any other dungeon is not, whatever the login said.
  void RunStarted(int instanceId);
  // The novice's boss is sunk, and what is left of the first landing is no longer a lesson.
  void NoviceBossSunk();
  // The tutorial's fight has begun.
  void GuidedFightBegun();
  // The chart has shown the first landings: the player has been to sea, and is no novice any more.
  void FirstLandingsShown();
  // The run is saved on this device to be resumed; or it was settled, and its file goes with it.
  void RunSuspended(int instanceId);
  void ForgetSuspendedRun();

  // Takes a row of Instance. app/ fills it, since the music is out of this folder's reach.
  Delegate<void(int)> PlayDungeonMusic;

  bool IsNovicePveModel = true;
  int UserPveSprite = 0;
  int UserPveReviveCount = 0;
  int UserPveInstanceId = 0;

 protected:
  void OnClear() override;

 private:
  // True when it has asked.
  bool OfferToResume(int instanceId);

  friend struct PveModelTestAccess;

  bool m_IsEnterPve = false;
  bool m_IsNovicePve = false;
  bool m_IsGuidePveFighting = false;
  int m_LeaveInstanceId = 0;
  std::vector<int> enabledIds;
  // The captain, the first mate and the second.
  std::vector<int> heroIds;
  // The save file as it was last read.
  std::string m_JsonStr;
};

}  // namespace velmora
