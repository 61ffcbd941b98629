#pragma once

#include <map>
#include <vector>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class Animator;
class CommonButton;
class EntityInPve;
class Image;
struct PveBattleView;
class Scope;

namespace pve {
class Pve;
}  // namespace pve

// The rows of the board: five holders of four slots on a layer that scrolls one row at a time, over four background
// tiles that loop under them, and the hero's row, which stays put. A new room rebuilds the layer; every other row start
// scrolls it. The rows see only what the battle screen gives them here.
class PveBattleRows : public Trackable {
 public:
  static constexpr int CellHeight = 320;
  // The rows that show beyond the nearest one.
  static constexpr int kVisibleRowsAhead = 4;

  // What of the screen the rows work on. The references outlive them: they are members of the screen that owns them.
  struct Stage {
    // Ends a running scroll with the screen's opening.
    Scope& whileOpen;
    // The run now played, or nothing.
    const Ref<pve::Pve>& run;
    // The cards on the board, by serial id.
    const std::map<int, Ref<EntityInPve>>& cards;
    // Makes the card of an entity that comes into view.
    Delegate<void(int serialId)> addCard;
    // Takes every card off the board.
    Action removeAllCards;
    Handle<CommonButton> runButton;
    Handle<SceneObject> darkRoomMask;
    Handle<Animator> animator;
  };

  explicit PveBattleRows(Stage stage);

  // Finds the layer, its tiles and the slots of its lines in the screen's view; `heroRow` holds the slots of row 0.
  void Init(const PveBattleView& view, std::vector<Handle<SceneObject>> heroRow);
  // Back to the first row, with the layer and the lines where the view has them.
  void Reset();
  // A new room: the layer is set for the run's row at once, without a scroll, and the board is emptied.
  void StartNewRoom(int instanceId);
  void ScrollRow();
  void SortTransformRoot(int lastRow);
  void OnNextRow();
  // The dungeon's floor under the rows and its land under the crew, once for each run: a row start asks again.
  void ShowDungeonLook(int instanceId);
  void ForgetDungeonLook() { m_IsInitPveMap = false; }

  int CurrentShowRow() const { return m_CurrentShowRow; }
  bool IsScrolling() const { return m_Scrolling; }
  // Row 0 (the hero's), then the five holders of four slots each.
  const std::vector<std::vector<Handle<SceneObject>>>& Slots() const { return entityTranformList; }
  const std::vector<Handle<SceneObject>>& Tiles() const { return m_BgTransforms; }

 private:
  bool HasRun() const;
  void PlaceLines();

  Stage m_Stage;
  Handle<SceneObject> m_BattleMove;
  std::vector<Handle<SceneObject>> m_BgTransforms;
  std::vector<std::vector<Handle<SceneObject>>> entityTranformList;
  std::vector<Vector3> defaultLinePoses;
  int m_CurrentShowRow = 1;
  bool m_Scrolling = false;
  int m_MoveBgIndex = 0;
  int m_MoveYThreshold = 2000;
  int m_MoveYPerTime = 1920;
  std::vector<Handle<Image>> m_BgImageList;
  Handle<Image> m_Land;
  bool m_IsInitPveMap = false;
};

}  // namespace velmora
