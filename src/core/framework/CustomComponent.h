#pragma once

#include "core/framework/ClientCoreComponent.h"
#include "core/framework/DispatchMain.h"
#include "core/framework/VelmoraSdkService.h"

namespace velmora {

// The last of the core's components in a frame: it runs what other threads have handed to the main one.
class CustomComponent : public ClientCoreComponent {
 public:
  void Update() override { m_DispatchMain.Update(); }

  // Take the reference on the main thread and give that to the worker.
  velmora::DispatchMain& DispatchMain() { return m_DispatchMain; }
  const IVelmoraSDkService& VelmoraSdkService() const { return m_VelmoraSdkService; }

 private:
  velmora::DispatchMain m_DispatchMain;
  VelmoraSdkServiceAndroid m_VelmoraSdkService;
};

}  // namespace velmora
