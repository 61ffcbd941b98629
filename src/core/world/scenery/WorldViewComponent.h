#pragma once

#include "base/Trackable.h"

namespace velmora {

// Base of a scenery view whose resources may arrive after it has been destroyed.
class WorldViewComponent : public Trackable {
 public:
  bool IsViewInitFinish() const { return m_ViewInitFinished; }
  bool IsViewDestroy() const { return m_ViewDestroy; }

 protected:
  void OnInit() { m_ViewInitFinished = m_ViewDestroy = false; }
  void OnLoadResComplete() { m_ViewInitFinished = true; }
  void OnDestroy() { m_ViewDestroy = true; }

 private:
  bool m_ViewInitFinished = false;
  bool m_ViewDestroy = false;
};

}  // namespace velmora
