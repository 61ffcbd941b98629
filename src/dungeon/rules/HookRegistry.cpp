/*
 * Keeps one list of implementers for each hook slot, with an object at most once in a list; Remove
 * saves the reference in m_Retired before it erases the entry.
 */
#include "dungeon/rules/HookRegistry.h"

#include "base/Containers.h"
#include "dungeon/run/Pve.h"

namespace velmora::pve {

// Runs once for each hook type, when its kSlot is initialised, so a slot means the same hook in
// every registry.
size_t HookRegistry::NextSlot() {
  static size_t next = 0;
  if (next == kMaxHooks) throw ClientCoreException("There are more hooks than HookRegistry::kMaxHooks.");
  return next++;
}

int HookRegistry::IndexOf(size_t slot, const RunObject& object) const {
  const List& list = m_Lists[slot];
  for (int i = 0; i < CountOf(list); ++i) {
    if (list[i].object == &object) return i;
  }
  return -1;
}

void HookRegistry::Add(size_t slot, RunObject& object, void* hook, AttributeDefine only) {
  // A repeated registration keeps the first one's place and attribute filter.
  if (IndexOf(slot, object) < 0) m_Lists[slot].push_back({RefTo(&object), hook, only});
}

void HookRegistry::Remove(size_t slot, const RunObject& object) {
  const int index = IndexOf(slot, object);
  if (index < 0) return;
  List& list = m_Lists[slot];
  m_Retired.push_back(std::move(list[index].object));
  list.erase(list.begin() + index);
}

int HookRegistry::Count() const {
  int count = 0;
  for (const List& list : m_Lists) count += CountOf(list);
  return count;
}

HookRegistry& HooksOf(const RunObject& object) { return object.pve->hooks; }

}  // namespace velmora::pve
