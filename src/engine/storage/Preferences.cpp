#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "base/AppStatic.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/storage/StoragePaths.h"

namespace velmora {

Preferences& Preferences::Instance() { return AppStatic<Preferences>(); }

namespace {

// The settings are a few hundred short keys; a file far beyond that is not the client's, and is never read whole.
constexpr size_t kMostPreferenceBytes = 1 << 20;

constexpr std::string_view kUnreadableText = "FileSettingsUnreadable";
constexpr std::string_view kPartlyUnreadableText = "FileSettingsPartlyUnreadable";
constexpr std::string_view kNotSavedText = "FileSettingsNotSaved";

std::string_view Problem(BoundedRead::Status status) {
  return status == BoundedRead::Status::TooLarge ? "it is too large" : "it is no file that can be read";
}

}  // namespace

Preferences::Preferences() {
  const auto& folder = StoragePaths::Instance().Persistent;
  if (folder.empty()) return;
  m_File = folder / "preferences.json";
  const BoundedRead read = ReadFileUpTo(m_File, kMostPreferenceBytes);
  if (read.status == BoundedRead::Status::Absent) return;
  if (read.status != BoundedRead::Status::Read) {
    StartAfresh(Problem(read.status), kUnreadableText);
    return;
  }

  const auto stored = nlohmann::json::parse(read.bytes, nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) {
    StartAfresh("it holds no settings", kUnreadableText);
    return;
  }
  size_t dropped = 0;
  for (const auto& [key, value] : stored.items()) dropped += Keep(key, value) ? 0 : 1;
  if (dropped == 0) return;
  StartAfresh(Format("{0} of its values are of no kind that a setting has", dropped), kPartlyUnreadableText);
}

// The old file is kept, renamed, so that nothing of it is lost and no new settings are written over it.
void Preferences::StartAfresh(std::string_view problem, std::string_view notice) {
  // What could be read is written back in a new file.
  m_WritesAll = true;
  const auto aside = KeepAside(m_File);
  Log::Warning("{0} cannot be read, since {1}; it is kept as {2}.", m_File, problem,
               aside ? aside->filename().string() : std::string("it was"));
  FileNotices::Tell(notice, aside.value_or(m_File));
}

bool Preferences::Keep(const std::string& key, const nlohmann::json& value) {
  if (value.is_number_integer()) {
    // A number that no int holds would come back as another one.
    const bool fits = value.is_number_unsigned()
                          ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                          : std::in_range<int>(value.get<int64_t>());
    if (!fits) return false;
    m_Values[key] = static_cast<int>(value.get<int64_t>());
  } else if (value.is_number_float()) {
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return false;
    m_Values[key] = static_cast<float>(number);
  } else if (value.is_string()) {
    m_Values[key] = value.get<std::string>();
  } else {
    return false;
  }
  return true;
}

// The file as another client may have left it, with this one's changes; a file that holds no settings is replaced by
// this client's own.
std::string Preferences::Merged(const BoundedRead& current) const {
  auto stored = nlohmann::json::object();
  bool writesAll = true;
  if (!m_WritesAll && current.status == BoundedRead::Status::Read) {
    auto read = nlohmann::json::parse(current.bytes, nullptr, /*allow_exceptions=*/false);
    writesAll = !read.is_object();
    if (!writesAll) stored = std::move(read);
  }
  for (const auto& [key, value] : m_Values) {
    if (writesAll || m_Changed.contains(key)) std::visit([&](const auto& kept) { stored[key] = kept; }, value);
  }
  for (const std::string& key : m_Changed) {
    if (!m_Values.contains(key)) stored.erase(key);
  }
  return stored.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Preferences::Save() {
  if ((m_Changed.empty() && !m_WritesAll) || m_File.empty()) return true;
  if (UpdateFileAtomically(m_File, kMostPreferenceBytes,
                           [this](const BoundedRead& current) { return Merged(current); })) {
    m_Changed.clear();
    m_WritesAll = false;
    FileNotices::Settle(kNotSavedText);
    return true;
  }
  // Every change tries again, and the log and the player hear of it once.
  if (FileNotices::Tell(kNotSavedText, m_File)) Log::Error("Cannot write {0}: {1}.", m_File, std::strerror(errno));
  return false;
}

void Preferences::DeleteKey(std::string_view key) {
  if (m_Values.erase(std::string(key)) > 0) m_Changed.emplace(key);
}

void Preferences::DeleteAll() {
  m_Values.clear();
  m_Changed.clear();
  m_WritesAll = true;
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = m_Values.find(key);
  const T* value = found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  m_Values[std::string(key)] = std::move(value);
  m_Changed.emplace(key);
}

}  // namespace velmora
