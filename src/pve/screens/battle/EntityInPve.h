#pragma once

#include <memory>

#include "base/Scope.h"
#include "dungeon/PveDefine.h"
#include "dungeon/effects/AttributeChange.h"
#include "engine/motion/Tween.h"
#include "game/HotfixObjectPool.h"
#include "pve/screens/battle/EntityInPveBlows.h"
#include "pve/screens/battle/EntityInPveBuffs.h"
#include "pve/screens/battle/EntityInPveFaces.h"
#include "pve/screens/battle/EntityInPveFigures.h"
#include "pve/screens/battle/EntityInPveFloaters.h"
#include "pve/screens/battle/EntityInPveMotion.h"

namespace velmora {

class EffSceneObject;
class Image;
class Sprite;
class PveCardBoard;

namespace pve {
class EntityBase;
class Pve;
}  // namespace pve

// One card of the battle board. A card is pooled and shows one entity at a time; the template holds a root for each
// kind of card, and Init shows the one that fits. The card keeps which entity it shows and where, and owns its parts,
// each built from what it may touch: its faces (the kinds' elements, picture and drawing order), its figures, the
// figures that rise from them, its lasting effects, the blows that reach it and its motion.
class EntityInPve final : public HotfixObjectBase {
 public:
  explicit EntityInPve(Handle<SceneObject> view);
  ~EntityInPve() override;

  void OnSpawn() override;
  void OnUnspawn() override;
  void Release(bool isShutdown) override;

  // Shows the entity, with this picture for any card but the hero's.
  void Init(PveCardBoard& board, pve::EntityBase& entity, const Ref<Sprite>& picture);

  pve::CardDefine GetCardDefine() const { return m_Faces->Kind(); }
  Handle<Image> GetIcon() const { return m_Faces->GetIcon(); }
  Handle<Image> GetBg() const { return m_Faces->GetBg(); }
  Handle<SceneObject> GetBossTran() const { return m_Faces->GetBossTran(); }
  Vector3 EntityLocalScale() const { return m_Faces->EntityLocalScale(); }
  void AddOhterEffectGameObject(const Ref<EffSceneObject>& effect) { m_Buffs->AddOhterEffectGameObject(effect); }
  void SetSortingOrder(bool isSetSort) { m_Faces->SetSortingOrder(isSetSort); }
  void SetIcon(const Ref<Sprite>& picture) { m_Faces->SetIcon(picture); }

  void UpdateRound();
  void HandleWarningUI(int entitySerialId);
  void SetIsTarget(bool isTarget, int layer) { m_Faces->SetIsTarget(isTarget, layer); }
  void SetAllEmeniesIsTarget() { m_Faces->SetAllEmeniesIsTarget(); }
  void GuideHandle(int entityTableId);
  void SetGuideUIObj(const Ref<EffSceneObject>& marker);
  void ClearGuideUI();

  // Changes and motion

  void UpdateAttribute(EntityInPve* caster, pve::AttributeDefine attributeDefine, int finalValue, int deltaValue,
                       const pve::AttributeChangeReason& reason);
  bool NeedRotate() const { return m_Faces->NeedRotate(); }
  void Rotate(bool justRow) { m_Motion->Rotate(justRow); }
  void OnNextRow(int currentRow) { m_Motion->OnNextRow(currentRow); }
  Tween FadeIn() { return m_Motion->FadeIn(); }
  Tween FadeOut() { return m_Motion->FadeOut(); }
  Tween Dead() { return m_Motion->Dead(); }
  void ShowImidiately() { m_Motion->ShowImidiately(); }

  int serialId = 0;
  int tableId = 0;
  int row = 0;
  Handle<SceneObject> gameObject;

 private:
  Ptr<pve::EntityBase> Entity() const;
  void ApplyHp(int finalValue, int deltaValue, pve::DamageSubType damageSubType);

  Handle<pve::Pve> m_Pve;
  // The board it stands on, which is all that it sees of the screen.
  Handle<PveCardBoard> m_Board;
  // The kind of the last change of a number.
  pve::DamageSubType m_DamageSubType = pve::DamageSubType::None;
  Ref<EffSceneObject> m_GuideUIObj;
  std::unique_ptr<EntityInPveFaces> m_Faces;
  std::unique_ptr<EntityInPveFigures> m_Figures;
  std::unique_ptr<EntityInPveFloaters> m_Floaters;
  std::unique_ptr<EntityInPveBuffs> m_Buffs;
  std::unique_ptr<EntityInPveBlows> m_Blows;
  std::unique_ptr<EntityInPveMotion> m_Motion;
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
