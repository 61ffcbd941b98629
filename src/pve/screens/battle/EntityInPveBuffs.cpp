/*
 * Keeps the lasting effects of a card in step with its entity's buffs. Update compares the buffs
 * with two maps, one keyed by buff id and one by the serial id of a linked card, asks for what is
 * new and recycles what has ended. A null entry in either map marks an effect that has not
 * arrived, and a callback that finds its entry gone or filled recycles what it brought. While
 * links last, a routine lays the beams between the cards each frame.
 */
#include "pve/screens/battle/EntityInPveBuffs.h"

#include <set>

#include "data/TableMgr.h"
#include "data/rows/DRBuff.h"
#include "dungeon/effects/States.h"
#include "dungeon/entities/EntityBase.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "pve/screens/battle/EntityInPve.h"
#include "pve/screens/battle/EntityInPveFaces.h"
#include "pve/screens/battle/PveCardBoard.h"
#include "ui/effects/EffGameObjectHelper.h"

namespace velmora {

using namespace pve;

EntityInPveBuffs::EntityInPveBuffs(Stage stage) : m_Stage(std::move(stage)) {}

// UpdateBuffs reports whether the link buff was met. If it was not and beam entries remain, the
// link has ended, so the entries are cleared and the routine stopped.
void EntityInPveBuffs::Update(EntityBase& entity) {
  bool sawLink = false;
  UpdateBuffs(entity, sawLink);
  if (!sawLink && !m_LifeLinkEffGameobject.empty()) {
    CleanAllLinkEffectGameObject();
    StopLifeLink();
  }
}

// With a parent the effect sits at that parent's origin; without one it becomes a sibling of the
// card and takes the card's position.
void EntityInPveBuffs::PlaceEffect(const Ref<EffSceneObject>& effect, const Handle<SceneObject>& parent) const {
  const auto& card = m_Stage.card;
  effect->Target->SetParent(parent ? parent : card->Parent(), false);
  effect->Target->SetActive(true);
  effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
  if (parent) {
    effect->Target->SetLocalPosition(Vector3(0));
  } else {
    effect->Target->SetPosition(card->Position());
  }
}

void EntityInPveBuffs::UpdateBuffs(EntityBase& entity, bool& sawLink) {
  std::set<int> present;
  for (const auto& buff : entity.GetBuffs()) {
    // The link buff is kept out of the set of present ids, as its effects are held per linked card
    // and not per buff.
    if (buff->tableId == kLifeLinkBuffId) {
      sawLink = true;
      UpdateLinks(entity);
      continue;
    }
    present.insert(buff->tableId);
    const auto entry = m_BuffGameObjects.find(buff->tableId);
    // An entry that is still null does not stop a new request, so a later Update may ask again;
    // the first effect to arrive takes the entry.
    if (entry != m_BuffGameObjects.end() && entry->second) continue;
    m_BuffGameObjects[buff->tableId] = nullptr;
    const auto row = TableMgr::GetDataRow<DRBuff>(buff->tableId);
    if (!row || row->BuffEff.empty()) continue;
    const int id = buff->tableId;
    EffGameObjectHelper::Create(row->BuffEff,
                                {&m_Stage.whileShown, [this, id](const Ref<EffSceneObject>& effect) {
                                   const auto slot = m_BuffGameObjects.find(id);
                                   // The buff may have ended, or another request may have filled
                                   // the entry, before this effect came.
                                   if (slot == m_BuffGameObjects.end() || slot->second || !effect->Target) {
                                     return EffGameObjectHelper::Recycle(effect);
                                   }
                                   PlaceEffect(effect, m_Stage.faces.EffectParent());
                                   slot->second = effect;
                                 }});
  }
  // Entries whose buff is gone are dropped: with entries 3 and 7 and only 7 present, 3 is recycled
  // and erased. The erase returns the next entry, which keeps the loop valid.
  for (auto entry = m_BuffGameObjects.begin(); entry != m_BuffGameObjects.end();) {
    if (present.contains(entry->first)) {
      ++entry;
      continue;
    }
    if (entry->second) EffGameObjectHelper::Recycle(entry->second);
    entry = m_BuffGameObjects.erase(entry);
  }
}

void EntityInPveBuffs::UpdateLinks(EntityBase& entity) {
  const auto link = EntityHelper::GetEntityBuffByTableId<LifeLinkState>(entity, kLifeLinkBuffId);
  if (!link) return;
  if (!m_LifeLink.IsRunning()) m_LifeLink = StartRoutine(m_Stage.whileShown, UpdateLifeLinkObjects());
  const auto row = TableMgr::GetDataRow<DRBuff>(kLifeLinkBuffId);
  std::set<int> linked;
  for (const int target : link->GetLinkedTargets()) {
    // The card's own serial id can be among the targets, and it gets no beam to itself.
    if (target == m_Stage.serialId) continue;
    linked.insert(target);
    // Here the entry alone is enough, even a null one, so a target is asked for once as long as it
    // stays linked.
    if (m_LifeLinkEffGameobject.contains(target)) continue;
    m_LifeLinkEffGameobject[target] = nullptr;
    if (!row || row->BuffEff.empty()) continue;
    EffGameObjectHelper::Create(row->BuffEff,
                                {&m_Stage.whileShown, [this, target](const Ref<EffSceneObject>& beam) {
                                   const auto slot = m_LifeLinkEffGameobject.find(target);
                                   if (slot == m_LifeLinkEffGameobject.end() || slot->second || !beam->Target) {
                                     return EffGameObjectHelper::Recycle(beam);
                                   }
                                   PlaceEffect(beam, m_Stage.faces.EffectParent());
                                   slot->second = beam;
                                   if (m_Stage.run && target != m_Stage.run->GetHeroSerialId()) SetHeroEntityInPve();
                                 }});
  }
  for (auto entry = m_LifeLinkEffGameobject.begin(); entry != m_LifeLinkEffGameobject.end();) {
    if (linked.contains(entry->first)) {
      ++entry;
      continue;
    }
    if (entry->second) EffGameObjectHelper::Recycle(entry->second);
    entry = m_LifeLinkEffGameobject.erase(entry);
  }
}

// Each beam lies between its two cards in the board's plane, scaled to the distance.
Routine EntityInPveBuffs::UpdateLifeLinkObjects() {
  // UpdateLinks starts this routine before it fills the map, so the first pass waits for the next
  // frame.
  co_await NextFrame();
  for (;;) {
    for (const auto& [target, beam] : m_LifeLinkEffGameobject) {
      if (!beam || !beam->Target || !m_Stage.board) continue;
      const auto card = m_Stage.board->GetEntityInPve(target);
      if (!card || !card->gameObject) continue;
      const Vector3 from = m_Stage.card->Position();
      const Vector3 way = card->gameObject->Position() - from;
      const float distance = glm::length(way);
      // The beam's up axis is turned towards the other card, with depth left out of the direction.
      beam->Target->SetRotation(FromToRotation(kUp, Vector3(way.x, way.y, 0)));
      // Half the distance along the turned axis puts the centre midway: for a card 4 units to the
      // right, the beam sits 2 units to the right.
      beam->Target->SetPosition(from + beam->Target->Rotation() * Vector3(0, distance * 0.5f, 0));
      // Only the length follows the distance: 4 units give 4 * 0.65 = 2.6 times the canvas scale,
      // while width and depth keep that scale.
      beam->Target->SetLocalScale(Vector3(EffSceneObject::kCanvasScale, distance * EffSceneObject::kCanvasScale * 0.65f,
                                          EffSceneObject::kCanvasScale));
    }
    co_await NextFrame();
  }
}

void EntityInPveBuffs::StopLifeLink() { m_LifeLink.Stop(); }

// The map is emptied before the beams are recycled, so a beam that arrives later finds no entry
// and is recycled by its own callback.
void EntityInPveBuffs::CleanAllLinkEffectGameObject() {
  for (const auto& [target, beam] : std::exchange(m_LifeLinkEffGameobject, {})) {
    if (beam) EffGameObjectHelper::Recycle(beam);
  }
  if (m_Stage.faces.Kind() == CardDefine::Hero) m_Stage.faces.SetSortingOrder(false);
}

void EntityInPveBuffs::CleanAllBuffGameObject() {
  for (const auto& [id, effect] : std::exchange(m_BuffGameObjects, {})) {
    if (effect) EffGameObjectHelper::Recycle(effect);
  }
}

// Update does not touch these effects; they stay until this call.
void EntityInPveBuffs::CleanOtherEffectGameObject() {
  for (const auto& effect : std::exchange(m_OtherEffSceneObject, {})) EffGameObjectHelper::Recycle(effect);
}

// The hero's card is looked up through the board, as these effects may belong to another card;
// without a board or a run nothing changes.
void EntityInPveBuffs::SetHeroEntityInPve() {
  if (!m_Stage.board || !m_Stage.run) return;
  if (const auto hero = m_Stage.board->GetEntityInPve(m_Stage.run->GetHeroSerialId())) hero->SetSortingOrder(true);
}

}  // namespace velmora
