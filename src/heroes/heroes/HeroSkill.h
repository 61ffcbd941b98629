#pragma once

#include <string>

#include "base/Delegate.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Markup.h"

namespace velmora {

// The pop-up of a hero's skill: what it does now and what the next star makes of it.
class HeroSkillTips {
 public:
  // The texts are keys of the slot's collector.
  HeroSkillTips(const Handle<SceneObject>& go, const Handle<ReferenceCollector>& rc) : m_Go(go), m_Rc(rc) {}

  void SetSkill(const ShownText& name, const ShownText& des, const ShownText& type);
  // An empty name hides the next star's part.
  void SetNextSkill(const ShownText& name, const ShownText& des);
  void SetActive(bool active);

 private:
  Handle<SceneObject> m_Go;
  Handle<ReferenceCollector> m_Rc;
};

// One skill slot of the details screen. Its tips show while it is held, and stay after a tap until the next tap on it
// or on another slot: a press too short to read them by would show nothing.
class HeroSkill : public Trackable {
 public:
  explicit HeroSkill(const Handle<SceneObject>& go);

  // Told when a tap leaves this slot's tips shown, so that the other slots put theirs away.
  Delegate<void(HeroSkill&)> OnShown;

  void SetSkill(const ShownText& name, const ShownText& des, const std::string& icon, const ShownText& type);
  void SetNextSkill(const ShownText& name, const ShownText& des) { m_Tips.SetNextSkill(name, des); }
  void SetLock(bool locked);
  void SetActive(bool active);
  void OnPress(bool pressed) { m_Tips.SetActive(pressed || m_Kept); }
  // Hides the tips that a tap left shown.
  void HideTips();
  HeroSkillTips& Tips() { return m_Tips; }

 private:
  void Tap();

  // A tap has left the tips shown.
  bool m_Kept = false;
  Handle<SceneObject> m_Go;
  Handle<ReferenceCollector> m_Rc;
  HeroSkillTips m_Tips;
};

}  // namespace velmora
