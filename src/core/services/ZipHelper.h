#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace velmora {

// gzip for blocks of bytes, zip for folders.
class ZipHelper {
 public:
  // Every one of them is called on the extracting thread.
  struct UnZipCallbacks {
    std::function<void()> Complete;
    std::function<void()> Failed;
    std::function<void(int64_t done, int64_t total)> Progress;
  };

  // Empty input stays empty; nothing if the compression fails.
  static std::optional<std::string> Compress(std::string_view bytes);
  // Nothing for input that is empty or not a whole gzip stream.
  static std::optional<std::string> Decompress(std::string_view bytes);

  // Returns whether the archive was written; a failure is logged.
  static bool ZipFolder(const std::filesystem::path& srcFolder, const std::filesystem::path& targetFile);

  // Extracts on a thread of its own. Dropping the result abandons the extraction without a further callback.
  [[nodiscard]] static std::jthread UnZip(std::filesystem::path zipFile, std::filesystem::path targetFolder,
                                          UnZipCallbacks callbacks);
};

}  // namespace velmora
