#include "base/Trackable.h"

namespace velmora {

Trackable::~Trackable() {
  if (m_Alive) *m_Alive = false;
}

Lifetime Trackable::Life() const {
  if (!m_Alive) m_Alive = std::make_shared<bool>(true);
  return Lifetime(m_Alive);
}

void Trackable::EndLife() {
  if (!m_Alive) m_Alive = std::make_shared<bool>();
  *m_Alive = false;
}

void Trackable::RenewLife() {
  if (m_Alive) *m_Alive = false;
  m_Alive.reset();
}

}  // namespace velmora
