#pragma once

#include <string>

#include "engine/prefab/ReferenceCollector.h"

namespace velmora {

// The pop-up of a hero's skill: what it does now and what the next star makes of it.
class HeroSkillTips {
 public:
  // The texts are keys of the slot's collector.
  HeroSkillTips(const Handle<SceneObject>& go, const Handle<ReferenceCollector>& rc) : m_Go(go), m_Rc(rc) {}

  void SetSkill(const std::string& name, const std::string& des, const std::string& type);
  // An empty name hides the next star's part.
  void SetNextSkill(const std::string& name, const std::string& des);
  void SetActive(bool active);

 private:
  Handle<SceneObject> m_Go;
  Handle<ReferenceCollector> m_Rc;
};

// One skill slot of the details screen. Its tips show while it is held.
class HeroSkill : public Trackable {
 public:
  explicit HeroSkill(const Handle<SceneObject>& go);

  void SetSkill(const std::string& name, const std::string& des, const std::string& icon, const std::string& type);
  void SetNextSkill(const std::string& name, const std::string& des) { m_Tips.SetNextSkill(name, des); }
  void SetLock(bool locked);
  void SetActive(bool active);
  void OnPress(bool pressed) { m_Tips.SetActive(pressed); }
  HeroSkillTips& Tips() { return m_Tips; }

 private:
  Handle<SceneObject> m_Go;
  Handle<ReferenceCollector> m_Rc;
  HeroSkillTips m_Tips;
};

}  // namespace velmora
