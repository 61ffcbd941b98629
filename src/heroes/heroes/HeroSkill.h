#pragma once

#include <string>

#include "base/Delegate.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Markup.h"

namespace velmora {

class CommonButton;
class Image;
class Text;

// The pop-up of a hero's skill: what it does now and what the next star makes of it.
class HeroSkillTips {
 public:
  // From the view of the slot that holds the tips.
  template <class SlotView>
  explicit HeroSkillTips(const SlotView& view)
      : m_Go(view.SkillTips.Object()),
        m_Name(view.SkillTipsName),
        m_Des(view.SkillTipsDes),
        m_Type(view.SkillType),
        m_NextName(view.NextSkillName),
        m_NextDes(view.NextSkillDes),
        m_Split(view.Split.Object()) {}

  void SetSkill(const ShownText& name, const ShownText& des, const ShownText& type);
  // An empty name hides the next star's part.
  void SetNextSkill(const ShownText& name, const ShownText& des);
  void SetActive(bool active);

 private:
  Handle<SceneObject> m_Go;
  Handle<Text> m_Name;
  Handle<Text> m_Des;
  Handle<Text> m_Type;
  Handle<Text> m_NextName;
  Handle<Text> m_NextDes;
  Handle<SceneObject> m_Split;
};

// One skill slot of the details screen. Its tips show while it is held, and stay after a tap until the next tap on it
// or on another slot: a press too short to read them by would show nothing.
class HeroSkill : public Trackable {
 public:
  // From the bound view of the slot: the details screen's slots come from one macro, each with a view of its own type
  // that names these elements alike.
  template <class SlotView>
  HeroSkill(const Handle<SceneObject>& go, const SlotView& view)
      : m_Go(go), m_Icon(view.Icon), m_Lock(view.Lock.Object()), m_Tips(view) {
    Wire(view.SkillItem);
  }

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
  void Wire(const Handle<CommonButton>& button);

  // A tap has left the tips shown.
  bool m_Kept = false;
  Handle<SceneObject> m_Go;
  Handle<Image> m_Icon;
  Handle<SceneObject> m_Lock;
  HeroSkillTips m_Tips;
};

}  // namespace velmora
