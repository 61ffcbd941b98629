// The admiral's talents: each level of a group costs a point, once the levels that it needs are learnt. The points are
// those of the admiral's level less the levels learnt; a reset gives them all back for a reset item. The veteran has
// learnt a little already.
#include "data/TableConst.h"
#include "messages/Admiral.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kPointsPerLevel = 1;
// Rows of Talent that the veteran has learnt.
constexpr int kVeteranTalents[] = {1003, 2002};

// The learnt row of the group, if any.
Ptr<const DRTalent> Learnt(const Player& player, int groupId) {
  for (const int id : player.Info.Talents) {
    const auto row = FindRow<DRTalent>(id);
    if (row && row->Item == groupId) return row;
  }
  return nullptr;
}

int LevelOf(const Player& player, int groupId) {
  const auto row = Learnt(player, groupId);
  return row ? row->Level : 0;
}

Ptr<const DRTalent> LevelRow(int groupId, int level) {
  for (const DRTalent& row : Rows<DRTalent>()) {
    if (row.Item == groupId && row.Level == level) return &row;
  }
  return nullptr;
}

int Spent(const Player& player) {
  int spent = 0;
  for (const int id : player.Info.Talents) {
    if (const auto row = FindRow<DRTalent>(id)) spent += row->Level * kPointsPerLevel;
  }
  return spent;
}

void CountPoints(Player& player) {
  player.Info.TalentPoint = std::max(Row<DRMainlord>(player.Info.Level).TalentPoint - Spent(player), 0);
}

bool Unlocked(const Player& player, const DRTalent& row) {
  return std::ranges::all_of(row.Unlock, [&](int need) {
    const auto needed = need == 0 ? nullptr : FindRow<DRTalent>(need);
    return need == 0 || (needed && LevelOf(player, needed->Item) >= needed->Level);
  });
}

// The next level of the group, or a refusal that says why there is none.
const DRTalent& NextLevel(const Player& player, int groupId) {
  Row<DRTalentteam>(groupId);
  const auto next = LevelRow(groupId, LevelOf(player, groupId) + 1);
  Require(static_cast<bool>(next), "The talent is at its top level.", ErrorCode::ErrMaxLevel);
  Require(Unlocked(player, *next), "The talents that it needs are not learnt yet.");
  Require(player.Info.TalentPoint >= kPointsPerLevel, "No talent point is left.");
  return *next;
}

void Learn(Player& player, const DRTalent& row) {
  std::erase_if(player.Info.Talents, [&](int id) {
    const auto learnt = FindRow<DRTalent>(id);
    return learnt && learnt->Item == row.Item;
  });
  player.Info.Talents.push_back(row.Id);
  player.Info.TalentPoint -= kPointsPerLevel;
}

void CreateTalents(Player& player, const Created&) {
  if (player.IsVeteran) {
    for (const int id : kVeteranTalents) {
      if (FindRow<DRTalent>(id)) player.Info.Talents.push_back(id);
    }
  }
  CountPoints(player);
}

NsTalentUpgrade UpgradeTalent(Player& player, const NcUpgradeTalent& request) {
  const DRTalent& next = NextLevel(player, request.TalentGroupId);
  Learn(player, next);
  return NsTalentUpgrade({.TalentId = next.Id, .TalentPoint = player.Info.TalentPoint});
}

// As far as the points and the talents that each level needs allow; at least one level.
NsTalentUpgrade UpgradeTalentToMax(Player& player, const NcUpgradeTalentToMax& request) {
  const DRTalent* reached = &NextLevel(player, request.TalentGroupId);
  Learn(player, *reached);
  for (auto next = LevelRow(reached->Item, reached->Level + 1);
       next && Unlocked(player, *next) && player.Info.TalentPoint >= kPointsPerLevel;
       next = LevelRow(reached->Item, reached->Level + 1)) {
    reached = next.Get();
    Learn(player, *reached);
  }
  return NsTalentUpgrade({.TalentId = reached->Id, .TalentPoint = player.Info.TalentPoint});
}

NsRsetTalent ResetTalents(Player& player, const NcRsetTalent&) {
  Require(!player.Info.Talents.empty(), "No talent is learnt.");
  Cost cost;
  cost.Items[GetIntConst(TableConst::ResetTalent)] = 1;
  Charge(player, cost);
  player.Info.Talents.clear();
  CountPoints(player);
  return NsRsetTalent({.TalentPoint = player.Info.TalentPoint});
}

}  // namespace VELMORA_UNITY_ID

void RegisterTalents(Realm& realm) {
  realm.Listen(CreateTalents);
  // Points that a rise of the admiral's level has brought are counted at the next login.
  realm.Listen([](Player& player, const LoggingIn&) { CountPoints(player); });
  realm.On(UpgradeTalent);
  realm.On(UpgradeTalentToMax);
  realm.On(ResetTalents);
}

}  // namespace velmora::sandbox
