/*
 * Keeps a table of handler lists indexed by event type id, and holds fired events until Update
 * hands them out in the order they came. Add and Remove swap in a changed copy of a list, so
 * FireNow can finish walking the old one while its handlers subscribe or unsubscribe.
 */
#include "dungeon/run/EventManager.h"

#include <utility>

#include "base/Containers.h"
#include "dungeon/PveLog.h"

namespace velmora::pve {

// Numbers event types from 0 without gaps, which lets the id serve as an index into
// m_EventHandlers.
int BaseEvent::NextId() {
  static int next = 0;
  return next++;
}

EventManager::Subscriptions EventManager::Find(int id) const {
  return IsValidIndex(m_EventHandlers, id) ? m_EventHandlers[id] : nullptr;
}

void EventManager::Add(int id, const void* subscriber, std::function<void(const BaseEvent&)> handler) {
  const Subscriptions current = Find(id);
  auto changed = current ? *current : std::vector<Subscription>();
  changed.push_back({subscriber, std::move(handler)});
  if (!IsValidIndex(m_EventHandlers, id)) m_EventHandlers.resize(id + 1);
  m_EventHandlers[id] = std::make_shared<const std::vector<Subscription>>(std::move(changed));
}

// Takes out only the subscriber's first entry for this event. The last removal leaves an empty
// list, not null, which is why FireNow tests for both.
void EventManager::Remove(int id, const void* subscriber) {
  const Subscriptions current = Find(id);
  if (!current) throw ClientCoreException(Format("Event '{0}' not exists any handler.", id));
  auto changed = *current;
  const auto found = std::ranges::find(changed, subscriber, &Subscription::subscriber);
  if (found == changed.end()) throw ClientCoreException(Format("Event '{0}' not exists specified handler.", id));
  changed.erase(found);
  m_EventHandlers[id] = std::make_shared<const std::vector<Subscription>>(std::move(changed));
}

void EventManager::FireNow(const BaseEvent& event) {
  if (const Subscriptions subscriptions = Find(event.Id()); subscriptions && !subscriptions->empty()) {
    for (const Subscription& subscription : *subscriptions) subscription.handler(event);
  } else if (PveLog::IsTracing()) {
    PveLog::Info("{0} no handler", TypeName(event.Type()));
  }
}

void EventManager::Update() {
  // The queue is emptied before the first handler runs, so a handler can fire events without
  // disturbing this loop.
  for (const BaseEvent& event : std::exchange(m_Events, {})) FireNow(event);
}

void EventManager::Shutdown() {
  m_Events.clear();
  m_EventHandlers.clear();
}

}  // namespace velmora::pve
