#include "models/chat/SystemContent.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "base/Format.h"
#include "base/Log.h"
#include "base/LookAlike.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/GameCore.h"
#include "core/services/localization/LocalizationComponent.h"
#include "data/StringLengthUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRUnionclassright.h"
#include "data/rows/DRUnionmonster.h"
#include "engine/text/RichText.h"
#include "models/ModelManager.h"
#include "models/league/League.h"

namespace velmora {
namespace {

// The game's notices in an alliance's channel. In the first the second name is the text key of a rank, and in the other
// the id of a monster. Any member can post an event line to the channel, so a record with another key is none of the
// game's.
constexpr std::string_view kKeyNotice = "SystemNotificationText1014";
constexpr int kMonsterUnlockedNotice = 10007;
// Alliance names and captains' names are far shorter; a longer one is cut.
constexpr int kMaxName = 64;

struct SystemContent {
  std::string msg_id;
  std::string league_name;
  std::string league_full_name;
  std::string league_member_name_0;
  std::string league_member_name_1;
  std::string cur_league_class_level;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SystemContent, msg_id, league_name, league_full_name,
                                                league_member_name_0, league_member_name_1, cur_league_class_level)

bool IsKey(const std::string& key) { return !key.empty() && GameCore::Localization().HasRawString(key); }

bool IsMonsterNotice(const std::string& key) { return TryParse<int>(key) == kMonsterUnlockedNotice; }

// The rank whose name has this text key; none for a key that names any other text of the game.
std::optional<int> RankOf(const std::string& key) {
  for (const auto& row : TableMgr::Rows<DRUnionclassright>()) {
    if (row.Name.key == key) return row.Id;
  }
  return std::nullopt;
}

// The record names its ranks by their text keys, which could name any text of the game; only a rank's name is one.
bool IsRank(const std::string& key) { return RankOf(key).has_value(); }

std::nullopt_t NoRank(const std::string& key) {
  Log::Warning("An alliance notice refused: {0} is no rank's name", ForLog(key));
  return std::nullopt;
}

std::string Malformed(const std::string& text) {
  Log::Error(" system chat content error : {0}", ForLog(text));
  return {};
}

// Nothing but defaults when the text is no such record. A null counts as absent.
SystemContent Read(const std::string& text) {
  try {
    auto json = nlohmann::json::parse(text);
    std::erase_if(json.get_ref<nlohmann::json::object_t&>(),
                  [](const auto& member) { return member.second.is_null(); });
    return json.get<SystemContent>();
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

std::nullopt_t Refuse(std::string_view what, const std::string& value) {
  Log::Warning("An alliance notice refused: {0} {1}", what, ForLog(value));
  return std::nullopt;
}

// The game's notices name the alliance they are posted in, and one of its members. Any member can post a record, so
// one that names another tag, another name or anybody else is a member's words dressed as the game's. Logs what it
// refuses.
bool NamesOnlyTheAlliance(const SystemContent& notice) {
  const League& league = ModelManager::Get<League>();
  const auto isOwn = [](const std::string& value, const std::string& own) {
    return value.empty() || TidyForeignText(value, kMaxName) == own;
  };
  const auto refused = [](std::string_view what, const std::string& value) {
    Refuse(what, value);
    return false;
  };
  if (!isOwn(notice.league_name, league.ShortName().Raw())) return refused("names another tag:", notice.league_name);
  if (!isOwn(notice.league_full_name, league.Name.Raw()))
    return refused("names another alliance:", notice.league_full_name);
  const std::string member = TidyForeignText(notice.league_member_name_0, kMaxName);
  if (std::ranges::none_of(league.Members, [&](const auto& each) { return each.Name == member; }))
    return refused("names a captain who is no member:", notice.league_member_name_0);
  return true;
}

// Empty for an id that is no monster's row: the notice would name no monster.
std::string MonsterName(const std::string& id) {
  const auto monster = TableMgr::FindDataRow<DRUnionmonster>(TryParse<int>(id).value_or(-1));
  return monster && !monster->Name.Empty() ? monster->Name.GetString() : std::string();
}

// The text of a key filled with the values; nothing, with a warning, when its pattern wants more than it is given,
// which a record can bring about by naming any text of the game where a rank's name belongs.
template <class... Args>
std::optional<std::string> Words(const std::string& key, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  try {
    return FormatList(GameCore::Localization().GetRawString(key), list);
  } catch (const FormatError& error) {
    Log::Warning("An alliance notice refused: the text {0} cannot be filled ({1})", ForLog(key), error.what());
    return std::nullopt;
  }
}

}  // namespace

bool ListAgreesWith(const std::string& text, const FormerRanks& formerRankOf) {
  const SystemContent notice = Read(text);
  const bool isRankNotice = notice.msg_id == kKeyNotice;
  const std::string& rankKey = isRankNotice ? notice.league_member_name_1 : notice.cur_league_class_level;
  const std::optional<int> rank = RankOf(rankKey);
  const std::string name = TidyForeignText(notice.league_member_name_0, kMaxName);
  const League& league = ModelManager::Get<League>();
  const auto disagrees = [&](std::string_view why) {
    Log::Warning("An alliance notice is its poster's own line: it names {0}, {1}", ForLog(name), why);
    return false;
  };
  // By the look of the name, not its bytes: "Marlоw" with a Cyrillic "о" names the president Marlow as well.
  const std::string key = LookAlikeKey(name);
  const Captains& captains = Captains::Instance();
  const League::LeagueMember* named = nullptr;
  int alike = 0;
  for (const League::LeagueMember& member : league.Members) {
    const std::string* memberKey = captains.KeyOf(member.Uid);
    if (!memberKey || key.empty() || *memberKey != key) continue;
    ++alike;
    if (member.Name == name) named = &member;
  }
  if (!named) return disagrees("who is no member");
  if (alike > 1) return disagrees("whose name looks like another member's");
  // The game gives no longer name, so that a notice in the game's words holds no order in one.
  if (StringLengthUtil::RealLengthOfString(named->Name.Raw()) > StringLengthUtil::GenericNameMaxCount)
    return disagrees("whose name is longer than the game gives");
  if (!rank || static_cast<int>(named->Authority) != *rank)
    return disagrees(Format("who holds no rank {0} but {1}", ForLog(rankKey), static_cast<int>(named->Authority)));
  if (isRankNotice) {
    const std::optional<int> former = RankOf(notice.cur_league_class_level);
    const std::optional<int> held = formerRankOf ? formerRankOf(named->Uid) : std::nullopt;
    if (!former || held != former)
      return disagrees(Format("who held no rank {0} before", ForLog(notice.cur_league_class_level)));
  } else {
    const std::optional<int> monster = TryParse<int>(notice.league_member_name_1);
    if (!monster || std::ranges::find(league.UnlockLeagueMonsters, *monster) == league.UnlockLeagueMonsters.end())
      return disagrees(
          Format("and a challenge {0} that the alliance has not unlocked", ForLog(notice.league_member_name_1)));
  }
  return true;
}

std::optional<std::string> ParseSystemContent(const std::string& text) {
  const SystemContent notice = Read(text);
  if (notice.msg_id.empty()) return Malformed(text);
  if (notice.msg_id != kKeyNotice && !IsMonsterNotice(notice.msg_id)) {
    Log::Warning("An alliance notice refused: {0} is none of the game's notices", ForLog(notice.msg_id));
    return std::nullopt;
  }
  if (!IsKey(notice.msg_id)) return std::string();
  if (GameCore::Localization().GetRawString(notice.msg_id).empty()) return Malformed(text);
  if (!IsKey(notice.cur_league_class_level)) return std::string();
  if (!IsRank(notice.cur_league_class_level)) return NoRank(notice.cur_league_class_level);
  const std::optional<std::string> className = Words(notice.cur_league_class_level);
  if (!className) return std::nullopt;
  if (className->empty()) return Malformed(text);

  // The notice's words are the game's own, but the names in it are what players typed: each goes in as plain text.
  const auto plain = [](const std::string& name) { return RichText::Escape(TidyForeignText(name, kMaxName)); };
  const std::string firstName = plain(notice.league_member_name_0);
  std::optional<std::string> secondName = plain(notice.league_member_name_1);
  if (notice.msg_id == kKeyNotice) {
    if (!IsKey(notice.league_member_name_1)) return std::string();
    if (!IsRank(notice.league_member_name_1)) return NoRank(notice.league_member_name_1);
    if (!NamesOnlyTheAlliance(notice)) return std::nullopt;
    secondName = Words(notice.league_member_name_1);
  } else {
    if (!NamesOnlyTheAlliance(notice)) return std::nullopt;
    const std::string monster = MonsterName(notice.league_member_name_1);
    if (monster.empty()) return Refuse("names no monster:", notice.league_member_name_1);
    secondName = Words("UnionMonsterOpen_msg", firstName, RichText::Escape(monster));
  }
  if (!secondName) return std::nullopt;
  return Words(notice.msg_id, plain(notice.league_name), plain(notice.league_full_name), firstName, *secondName,
               *className);
}

}  // namespace velmora
