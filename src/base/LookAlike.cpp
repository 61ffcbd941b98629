/*
 * Folds a name into a look-alike key, and keeps the directory that judges whether a captain can be
 * shown by name alone. Meet stores the name with its key in m_ById and adds to the key's count in
 * m_ByKey; Forget and ForgetAll take both back once the captain's last role goes. The two maps
 * must change together: a count equals the number of entries with that key, and empty keys are not
 * counted. KeyIsShared reads this count, and Judged turns its answer into a Look.
 */
#include "base/LookAlike.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>

#include "base/AppStatic.h"
#include "base/Strings.h"

namespace velmora {
namespace {

// ICU's skeletons of UTS #39 and its folding of width. Both are tables that ICU loads once; the checker is
// not shared between threads.
class Folding {
 public:
  static Folding& Instance() {
    thread_local Folding folding;
    return folding;
  }

  // The second skeleton is needed because folding case can make a letter that has a skeleton of
  // its own: "Max" passes the first unchanged, folds to "max" and ends as "rnax", which "max"
  // reaches at once.
  std::string Key(std::string_view name) const {
    // Fullwidth and other compatibility forms become their plain letters before the skeleton is taken, which maps
    // look-alikes of other scripts but not "Ｉ" to "I".
    std::string looks = WithoutBlanks(Skeleton(Folded(name)), /*foldCase=*/true);
    // The marks on the letters and the case of the letters are set aside as well: "Jàck", "jack" and "Jack" are one
    // captain to a player who glances at a list.
    return WithoutBlanks(Skeleton(looks), /*foldCase=*/false);
  }

 private:
  // Either half may fail to load and stays null; Folded or Skeleton then hands names back
  // unchanged, so keys are still made but catch fewer look-alikes.
  Folding() {
    UErrorCode status = U_ZERO_ERROR;
    m_Checker.reset(uspoof_open(&status));
    if (U_FAILURE(status)) m_Checker.reset();
    // ICU calls do nothing when handed a failed status, so a failure above must not carry over.
    status = U_ZERO_ERROR;
    m_Width = unorm2_getNFKCInstance(&status);
    if (U_FAILURE(status)) m_Width = nullptr;
  }

