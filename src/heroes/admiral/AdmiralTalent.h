#pragma once

#include <array>
#include <memory>

#include "engine/scene/Math.h"
#include "ui/widgets/LinkLine.h"

namespace velmora {

struct DRTalent;
struct DRTalentteam;

// One group of the talent tree: its icon, its level out of the top one, and the lines to the groups that it needs.
class AdmiralTalent : public Trackable {
 public:
  static constexpr float m_GridLenght = 300;
  // The centre of the node in the first row and column.
  static constexpr Vector2 LeftUpPos{150, -80};

  explicit AdmiralTalent(const Handle<SceneObject>& go);
  ~AdmiralTalent() override;

  // The level learnt of a group: 0 when it is not, or when its learnt row is missing.
  static int LearntLevel(int groupId);
  // True while a level that the row needs is not learnt yet.
  static bool CheckUnlock(const DRTalent& row);
  // The place in the content of the node in this row and column, both from 1.
  static Vector2 GridPosition(Vector2Int cell);

  void Setup(const Handle<SceneObject>& parent, const DRTalentteam& group);
  void AddLink(LinkLine::Type type, bool open);
  void HideLinks();
  // The node and its lines.
  void Destroy();

  const DRTalentteam& TalentteamData() const { return *m_DRTalentteam; }
  const Handle<SceneObject>& Go() const { return m_Go; }

 private:
  Handle<SceneObject> m_Go;
  const DRTalentteam* m_DRTalentteam = nullptr;
  Ptr<const DRTalent> m_NextLevel;
  std::array<std::unique_ptr<LinkLine>, EnumValue(LinkLine::Type::Num)> m_Links;
};

}  // namespace velmora
