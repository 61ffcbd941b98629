/*
 * Writes an entity's numbers into the text elements of whichever kind the faces show. The entity
 * is looked up again through the run and serial id at each use, so no pointer to it is kept. The
 * texts themselves serve as the record of what is displayed: Shown reads them back, and UpdateHp
 * and the two IsCanUpdate tests compare against that. Faces must have shown a kind before these
 * methods run.
 */
#include "pve/screens/battle/EntityInPveFigures.h"

#include <cstdlib>

#include "base/Format.h"
#include "dungeon/entities/EntityBase.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/ui/Text.h"
#include "pve/screens/battle/EntityInPveFaces.h"
#include "pve/screens/battle/PveClient.h"

namespace velmora {

using namespace pve;

EntityInPveFigures::EntityInPveFigures(Stage stage) : m_Stage(std::move(stage)) {}

Ptr<EntityBase> EntityInPveFigures::Entity() const {
  return m_Stage.run ? m_Stage.run->GetEntity(m_Stage.serialId).Get() : nullptr;
}

int EntityInPveFigures::Shown(const Handle<Text>& text) {
  // Missing, empty or unreadable text counts as 0, so a caller that must tell blank from zero has
  // to test the text itself.
  return text ? TryParse<int>(text->GetText()).value_or(0) : 0;
}

void EntityInPveFigures::ShowEntity(EntityBase& entity) {
  const auto& shown = m_Stage.faces.Shown();
  // Blank health text makes UpdateHp write even if the number is the same as the last entity's.
  // Attack and intelligence stay blank if the entity is dead or invalid, since their updates then
  // return early.
  for (const auto* text : {&shown.hpText, &shown.attackText, &shown.intelligenceText}) {
    if (*text) (*text)->SetText("");
  }
  UpdateHp(entity.GetFinalAttribute(AttributeDefine::HP));
  UpdateIntelligence(entity.GetFinalAttribute(AttributeDefine::Intelligence));
  UpdateAttack(entity.GetFinalAttribute(AttributeDefine::Attack));
}

void EntityInPveFigures::UpdateAttack(int value) {
  const auto entity = Entity();
  const auto& text = m_Stage.faces.Shown().attackText;
  // A dead or invalid entity keeps its last figure. If no entity is found, the value is still
  // written.
  if (!text ||
      (entity && (entity->GetEntityState() == EntityState::Die || entity->GetEntityState() == EntityState::Invalid))) {
    return;
  }
  text->SetText(std::to_string(std::abs(value)));
  PveClient::ResetAttributeTextColor(text, entity.Get(), value, AttributeDefine::Attack);
}

void EntityInPveFigures::UpdateIntelligence(int value) {
  const auto entity = Entity();
  const auto& text = m_Stage.faces.Shown().intelligenceText;
  if (!text ||
      (entity && (entity->GetEntityState() == EntityState::Die || entity->GetEntityState() == EntityState::Invalid))) {
    return;
  }
  text->SetText(std::to_string(std::abs(value)));
  PveClient::ResetAttributeTextColor(text, entity.Get(), value, AttributeDefine::Intelligence);
}

void EntityInPveFigures::UpdateHp(int value) {
  const auto& text = m_Stage.faces.Shown().hpText;
  // The empty test lets a health of 0 be written on a blank card, because blank text also reads as
  // 0.
  if (!text || (!text->GetText().empty() && Shown(text) == value)) return;
  const auto entity = Entity();
  // The hero's text takes the entity's current health in place of the value passed in; other kinds
  // show the value given.
  const int shown =
      m_Stage.faces.Kind() == CardDefine::Hero && entity ? entity->GetFinalAttribute(AttributeDefine::HP) : value;
  text->SetText(std::to_string(std::abs(shown)));
  PveClient::ResetAttributeTextColor(text, entity.Get(), shown, AttributeDefine::HP);
}

void EntityInPveFigures::UpdateRound(EntityBase& entity) {
  const auto& shown = m_Stage.faces.Shown();
  if (!shown.attackRound) return;
  const int rounds = EntityHelper::GetRoundDesc(entity);
  // A negative count hides the group, while 0 still shows.
  shown.attackRound->SetActive(rounds >= 0);
  if (shown.attackRoundText) shown.attackRoundText->SetText(std::to_string(rounds));
}

void EntityInPveFigures::UpAttributeOnRotate() {
  const auto entity = Entity();
  if (!entity) return;
  UpdateHp(entity->GetFinalAttribute(AttributeDefine::HP));
  UpdateAttack(entity->GetFinalAttribute(AttributeDefine::Attack));
}

bool EntityInPveFigures::IsCanUpdateByHp(int finalValue, int deltaValue) const {
  if (m_Stage.damageSubType == DamageSubType::SuckBlood) return true;
  const int shown = Shown(m_Stage.faces.Shown().hpText);
  switch (EntityHelper::GetEntityType(m_Stage.tableId)) {
    // A hero showing 30 with a final value of 30 still updates on a gain of 5, but not on a change
    // of -5. A monster in the same state updates in neither case.
    case EntityType::Hero: return deltaValue >= 1 || finalValue != shown;
    case EntityType::Attendant:
    case EntityType::Monster: return finalValue != shown;
    default: return finalValue != 0;
  }
}

bool EntityInPveFigures::IsCanUpdateByAttack(int finalValue, int /*deltaValue*/) const {
  // Only a monster is held back when its attack text already shows the final value; the change
  // itself plays no part.
  return EntityHelper::GetEntityType(m_Stage.tableId) != EntityType::Monster ||
         finalValue != Shown(m_Stage.faces.Shown().attackText);
}

}  // namespace velmora
