/*
 * Decides whether a run can be skipped. The constructor digests the state of the program and the
 * sources, Save stores that with a digest of the output folder, and IsUpToDate compares the stored
 * text with the present one.
 */
#include "pack/Stamp.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

namespace fs = std::filesystem;

constexpr std::string_view kStampFile = ".stamp";

std::string Describe(const fs::path& file) {
  std::error_code gone;
  const int64_t time = fs::last_write_time(file, gone).time_since_epoch().count();
  return Format("{0} {1} {2}\n", file, fs::file_size(file, gone), time);
}

std::string DescribeAll(const fs::path& folder) {
  std::string files;
  std::error_code noSuchFolder;
  for (const auto& entry : fs::recursive_directory_iterator(folder, noSuchFolder)) {
    // The stamp itself lies in the output folder, and saving it would otherwise change what it
    // describes.
    if (entry.is_regular_file() && entry.path().filename() != kStampFile) files += Describe(entry.path());
  }
  return files;
}

}  // namespace VELMORA_UNITY_ID

// The running program is an input as well, so a rebuilt packer runs again. The options are kept by
// reference and must outlive the stamp.
Stamp::Stamp(const Options& options)
    : m_Options(options), m_Inputs(Digest(Describe("/proc/self/exe") + DescribeAll(options.Project / "content"))) {}

bool Stamp::IsUpToDate() const {
  // The stamp records none of these requests, so they force a run.
  const bool asksForMore = m_Options.Strict || !m_Options.UpdateFolder.empty() || !m_Options.ExpansionFile.empty();
  return !asksForMore && ReadFile(m_Options.Out / kStampFile) == Current();
}

void Stamp::Save() const {
  if (!WriteFileAtomically(m_Options.Out / kStampFile, Current())) Log::Warning("Cannot write to {0}.", m_Options.Out);
}

std::string Stamp::Current() const { return m_Inputs + Digest(DescribeAll(m_Options.Out)); }

}  // namespace velmora::pack