  // Each failure, malformed UTF-8 included, returns the name as it came.
  std::string Folded(std::string_view name) const {
    // Plain ASCII has no width to fold.
    if (!m_Width || std::ranges::all_of(name, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
      return std::string(name);
    UErrorCode status = U_ZERO_ERROR;
    // UTF-16 never needs more units than UTF-8 has bytes; the extra one is for the terminator.
    std::u16string units(name.size() + 1, u'\0');
    int32_t length = 0;
    u_strFromUTF8(units.data(), static_cast<int32_t>(units.size()), &length, name.data(),
                  static_cast<int32_t>(name.size()), &status);
    if (U_FAILURE(status)) return std::string(name);
    units.resize(static_cast<size_t>(length));
    std::u16string folded(units.size() * 3 + 8, u'\0');
    int32_t written =
        unorm2_normalize(m_Width, units.data(), length, folded.data(), static_cast<int32_t>(folded.size()), &status);
    // On overflow ICU returns the length it needs, so the second call fits exactly. The missing
    // terminator is only a warning, which U_FAILURE does not count.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      status = U_ZERO_ERROR;
      folded.resize(static_cast<size_t>(written));
      written = unorm2_normalize(m_Width, units.data(), length, folded.data(), written, &status);
    }
    if (U_FAILURE(status)) return std::string(name);
    // One UTF-16 unit becomes at most three bytes, and a surrogate pair four, so this cannot
    // overflow.
    std::string bytes(static_cast<size_t>(written) * 3 + 1, '\0');
    int32_t bytesWritten = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8(bytes.data(), static_cast<int32_t>(bytes.size()), &bytesWritten, folded.data(), written, &status);
    if (U_FAILURE(status)) return std::string(name);
    bytes.resize(static_cast<size_t>(bytesWritten));
    return bytes;
  }

  std::string Skeleton(std::string_view name) const {
    if (!m_Checker) return std::string(name);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = static_cast<int32_t>(name.size());
    // A first guess: 10 bytes get room for 28, and a longer skeleton takes the retry below.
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

  // DecodeUtf8 moves the position on. Folding is one code point to one, so "ß" does not become
  // "ss". A text of blanks alone gives an empty key.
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
  const UNormalizer2* m_Width = nullptr;
};

// The roles in which the game's server names a captain.
constexpr uint16_t kVouchedRoles = static_cast<uint16_t>(~Captains::Partner);

}  // namespace

std::string LookAlikeKey(std::string_view name) { return Folding::Instance().Key(name); }

Captains& Captains::Instance() { return AppStatic<Captains>(); }

// A CaptainName given out earlier does not change when a later Meet makes its key shared; Of gives
// the present look.
CaptainName Captains::Meet(Role role, int64_t id, const ForeignText& name) {
  auto [place, isNew] = m_ById.try_emplace(id);
  Entry& entry = place->second;
  entry.Roles |= role;
  if (isNew || ((role & kVouchedRoles) && !(entry.Name == name))) {
    // The old key must leave the count before it is overwritten, or its former look-alikes would
    // go on showing their ids.
    if (!isNew) Unfile(entry.Key);
    entry.Name = name;
    entry.Key = LookAlikeKey(name);
    if (!entry.Key.empty()) ++m_ByKey[entry.Key];
  }
  return Judged(id, entry.Name, entry.Key);
}

void Captains::Forget(Role role, int64_t id) {
  const auto place = m_ById.find(id);
  if (place == m_ById.end()) return;
  place->second.Roles &= static_cast<uint16_t>(~role);
  if (place->second.Roles != 0) return;
  // Unfile reads the key inside the entry, so it has to run before the erase.
  Unfile(place->second.Key);
  m_ById.erase(place);
}

// The iterator steps on only past a captain who is kept, as erase already returns the next one.
void Captains::ForgetAll(Role role) {
  for (auto each = m_ById.begin(); each != m_ById.end();) {
    each->second.Roles &= static_cast<uint16_t>(~role);
    if (each->second.Roles != 0) {
      ++each;
      continue;
    }
    Unfile(each->second.Key);
    each = m_ById.erase(each);
  }
}

void Captains::Clear() {
  m_ById.clear();
  m_ByKey.clear();
}

// An empty key is never in the map, so unfiling one does nothing.
void Captains::Unfile(const std::string& key) {
  const auto place = m_ByKey.find(key);
  if (place != m_ByKey.end() && --place->second == 0) m_ByKey.erase(place);
}

CaptainName Captains::Of(int64_t id) const {
  const auto place = m_ById.find(id);
  if (place == m_ById.end()) return CaptainName(id, {}, CaptainName::Look::IdAlone);
  return Judged(id, place->second.Name, place->second.Key);
}

// The same name as the one on file reuses its stored key. Any other is judged without being filed,
// so it alters no count.
CaptainName Captains::Passing(int64_t id, const ForeignText& name) const {
  if (const auto place = m_ById.find(id); place != m_ById.end() && place->second.Name == name) return Of(id);
  return Judged(id, name, LookAlikeKey(name));
}

// The pointer leads into the entry: it lasts until the captain is forgotten, and a later Meet may
// change the name behind it.
const ForeignText* Captains::NameOf(int64_t id) const {
  const auto place = m_ById.find(id);
  return place == m_ById.end() ? nullptr : &place->second.Name;
}

const std::string* Captains::KeyOf(int64_t id) const {
  const auto place = m_ById.find(id);
  return place == m_ById.end() ? nullptr : &place->second.Key;
}

bool Captains::Holds(int64_t id, Role role) const {
  const auto place = m_ById.find(id);
  return place != m_ById.end() && (place->second.Roles & role);
}

bool Captains::LooksLikeAnother(int64_t id) const {
  const auto place = m_ById.find(id);
  return place != m_ById.end() && KeyIsShared(place->second.Key, id);
}

// An empty key is refused first, since two empty keys would compare equal.
bool Captains::LooksLike(int64_t id, const ForeignText& name) const {
  const auto place = m_ById.find(id);
  if (place == m_ById.end() || place->second.Key.empty()) return false;
  return place->second.Key == LookAlikeKey(name);
}

// The key's count holds `besides` too when it is his own key.
bool Captains::KeyIsShared(const std::string& key, int64_t besides) const {
  if (key.empty()) return false;
  const auto place = m_ByKey.find(key);
  if (place == m_ByKey.end()) return false;
  const auto own = m_ById.find(besides);
  const bool countsHim = own != m_ById.end() && own->second.Key == key;
  // With a count of 2 that includes him, 2 > 1 means shared; a passing stranger is not counted, so
  // a count of 1 is enough.
  return place->second > (countsHim ? 1u : 0u);
}

// A name can be more than blank and still leave an empty key; it too is shown by id.
CaptainName Captains::Judged(int64_t id, const ForeignText& name, const std::string& key) const {
  if (name.IsBlank() || key.empty()) return CaptainName(id, name, CaptainName::Look::IdAlone);
  return CaptainName(id, name, KeyIsShared(key, id) ? CaptainName::Look::NameWithId : CaptainName::Look::Name);
}

}  // namespace velmora
