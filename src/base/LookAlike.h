#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/ForeignText.h"

namespace velmora {

// What a name looks like to a player, as a key for comparing names and never for showing one: the name with case and
// width folded ("Ｉｎｅｓ" is "ines"), then its confusable skeleton (Unicode's UTS #39), with blanks, marks and the
// case of its letters set aside. Two names with one key are one name to the eye: "Ines Corvo", "lnes Corvo", "Ines
// Cоrvo" with a Cyrillic "о" and "Ｉｎｅｓ Ｃｏｒｖｏ" all give one. Its cost grows with the name's length alone.
std::string LookAlikeKey(std::string_view name);
inline std::string LookAlikeKey(const ForeignText& name) { return LookAlikeKey(name.Raw()); }

// A captain's name as a screen may show it: only the directory (`Captains`) makes one, having judged how it must be
// shown. It becomes markup through `Shown` (engine/text/Markup.h) and reaches a widget that shows a captain through
// `CaptainText::SetName` (core/widgets/CaptainText.h), which takes nothing else.
class CaptainName {
 public:
  enum class Look : uint8_t {
    // The name alone.
    Name,
    // The id alone: the name draws nothing, or the captain is not known.
    IdAlone,
    // The name and the id after it: another captain known to the client has a name that looks the same.
    NameWithId,
  };

  CaptainName() = default;

  int64_t Id() const { return m_Id; }
  const ForeignText& Words() const { return m_Words; }
  Look Shows() const { return m_Look; }

  friend bool operator==(const CaptainName&, const CaptainName&) = default;

 private:
  friend class Captains;
  CaptainName(int64_t id, ForeignText words, Look look) : m_Id(id), m_Words(std::move(words)), m_Look(look) {}

  int64_t m_Id = 0;
  ForeignText m_Words;
  Look m_Look = Look::IdAlone;
};

// The captains the client has met, by id, each with his tidied name and its look-alike key, worked out once when the
// name arrives. A captain stays while any of the roles he was met in holds him (a conversation held, a membership of
// the player's alliance, a letter in the mailbox, ...). The game's server vouches for the names of every role but a
// chat partner's, whose first line names him until the server names him otherwise. Whether a name looks like another
// known captain's is a lookup of its key, whatever the number of captains.
class Captains {
 public:
  enum Role : uint16_t {
    Player = 1 << 0,
    // A private conversation held; his name is what his first line said, the only role the server does not vouch for.
    Partner = 1 << 1,
    // A member, an applicant or the president of the player's alliance.
    Member = 1 << 2,
    Applicant = 1 << 3,
    President = 1 << 4,
    LetterSender = 1 << 5,
    BoardPoster = 1 << 6,
    ReportRival = 1 << 7,
    Ranked = 1 << 8,
  };

  // The running application's directory.
  static Captains& Instance();

  // The captain is held in this role as well, under this name: a name the server gives replaces the one known, a
  // partner's line names only a captain not known yet. How he is shown, now.
  CaptainName Meet(Role role, int64_t id, const ForeignText& name);
  // He is no longer held in this role; a captain held in none is forgotten.
  void Forget(Role role, int64_t id);
  void ForgetAll(Role role);
  void Clear();

  // How a captain is shown now: the id alone for one never met.
  CaptainName Of(int64_t id) const;
  // How a captain whom the client does not keep is shown beside those it knows (a sender in the world's room).
  CaptainName Passing(int64_t id, const ForeignText& name) const;
  // Empty for one never met.
  const ForeignText* NameOf(int64_t id) const;
  // His name's look-alike key; empty for one never met.
  const std::string* KeyOf(int64_t id) const;
  bool Holds(int64_t id, Role role) const;
  // Whether another known captain's name has the key of his.
  bool LooksLikeAnother(int64_t id) const;
  // Whether this name looks like his, by key: empty names look like nobody.
  bool LooksLike(int64_t id, const ForeignText& name) const;
  size_t Size() const { return m_ById.size(); }

 private:
  struct Entry {
    ForeignText Name;
    std::string Key;
    uint16_t Roles = 0;
  };

  CaptainName Judged(int64_t id, const ForeignText& name, const std::string& key) const;
  bool KeyIsShared(const std::string& key, int64_t besides) const;
  void Unfile(const std::string& key);

  std::unordered_map<int64_t, Entry> m_ById;
  // How many of them have each key.
  std::unordered_map<std::string, uint32_t> m_ByKey;
};

}  // namespace velmora
