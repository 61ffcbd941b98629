/*
 * Plays one soldier group's part in a replayed battle, from its setup through the shots fired at
 * it to its losses and fade. Losses are first gathered in SubNum and taken off the count only by
 * ShowLosses, which both BeAttack and BeAttackQuickly end in. The group under attack drives the
 * exchange: it animates its attackers, and it owns the shots flying towards it. Loads, flights and
 * the fade are tied to m_WhileSetUp, which Clear ends so that the group can be set up anew.
 */
#include "social/replay/SoldierInBattle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Format.h"
#include "base/Numeric.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/SceneObjectExtension.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRSoldier.h"
#include "engine/motion/Animator.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/city/SoldierHelper.h"
#include "panels/effects/PvePopTips.h"
#include "social/replay/ReplaySoldierDetialFormController.h"
#include "ui/UIExtension.h"
#include "ui/effects/EffGameObjectHelper.h"
#include "ui/effects/EffectPlacement.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/social/Replay.h"

namespace velmora {
namespace {

constexpr int kEnemyGroups = 4;
constexpr int kEnemySide = 1;
// 180 divided by pi: atan2 gives about 1.5708 for straight up, which becomes 90 degrees.
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kTurnAround = 180;
// Kept in 64 bits, so that sums are compared with it before they are narrowed to int.
constexpr int64_t kMostSoldiers = std::numeric_limits<int>::max();

}  // namespace

SoldierInBattle::SoldierInBattle() : UIEntityBase("SoldierInBattle") {}

SoldierInBattle::~SoldierInBattle() = default;

void SoldierInBattle::Init() {
  UIEntityBase::Init();
  m_View.Bind(RC());
  m_RootGroup = m_View.Root->GetOrAddComponent<CanvasGroup>();
  m_Animation = m_View.Animation.Get<Animator>();
  m_SubHP = std::make_unique<PvePopTips>(m_View.ChangeNum);
}

void SoldierInBattle::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  side = SetupWith(userData, 0);
}

void SoldierInBattle::Setup(const DRMonsterslg& monster, int index, bool forbidDetail) {
  if (index < 0 || index >= static_cast<int>(monster.soldier.size())) return;
  const DRMonsterslg::Soldier& group = monster.soldier[static_cast<size_t>(index)];
  m_iNum = group.SoldierNum;
  // An empty group leaves before SetActive, so it stays hidden and gets no tap handler or ready
  // effect.
  if (m_iNum == 0) return;
  SetActive(true);
  m_View.Num->SetText(NumberFormatUtils::FormatCount(m_iNum));
  Utility::SetSprite(m_View.Icon, AssetUtility::GetSlgMonsterIconAsset(monster.Bust));
  AttackEffect = group.SoldierAttackEff;
  SoldierDic[monster.Level] += m_iNum;
  // The detail form takes a soldier type, and a monster's group passes its place counted from 1:
  // index 0 opens as type 1.
  OpenDetailOnTap(index + 1, forbidDetail);
  LoadReadyEff(group.ReadyEff);
}

void SoldierInBattle::Setup(const DRSoldier& soldier, bool forbidDetail) {
  // The count comes from earlier AddNum calls, so those must precede this Setup; with nobody
  // counted in, the group is not shown.
  if (m_iNum == 0) return;
  Utility::SetSprite(m_View.Icon, SoldierHelper::GetSoldierTypeImagePath(static_cast<Msg::ESoldierType>(soldier.Type)));
  SetActive(true);
  AttackEffect = soldier.AttackEff;
  OpenDetailOnTap(soldier.Type, forbidDetail);
  LoadReadyEff(soldier.ReadyEff);
}

void SoldierInBattle::OpenDetailOnTap(int soldierType, bool forbidDetail) {
  if (forbidDetail) return;
  // SoldierDic is read when the button is tapped, not when the handler is added, so levels added
  // in between are listed too. The form gets its own copy of the map.
  m_View.Btn->OnClick.Add(this, [this, soldierType] {
    UIExtension::OpenUIForm(
        UIFormId::ReplaySoldierDetial,
        ReplaySoldierDetialParam{.SoldierDic = SoldierDic, .SoldierType = static_cast<Msg::ESoldierType>(soldierType)});
  });
}

// A count from the record below zero adds nothing, and the sum stops at the most a count holds.
void SoldierInBattle::AddNum(int level, int count) {
  // Added in 64 bits to avoid int overflow: 2147483640 plus 100 stops at 2147483647. The level's
  // count and the group's total are capped separately.
  const int64_t added = std::max(count, 0);
  SoldierDic[level] = static_cast<int>(std::min<int64_t>(SoldierDic[level] + added, kMostSoldiers));
  m_iNum = static_cast<int>(std::min<int64_t>(m_iNum + added, kMostSoldiers));
  m_View.Num->SetText(NumberFormatUtils::FormatCount(m_iNum));
}

