#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Routine.h"
#include "ui/UIEntityBase.h"
#include "views/social/SoldierInBattle.h"

namespace velmora {

class Animator;
class CanvasGroup;
class CommonButton;
class EffSceneObject;
class ParticleSystem;
class PvePopTips;
class Text;
struct DRMonsterslg;
struct DRSoldier;

// One soldier group of a replayed battle: its picture and how many are left. The groups of the other side fire at it
// one after another, a projectile each, and then it shows its losses as a floating "-n"; at nothing left it fades out.
// Its user data is the side it stands on, 0 for the player's and 1 for the enemy's.
//
//   UIEntityBase::Pop<SoldierInBattle>(side, {this, [this](SoldierInBattle& group) { group.SetParent(m_Row); }});
//   group.Setup(*soldierRow, forbidDetail);
//   group.SubNum = 12;
//   co_await group.BeAttack(enemies, pause);
class SoldierInBattle : public UIEntityBase {
 public:
  using Group = Handle<SoldierInBattle>;
  // The checkpoint before each shot: it holds while the replay is paused.
  using PauseFactory = std::function<Routine()>;

  static constexpr int kSides = 2;
  static constexpr float kAimSeconds = 0.1f;
  static constexpr float kAfterHitSeconds = 0.5f;
  static constexpr float kDeathDelay = 0.5f;
  static constexpr float kFadeSeconds = 1.0f / 3.0f;
  // World units a second; a world unit is 192 canvas units.
  static constexpr float kProjectileSpeed = 12;

  SoldierInBattle();
  ~SoldierInBattle() override;

  // A monster's group `index`. A group that the row lacks, or that has nobody in it, stays hidden.
  void Setup(const DRMonsterslg& monster, int index, bool forbidDetail);
  // The player's soldiers of one type, once AddNum has counted them in; `soldier` is the highest level among them.
  void Setup(const DRSoldier& soldier, bool forbidDetail);
  void AddNum(int level, int count);
  void Sub(int count);
  Tween Dead();
  Tween FadeOut();
  void BeHit();
  void OnReady();
  // Every enemy group that has soldiers fires once, waiting at `pause` before each; then the losses show.
  Routine BeAttack(std::vector<Group> enemies, PauseFactory pause);
  // The same outcome at once: the enemies take aim but fire nothing.
  void BeAttackQuickly(const std::vector<Group>& enemies);
  void LoadReadyEff(const std::string& effectName);
  void Clear();
  void Recycle() override;

  int Count() const { return m_iNum; }
  bool IsDead() const { return m_IsDead; }
  int InFlight() const { return static_cast<int>(m_Projectiles.size()); }
  const std::vector<Ref<EffSceneObject>>& Shots() const { return m_Projectiles; }

  // Soldiers by level, as the fight began.
  std::map<int, int> SoldierDic;
  // Losses waiting to be shown. Through Take, never more than the group holds.
  int SubNum = 0;
  // Adds a loss that the record claims to those waiting, as far as the group still has soldiers, and says how many
  // that took.
  int Take(int64_t lost);
  // What this group fires at its enemies.
  std::string AttackEffect;
  int side = 0;

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  void ShowLosses();
  void PlayAttack(SoldierInBattle& attacker) const;
  void Fire(SoldierInBattle& attacker);
  void Launch(const Ref<EffSceneObject>& projectile, const Vector3& from, const Vector3& scale);
  void Land(const Ref<EffSceneObject>& projectile);
  void OpenDetailOnTap(int soldierType, bool forbidDetail);

  Handle<CanvasGroup> m_RootGroup;
  Handle<Animator> m_Animation;
  int m_iNum = 0;
  bool m_IsDead = false;
  std::unique_ptr<PvePopTips> m_SubHP;
  Handle<ParticleSystem> m_ReadyEff;
  std::vector<Ref<EffSceneObject>> m_Projectiles;
  // Ends with each Clear: the ready effect's load, the fade, the flights.
  Scope m_WhileSetUp;
  SoldierInBattleView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
