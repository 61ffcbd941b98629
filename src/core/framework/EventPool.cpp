/*
 * Keeps handler lists by event id and passes events to them, at once or from a queue. Fired events
 * enter the queue under its mutex; DeliverQueued takes them out one by one and sends each through
 * Deliver to CallHandlers, the path that FireNow uses too. The handler lists have no lock. The
 * count of running deliveries ties subscription changes to delivery: while it is above zero, Prune
 * erases nothing.
 */
#include "core/framework/EventPool.h"

#include <algorithm>
#include <atomic>

#include "base/Format.h"

namespace velmora {
namespace {

bool IsLive(const CallTarget& handler) { return static_cast<bool>(handler); }

// A handler whose scope has ended is silent but not empty.
void CheckNotEmpty(const CallTarget& handler) {
  if (handler == CallTarget()) throw ClientCoreException("Event handler is invalid.");
}

auto LiveAndEqualTo(const CallTarget& wanted) {
  return [&wanted](const CallTarget& handler) { return handler && handler == wanted; };
}

class ScopedCount {
 public:
  explicit ScopedCount(int& count) : m_Count(++count) {}
  ~ScopedCount() { --m_Count; }

 private:
  int& m_Count;
};

}  // namespace

// Atomic, since a first `Fire` on any thread may ask for an id. Counting starts at 1, so the
// default Id of 0 in BaseEventArgs stands for no event class.
int detail::NextEventId() {
  static std::atomic<int> last = 0;
  return ++last;
}

void EventPool::Add(int id, Handler<BaseEventArgs> handler) {
  CheckNotEmpty(handler);
  if (!m_Mode.AllowMultiHandler && m_EventHandlers.contains(id)) {
    throw ClientCoreException(Format("Event '{0}' not allow multi handler.", id));
  }
  if (!m_Mode.AllowDuplicateHandler && Holds(id, handler)) {
    throw ClientCoreException(Format("Event '{0}' not allow duplicate handler.", id));
  }
  // An unordered_map keeps references to its values valid as it grows, so a handler may subscribe
  // to a new event class while CallHandlers holds its own list.
  HandlerList& handlers = m_EventHandlers[id];
  Prune(handlers);
  handlers.push_back(std::move(handler));
}

void EventPool::Remove(int id, const CallTarget& handler) {
  CheckNotEmpty(handler);
  const auto list = m_EventHandlers.find(id);
  if (list == m_EventHandlers.end()) return;
  HandlerList& handlers = list->second;
  // A handler whose scope has ended can match nothing, so it is not searched for and does not
  // throw; pruning clears its slot.
  if (handler) {
    const auto found = std::ranges::find_if(handlers, LiveAndEqualTo(handler));
    if (found == handlers.end()) throw ClientCoreException(Format("Event '{0}' not exists specified handler.", id));
    *found = nullptr;
  }
  Prune(handlers);
}

bool EventPool::Holds(int id, const CallTarget& handler) const {
  CheckNotEmpty(handler);
  const auto list = m_EventHandlers.find(id);
  return list != m_EventHandlers.end() && std::ranges::any_of(list->second, LiveAndEqualTo(handler));
}

void EventPool::Prune(HandlerList& handlers) const {
  if (m_RunningDeliveries == 0) std::erase_if(handlers, std::not_fn(IsLive));
}

int EventPool::Count(int id) const {
  const auto list = m_EventHandlers.find(id);
  return list == m_EventHandlers.end() ? 0 : static_cast<int>(std::ranges::count_if(list->second, IsLive));
}

int EventPool::EventCount() const {
  const std::lock_guard lock(m_QueueMutex);
  return static_cast<int>(m_Events.size());
}

void EventPool::Enqueue(int id, Payload payload) {
  const std::lock_guard lock(m_QueueMutex);
  m_Events.push_back({id, std::move(payload)});
}

void EventPool::DeliverQueued() {
  while (true) {
    std::unique_lock lock(m_QueueMutex);
    if (m_Events.empty()) return;
    const Event event = std::move(m_Events.front());
    m_Events.pop_front();
    lock.unlock();
    Deliver({event.Id, event.EventArgs.get()});
  }
}

void EventPool::Deliver(const BaseEventArgs& event) {
  const auto list = m_EventHandlers.find(event.Id);
  // A list whose handlers have all ended counts as no handler, so the event goes on to the default
  // one.
  if (list != m_EventHandlers.end() && CallHandlers(list->second, event)) return;
  if (m_DefaultHandler) {
    m_DefaultHandler(event);
  } else if (!m_Mode.AllowNoHandler) {
    throw ClientCoreException(Format("Event '{0}' not allow no handler.", event.Id));
  }
}

bool EventPool::CallHandlers(HandlerList& handlers, const BaseEventArgs& event) {
  // Before the count goes up, because Prune does nothing while a delivery runs.
  Prune(handlers);
  const ScopedCount running(m_RunningDeliveries);
  bool called = false;
  // The size is read again on each pass: a handler may lengthen the list, or empty it through
  // Reset. With handlers A and B, a C added by A is called after B; a C added by B is not, as B
  // was found to be last before it ran.
  for (size_t i = 0; i < handlers.size(); ++i) {
    if (!handlers[i]) continue;
    // A handler added during the walk hears this event too, unless it was the last handler that added it.
    const bool isLast = std::none_of(handlers.begin() + i + 1, handlers.end(), IsLive);
    called = true;
    handlers[i](event);
    if (isLast) break;
  }
  return called;
}

void EventPool::Reset() {
  {
    const std::lock_guard lock(m_QueueMutex);
    m_Events.clear();
  }
  for (auto& [id, handlers] : m_EventHandlers) handlers.clear();
  // During a delivery the emptied lists stay in the map, since CallHandlers still refers to one of
  // them.
  if (m_RunningDeliveries == 0) m_EventHandlers.clear();
  m_DefaultHandler = nullptr;
}

}  // namespace velmora
