#pragma once

#include <array>
#include <memory>

#include "engine/scene/Math.h"
#include "ui/widgets/LinkLine.h"
#include "ui/widgets/ListRows.h"
#include "views/heroes/AdmiralTalentMain.h"

namespace velmora {

struct DRTalent;
struct DRTalentteam;

// One group of the talent tree: its icon, its level out of the top one, and the lines to the groups that it needs.
// A row of the tree's list: its cell keeps its lines from one showing to the next, hidden until they are set again.
class AdmiralTalent : public ListRow {
 public:
  static constexpr float m_GridLenght = 300;
  // The centre of the node in the first row and column.
  static constexpr Vector2 LeftUpPos{150, -80};

  explicit AdmiralTalent(ListCell& cell);
  ~AdmiralTalent() override;

  // The level learnt of a group: 0 when it is not, or when its learnt row is missing.
  static int LearntLevel(int groupId);
  // True while a level that the row needs is not learnt yet.
  static bool CheckUnlock(const DRTalent& row);
  // The place in the content of the node in this row and column, both from 1.
  static Vector2 GridPosition(Vector2Int cell);

  // Shows the group with its lines hidden.
  void Setup(const DRTalentteam& group);
  void AddLink(LinkLine::Type type, bool open);

  const DRTalentteam& TalentteamData() const { return *m_DRTalentteam; }
  const Handle<SceneObject>& Go() const { return m_Go; }

 private:
  void HideLinks();
  // A locked group tells what it needs; an open one offers its next level.
  void Tap();

  Handle<SceneObject> m_Go;
  const DRTalentteam* m_DRTalentteam = nullptr;
  Ptr<const DRTalent> m_NextLevel;
  bool m_Locked = false;
  std::array<std::unique_ptr<LinkLine>, EnumValue(LinkLine::Type::Num)> m_Links;
  AdmiralTalentMainView::AdmiraTalentView m_View;  // the elements of its copy of the node, bound once
};

}  // namespace velmora
