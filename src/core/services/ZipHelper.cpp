/*
 * Packs and unpacks gzip blocks in memory with zlib, and zip archives on disk with libzip. The
 * block methods answer a failure with an empty optional. The archive code throws inside, and
 * ZipFolder and UnZip turn that into a logged false or a Failed callback. UnZip runs an Extraction
 * on a new thread, which takes the entries in order, writes each through a FileDraft and reports
 * progress. The callbacks are called on that thread, and the counter of running extractions is
 * atomic because threads share it.
 */
#include "core/services/ZipHelper.h"

#include <zip.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <ctime>
#include <memory>

#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Adding 16 to the window bits makes zlib write and expect the gzip wrapper in place of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kGzipMemoryLevel = 8;
// The gzip header holds its four time bytes here, after two identifying bytes, the method and the
// flags.
constexpr size_t kGzipTimeOffset = 4;
// A fixed modification time, so that equal content always compresses to equal bytes and an equal hash code.
constexpr std::array<uint8_t, 4> kGzipTime = {0x19, 0x86, 0x02, 0x20};
constexpr size_t kInflateStep = 4096;
constexpr size_t kExtractStep = 64 * 1024;
constexpr zip_uint32_t kZipLevel = 9;

std::atomic<int> runningExtractions;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ArchiveEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The deleter is zip_discard, so an archive that goes out of scope without zip_close, as after an
// exception, drops its changes and leaves the file on disk alone.
Archive OpenArchive(const fs::path& file, int flags) {
  int code = 0;
  Archive archive(zip_open(file.c_str(), flags, &code), &zip_discard);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ClientCoreException(Format("Can not open '{0}': {1}", file.string(), reason));
  }
  return archive;
}

// This only enters the file in the archive; libzip reads its content in zip_close, so the file has
// to stay in place until then.
void AddFile(zip_t* archive, const fs::path& file, const std::string& entryName) {
  zip_source_t* source = zip_source_file(archive, file.c_str(), 0, 0);
  const zip_int64_t index = source ? zip_file_add(archive, entryName.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    // The archive owns the source only after a successful add. Until then it is freed here, and a
    // null source does no harm.
    zip_source_free(source);
    throw ClientCoreException(zip_strerror(archive));
  }
  zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, kZipLevel);
  zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), std::time(nullptr), 0);
}

class Extraction {
 public:
  Extraction(const fs::path& zipFile, fs::path targetFolder, const ZipHelper::UnZipCallbacks& callbacks)
      : m_Archive(OpenArchive(zipFile, ZIP_RDONLY)),
        m_TargetFolder(std::move(targetFolder)),
        m_Callbacks(callbacks),
        m_Total(static_cast<int64_t>(fs::file_size(zipFile))) {}

  void Run(const std::stop_token& stop) {
    if (!OwnFolder::Reach(m_TargetFolder)) {
      throw ClientCoreException(
          Format("Can not make the folder '{0}': {1}", m_TargetFolder.string(), std::strerror(errno)));
    }
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(m_Archive.get(), 0));
    for (zip_uint64_t index = 0; index < count && !stop.stop_requested(); ++index) {
      ExtractEntry(index, stop);
    }
    // The compressed sizes leave out the archive's headers and directory, so the running position
    // ends short of the total. This last report closes the gap. A stopped extraction gets neither
    // call.
    if (!stop.stop_requested()) {
      m_Callbacks.Progress(m_Total, m_Total);
      m_Callbacks.Complete();
    }
  }

 private:
  void ExtractEntry(zip_uint64_t index, const std::stop_token& stop) {
    zip_stat_t entry;
    if (zip_stat_index(m_Archive.get(), index, 0, &entry) != 0) {
      throw ClientCoreException(zip_strerror(m_Archive.get()));
    }
    // The name is checked before any folder is made for it.
    const fs::path relative = RelativeOf(entry.name);
    if (!CreateOwnFolders(m_TargetFolder, relative.parent_path())) {
      throw ClientCoreException(Format("Can not make the folder of '{0}': {1}", entry.name, std::strerror(errno)));
    }
    // A name that ends in a slash, such as "a/b/", is a folder: its parent path is "a/b", which
    // has just been made, and there is no file to copy.
    if (relative.has_filename()) {
      CopyEntry(entry, m_TargetFolder / relative, stop);
    }
    // Added only after the entry is done, since ReportProgress counts the current entry's share on
    // top of the finished ones.
    m_Position += static_cast<int64_t>(entry.comp_size);
  }

  // Normalising first settles the inner steps: "a/../b" becomes "b" and is accepted, while
  // "a/../../b" becomes "../b" and is refused. A name with a root is refused as well.
  static fs::path RelativeOf(const char* entryName) {
    const fs::path relative = fs::path(entryName).lexically_normal();
    if (relative.empty() || relative.has_root_path() || *relative.begin() == "..") {
      throw ClientCoreException(Format("Entry '{0}' lies outside the target folder.", entryName));
    }
    return relative;
  }

  // The entry is written as the client writes its own files: whole or not at all, and never through a link that
  // stands at its place, which is replaced.
  void CopyEntry(const zip_stat_t& entry, const fs::path& target, const std::stop_token& stop) {
    const ArchiveEntry input(zip_fopen_index(m_Archive.get(), entry.index, 0), &zip_fclose);
    if (!input) {
      throw ClientCoreException(zip_strerror(m_Archive.get()));
    }
    const auto output = FileDraft::Begin(target);
    if (!output) {
      throw ClientCoreException(Format("Can not write '{0}': {1}", target.string(), std::strerror(errno)));
    }
    int64_t written = 0;
    // A stop is noticed between blocks of at most kExtractStep bytes, so a large entry need not be
    // finished first.
    while (!stop.stop_requested()) {
      const zip_int64_t count = zip_fread(input.get(), m_Buffer.data(), m_Buffer.size());
      if (count < 0) {
        throw ClientCoreException(zip_file_strerror(input.get()));
      }
      if (count == 0) {
        break;
      }
      if (!output->Write(std::string_view(m_Buffer.data(), static_cast<size_t>(count)))) {
        throw ClientCoreException(Format("Can not write '{0}': {1}", target.string(), std::strerror(errno)));
      }
      written += count;
      ReportProgress(entry, written);
    }
    // An extraction abandoned half way leaves the file as it was.
    if (!stop.stop_requested() && !output->Commit()) {
      throw ClientCoreException(Format("Can not write '{0}': {1}", target.string(), std::strerror(errno)));
    }
  }

  // Progress counts bytes of the archive, and the library tells only how much of an entry has come out.
  void ReportProgress(const zip_stat_t& entry, int64_t written) const {
    // With 300 archive bytes done and an entry of 200 packed and 1000 unpacked bytes, 500 bytes
    // written give a share of 0.5 and a position of 400. The lower bound of 1 avoids a division by
    // zero, and the upper bounds hold if the entry states too small a size.
    const double share = std::min(1.0, static_cast<double>(written) / std::max<double>(1, entry.size));
    const double position = static_cast<double>(m_Position) + share * static_cast<double>(entry.comp_size);
    m_Callbacks.Progress(static_cast<int64_t>(std::min(position, static_cast<double>(m_Total))), m_Total);
  }

  Archive m_Archive;
  fs::path m_TargetFolder;
  // Refers to the callbacks captured by the thread function in UnZip, which outlive the Extraction
  // made there.
  const ZipHelper::UnZipCallbacks& m_Callbacks;
  int64_t m_Total;
  int64_t m_Position = 0;
  std::vector<char> m_Buffer = std::vector<char>(kExtractStep);
};

}  // namespace

