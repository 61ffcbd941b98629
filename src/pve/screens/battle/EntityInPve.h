#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Scope.h"
#include "dungeon/PveDefine.h"
#include "dungeon/effects/AttributeChange.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Routine.h"
#include "game/HotfixObjectPool.h"

namespace velmora {

class Animator;
class Canvas;
class CanvasGroup;
class EffSceneObject;
class HeroMaskIcon;
class Image;
class Sprite;
class PveCardBoard;
class PvePopTips;
class ReferenceCollector;
class Text;
class UIEntityBase;

namespace pve {
class EntityBase;
class Pve;
}  // namespace pve

// One card of the battle board. A card is pooled and shows one entity at a time; the template holds a root for each
// kind of card, and Init shows the one that fits.
class EntityInPve final : public HotfixObjectBase {
 public:
  // The elements that show one kind of card.
  struct EntityInfoShow {
    Handle<SceneObject> attack;
    Handle<Text> attackText;
    std::shared_ptr<PvePopTips> attackChangeText_Red;
    std::shared_ptr<PvePopTips> attackChangeText_Green;
    Handle<SceneObject> attackRound;
    Handle<Text> attackRoundText;
    Handle<SceneObject> hp;
    std::shared_ptr<PvePopTips> hpChangeText_Red;
    std::shared_ptr<PvePopTips> hpChangeText_Green;
    Handle<Text> hpText;
    Handle<Image> icon;
    Handle<Image> iconFrame;
    Handle<Image> iconLace;
    Handle<SceneObject> intelligence;
    std::shared_ptr<PvePopTips> intelligenceChangeText_Red;
    std::shared_ptr<PvePopTips> intelligenceChangeText_Green;
    Handle<Text> intelligenceText;
    Handle<SceneObject> cardFront;
    Handle<SceneObject> cardBack;
    Handle<SceneObject> cardShadow;
    Handle<Animator> animation;
    Handle<Animator> hpAnimation;
  };

  // A pop that waits for its turn.
  struct PopTip {
    std::shared_ptr<PvePopTips> popTips;
    std::string tipStr;
  };

  static constexpr float kBossIconScale = 0.84f;
  static constexpr Vector2 kCardSize{236, 296};
  static constexpr int kHeroSortingOrder = 5300;
  static constexpr int kLifeLinkBuffId = 20008;

  explicit EntityInPve(Handle<SceneObject> view);
  ~EntityInPve() override;

  void OnSpawn() override;
  void OnUnspawn() override;
  void Release(bool isShutdown) override;

  // Shows the entity, with this picture for any card but the hero's.
  void Init(PveCardBoard& board, pve::EntityBase& entity, const Ref<Sprite>& picture);

  pve::CardDefine GetCardDefine() const { return m_CardDefine; }
  Handle<Image> GetIcon() const { return entityInfoShow ? entityInfoShow->icon : nullptr; }
  Handle<Image> GetBg() const { return entityInfoShow ? entityInfoShow->iconFrame : nullptr; }
  Handle<SceneObject> GetBossTran() const { return m_Boss; }
  Vector3 EntityLocalScale() const;
  void AddOhterEffectGameObject(const Ref<EffSceneObject>& effect) { m_OtherEffSceneObject.push_back(effect); }
  void SetSortingOrder(bool isSetSort);
  void SetIcon(const Ref<Sprite>& picture);

  void UpdateHp(int value);
  void UpdateAttack(int value);
  void UpdateIntelligence(int value);
  void UpdateRound();
  void HandleWarningUI(int entitySerialId);
  void SetHeroEntityInPve();
  void SetIsTarget(bool isTarget, int layer);
  void SetAllEmeniesIsTarget();
  void GuideHandle(int entityTableId);
  void SetGuideUIObj(const Ref<EffSceneObject>& marker);
  void ClearGuideUI();
  void OnAddItem(UIEntityBase& widget);

  // Changes and motion

