#include "core/framework/VerifierUtility.h"

#include <openssl/evp.h>

#include "base/Crc32.h"
#include "base/Files.h"
#include "base/Hex.h"

namespace velmora::Utility {
namespace {

Verifier::Checksum ChecksumOf(std::string_view bytes) {
  const uint32_t crc = Crc32(bytes);
  return {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)};
}

}  // namespace

Verifier::Checksum Verifier::GetCrc32(ByteView bytes) {
  return ChecksumOf({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

Verifier::Checksum Verifier::GetCrc32(const std::filesystem::path& fileName) {
  const auto content = ReadFile(fileName);
  return content ? ChecksumOf(*content) : Zero;
}

std::string Verifier::GetMD5(ByteView bytes) {
  std::array<uint8_t, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw ClientCoreException("MD5 is not available.");
  }
  return ToHex(digest);
}

Bytes Encryption::GetXorBytes(ByteView bytes, ByteView code, int length) {
  if (code.empty()) throw ClientCoreException("Code length is invalid.");
  Bytes result(bytes.begin(), bytes.end());
  const size_t count = length < 1 ? result.size() : std::min<size_t>(length, result.size());
  for (size_t i = 0; i < count; ++i) result[i] ^= code[i % code.size()];
  return result;
}

}  // namespace velmora::Utility
