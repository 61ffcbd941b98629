#pragma once

#include "engine/prefab/ReferenceCollector.h"

namespace velmora {

struct DRSlgskill;

// A line of a skill: its icon, name and what it does.
class SkillDescItem {
 public:
  explicit SkillDescItem(const Handle<SceneObject>& go);
  ~SkillDescItem();
  SkillDescItem(const SkillDescItem&) = delete;
  SkillDescItem& operator=(const SkillDescItem&) = delete;

  void RefreshItem(const DRSlgskill& skill);
  const Handle<SceneObject>& Go() const { return m_Go; }

 private:
  Handle<SceneObject> m_Go;
  Handle<ReferenceCollector> m_Rc;
};

}  // namespace velmora
