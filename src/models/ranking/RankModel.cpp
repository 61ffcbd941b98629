/*
 * Collects rankings that the server sends in pages, sorts them, and keeps the rows along with the
 * player's own row and place. A handler gathers pages through Collect, and after the last one
 * ranks the entries, finds the player's place, stores the own row and calls Publish.
 * RefreshSelfData has to run before pages arrive, because the handlers compare rows with the ids
 * that it stores. It also brings the own row up to date from the local models between two
 * rankings.
 */
#include "models/ranking/RankModel.h"

#include "base/Containers.h"
#include "base/LookAlike.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "data/TableMgr.h"
#include "data/rows/DRUnionmainlevel.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/league/League.h"
#include "models/player/UserAttr.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"

namespace velmora {
namespace {

using Type = RankModel::Type;

// IsPersonal marks a player's row; the league version below leaves it unset. Publish and
// SetSelfDataByType choose by it.
RankItemParame ToRow(Type type, const Msg::PbRankingListInfoPersonal& entry) {
  return {.Type = type,
          .IsPersonal = true,
          .UserId = entry.UserId,
          .UserName = ForeignText(entry.UserName),
          .LeagueId = entry.LeagueId,
          .LeagueShortName = ForeignText(entry.LeagueShortName),
          .Weight = entry.Weight};
}

RankItemParame ToRow(Type type, const Msg::PbRankingListInfoLeague& entry) {
  return {.Type = type,
          .LeagueId = entry.LeagueId,
          .LeagueShortName = ForeignText(entry.LeagueShortName),
          .MemberCount = entry.CurMemberCount,
          .MaxCount = entry.MaxMemberCount,
          .Weight = entry.Weight};
}

// The highest score first; of equal ones, the earlier.
template <class Entry>
std::vector<RankItemParame> Ranked(Type type, std::vector<Entry> entries) {
  // Scores 50 at time 9, 80 at time 5 and 50 at time 3 come out as 80, the 50 of time 3, then the
  // 50 of time 9. Entries equal in both keep the order in which they arrived.
  std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
    return a.Weight != b.Weight ? a.Weight > b.Weight : a.LastUpdateTime < b.LastUpdateTime;
  });
  std::vector<RankItemParame> rows;
  for (const Entry& entry : entries) {
    rows.push_back(ToRow(type, entry));
    // Taken after the row is added, so places start at 1. Equal scores still get places of their
    // own.
    rows.back().Order = CountOf(rows);
  }
  return rows;
}

// Depends on the order of the enum: the player rankings lie from BattlePower up to, but not
// including, League. The loop in RefreshSelfData ends at the first index outside this range.
bool IsPlayerRanking(Type type) { return type >= Type::BattlePower && type < Type::League; }

}  // namespace

bool RankModel::CanRequestRank(Type type) const {
  // The wait counts from the last ranking published, not from the last request. OnNcGetRankData
  // does not check it, so callers ask here first.
  return ClientCoreTimeHelper::ClientNow() - ValueOr(lastTimeDic, type) > requestLimit;
}

void RankModel::OnNcGetRankData(Type type) {
  SendRequest(Msg::NcRankingListInfo({.RankingListType = static_cast<int>(type)}));
}

int RankModel::GetMyOrder(Type type) const { return ValueOr(myOrderDic, type, kNotListed); }

// True after the last page.
template <class Page, class Entry>
bool RankModel::Collect(const Page& page, Pages<Entry>& pages) {
  // Page 0 means that the server has nothing to list. Rows from an earlier ranking stay as they
  // are.
  if (page.CurrentPage == 0) {
    ERankNoData::Fire(Type{page.RankingListType});
    return false;
  }
  // Page 1 starts afresh and throws away a collection left unfinished. The player's own entry is
  // taken from this page and not from later ones.
  if (page.CurrentPage == 1) {
    inReceiveState = true;
    pages = {.Self = page.RankingListSelf};
  }
  // Pages that come without a page 1 before them are not added. Of three pages, the first two
  // return false and the third true; a single page opens and closes the collection in one call.
  if (inReceiveState) pages.Entries.insert(pages.Entries.end(), page.RankingList.begin(), page.RankingList.end());
  if (page.CurrentPage != page.PageCount) return false;
  inReceiveState = false;
  return true;
}

void RankModel::On(const Msg::NsRankingListInfoPersonal& page) {
  const Type type{page.RankingListType};
  // Page 0 is let through for any type, since it carries no entries and Collect just announces it.
  if (!IsPlayerRanking(type) && page.CurrentPage != 0) return Log::Error("Ranking {0} does not list players.", type);
  auto& pages = m_PlayerPages[type];
  if (!Collect(page, pages)) return;

  std::vector<RankItemParame> rows = Ranked(type, pages.Entries);
  // The old place goes first, so a player who has dropped out of the list reads as kNotListed.
  // SetSelfDataDic looks the place up and therefore has to come after the loop.
  myOrderDic.erase(type);
  for (RankItemParame& row : rows) {
    if (row.UserId == selfUserId) myOrderDic[type] = row.Order;
  }
  if (pages.Self) {
    SetSelfDataDic(ToRow(type, *pages.Self));
  } else {
    Log::Error("Error in RankModel.SetSelfDataDic personData is null, Type is {0} ", type);
  }
  Publish(type, std::move(rows));
}