std::optional<std::string> ZipHelper::Compress(std::string_view bytes) const {
  if (bytes.empty()) {
    return std::string();
  }
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kGzipMemoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    return std::nullopt;
  }
  // deflateBound gives the largest size the output can take, so one deflate call with Z_FINISH is
  // enough and any status but Z_STREAM_END is a failure.
  std::string result(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(result.data());
  stream.avail_out = static_cast<uInt>(result.size());
  const int status = deflate(&stream, Z_FINISH);
  result.resize(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) {
    return std::nullopt;
  }
  // The checksum at the end of the gzip stream covers the content, not the header, so the time can
  // be overwritten afterwards.
  std::ranges::copy(kGzipTime, result.begin() + kGzipTimeOffset);
  return result;
}

std::optional<std::string> ZipHelper::Decompress(std::string_view bytes, size_t most) const {
  z_stream stream{};
  if (bytes.empty() || inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
    return std::nullopt;
  }
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());

  std::string result;
  std::array<uint8_t, kInflateStep> step;
  int status = Z_OK;
  // Input that breaks off early leaves inflate unable to go on; it then returns Z_BUF_ERROR, which
  // ends the loop and gives nothing.
  while (status == Z_OK) {
    stream.next_out = step.data();
    stream.avail_out = static_cast<uInt>(step.size());
    status = inflate(&stream, Z_NO_FLUSH);
    // Checked before appending, so the result never exceeds the limit and the subtraction can not
    // wrap. With a limit of 5000, a first step of 4096 bytes leaves 904, and a second step that
    // yields 905 is refused.
    if (static_cast<size_t>(stream.next_out - step.data()) > most - result.size()) {
      status = Z_BUF_ERROR;
      break;
    }
    result.insert(result.end(), step.data(), stream.next_out);
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) {
    return std::nullopt;
  }
  return result;
}

bool ZipHelper::ZipFolder(const fs::path& srcFolder, const fs::path& targetFile) const {
  try {
    fs::create_directories(srcFolder);  // not below the data folder: the release tool's staging folder
    Archive archive = OpenArchive(targetFile, ZIP_CREATE | ZIP_TRUNCATE);
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(srcFolder)) {
      // Folders get no entry of their own, so an empty one is missing from the archive.
      if (file.is_regular_file()) {
        AddFile(archive.get(), file.path(), file.path().lexically_relative(srcFolder).generic_string());
      }
    }
    // The files are read, compressed and written here. If that fails the archive is still open,
    // and the deleter discards it.
    if (zip_close(archive.get()) != 0) {
      throw ClientCoreException(zip_strerror(archive.get()));
    }
    static_cast<void>(archive.release());  // Closing has freed it.
    return true;
  } catch (const std::exception& error) {
    Log::Error("Exception when zip {0}", error.what());
    return false;
  }
}

int ZipHelper::Running() { return runningExtractions; }

std::jthread ZipHelper::UnZip(fs::path zipFile, fs::path targetFolder, UnZipCallbacks callbacks) const {
  // Counted before the thread starts, so Running already includes this extraction when UnZip
  // returns.
  ++runningExtractions;
  // Destroying the returned thread requests a stop and then waits for this function to end.
  return std::jthread([zipFile = std::move(zipFile), targetFolder = std::move(targetFolder),
                       callbacks = std::move(callbacks)](const std::stop_token& stop) {
    try {
      // The archive is opened on this thread too, so a file that can not be opened ends in Failed
      // and not in an exception for the caller.
      Extraction(zipFile, targetFolder, callbacks).Run(stop);
    } catch (const std::exception& error) {
      Console::Write(Console::Kind::Error, "{0}", error.what());
      callbacks.Failed();
    }
    --runningExtractions;
  });
}

}  // namespace velmora
