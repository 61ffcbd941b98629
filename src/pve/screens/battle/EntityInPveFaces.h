#pragma once

#include <map>
#include <memory>
#include <string>

#include "dungeon/PveDefine.h"
#include "engine/scene/SceneObject.h"
#include "views/pve/PveEntityInBattle.h"

namespace velmora {

class Animator;
class Canvas;
class CanvasGroup;
class HeroMaskIcon;
class Image;
class PvePopTips;
class ReferenceCollector;
class Sprite;
class Text;
class UIEntityBase;

// The faces of a board card: its template holds a root for each kind of card, and it shows one at a time, with the
// entity's picture and frame. It keeps the card's fading group, its own drawing order and the places where effects
// on the card play. It sees only the card's view and the table id of the entity shown.
class EntityInPveFaces : public Trackable {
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

  static constexpr float kBossIconScale = 0.84f;
  static constexpr Vector2 kCardSize{236, 296};
  static constexpr int kHeroSortingOrder = 5300;

  // The table id outlives the faces: it belongs to the card that owns them.
  EntityInPveFaces(Handle<SceneObject> card, const int& tableId);
  ~EntityInPveFaces() override;

  // Shows the root of this kind and hides the others, upright, at full size and opaque, above nothing.
  void Show(pve::CardDefine kind);
  pve::CardDefine Kind() const { return m_CardDefine; }
  // The elements of the kind shown; only after the first Show.
  const EntityInfoShow& Shown() const { return *entityInfoShow; }
  // The kinds that show face down first and turn up.
  bool NeedRotate() const;

  // The entity's picture, for any card but the hero's, whose portrait is a mask icon of its own; and its frame.
  void SetIcon(const Ref<Sprite>& picture);
  void ReleaseMaskIcon();
  Handle<Image> GetIcon() const { return entityInfoShow ? entityInfoShow->icon : nullptr; }
  Handle<Image> GetBg() const { return entityInfoShow ? entityInfoShow->iconFrame : nullptr; }
  Handle<SceneObject> GetBossTran() const { return m_View.Boss; }
  Vector3 EntityLocalScale() const;
  void SetAlpha(float alpha);

  void SetSortingOrder(bool isSetSort);
  void SetIsTarget(bool isTarget, int layer);
  // The kind's animation of a card that a scroll may choose.
  void SetAllEmeniesIsTarget();

  // Where an effect on the card plays: over a boss's own root, else beside the card.
  Handle<SceneObject> EffectParent() const;
  Vector3 HitPoint() const;

 private:
  void Bind();
  EntityInfoShow FillKind(const std::string& prefix, bool values, bool card, const std::string& frame,
                          const std::string& lace);
  void SetCardRootActive();
  void FitCard();
  void SortOnItsOwn(bool on, int order);
  void OnAddItem(UIEntityBase& widget);
  bool IsBossMonster() const;

  Handle<SceneObject> gameObject;
  const int& m_TableId;
  Handle<ReferenceCollector> RC;
  PveEntityInBattleView m_View;  // the card's elements, bound once
  Handle<CanvasGroup> m_CanvasGroup;
  Handle<Canvas> m_Canvas;
  // The rising figures that every kind of fighter of this card shares, by name.
  std::map<std::string, std::shared_ptr<PvePopTips>> m_Pops;
  std::map<pve::CardDefine, EntityInfoShow> entityInfoShowDict;
  const EntityInfoShow* entityInfoShow = nullptr;
  pve::CardDefine m_CardDefine = pve::CardDefine::None;
  Ref<HeroMaskIcon> m_MaskIcon;
};

}  // namespace velmora
