#include "game/network/MessageDispatcher.h"

#include <algorithm>

#include "base/Log.h"

namespace velmora {

void MessageDispatcher::Add(int32_t messageId, HandlerCb handler) {
  std::vector<HandlerCb>& handlers = m_MsgEntries[messageId];
  // First, because a new receiver may have the address of one that is gone.
  std::erase_if(handlers, [](const HandlerCb& known) { return !known.Call; });
  if (std::ranges::find(handlers, handler.Owner, &HandlerCb::Owner) != handlers.end())
    return Log::Error("Message {0} has this handler already.", messageId);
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

void MessageDispatcher::CallHandlers(const Msg::Packet& message, int64_t handlerId) {
  const auto entry = m_MsgEntries.find(message.MessageId());
  if (entry == m_MsgEntries.end()) return;
  // Over a copy: adding and removing count from the next message on. A receiver or scope that has ended is silent at
  // once.
  for (const HandlerCb& handler : std::vector(entry->second)) {
    if (handler.HandlerId == handlerId) handler.Call(message);
  }
}

}  // namespace velmora
