#pragma once

#include <thread>

#include "core/launch/procedures/LaunchProcedure.h"

namespace velmora {

struct ApplicationFocusEvent;

// Extracts the expansion file into the read-write folder. However that ends, the version check follows and downloads
// what is missing.
class ProcedureUnZipObb final : public LaunchProcedure {
 public:
  void OnEnter(ProcedureOwner& owner) override;
  void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

 private:
  void CheckPermission();
  void OnApplicationFocus(const ApplicationFocusEvent& event);
  void StartUnZip();
  // Waits for the thread, which must not outlive the services that it reports to.
  void StopUnZip() { m_Extraction = {}; }

  int m_RequestStorageCount = 0;
  bool m_IsRequestStoragePermissionIng = false;
  std::jthread m_Extraction;
};

}  // namespace velmora
