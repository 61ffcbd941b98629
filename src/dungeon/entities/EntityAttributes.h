#pragma once

#include <array>
#include <bitset>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "dungeon/effects/EffectBase.h"

namespace velmora::pve {

class Archive;
class EntityBase;

// An entity's attributes: the stored values and the bonuses, each a property, and the final values that the rules
// read. Only those of source None count as stored; all others act through the attribute hooks. A property is filed
// under the attribute that it was added as, such as AttackAddByValue for a bonus to Attack.
class EntityAttributes {
 public:
  // One property for each source and attribute: the one added last.
  using Properties = std::map<EffectSource, std::map<AttributeDefine, Ref<IProperty>>>;
  using AttributeValues = std::initializer_list<std::pair<AttributeDefine, int>>;

  explicit EntityAttributes(EntityBase& entity) : m_Entity(entity) {}
  EntityAttributes(const EntityAttributes&) = delete;
  EntityAttributes& operator=(const EntityAttributes&) = delete;

  // The value that rules read. It is never cached: the hooks behind it can draw random numbers.
  int GetFinalAttribute(AttributeDefine attribute, std::optional<int> overrideBaseValue = {});
  // False when modifiers have pushed attack, intelligence or maximum HP below the stored value.
  bool JudgeAttributePlusOrMinus(AttributeDefine attribute);
  // What a card compares its numbers with to colour them.
  int GetPersistentAttribute(AttributeDefine attribute);
  bool HasAttribute(AttributeDefine attribute) const { return Stored(attribute) != nullptr; }
  int GetAttribute(AttributeDefine attribute) const;
  int GetAttribute(EffectSource source, AttributeDefine attribute) const;
  // Capped by the attribute's maximum, if it has one. Nothing happens to an attribute that the entity lacks.
  void SetAttribute(AttributeDefine attribute, int value);
  void SubtractAttribute(AttributeDefine attribute, int value);
  // Empty when nothing was made: for an attribute that is no property, and for a stored one that was only set.
  Ref<IProperty> AddAttribute(AttributeDefine attribute, int value, EffectSource source = EffectSource::None,
                              int sourceParam = 0);
  void AddAttributes(AttributeValues values);
  // Those of the DRMazeattributes row rolled for the entity.
  void AddRandomAttributes();
  // The newest one left of the same source and attribute, if any, takes its place under the two.
  void RemoveAttribute(const IProperty& property);
  // The properties stop acting; the stored values stay readable.
  void RemoveAllAttribute();
  // Every property added and not removed, in the order they came.
  const std::vector<Ref<IProperty>>& GetAttributes() const { return m_PropertyList; }
  const Properties& GetAllAttributes() const { return m_Properties; }
  const std::vector<AttributeDefine>& GetAttributeDefines() const { return m_AttDefineList; }
  // The DRMazeattributes row that was rolled for the entity.
  int GetAttributeTableId() const { return m_AttributeTableId; }

  void Restore();
  void Fields(Archive& archive);
  // A file holds the properties twice, and reading makes each one twice.
  void AfterRead();

 private:
  static constexpr size_t kAttributeCount = static_cast<size_t>(AttributeDefine::Max);

  IProperty* Stored(AttributeDefine attribute) const {
    const auto index = static_cast<size_t>(attribute);
    return index < kAttributeCount ? m_Stored[index] : nullptr;
  }
  void File(const Ref<IProperty>& property);
  void IndexStoredAttributes();
  int GetFinalAttributeInner(AttributeDefine attribute, int base);

  EntityBase& m_Entity;
  Properties m_Properties;
  std::vector<Ref<IProperty>> m_PropertyList;
  int m_AttributeTableId = 0;
  std::vector<AttributeDefine> m_AttDefineList;
  // Those of source None, for the reads that every rule makes.
  std::array<IProperty*, kAttributeCount> m_Stored{};
  // The attributes whose final value is being worked out right now.
  std::bitset<kAttributeCount> m_BeingRead;
};

}  // namespace velmora::pve
