/*
 * Files each feature's state as text under its struct's name. SlotOf finds or makes the slot, Load
 * fills a new struct from its section, and Describe refreshes the sections before it transfers
 * them.
 */
#include "sandbox/SavedStates.h"

#include "base/Exception.h"

namespace velmora::sandbox {

SavedStates::Slot& SavedStates::SlotOf(const std::type_info& type) {
  if (const auto found = m_Slots.find(type); found != m_Slots.end()) return found->second;

  // "a::b::Stock" gives "Stock", so structs from two namespaces could claim one section.
  const std::string name = Split(TypeName(type), "::").back();
  for (const auto& [other, slot] : m_Slots) {
    if (slot.Name == name) throw ClientCoreException("Two features call their state " + name + ".");
  }
  return m_Slots[type] = {.Name = name};
}

void SavedStates::Load(Slot& slot) {
  if (m_Sections.contains(slot.Name)) LoadFromText(m_Sections[slot.Name], slot.Describe);
}

void SavedStates::Describe(Archive& archive) {
  for (const auto& [type, slot] : m_Slots) {
    if (slot.State) m_Sections[slot.Name] = SaveToText(slot.Describe);
  }
  archive.TransferSections(m_Sections);
}

}  // namespace velmora::sandbox
