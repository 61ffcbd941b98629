#pragma once

#include "base/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class CommonButton;
class CommonEvents;
class HeroMaskIcon;
class Image;
class Text;
class UIEntityBase;

namespace pve {
class EntityBase;
class Pve;
}  // namespace pve

// The notice that an item of the bag brought the hero back: its picture and name. The battle screen hides it again.
class ReviveTip : public Trackable {
 public:
  void Init(const Handle<SceneObject>& view);
  void OnShowReiveTip(int tableId);
  void Hide();

 private:
  Handle<SceneObject> m_View;
  Handle<Image> m_ItemIcon;
  Handle<Text> m_ReviveText;
};

// The ally who saves the hero in the tutorial's boss fight.
class Quorvel : public Trackable {
 public:
  static constexpr int m_MainHeroId = 38;
  static constexpr int m_Multiple = 10;

  void Init(const Handle<SceneObject>& root);
  void SetQuorvelInfo();
  void OnQuorvelAddItem(UIEntityBase& widget);
  void HideQuorvel();

 private:
  Handle<SceneObject> m_Obj, m_Figure;
  Handle<Text> m_HpText, m_AttackText, m_IntelligenceText;
  Handle<Image> m_Portrait;
  Ref<HeroMaskIcon> m_QuorvelMaskIcon;
};

// A boss's skill, shown level with the boss's row until its animation ends; then the run is told.
class BossSkillEffect : public Trackable {
 public:
  static constexpr int m_PosYBase = 320;
  static constexpr int m_PosBase = 45;

  void Init(const Handle<SceneObject>& root);
  void SetBossInfo(pve::Pve& run, const pve::EntityBase& entity, int skillId, int effectId);
  void OnFinish();
  void CloseBossSkillEffect() {}

 private:
  Handle<SceneObject> m_Obj, m_MonsterCard, m_FrameRoundBox, m_decorate, m_BossAppear, m_SkillName, m_PosManager;
  Handle<Image> m_RoundCardEdge, m_MonsterIcon;
  Handle<Text> m_SkillNameText;
  Handle<CommonButton> m_Bg;
  Handle<CommonEvents> m_BossSkillEffectEvent;
  Handle<pve::Pve> m_Pve;
  int m_SerialId = 0;
  int m_SkillTableId = 0;
  int m_EffectTableId = 0;
};

}  // namespace velmora
