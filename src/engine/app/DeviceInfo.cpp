/*
 * Collects facts about the machine from the system's files, uname and SDL when the shared
 * DeviceInfo is constructed, and hashes two of them into an identifier.
 */
#include "engine/app/DeviceInfo.h"

#include <SDL.h>
#include <openssl/sha.h>
#include <sys/utsname.h>

#include "base/AppStatic.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Hex.h"

namespace velmora {
namespace {

// A file of the system's, read without waiting on it; empty when there is none.
std::string FirstLine(const char* path) {
  const std::string text = ReadFile(path).value_or("");
  return text.substr(0, text.find('\n'));
}

// The first 16 of the digest's 32 bytes become 32 hex digits. Changing the prefix or the length
// gives every machine a new id.
std::string DeriveId(const std::string& machine) {
  const std::string salted = "velmora:" + machine;
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest.data());
  return ToHex(std::span(digest).first(16));
}

std::string PreferredLocale() {
  // SDL returns the whole list as one block, so a single free releases it. An entry without a
  // language ends the list, hence the check on the first.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  if (!locales || !locales->language) return {};
  return locales->country ? Format("{0}_{1}", locales->language, locales->country) : locales->language;
}

}  // namespace

DeviceInfo& DeviceInfo::Instance() { return AppStatic<DeviceInfo>(); }

DeviceInfo::DeviceInfo()
    : Model(FirstLine("/sys/devices/virtual/dmi/id/product_name")),
      Locale(PreferredLocale()),
      ProcessorCount(SDL_GetCPUCount()),
      MemoryMegabytes(SDL_GetSystemRAM()) {
  utsname system{};
  uname(&system);
  Name = system.nodename;
  OperatingSystem = std::string(system.sysname) + " " + system.release;
  ProcessorType = system.machine;
  if (Model.empty()) Model = "PC";
  // Name is part of the hashed text, so this must come after uname has filled it.
  UniqueId = DeriveId(FirstLine("/etc/machine-id") + Name);
}

}  // namespace velmora
