#pragma once

#include <map>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class EffSceneObject;
class EntityInPveFaces;
class PveCardBoard;
class Scope;

namespace pve {
class EntityBase;
class Pve;
}  // namespace pve

// The lasting effects on a board card: one for each of the entity's states that has one, the beams of a life link to
// the cards it binds, and the effects that the board leaves on the card. It sees only the card's view and faces, the
// board and run it stands on, which entity it shows, and the scope of the showing.
class EntityInPveBuffs : public Trackable {
 public:
  static constexpr int kLifeLinkBuffId = 20008;

  // What of the card the effects play on. The references outlive them: they belong to the card that owns them.
  struct Stage {
    Handle<SceneObject> card;
    EntityInPveFaces& faces;
    const Handle<pve::Pve>& run;
    const Handle<PveCardBoard>& board;
    const int& serialId;
    Scope& whileShown;
  };

  explicit EntityInPveBuffs(Stage stage);

  // The effects of the entity's states now, and its links' beams; a link that ended takes its beams with it.
  void Update(pve::EntityBase& entity);
  bool HasLinks() const { return !m_LifeLinkEffGameobject.empty(); }
  void AddOhterEffectGameObject(const Ref<EffSceneObject>& effect) { m_OtherEffSceneObject.push_back(effect); }

  void CleanAllBuffGameObject();
  void CleanAllLinkEffectGameObject();
  void CleanOtherEffectGameObject();
  void StopLifeLink();

 private:
  void UpdateBuffs(pve::EntityBase& entity, bool& sawLink);
  void UpdateLinks(pve::EntityBase& entity);
  Routine UpdateLifeLinkObjects();
  void PlaceEffect(const Ref<EffSceneObject>& effect, const Handle<SceneObject>& parent) const;
  // The hero's card draws above the beams that reach it.
  void SetHeroEntityInPve();

  Stage m_Stage;
  std::map<int, Ref<EffSceneObject>> m_BuffGameObjects;
  std::map<int, Ref<EffSceneObject>> m_LifeLinkEffGameobject;
  std::vector<Ref<EffSceneObject>> m_OtherEffSceneObject;
  RoutineHandle m_LifeLink;
};

}  // namespace velmora
