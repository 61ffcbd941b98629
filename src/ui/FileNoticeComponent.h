#pragma once

#include "core/framework/ClientCoreComponent.h"

namespace velmora {

// Tells the player what became of the files that could not be read or written (base/Files.h). What came before the
// harbour first shows stands in one dialog over it; what comes later pops up in the toast line as it happens.
class FileNoticeComponent : public ClientCoreComponent {
 public:
  void Update() override;

 private:
  bool m_HarbourShown = false;
};

}  // namespace velmora
