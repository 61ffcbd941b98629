#pragma once

#include <memory>
#include <string>

#include "base/Ref.h"
#include "dungeon/run/ClientEvents.h"
#include "engine/scene/SceneObject.h"
#include "pve/screens/PveScreenParams.h"

namespace velmora {

class EntityInPve;
class PveBattleBoard;
class PveBattlePanels;
class PveBattleRows;
class PveBattleSkills;
class PveBattleTutorial;
class PvePopTips;
struct PveBattleView;
class Text;

// The player's taps on cards and on the run button, turned into the run's inputs, and the board's small notices: the
// floating tips, the purse and the bought blessings' mark. It takes the run's events that tell of
// a change to show, and sees only what the battle screen gives it here.
class PveBattleTaps : public Trackable {
 public:
  // What of the screen the taps work on. The references outlive them: they are members of the screen.
  struct Stage {
    // The run now played, or nothing.
    const Ref<pve::Pve>& run;
    PveBattleBoard& board;
    PveBattlePanels& panels;
    PveBattleSkills& skills;
    PveBattleRows& rows;
    PveBattleTutorial& tutorial;
    Handle<Text> purse;
    Handle<SceneObject> blessingsMark;
  };

  explicit PveBattleTaps(Stage stage);
  ~PveBattleTaps() override;

  // The two queues of floating tips, over the hero and over the board.
  void Init(const PveBattleView& view);

  // A new card answers taps and long presses.
  void AddEntityEvent(EntityInPve& card);
  // The run button's press.
  void MoveToNextRow();

  // The run's events.
  void OnDistributeItem(const pve::DistributeItemClientEventParam& param);
  void OnAttributeChange(const pve::AttributeChangeClientEventParam& param);
  void PopTips(const std::string& tips, const std::string& iconPath = {});
  void PopHeroTips(const std::string& tips);
  void EquipItem() { EAPveBattleEquipItem::Fire(); }
  void UnequipItem() { EAPveBattleUnequipItem::Fire(); }
  void RemoveItemFromItemBag() { EAPveBattleUseItem::Fire(); }
  void ProfessionChange() { EAPveBattleProfessionChange::Fire(); }

  // The purse after a change of the hero's coins, with a tip for what was gained.
  void UpdateAncientCoins(int finalValue, int deltaValue);
  void OnAdditiveAttribute(const EAAdditiveAttributeEvent& e);

 private:
  bool HasRun() const;
  void OnTap(int serialId);
  void OnLongPress(int serialId);
  void PropertyChange(const pve::AttributeChangeClientEventParam& param);

  Stage m_Stage;
  std::unique_ptr<PvePopTips> m_HeroPopTips;
  std::unique_ptr<PvePopTips> m_PvePopTips;
};

}  // namespace velmora
