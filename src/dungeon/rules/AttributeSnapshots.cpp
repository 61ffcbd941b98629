/*
 * Reads the shown attributes of everyone in battle into a table, before an operation and again
 * after it, and sends the client a message for the values that changed or need redrawing. Both
 * passes run through Build, and Compare matches their rows by serial id. BuildAttributesBefore has
 * to run first, since each delta is measured against what m_Before holds at that moment. Each pass
 * also raises the run's best hero figures.
 */
#include "dungeon/rules/AttributeSnapshots.h"

#include <algorithm>

#include "dungeon/Rules.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/run/SinglePve.h"

namespace velmora::pve {

void AttributeSnapshots::Build(std::vector<Entry>& table) {
  const PveData& data = *m_Pve.pveData;
  table.clear();
  for (const auto& entity : data.entitiesInBattle) {
    if (!entity->InBattle()) continue;
    Entry entry{entity->serialId, {}};
    for (size_t i = 0; i < kShown.size(); ++i) {
      // An attribute that the entity lacks stays empty and is skipped in Compare, instead of
      // passing for a real 0.
      if (!entity->HasAttribute(kShown[i])) continue;
      entry.values[i] = entity->GetFinalAttribute(kShown[i]);
      if (entity->IsHero() && data.singlePve) RaiseBest(*data.singlePve, kShown[i], *entry.values[i]);
    }
    if (entity->CanInitProperty()) table.push_back(entry);
  }
}

// The settlement pays experience for the best attack and intelligence that the hero showed during the run.
void AttributeSnapshots::RaiseBest(SinglePve& dungeon, AttributeDefine attribute, int value) {
  if (attribute == AttributeDefine::Attack) dungeon.AttackMax = std::max(dungeon.AttackMax, value);
  if (attribute == AttributeDefine::Intelligence) dungeon.IntelligenceMax = std::max(dungeon.IntelligenceMax, value);
}

void AttributeSnapshots::BuildAttributesAfter(const AttributeChangeReason& reason) {
  Build(m_After);
  for (const Entry& entry : m_After) Compare(entry, reason);

  // The shield is drawn on the HP bar and can shrink while the HP stays.
  const auto hero = m_Pve.GetHero();
  if (hero && hero->Buffs().IsHaveBuffById(EnumValue(BuffCodeType::LifeShieldSkillState))) {
    const int hp = hero->GetFinalAttribute(AttributeDefine::HP);
    Send(hero->serialId, AttributeDefine::HP, hp, 0, AttributeChangeReason::Damage());
  }
}

void AttributeSnapshots::Compare(const Entry& after, const AttributeChangeReason& reason) {
  const int id = after.serialId;
  const auto entity = m_Pve.GetEntity(id);
  const auto before = FindIf(m_Before, [id](const Entry& entry) { return entry.serialId == id; });
  const bool dodged = reason.damageSubType == DamageSubType::Dodge && reason.defenderSerialId == id;
  int hpMaxDelta = 0;
  for (size_t i = 0; i < kShown.size(); ++i) {
    if (!after.values[i]) continue;
    const AttributeDefine attribute = kShown[i];
    int value = *after.values[i];
    // Without an earlier row the whole value is the delta: a card that has just appeared with 12
    // HP is sent as 12 with a delta of 12.
    int delta = value - (before ? before->values[i].value_or(0) : 0);
    if (before && attribute == AttributeDefine::HPMax) hpMaxDelta = delta;
    if (before && attribute == AttributeDefine::HP) {
      // If HPMax went from 20 to 25 while the HP stayed at 10, hpMaxDelta is 5, so the HP becomes
      // 15 and is sent with a delta of 5. It is written back to keep the entity in step with the
      // client. A falling maximum lowers the HP in the same way.
      value += hpMaxDelta;
      delta += hpMaxDelta;
      entity->SetAttribute(attribute, value);
    }

    const bool belowBase = !entity->Attributes().JudgeAttributePlusOrMinus(attribute);
    if (delta != 0) {
      Send(id, attribute, value, delta, reason);
    } else if (belowBase) {
      value = -value;
      Send(id, attribute, value, 0, reason);
    } else if (entity->IsMonster() && !entity->IsBoss()) {
      Send(id, attribute, value, 0, AttributeChangeReason::RefreshMonster());
    } else if (entity->IsHero()) {
      Send(id, attribute, value, 0, AttributeChangeReason::Refresh());
    }
    // Comes on top of the message above, so a dodge reaches the client with its own reason even
    // when the delta is 0.
    if (dodged) Send(id, attribute, value, delta, reason);
  }
}

void AttributeSnapshots::Send(int serialId, AttributeDefine attribute, int finalValue, int delta,
                              const AttributeChangeReason& reason) {
  AttributeChangeBehavior::ClientAttributeChange(m_Pve, serialId, attribute, finalValue, delta, reason);
}

}  // namespace velmora::pve