void SoldierInBattle::Sub(int count) {
  m_iNum -= count;
  m_View.Num->SetText(NumberFormatUtils::FormatCount(m_iNum));
}

int SoldierInBattle::Take(int64_t lost) {
  // What is already waiting in SubNum counts as gone. With 100 soldiers and 30 waiting, a claimed
  // loss of 90 takes 70, and the next claim takes 0. A negative claim also takes 0.
  const int taken = static_cast<int>(Clamp<int64_t>(lost, 0, std::max(m_iNum - SubNum, 0)));
  SubNum += taken;
  return taken;
}

Tween SoldierInBattle::Dead() {
  m_View.Die->Play();
  // The death effect plays alone for half a second before the fade starts, so the group is gone
  // after about 0.83 seconds.
  return FadeOut().SetDelay(kDeathDelay);
}

Tween SoldierInBattle::FadeOut() {
  // The setter captures the handle rather than this, and the tween is bound to m_WhileSetUp, so
  // Clear ends a fade that is still running.
  const Handle<CanvasGroup> group = m_RootGroup;
  return Tweens::Value(*m_RootGroup, 1.0f, 0.0f, kFadeSeconds, [group](float alpha) { group->SetAlpha(alpha); })
      .In(m_WhileSetUp)
      .Play();
}

void SoldierInBattle::BeHit() { m_View.BeHit->Play(); }

void SoldierInBattle::OnReady() {
  if (!m_ReadyEff) return;
  // LoadReadyEff leaves the whole instance inactive, so the parent has to be switched on as well
  // as the particles' own object.
  m_ReadyEff->Object().Parent()->SetActive(true);
  m_ReadyEff->Object().SetActive(true);
  m_ReadyEff->Play();
}

// The attackers of a group on the enemy's side stand on the player's, and lunge the other way.
void SoldierInBattle::PlayAttack(SoldierInBattle& attacker) const {
  attacker.m_Animation->Play(side == kEnemySide ? "Soldier_Skill_D" : "Soldier_Skill");
}

// Both parameters are taken by value, because a coroutine keeps such copies across its waits,
// while a reference could outlive the caller's vector. Each enemy that fires takes 0.2 seconds, so
// four of them need 0.8 seconds, besides any pause, before the losses show.
Routine SoldierInBattle::BeAttack(std::vector<Group> enemies, PauseFactory pause) {
  for (size_t k = 0; k < enemies.size() && k < kEnemyGroups; ++k) {
    co_await pause();
    const Group enemy = enemies[k];
    // Checked after the pause, so that the group's state is the one at the moment it would fire.
    // Null entries and empty groups are passed over without the aiming time.
    if (!enemy || enemy->Count() == 0) continue;
    PlayAttack(*enemy);
    enemy->OnReady();
    co_await Seconds(kAimSeconds);
    Fire(*enemy);
    co_await Seconds(kAimSeconds);
  }
  ShowLosses();
  m_Animation->Play(side == kEnemySide ? "Soldier_SkillTarget" : "Soldier_SkillTarget_D");
  co_await Seconds(kAfterHitSeconds);
}

void SoldierInBattle::BeAttackQuickly(const std::vector<Group>& enemies) {
  // With no loss waiting, neither side is animated and no tip appears.
  if (SubNum == 0) return;
  for (size_t k = 0; k < enemies.size() && k < kEnemyGroups; ++k) {
    if (!enemies[k] || enemies[k]->Count() == 0) continue;
    PlayAttack(*enemies[k]);
    enemies[k]->OnReady();
  }
  ShowLosses();
  m_Animation->Play(side == kEnemySide ? "Soldier_SkillTarget" : "Soldier_SkillTarget_D");
}

void SoldierInBattle::ShowLosses() {
  // The count drops first, the tip then reads SubNum, and only after that is it reset. A group of
  // 100 with 12 waiting shows 88 and "-12" and plays the hit; with 100 waiting it reaches 0 and
  // dies.
  Sub(SubNum);
  m_SubHP->ShowTips("-" + NumberFormatUtils::FormatCount(SubNum));
  SubNum = 0;
  if (m_iNum >= 1) return BeHit();
  // Set at once, so IsDead is already true while the group is still fading. The root is switched
  // off when the fade completes, and Clear switches it on again.
  m_IsDead = true;
  const Handle<SceneObject> root = m_View.Root;
  Dead().OnComplete({&m_WhileSetUp, [root] { root->SetActive(false); }});
}

// The shot flies on its own: the losses show when the last enemy has fired, not when a shot lands.
void SoldierInBattle::Fire(SoldierInBattle& attacker) {
  if (attacker.AttackEffect.empty()) return;
  // Position and scale are copied now, since the callback gets only these values and does not
  // depend on the attacker still being there or in place. It is tied to the scope of the group
  // under attack.
  const Vector3 from = attacker.Object()->Position();
  const Vector3 scale = attacker.Object()->LocalScale();
  EffGameObjectHelper::Create(
      attacker.AttackEffect,
      {&m_WhileSetUp, [this, from, scale](const Ref<EffSceneObject>& projectile) { Launch(projectile, from, scale); }});
}

