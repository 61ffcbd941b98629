#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "dungeon/run/ClientEvents.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class CommonButton;
class EntityInPve;
class PveBattleTutorial;
class PveSkillCardPanel;
struct PveBattleView;
class Text;

// The captain's strip of scrolls, and the choice of a skill's target over the board. It sees only what the battle
// screen gives it here.
class PveBattleSkills : public Trackable {
 public:
  // What of the screen the scrolls work on. The references outlive them: they are members of the screen that owns them.
  struct Stage {
    // The run now played, or nothing.
    const Ref<pve::Pve>& run;
    // The cards on the board, by serial id.
    const std::map<int, Ref<EntityInPve>>& cards;
    // Whether a choice of target may start now.
    const PveBattleTutorial& tutorial;
    // The hero's card, from which a scroll that comes from nowhere flies.
    Handle<SceneObject> hero;
    // The slot of a board position, or nothing.
    Delegate<Handle<SceneObject>(const pve::OptionalPosition&)> slotOf;
    // The screen's own depth, for a choice whose overlay has no canvas above it.
    Delegate<int()> depth;
  };

  explicit PveBattleSkills(Stage stage);
  ~PveBattleSkills() override;

  // Finds the strip and the overlay in the screen's view.
  void Init(const PveBattleView& view);
  // Each opening: the overlay's own back button.
  void WireButtons();
  // The overlay hidden, as at a new opening.
  void Reset();
  // The strip, emptied for a new run.
  void OpenStrip();

  void UpdateSkillPanel(int tableId, bool add, const pve::OptionalPosition& position);
  void UseSkill(const pve::UseSkillClientEvent& event);
  void SkillTargetSelect(int skillTableId, const std::vector<int>& targets);
  void CloseTargetSelect(bool sendEvent);
  bool IsTargetSelecting() const;

  PveSkillCardPanel& Strip() { return *m_PveSkillCardPanel; }

 private:
  bool HasRun() const;

  Stage m_Stage;
  Handle<SceneObject> m_TargetSelect, m_TargetSelectInfoRoot;
  Handle<CommonButton> m_TargetSelectMask, m_AllTargetSelectMask, m_InteractiveBtn, m_TSBack;
  Handle<Text> m_TSSkillDesc, m_TSSkillInfo;
  std::unique_ptr<PveSkillCardPanel> m_PveSkillCardPanel;
};

}  // namespace velmora
