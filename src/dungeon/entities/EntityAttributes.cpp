// An entity's stored attributes and their final values.
#include "dungeon/entities/EntityAttributes.h"

#include "dungeon/Rules.h"
#include "dungeon/effects/AttributeEffects.h"

namespace velmora::pve {
namespace {

using enum AttributeDefine;

// The attributes whose final value GetFinalAttribute lifts to 1; the others may go down to 0.
bool NeverBelowOne(AttributeDefine attribute) {
  return attribute == Attack || attribute == Intelligence || attribute == HPMax;
}

// None means that there is no cap. SetAttribute depends on nothing being stored under None, since
// it looks the result up with HasAttribute.
AttributeDefine MaximumOf(AttributeDefine attribute) {
  return attribute == HP ? HPMax : attribute == CritRate ? CritRateMax : attribute == DodgeRate ? DodgeRateMax : None;
}

}  // namespace

// Bonuses go in before reductions, and each step stops at zero. With base 10, +5, +20%, -3 and
// -50%, raised is 15 * 120 = 1800 and lowered is (1800 - 300) * 50 = 75000, which the last
// division scales back. subValue is multiplied by 100 because raised still carries the factor of
// its percentage.
int EntityAttributes::GetFinalAttributeInner(AttributeDefine attribute, int base) {
  // A modifier that depends on the very attribute it modifies sees the unmodified value.
  const auto index = static_cast<size_t>(attribute);
  // The range check has to come first, as the bitset is indexed right after it. The flag is kept
  // for each attribute, so a hook may still ask for the final value of a different one.
  if (index >= kAttributeCount || m_BeingRead[index]) return base;
  // The destructor clears the flag on every way out. A flag left set would make later reads of
  // this attribute return the bare base.
  struct Reading {
    std::bitset<kAttributeCount>::reference flag;
    ~Reading() { flag = false; }
  } reading{m_BeingRead[index] = true};

  HookRegistry& hooks = m_Entity.pve->hooks;
  const int addValue = hooks.SumFor(&IAttributeAddByValue::GetAttributeAddByValue, m_Entity, attribute);
  const int addPercent = hooks.SumFor(&IAttributeAddByPercent::GetAttributeAddByPercent, m_Entity, attribute);
  const int subValue = hooks.SumFor(&IAttributeSubtractByValue::GetAttributeSubtractByValue, m_Entity, attribute);
  const int subPercent = hooks.SumFor(&IAttributeSubtractByPercent::GetAttributeSubtractByPercent, m_Entity, attribute);
  const int64_t raised = int64_t{std::max(0, base + addValue)} * std::max(0, 100 + addPercent);
  const int64_t lowered = std::max<int64_t>(0, raised - subValue * 100) * std::max(0, 100 - subPercent);
  return static_cast<int>(lowered / PveDefine::PercentDefineSqrt);
}

// An override replaces only the stored base; the hooks still apply to it. An attribute that the
// entity lacks starts from 0, so bonuses can give it a value, and a missing Attack still reads as
// at least 1.
int EntityAttributes::GetFinalAttribute(AttributeDefine attribute, std::optional<int> overrideBaseValue) {
  const int value = GetFinalAttributeInner(attribute, overrideBaseValue.value_or(GetAttribute(attribute)));
  return std::max(NeverBelowOne(attribute) ? 1 : 0, value);
}

// It compares the value from before the floor of 1. A stored Attack of 1 that is reduced to 0
// gives false here, although GetFinalAttribute returns 1 and would look unchanged.
bool EntityAttributes::JudgeAttributePlusOrMinus(AttributeDefine attribute) {
  const int base = GetAttribute(attribute);
  return !NeverBelowOne(attribute) || GetFinalAttributeInner(attribute, base) >= base;
}

// Only the hero's number includes the hooks; for other entities it is the stored value.
int EntityAttributes::GetPersistentAttribute(AttributeDefine attribute) {
  return m_Entity.IsHero() ? GetFinalAttribute(attribute) : GetAttribute(attribute);
}

// A missing attribute and a stored zero both give 0; HasAttribute tells them apart.
int EntityAttributes::GetAttribute(AttributeDefine attribute) const {
  const IProperty* property = Stored(attribute);
  return property ? property->GetValue() : 0;
}

// Reads what is filed under this source without running hooks. If several were added for the same
// source and attribute, only the filed one counts, not their sum.
int EntityAttributes::GetAttribute(EffectSource source, AttributeDefine attribute) const {
  const auto properties = m_Properties.find(source);
  if (properties == m_Properties.end()) return 0;
  const auto property = properties->second.find(attribute);
  return property == properties->second.end() ? 0 : property->second->GetValue();
}

void EntityAttributes::SetAttribute(AttributeDefine attribute, int value) {
  if (!HasAttribute(attribute)) return;
  const AttributeDefine maximum = MaximumOf(attribute);
  // The cap is the final maximum, so bonuses to HPMax raise it: with a final HPMax of 60, setting
  // HP to 70 stores 60. There is no lower bound here, unlike in SubtractAttribute.
  if (HasAttribute(maximum)) value = std::min(value, GetFinalAttribute(maximum));
  Stored(attribute)->SetValue(value);
}

// Amounts of zero or less are ignored, so this can't raise a value. Taking 10 from 7 stores 0.
void EntityAttributes::SubtractAttribute(AttributeDefine attribute, int value) {
  if (value > 0 && HasAttribute(attribute)) Stored(attribute)->SetValue(std::max(0, GetAttribute(attribute) - value));
}

Ref<IProperty> EntityAttributes::AddAttribute(AttributeDefine attribute, int value, EffectSource source,
                                              int sourceParam) {
  const PropertyKind kind = ClassifyAttribute(attribute);
  if (kind.type == PropertyAddType::None) return nullptr;
  // An attribute of this kind has a single stored value, so a second add overwrites it through
  // SetAttribute, cap included, whatever source was passed. The first add goes on below, where no
  // cap is applied.
  if (kind.type == PropertyAddType::Modify && HasAttribute(attribute)) {
    SetAttribute(attribute, value);
    return nullptr;
  }

  const auto property = CreateProperty(m_Entity, kind, value);
  // File reads the source and the attribute from the property, so both must be set before it is
  // called. RemoveAttribute and AfterRead find its place by the same two keys.
  property->filedUnder = attribute;
  property->effectSource = source;
  property->effectSourceParam = sourceParam;
  File(property);
  m_PropertyList.push_back(property);
  // Each define is listed once, and RemoveAttribute doesn't take it out again.
  for (const AttributeDefine defined : {kind.target, AttackSubtractByValueToEnemy}) {
    if (!Contains(m_AttDefineList, defined)) m_AttDefineList.push_back(defined);
  }
  return property;
}

void EntityAttributes::AddAttributes(AttributeValues values) {
  for (const auto& [attribute, value] : values) AddAttribute(attribute, value);
}

// An earlier property under the same two keys loses its place here but stays in m_PropertyList.
// m_Stored holds a bare pointer that is valid only while m_Properties owns the property, so the
// two must change together.
void EntityAttributes::File(const Ref<IProperty>& property) {
  m_Properties[property->effectSource][property->filedUnder] = property;
  const auto index = static_cast<size_t>(property->filedUnder);
  if (property->effectSource == EffectSource::None && index < kAttributeCount) m_Stored[index] = property.Get();
}

void EntityAttributes::RemoveAttribute(const IProperty& property) {
  const int index = IndexOf(m_PropertyList, &property);
  if (index < 0) return;
  // This reference keeps the property alive while the list and the map let go of it; the argument
  // may refer to an object that they alone own.
  const Ref<IProperty> removed = m_PropertyList[index];
  removed->UnRegistTraitInterface();
  m_PropertyList.erase(m_PropertyList.begin() + index);

  // The newest one left of its source and attribute takes its place.
  auto& filed = m_Properties[removed->effectSource];
  if (const auto entry = filed.find(removed->filedUnder); entry != filed.end() && entry->second == removed) {
    filed.erase(entry);
    // Filing each match in list order leaves the newest in place. If A, B and C share both keys
    // and C is removed, A is filed, then B replaces it. Removing A instead never gets here,
    // because C holds the place.
    for (const auto& each : m_PropertyList) {
      if (each->effectSource == removed->effectSource && each->filedUnder == removed->filedUnder) File(each);
    }
    // If no other property took the place, m_Stored would still point at the removed one.
    IndexStoredAttributes();
  }
}

void EntityAttributes::RemoveAllAttribute() {
  for (const auto& property : m_PropertyList) property->UnRegistTraitInterface();
  // After a read, a filed property may be missing from the list, so the map is walked too. The map
  // itself is kept, because m_Stored points into it and the stored values must stay readable.
  for (const auto& [source, properties] : m_Properties) {
    for (const auto& [attribute, property] : properties) property->UnRegistTraitInterface();
  }
  m_PropertyList.clear();
}

// Reading makes two copies of each property, as the file holds it both by source and in the list. The listed ones are
// those that act, so they take their places by source again; a file without the properties by source gets them
// that way too. A property that is filed but no longer listed has left with all the others and keeps its copy.
void EntityAttributes::AfterRead() {
  for (auto& [source, properties] : m_Properties) {
    std::erase_if(properties, [](const auto& entry) { return !entry.second; });
  }
  for (const auto& property : m_PropertyList) File(property);
  // m_Stored isn't saved, and File sets it only for listed properties. The rebuild also picks up
  // those that are filed but not listed.
  IndexStoredAttributes();
}

void EntityAttributes::IndexStoredAttributes() {
  // Clearing first drops the pointers of attributes that no longer have a stored property.
  m_Stored.fill(nullptr);
  const auto stored = m_Properties.find(EffectSource::None);
  if (stored == m_Properties.end()) return;
  for (const auto& [attribute, property] : stored->second) {
    const auto index = static_cast<size_t>(attribute);
    if (index < kAttributeCount) m_Stored[index] = property.Get();
  }
}

// BuildAttributes calls this after the defaults, so a rolled value can overwrite a default one
// through AddAttribute.
void EntityAttributes::AddRandomAttributes() {
  for (const auto& [attribute, value] :
       EntityHelper::GetEntityRandomAttributes(*m_Entity.pve, m_Entity.tableId, m_AttributeTableId)) {
    AddAttribute(attribute, value);
  }
}

// Goes by the list alone, so values kept after RemoveAllAttribute are readable again but aren't
// restored as effects.
void EntityAttributes::Restore() {
  for (const auto& property : m_PropertyList) property->Restore();
}

void EntityAttributes::Fields(Archive& archive) {
  PVE_VISIT(archive, m_Properties, m_PropertyList, m_AttributeTableId, m_AttDefineList);
}

}  // namespace velmora::pve
