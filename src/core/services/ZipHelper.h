#pragma once

#include "core/framework/ZipUtility.h"

namespace velmora {

// gzip for blocks of bytes, zip for folders.
class ZipHelper final : public IZipHelper {
 public:
  // Empty input stays empty; nothing if the compression fails.
  std::optional<std::string> Compress(std::string_view bytes) const override;
  // Nothing for input that is empty or not a whole gzip stream, or that unpacks to more than `most` bytes.
  std::optional<std::string> Decompress(std::string_view bytes, size_t most) const override;

  // Returns whether the archive was written; a failure is logged.
  bool ZipFolder(const std::filesystem::path& srcFolder, const std::filesystem::path& targetFile) const override;

  // Extracts on a thread of its own. Dropping the result abandons the extraction without a further callback.
  [[nodiscard]] std::jthread UnZip(std::filesystem::path zipFile, std::filesystem::path targetFolder,
                                   UnZipCallbacks callbacks) const override;
  // How many extractions are running, each until its last callback has been made: while one is, a test that steps
  // the client waits for it as for an answer, in no time of the client's.
  static int Running();
};

}  // namespace velmora