  void UpdateAttribute(EntityInPve* caster, pve::AttributeDefine attributeDefine, int finalValue, int deltaValue,
                       const pve::AttributeChangeReason& reason);
  void UpdateChangeHp(int value, pve::DamageSubType damageSubType);
  void UpdateChangeAttack(int value);
  void UpdateChangeIntelligence(int value);
  void UpdateSomeAttributeAHI(const std::shared_ptr<PvePopTips>& popTips, int value, pve::DamageSubType damageSubType);
  void UpdateSomeAttribute(const std::shared_ptr<PvePopTips>& popTips, int value, pve::DamageSubType damageSubType);
  bool IsCanUpdateByHp(int finalValue, int deltaValue) const;
  bool IsCanUpdateByAttack(int finalValue, int deltaValue) const;
  void EndUpdateHpEffect(int finalValue, int deltaValue, const Ref<EffSceneObject>& hitEffect, int beHitMusic,
                         pve::DamageSubType damageSubType);
  void InternalDefend();
  void InternalAttack();
  bool NeedRotate() const;
  void Rotate(bool justRow);
  void OnNextRow(int currentRow);
  Tween FadeIn();
  Tween FadeOut();
  Tween Dead();
  void ShowImidiately();

  int serialId = 0;
  int tableId = 0;
  int row = 0;
  // A boss waits face down for the next row.
  bool rotateNextRow = false;
  Handle<SceneObject> gameObject;

 private:
  void Bind();
  void FitCard();
  void SortOnItsOwn(bool on, int order);
  EntityInfoShow FillKind(const std::string& prefix, bool values, bool card, const std::string& frame,
                          const std::string& lace);
  void SetCardRootActive();
  Ptr<pve::EntityBase> Entity() const;
  bool IsBossMonster() const;
  Vector3 HitPoint() const;
  Handle<SceneObject> EffectParent() const;
  void PlaceEffect(const Ref<EffSceneObject>& effect, const Handle<SceneObject>& parent) const;
  void CleanAllBuffGameObject();
  void CleanAllLinkEffectGameObject();
  void CleanOtherEffectGameObject();
  void StopLifeLink();
  void UpdateBuffs(pve::EntityBase& entity, bool& sawLink);
  void UpdateLinks(pve::EntityBase& entity);
  Routine UpdateLifeLinkObjects();
  void ApplyHp(int finalValue, int deltaValue, pve::DamageSubType damageSubType);
  void SkillHit(EntityInPve* caster, int finalValue, int deltaValue, const pve::AttributeChangeReason& reason);
  void OnAttackEffect(const Ref<EffSceneObject>& effect, EntityInPve* caster, int skillId, int attackFormType,
                      int finalValue, int deltaValue, pve::DamageSubType damageSubType);
  void Trail(EntityInPve* caster, int finalValue, int deltaValue);
  Routine DelayPlayEffect(float delay, Ref<EffSceneObject> effect, int finalValue, int deltaValue,
                          pve::DamageSubType damageSubType);
  void PopTipsDelay();
  void BubbleDriving();
  void UpAttributeOnRotate();
  static int Shown(const Handle<Text>& text);

  Handle<pve::Pve> m_Pve;
  // The board it stands on, which is all that it sees of the screen.
  Handle<PveCardBoard> m_Board;
  Handle<ReferenceCollector> RC;
  bool m_IsShowTips = true;
  Handle<CanvasGroup> m_CanvasGroup;
  Handle<Canvas> m_Canvas;
  Handle<SceneObject> m_Boss;
  // The rising figures that every kind of fighter of this card shares, by name.
  std::map<std::string, std::shared_ptr<PvePopTips>> m_Pops;
  std::map<int, Ref<EffSceneObject>> m_BuffGameObjects;
  std::map<int, Ref<EffSceneObject>> m_LifeLinkEffGameobject;
  std::vector<Ref<EffSceneObject>> m_OtherEffSceneObject;
  int m_CurrentRound = 0;
  float m_MeteorSwarmSkillEffectDelay = 0;
  pve::CardDefine m_CardDefine = pve::CardDefine::None;
  Ref<HeroMaskIcon> m_MaskIcon;
  std::map<pve::CardDefine, EntityInfoShow> entityInfoShowDict;
  const EntityInfoShow* entityInfoShow = nullptr;
  pve::DamageSubType m_DamageSubType = pve::DamageSubType::None;
  Ref<EffSceneObject> m_GuideUIObj;
  RoutineHandle m_LifeLink;
  PopTip m_DelayedPop;
  // Ends with each showing of an entity: timers, routines and loads of that showing.
  Scope m_WhileShown;
};

// Hands out board cards: an idle one at once, else a new one once the template has loaded.
class EntityInPveHelper {
 public:
  using Callback = Delegate<void(const Ref<EntityInPve>&)>;
  static void Create(const Callback& callback);
};

}  // namespace velmora
