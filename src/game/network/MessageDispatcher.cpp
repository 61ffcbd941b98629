/*
 * Keeps a list of handlers for each message id, in the order they were added, and calls them when
 * a message is dispatched. A handler is known by its owner's address, which serves to refuse
 * duplicates and to remove. One whose receiver or scope has ended may stay in its list until the
 * next Add for that id clears it out.
 */
#include "game/network/MessageDispatcher.h"

#include <algorithm>

#include "base/Log.h"
#include "messages/PBTypeDB.h"

namespace velmora {

void MessageDispatcher::Add(int32_t messageId, HandlerCb handler) {
  std::vector<HandlerCb>& handlers = m_MsgEntries[messageId];
  // First, because a new receiver may have the address of one that is gone.
  std::erase_if(handlers, [](const HandlerCb& known) { return !known.Call; });
  // Only the owner is compared, so the same receiver is refused for this message even with another
  // target id.
  if (std::ranges::find(handlers, handler.Owner, &HandlerCb::Owner) != handlers.end()) {
    const auto type = PBTypeDB::FindType(messageId);
    return Log::Error("{0} has this handler already.", type ? std::string(type->FullName) : std::to_string(messageId));
  }
  handlers.push_back(std::move(handler));
}

void MessageDispatcher::Remove(const void* owner) {
  for (auto& [messageId, handlers] : m_MsgEntries) {
    std::erase_if(handlers, [owner](const HandlerCb& handler) { return handler.Owner == owner; });
  }
}

bool MessageDispatcher::Has(const void* owner) const {
  return std::ranges::any_of(m_MsgEntries, [owner](const auto& entry) {
    return std::ranges::any_of(entry.second, [owner](const HandlerCb& handler) { return handler.Owner == owner; });
  });
}

std::vector<const void*> MessageDispatcher::HandlersOf(int32_t messageId) const {
  std::vector<const void*> owners;
  if (const auto entry = m_MsgEntries.find(messageId); entry != m_MsgEntries.end()) {
    for (const HandlerCb& handler : entry->second) {
      // Ended handlers can still be in the list, so they are passed over here.
      if (handler.Call) owners.push_back(handler.Owner);
    }
  }
  return owners;
}

std::vector<int32_t> MessageDispatcher::HandledMessages() const {
  std::vector<int32_t> ids;
  // An id stays listed after its last handler is removed, because Remove empties the lists but
  // keeps their keys.
  for (const auto& [messageId, handlers] : m_MsgEntries) ids.push_back(messageId);
  std::ranges::sort(ids);
  return ids;
}

void MessageDispatcher::CallHandlers(const Msg::Packet& message, int64_t handlerId) {
  const auto entry = m_MsgEntries.find(message.MessageId());
  if (entry == m_MsgEntries.end()) return;
  // Over a copy: adding and removing count from the next message on. A receiver or scope that has ended is silent at
  // once.
  for (const HandlerCb& handler : std::vector(entry->second)) {
    // The ids must be equal: a handler added with 0 does not hear a message dispatched with 7.
    if (handler.HandlerId == handlerId) handler.Call(message);
  }
}

}  // namespace velmora
