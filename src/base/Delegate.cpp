/*
 * Ties a callback to its receiver's lifetime and keeps a shared receiver alive during the call.
 */
#include "base/Delegate.h"

#include "base/Log.h"
#include "base/Signal.h"

namespace velmora {

void CallTarget::SetReceiver(const Trackable& receiver) {
  m_Receiver = &receiver;
  m_ReceiverLife = receiver.Life();
}

std::shared_ptr<const Trackable> CallTarget::HoldReceiver() const {
  // Call only while the receiver lives; one without a shared owner yields null.
  return m_Receiver ? m_Receiver->weak_from_this().lock() : nullptr;
}

void LogDuplicateListener() { Log::Error("A listener is added twice to one signal."); }

}  // namespace velmora
