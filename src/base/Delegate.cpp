#include "base/Delegate.h"

namespace velmora {

void CallTarget::SetReceiver(const Trackable& receiver) {
  m_Receiver = &receiver;
  m_ReceiverLife = receiver.Life();
}

std::shared_ptr<const Trackable> CallTarget::HoldReceiver() const {
  return m_Receiver ? m_Receiver->weak_from_this().lock() : nullptr;
}

}  // namespace velmora
