#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace velmora {

// Compression for blocks of bytes and for folders. The core's composition root installs the client's own at start.
class IZipHelper {
 public:
  // Every one of them is called on the extracting thread.
  struct UnZipCallbacks {
    std::function<void()> Complete;
    std::function<void()> Failed;
    std::function<void(int64_t done, int64_t total)> Progress;
  };

  virtual ~IZipHelper() = default;

  virtual std::optional<std::string> Compress(std::string_view bytes) const = 0;
  // Nothing, too, for data that unpacks to more than `most` bytes, which it stops reading at once.
  virtual std::optional<std::string> Decompress(std::string_view bytes, size_t most) const = 0;
  virtual bool ZipFolder(const std::filesystem::path& srcFolder, const std::filesystem::path& targetFile) const = 0;
  [[nodiscard]] virtual std::jthread UnZip(std::filesystem::path zipFile, std::filesystem::path targetFolder,
                                           UnZipCallbacks callbacks) const = 0;
};

}  // namespace velmora

// Throws "Zip helper is invalid." while no helper is installed.
namespace velmora::Utility::Zip {

void SetZipHelper(std::unique_ptr<IZipHelper> helper);
const IZipHelper& Helper();

inline std::optional<std::string> Compress(std::string_view bytes) { return Helper().Compress(bytes); }
inline std::optional<std::string> Decompress(std::string_view bytes, size_t most) {
  return Helper().Decompress(bytes, most);
}

}  // namespace velmora::Utility::Zip
