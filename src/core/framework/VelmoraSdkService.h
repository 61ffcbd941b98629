#pragma once

#include <string>

namespace velmora {

// What only the device's side knows about the installed package.
class IVelmoraSDkService {
 public:
  virtual ~IVelmoraSDkService() = default;

  virtual std::string GetPackageName() const = 0;
  virtual int GetVersionCode() const = 0;
  virtual std::string GetApkExpandsionFileRootPath() const = 0;
};

// Asks across the native bridge. A call that fails is reported to the console and yields an empty text or 0.
class VelmoraSdkServiceAndroid final : public IVelmoraSDkService {
 public:
  std::string GetPackageName() const override;
  int GetVersionCode() const override;
  std::string GetApkExpandsionFileRootPath() const override;
};

}  // namespace velmora
