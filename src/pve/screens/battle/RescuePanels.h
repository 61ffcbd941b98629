#pragma once

#include "base/Ref.h"
#include "engine/scene/SceneObject.h"
#include "pve/screens/battle/PanelView.h"
#include "views/pve/PveBattle.h"

namespace velmora {

class HeroMaskIcon;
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
  PanelView<PveBattleView::ReviveView> m_Panel;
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
  PanelView<PveBattleView::QuorvelInBattleView> m_Panel;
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
  PanelView<PveBattleView::BossSkillEffectView> m_Panel;
  Handle<pve::Pve> m_Pve;
  int m_SerialId = 0;
  int m_SkillTableId = 0;
  int m_EffectTableId = 0;
};

}  // namespace velmora
