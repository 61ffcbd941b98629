/*
 * Tracks which treasures the player owns and which slot wears which, and keeps the red dot that
 * says another could be put on. The server's messages fill the owned set and the slots; sending a
 * request changes neither. The dot is worked out again after each of those messages and when the
 * player's attributes or level change.
 */
#include "models/admiral/UserTreasure.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainlord.h"
#include "data/rows/DRSystemlock.h"
#include "data/rows/DRTreasure.h"
#include "messages/Hero.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/player/RedDotModel.h"
#include "models/player/UserAttr.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"

namespace velmora {
namespace {

constexpr int kTreasureLockRow = 5;

// Values of Systemlock's Type.
constexpr int kLockedByResearchGroup = 1;
constexpr int kLockedByLevel = 2;

// Values of Treasure's PutConditionType.
constexpr int kNeedsStatistic = 1;
constexpr int kNeedsAttribute = 2;

// The flag goes in as the count, so the dot's number is 1 or 0.
void SetBadge(bool shown) {
  ModelManager::Get<RedDotModel>().SetRedDotNumLocal(Msg::ERedDotId::AdmiralTreasure, shown);
}

}  // namespace

void UserTreasure::OnInit() {
  WhileAlive().Subscribe<UserAttr::EAUpdate>(this, &UserTreasure::RefreshTreasureRedDot);
  WhileAlive().Subscribe<UserInfo::EALevelUp>(this, &UserTreasure::RefreshTreasureRedDot);
  ServerModel::OnInit();
}

void UserTreasure::AddTreasure(const Msg::PbTreasure& treasure) { m_Treasures.insert(treasure.CfgId); }

int UserTreasure::GetEquippedNum() const {
  return static_cast<int>(std::ranges::count_if(m_EquippedList, [](int id) { return id > 0; }));
}

int UserTreasure::EquipedSlot(int id) const { return IndexOf(m_EquippedList, id); }

// The list does not grow here: its length comes from NsInitTreasures, and a slot outside it is
// refused.
bool UserTreasure::EquipTreasure(int slot, int id) {
  if (!IsValidIndex(m_EquippedList, slot)) return false;
  m_EquippedList[slot] = id;
  return true;
}

void UserTreasure::NcEquipTreasure(int slot, int id) { SendRequest(Msg::NcEquipTreasure({.Slot = slot, .Id = id})); }

// A missing row, or a type other than the two known ones, counts as unlocked. With Num 10, level 9
// is locked and level 10 is open.
bool UserTreasure::GetTreasureIsLock() {
  const auto lock = TableMgr::GetDataRow<DRSystemlock>(kTreasureLockRow);
  if (!lock) return false;
  if (lock->Type == kLockedByResearchGroup) return ModelManager::Get<CollegeTech>().CurResearchGroup < lock->Num;
  return lock->Type == kLockedByLevel && ModelManager::Get<UserInfo>().UserLevel < lock->Num;
}

// The parameters are an attribute and the least amount of it: {3, 500} passes at 500 and fails at
// 499. Any other condition type leaves the amount at 0, so only a need of 0 or less passes.
bool UserTreasure::CheckEquipmentLegality(Ptr<const DRTreasure> treasure) {
  if (!treasure || treasure->PutConditionPara.size() < 2) return false;
  const int attribute = treasure->PutConditionPara[0];
  int amount = 0;
  if (treasure->PutConditionType == kNeedsStatistic)
    amount = ModelManager::Get<UserAttr>().GetAttr(EStatisticsattr{attribute});
  if (treasure->PutConditionType == kNeedsAttribute)
    amount = ModelManager::Get<UserAttr>().GetAttr(EPlayerAttr{attribute});
  return amount >= treasure->PutConditionPara[1];
}

void UserTreasure::RefreshTreasureRedDot() const {
  if (GetTreasureIsLock()) return SetBadge(false);
  const int level = ModelManager::Get<UserInfo>().UserLevel;
  const auto admiral = TableMgr::FindDataRow<DRMainlord>(level);
  // A level without a row leaves the badge as it last was.
  if (!admiral) return Log::Error("DRMainlord Table do not have dataRow with id {0}", level);
  // With TreasureNum 3 and two worn, one wearable spare lights the badge; with three worn it is
  // dark whatever is spare.
  SetBadge(GetEquippedNum() < admiral->TreasureNum && HasWearableSpare());
}

// Every treasure is looked at, so that each one without a row is logged.
bool UserTreasure::HasWearableSpare() const {
  bool found = false;
  for (const int id : m_Treasures) {
    const auto row = TableMgr::FindDataRow<DRTreasure>(id);
    if (!row) Log::Error("DRTreasure Table do not have dataRow with id {0}", id);
    // A missing row is null here, and the legality check refuses null, so it cannot light the
    // badge.
    found = found || (CheckEquipmentLegality(row) && !CheckEquipped(id));
  }
  return found;
}

void UserTreasure::On(const Msg::NsInitTreasures& message) {
  m_Treasures.clear();
  for (const Msg::PbTreasure& treasure : message.Treasures) AddTreasure(treasure);
  m_EquippedList = message.Equippeds;
  RefreshTreasureRedDot();
}

void UserTreasure::On(const Msg::NsEquipTreasure& message) {
  EquipTreasure(message.Slot, message.Id);
  EAEquipTreasure::Fire({.Id = message.Id, .Slot = message.Slot});
  // After the slot has changed, since the count of worn treasures and the search for a spare both
  // read it.
  RefreshTreasureRedDot();
}

}  // namespace velmora
