#include "base/LookAlike.h"

#include <unicode/uchar.h>
#include <unicode/uspoof.h>

#include <functional>
#include <memory>
#include <unordered_map>

#include "base/Strings.h"

namespace velmora {
namespace {

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// The confusable skeletons of UTS #39, and a note of those already asked for: a list of names compares each with
// all the others.
class Skeletons {
 public:
  static Skeletons& Instance() {
    thread_local Skeletons skeletons;
    return skeletons;
  }

  const std::string& Of(std::string_view name) {
    if (const auto known = m_Known.find(name); known != m_Known.end()) return known->second;
    if (m_Known.size() >= kMostKept) m_Known.clear();
    // The marks on the letters and the case of the letters are set aside as well: "Jàck", "jack" and "Jack" are one
    // captain to a player who glances at a list.
    std::string looks = WithoutBlanks(Skeleton(name), /*foldCase=*/true);
    looks = WithoutBlanks(Skeleton(looks), /*foldCase=*/false);
    return m_Known.emplace(std::string(name), std::move(looks)).first->second;
  }

 private:
  static constexpr size_t kMostKept = 4096;

  Skeletons() {
    UErrorCode status = U_ZERO_ERROR;
    m_Checker.reset(uspoof_open(&status));
    if (U_FAILURE(status)) m_Checker.reset();
  }

  std::string Skeleton(std::string_view name) const {
    if (!m_Checker) return std::string(name);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = static_cast<int32_t>(name.size());
    std::string skeleton(name.size() * 2 + 8, '\0');
    int32_t written = uspoof_getSkeletonUTF8(m_Checker.get(), 0, name.data(), length, skeleton.data(),
                                             static_cast<int32_t>(skeleton.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      status = U_ZERO_ERROR;
      skeleton.resize(static_cast<size_t>(written));
      written = uspoof_getSkeletonUTF8(m_Checker.get(), 0, name.data(), length, skeleton.data(), written, &status);
    }
    if (U_FAILURE(status)) return std::string(name);
    skeleton.resize(static_cast<size_t>(written));
    return skeleton;
  }

  static std::string WithoutBlanks(std::string_view text, bool foldCase) {
    std::string kept;
    for (size_t position = 0; position < text.size();) {
      const char32_t codePoint = DecodeUtf8(text, position);
      if (IsBlankCharacter(codePoint)) continue;
      AppendUtf8(kept, foldCase
                           ? static_cast<char32_t>(u_foldCase(static_cast<UChar32>(codePoint), U_FOLD_CASE_DEFAULT))
                           : codePoint);
    }
    return kept;
  }

  struct Close {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
  };
  std::unique_ptr<USpoofChecker, Close> m_Checker;
  std::unordered_map<std::string, std::string, StringHash, std::equal_to<>> m_Known;
};

}  // namespace

std::string Skeleton(std::string_view name) { return Skeletons::Instance().Of(name); }

}  // namespace velmora