void RankModel::On(const Msg::NsRankingListInfoLeague& page) {
  if (!Collect(page, m_LeaguePages)) return;

  const Type type{page.RankingListType};
  std::vector<RankItemParame> rows = Ranked(type, m_LeaguePages.Entries);
  myOrderDic.erase(type);
  for (const RankItemParame& row : rows) {
    if (selfLeagueId > 1 && row.LeagueId == selfLeagueId) myOrderDic[type] = row.Order;
  }
  if (m_LeaguePages.Self) {
    SetSelfDataDic(ToRow(type, *m_LeaguePages.Self));
  } else {
    Log::Error("Error in RankModel.SetSelfDataDic leagueData is null, Type is {0} ", type);
  }
  Publish(type, std::move(rows));
}

void RankModel::SetSelfDataDic(RankItemParame row) {
  // The place comes from the list just ranked, not from the server's own entry, which has none. A
  // player outside the list still gets a row, marked kNotListed.
  row.Order = GetMyOrder(row.Type);
  m_SelfDataDic[row.Type] = row;
}

// The captains of every ranking held are met in the directory, so that a row whose name draws nothing shows his id and
// one that looks like a partner's, a member's or the player's shows it beside the name.
void RankModel::Publish(Type type, std::vector<RankItemParame> rows) {
  m_AllDataDic[type] = std::move(rows);
  Captains& captains = Captains::Instance();
  // The directory is emptied of ranked captains and refilled from all the rankings held, not just
  // the new one, because a captain who left this list may still stand in another. The new rows
  // must be stored before this.
  captains.ForgetAll(Captains::Ranked);
  for (const auto& [held, ranked] : m_AllDataDic) {
    for (const RankItemParame& row : ranked) {
      if (row.IsPersonal) captains.Meet(Captains::Ranked, row.UserId, row.UserName);
    }
  }
  lastTimeDic[type] = ClientCoreTimeHelper::ClientNow();
  // Fires once rows, directory and time are in place, so that a listener reads the new ranking.
  EARankArrived::FireNow(type);
}

// A negative index refreshes every player ranking but not the league one, which has to be asked
// for by its own index.
void RankModel::RefreshSelfData(int typeIndex) {
  selfUserId = ModelManager::Get<UserInfo>().UserId;
  selfLeagueId = ModelManager::Get<League>().LeagueId;
  if (selfLeagueId > 0) League::OnNcLeagueInfo();

  if (typeIndex >= 0) return SetSelfDataByType(Type{typeIndex});
  for (int index = 0; IsPlayerRanking(Type{index}); ++index) SetSelfDataByType(Type{index});
}

void RankModel::SetSelfDataByType(Type type) {
  // The row found is the stored one, so the assignments below change it in place. Before a ranking
  // of this type has arrived there is none, and nothing happens.
  const auto row = FindValue(m_SelfDataDic, type);
  if (!row) return;

  const UserInfo& user = ModelManager::Get<UserInfo>();
  const League& league = ModelManager::Get<League>();
  row->UserId = user.UserId;
  row->UserName = ForeignText(user.UserName);
  row->LeagueId = league.LeagueId;
  row->LeagueShortName = league.ShortName();
  if (!row->IsPersonal) {
    // The player may have changed leagues since the list came, so the place is looked up again for
    // the present league. It has to be set before GetMyOrder reads it below.
    myOrderDic[type] = GetLeagueNewOrder(selfLeagueId, Type::League);
    row->MemberCount = league.MemberCount;
    const auto level = TableMgr::FindDataRow<DRUnionmainlevel>(league.Level);
    // Without a table row for the league's level, the limit that the server sent stays.
    if (level && !level->ClassNum.empty()) row->MaxCount = level->ClassNum.front();
  }
  row->Weight = SetWeightByType(type, row->Weight);
  row->Order = GetMyOrder(type);
}

void RankModel::RefreshSelfLeagueOrder() {
  // Updates the place alone; the own row keeps its old Order until SetSelfDataByType runs.
  myOrderDic[Type::League] = GetLeagueNewOrder(ModelManager::Get<League>().LeagueId, Type::League);
}

int RankModel::GetLeagueNewOrder(int64_t leagueId, Type type) const {
  const auto rows = FindValue(m_AllDataDic, type);
  // Having no league and having no ranking yet both count as not listed.
  if (leagueId <= 0 || !rows) return kNotListed;
  const auto row = FindIf(*rows, [leagueId](const RankItemParame& each) { return each.LeagueId == leagueId; });
  return row ? row->Order : kNotListed;
}

int64_t RankModel::SetWeightByType(Type type, int64_t weight) {
  switch (type) {
    case Type::BattlePower: return ModelManager::Get<UserAttr>().GetAttr(EStatisticsattr::PA_TotalCombatPower);
    case Type::Technology: return ModelManager::Get<CollegeTech>().CurResearchGroup;
    case Type::BattleWon: return ModelManager::Get<UserAttr>().GetAttr(EStatisticsattr::PA_AttackVictoryNum);
    case Type::League: return ModelManager::Get<League>().BattlePower;
    // Types with no local source keep the score that the server sent.
    default: return weight;
  }
}

}  // namespace velmora
