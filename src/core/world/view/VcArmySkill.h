#pragma once

#include <deque>
#include <vector>

#include "core/world/events/SceneEvents.h"
#include "core/world/view/ViewEntity.h"
#include "engine/scene/Routine.h"
#include "views/world/WLArmySkill.h"

namespace velmora {

// The battle widget of a fleet, a monster or a city: a portrait, a skill's name and a health bar. The defender's runs
// the show for both sides, one battle after another.
class VcArmySkill final : public HudViewComponent {
 public:
  static constexpr int MAX_BATTLE_ROUND = 2;
  // The seconds from one blow to the next.
  static constexpr float SHOW_TIME = 0.8f;

  // The values of the wire's EFightResule.
  static constexpr int FrIntruderWin = 0;
  static constexpr int FrDefenderWin = 1;
  static constexpr int FrCanNotFight = 3;

  // Fired once for every battle that was queued, shown or not.
  using EABattleEffectClose = velmora::EABattleEffectClose;

  struct BattleRound {
    struct SkillInfo {
      // Below 1: no portrait, and a plain attack.
      int HeroId = 0;
      int SkillId = 0;
    };

    // By round. In the last round only the winner strikes.
    std::vector<SkillInfo> IntruderSkills;
    std::vector<SkillInfo> DefenderSkills;
    int Result = FrCanNotFight;
    int RoundCount = 0;
  };

  bool Init(ViewEntity& view);
  void OnAttack(Handle<ViewEntity> intruder, BattleRound battleRound);
  // Makes up the battle of a pirate wave against the heroes who defend the city. False when there is no such wave.
  bool OnMonsterAttack(Handle<ViewEntity> intruder, int tableId, const std::vector<int>& HeroList);
  void UpdatePos();
  // The battle on show, or the next to be shown.
  Ptr<const BattleRound> CurrentBattle() const { return m_Battle.empty() ? nullptr : &m_Battle.front(); }

 private:
  struct Battle : BattleRound {
    Handle<ViewEntity> IntruderView;
    int64_t IntruderId = 0;
  };

  void OnLoadResComplete() override;
  void OnSetVisible(bool visible) override;
  void OnClear() override;

  void BeginBattleRound();
  Routine ShowBattles();
  void ShowLastRound(const Battle& battle);
  void CloseFirstBattle();
  // Empty once the intruder's view is gone; the defender then fights alone.
  static Ref<VcArmySkill> IntruderWidget(const Battle& battle);

  void Open();
  void Reset();
  void SetHP(float hp);
  void Strike(const std::vector<BattleRound::SkillInfo>& skills, int round);
  void ShowIcon(int id);
  void ShowHeroIcon(int id);
  void ShowSkillDialog(int id);

  Handle<ViewEntity> m_DefenderView;
  std::deque<Battle> m_Battle;
  bool m_IsShowing = false;
  WLArmySkillView m_Widget;  // the elements of its template, bound once
};

}  // namespace velmora