void SoldierInBattle::Launch(const Ref<EffSceneObject>& projectile, const Vector3& from, const Vector3& scale) {
  // The shot is placed on the board two levels above this group. Without a target object or that
  // board there is nowhere to fly, and the effect is handed back without entering m_Projectiles.
  if (!projectile->Target || !Object() || !Object()->Parent() || !Object()->Parent()->Parent())
    return EffGameObjectHelper::Recycle(projectile);
  // Listed until it lands, so that Clear can hand back a shot whose flight it cuts short.
  m_Projectiles.push_back(projectile);
  const Handle<SceneObject> shot = projectile->Target;
  const Handle<SceneObject> board = Object()->Parent()->Parent();
  shot->SetParent(board, false);
  shot->SetLayerRecursively(board->Layer());
  shot->SetActive(true);
  projectile->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
  // Effects are drawn in world units.
  shot->SetLocalScale(scale * EffSceneObject::kCanvasScale);
  shot->SetPosition(from);
  const Vector3 to = Object()->Position();
  // Measured in the board's own space, in canvas units, and then turned into world units for the
  // speed. At 192 canvas units to one world unit, a path of 1152 is 6 world units and takes 0.5
  // seconds.
  const Vector3 path = board->InverseTransformPoint(to) - board->InverseTransformPoint(from);
  const float seconds = glm::length(path) / EffSceneObject::kCanvasScale / kProjectileSpeed;
  const Vector3 heading = to - shot->Position();
  // A target straight to the left gives 180 + 180 = 360 degrees, which is no turn at all, so the
  // effect's picture has to face left when unrotated.
  shot->SetLocalEulerAngles(Vector3(0, 0, std::atan2(heading.y, heading.x) * kDegreesPerRadian + kTurnAround));
  Tweens::Move(shot, to, seconds).SetEase(Ease::Linear).OnComplete({&m_WhileSetUp, [this, projectile] {
                                                                      Land(projectile);
                                                                    }});
}

void SoldierInBattle::Land(const Ref<EffSceneObject>& projectile) {
  std::erase(m_Projectiles, projectile);
  EffGameObjectHelper::Recycle(projectile);
}

// The effect's particles sit on a child of its root, which is what goes when the group is cleared.
void SoldierInBattle::LoadReadyEff(const std::string& effectName) {
  if (effectName.empty()) return;
  const auto loaded = [this](const Ref<Prefab>& prefab) {
    const Handle<SceneObject> instance = prefab->Instantiate();
    instance->SetActive(false);
    const auto particles = instance->GetComponentInChildren<ParticleSystem>(true);
    // Without particles nothing could be played: the instance is destroyed and m_ReadyEff stays
    // null, which OnReady accepts.
    if (!particles) return instance->Destroy();
    Utility::UI::AttachChild(Object(), instance, EffSceneObject::kCanvasScale);
    instance->AddComponent<CommonUIDepth>();
    m_ReadyEff = particles;
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetPrefabAsset("Effects/" + effectName), {&m_WhileSetUp, loaded});
}

void SoldierInBattle::Clear() {
  // Ended first, so that no load, landing or fade calls back into a group that is being reset.
  m_WhileSetUp.End();
  // The list is emptied before the first shot is handed back, so m_Projectiles holds no effect
  // that has already been recycled.
  for (const auto& projectile : std::exchange(m_Projectiles, {})) EffGameObjectHelper::Recycle(projectile);
  SubNum = 0;
  m_iNum = 0;
  m_IsDead = false;
  SoldierDic.clear();
  AttackEffect.clear();
  SetActive(false);
  // The plain data above is reset even without a scene object; everything below needs one.
  if (!Object()) return;
  if (m_ReadyEff) m_ReadyEff->Object().Parent()->Destroy();
  m_ReadyEff = nullptr;
  // Stopped before the offsets are zeroed, so that the attack animation does not write over them.
  // The root's visibility and alpha then undo what a death left behind.
  m_Animation->Stop();
  Object()->GetComponent<RectTransform>()->WriteAnimated(AnimatedProperty::Offset, Vector4(0));
  m_View.Root->GetComponent<RectTransform>()->WriteAnimated(AnimatedProperty::Offset, Vector4(0));
  m_View.Root->SetActive(true);
  m_RootGroup->SetAlpha(1);
  // Setup adds a handler each time, so without this a reused group would open a detail form for
  // every earlier setup as well.
  m_View.Btn->OnClick.Clear();
}

void SoldierInBattle::Recycle() {
  Clear();
  UIEntityBase::Recycle();
}

}  // namespace velmora
