/*
 * Holds two lists of attribute values, indexed by type, and derives storage limits and march
 * speeds from them. InitData sizes the lists by their tables and fills them from the snapshot;
 * later messages overwrite single entries and fire EAUpdate with the types they touched.
 * CalculateSpeed picks a base speed, and CalcMarchSpeed multiplies it by the table's factor for
 * the command and by the bonus from CalcMarchSpeedAddition.
 */
#include "models/player/UserAttr.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "data/TableMgr.h"
#include "data/rows/DRPartsattributelibrary.h"
#include "data/rows/DRSoldier.h"
#include "data/rows/DRSpeedaddition.h"
#include "data/rows/DRStatisticsattributes.h"
#include "messages/Snapshot.h"

namespace velmora {
namespace {

using Command = Msg::EMarchCommand;

constexpr int kSpeedAdditionRow = 1;
constexpr float kFallbackSpeed = 0.01f;

// Stores the entries that fit and returns their types.
template <class Type>
std::vector<Type> Apply(const std::vector<Msg::PbUserAttr>& entries, std::vector<int>& values) {
  std::vector<Type> applied;
  for (const Msg::PbUserAttr& entry : entries) {
    // An entry carries the new value itself, not a difference. One whose type lies outside the
    // list is logged and skipped, and the rest still apply.
    if (const auto value = ElementAt(values, entry.Type)) {
      *value = entry.Num;
      applied.push_back(Type{entry.Type});
    } else {
      Log::Error("NsSyncUserAttr names the unknown {0} {1}.", TypeName<Type>(), entry.Type);
    }
  }
  return applied;
}

float CommandSpeedFactor(const DRSpeedaddition& factors, Command command) {
  switch (command) {
    case Command::Killmonster:
    case Command::Assemble2Farm:
    case Command::Legionfarm: return factors.Killmonsterspeed;
    case Command::Collect: return factors.Collectspeed;
    case Command::Defend: return factors.Defendspeed;
    case Command::Occupy: return factors.Occupantspeed;
    case Command::Siege:
    case Command::Assemble2Gank:
    case Command::Legiongank:
    case Command::Grab: return factors.Siegespeed;
    case Command::Enter: return factors.Enterspeed;
    case Command::Reinforce: return factors.Reinforcementspeed;
    // Commands not named above, Transport among them, keep their base speed.
    default: return 1;
  }
}

}  // namespace

void UserAttr::InitData(const Msg::NsRespondUserInfo& snapshot) {
  // Sizing with zeros comes first, so a list whose length in the snapshot does not match its table
  // stays at zero instead of being taken over. A mismatch in the first list also leaves the second
  // at zero.
  Attrs.assign(TableMgr::Rows<DRPartsattributelibrary>().size(), 0);
  StatisticsAttrs.assign(TableMgr::Rows<DRStatisticsattributes>().size(), 0);

  const Msg::PbUserInfo& user = *snapshot.UserInfo;
  if (user.UserAttr.size() != Attrs.size()) {
    Log::Error("Init Attr ns.UserInfo.UserAttr.Count = {0} maxAttr = {1}", user.UserAttr.size(), Attrs.size());
    return;
  }
  Attrs = user.UserAttr;
  if (user.StatisticsAttr.size() != StatisticsAttrs.size()) {
    Log::Error("Init Attr ns.UserInfo.StatisticsAttr.Count = {0} maxAttr = {1}", user.StatisticsAttr.size(),
               StatisticsAttrs.size());
    return;
  }
  StatisticsAttrs = user.StatisticsAttr;
}

void UserAttr::On(const Msg::NsSyncUserAttr& message) {
  // The gate lets this message through before the snapshot.
  if (Attrs.empty()) return;
  EAUpdate::Fire({.UpdateTypes = Apply<EPlayerAttr>(message.Attrs, Attrs),
                  .UpdateStatisticsTypes = Apply<EStatisticsattr>(message.StatisticsAttrs, StatisticsAttrs)});
}

void UserAttr::OnClear() {
  // The lists keep their length, so the getters go on answering 0 without logging an error.
  std::ranges::fill(Attrs, 0);
  std::ranges::fill(StatisticsAttrs, 0);
}

int UserAttr::GetAttr(EPlayerAttr type) const {
  if (const auto value = ElementAt(Attrs, EnumValue(type))) return *value;
  Log::Error("GetAttr Type error eType = {0}.", type);
  return 0;
}

int UserAttr::GetAttr(EStatisticsattr type) const {
  if (const auto value = ElementAt(StatisticsAttrs, EnumValue(type))) return *value;
  Log::Error("GetStatisticsAttr Type error eType = {0}.", type);
  return 0;
}

float UserAttr::StoreKeep(EPlayerAttr keep, EPlayerAttr rate) const {
  // The two rates are added before they multiply. With a rate of 200, a general rate of 100, and
  // amounts of 5000 and 1000, the result is (1.2 + 0.1) * 6000 = 7800.
  return (Plus(rate) + Value(PA_StoreKeepRate) / DIV_NUM) * static_cast<float>(GetAttr(keep) + GetAttr(PA_StoreKeep));
}

float UserAttr::CalculateSpeed(Command command, const std::vector<int>& soldierIds) const {
  float slowest = std::numeric_limits<float>::max();
  for (const int id : soldierIds) {
    const auto soldier = TableMgr::GetDataRow<DRSoldier>(id);
    if (!soldier) return 0;
    slowest = std::min(slowest, soldier->Speed);
  }
  // With no soldiers, slowest is still the largest float and must not reach the calculation.
  // Transport may pass, as it has a fixed base speed.
  if (command != Command::Transport && soldierIds.empty()) return 0;

  const float speed = CalcMarchSpeed(command == Command::Transport ? GetTransportSpeed() : slowest, command);
  // A result of zero or less is logged and replaced by a small positive speed, so 0 from this
  // method means missing or unknown soldiers.
  if (speed > 0) return speed;
  Log::Error("CalculateSpeed speed = {0} command = {1}.", speed, command);
  return kFallbackSpeed;
}

float UserAttr::CalcMarchSpeed(float baseSpeed, Command command) const {
  const auto factors = TableMgr::GetDataRow<DRSpeedaddition>(kSpeedAdditionRow);
  if (!factors) Log::Error("Speedaddition has no row {0}.", kSpeedAdditionRow);
  // Without the table row the march still gets a speed, just without the command's factor.
  const float speed = factors ? CommandSpeedFactor(*factors, command) * baseSpeed : baseSpeed;
  // With a base speed of 2, a factor of 1.5 and bonuses of 0.1 and 0.2, a Killmonster march gets
  // 1.3 * 3 = 3.9.
  const float bonus = CalcMarchSpeedAddition(command) + 1;
  // A voyage to an NPC city gets its bonus twice.
  return command == Command::Enter ? bonus * bonus * speed : bonus * speed;
}

float UserAttr::CalcMarchSpeedAddition(Command command) const {
  const float general = GetMarchSpeedUp();
  switch (command) {
    case Command::Killmonster:
    case Command::Assemble2Farm:
    case Command::Legionfarm: return general + GetMonsterMarchSpeedUp();
    case Command::Collect: return general + GetCollectionMarchSpeedUp();
    case Command::Defend: return general + GetDefendMarchSpeedUp();
    case Command::Occupy: return general + GetOccupyMarchSpeedUp();
    case Command::Siege:
    case Command::Assemble2Gank:
    case Command::Legiongank: return general + GetAttackCityMarchSpeedUp();
    case Command::Grab: return general + GetGrabMarchSpeedUp();
    case Command::Enter:
    case Command::Reinforce: return general;
    // No bonus at all, not even the general one, so the multiplier in CalcMarchSpeed is 1.
    default: return 0;
  }
}

}  // namespace velmora
