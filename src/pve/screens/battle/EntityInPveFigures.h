#pragma once

#include "base/Ref.h"
#include "base/Trackable.h"
#include "dungeon/PveDefine.h"
#include "dungeon/effects/AttributeChange.h"

namespace velmora {

class EntityInPveFaces;
class Text;

namespace pve {
class EntityBase;
class Pve;
}  // namespace pve

// The numbers on a board card: health, attack, intelligence and the rounds until the entity acts. It sees only the
// card's faces and which entity of which run it shows.
class EntityInPveFigures {
 public:
  // What of the card the figures show. The references outlive them: they belong to the card that owns them.
  struct Stage {
    const EntityInPveFaces& faces;
    const Handle<pve::Pve>& run;
    const int& serialId;
    const int& tableId;
    // The kind of the last change, which lets a drained life show even when the figure is unchanged.
    const pve::DamageSubType& damageSubType;
  };

  explicit EntityInPveFigures(Stage stage);

  // Empties the figures and shows the entity's.
  void ShowEntity(pve::EntityBase& entity);
  void UpdateHp(int value);
  void UpdateAttack(int value);
  void UpdateIntelligence(int value);
  // The rounds until the entity acts, where it counts them.
  void UpdateRound(pve::EntityBase& entity);
  // The figures of the entity as it now stands, when the card turns up.
  void UpAttributeOnRotate();

  bool IsCanUpdateByHp(int finalValue, int deltaValue) const;
  bool IsCanUpdateByAttack(int finalValue, int deltaValue) const;

 private:
  Ptr<pve::EntityBase> Entity() const;
  static int Shown(const Handle<Text>& text);

  Stage m_Stage;
};

}  // namespace velmora
