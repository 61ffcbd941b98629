/*
 * Keeps the admiral's parts in two places: spare ones in Parts, by position and then by id, and
 * worn ones in EquipedParts, one to a position. The server's messages move parts between the two,
 * and events tell listeners what changed. A part joins its record from the server with its row in
 * DRPartsown; since the row gives the position, a part without one enters neither place. The
 * requests at the end only send, so nothing moves before the server answers.
 */
#include "models/admiral/AdmiralConfig.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "base/Numeric.h"
#include "data/TableMgr.h"
#include "data/rows/DRIntensivedata.h"
#include "data/rows/DRPartsattributelibrary.h"
#include "data/rows/DRPartsown.h"
#include "messages/Admiral.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/player/UserInfo.h"

namespace velmora {
namespace {

using Msg::EAdmiralPart;
using Part = AdmiralConfig::Part;

constexpr int kMaxIntensiveLevel = 10;

float PowerOfAttribute(int type, int amount) {
  const auto attribute = TableMgr::FindDataRow<DRPartsattributelibrary>(type);
  return attribute ? attribute->Battlepower * static_cast<float>(amount) : 0;
}

// Looks for the row first, so that the caller gets null instead of a part without a position.
Ref<Part> KnownPart(const Msg::PbPart& record) {
  if (TableMgr::FindDataRow<DRPartsown>(record.TableId)) return MakeRef<Part>(record);
  Log::Error("drPart == null tableId = {0}", record.TableId);
  return nullptr;
}

}  // namespace

Part::Part(const Msg::PbPart& part)
    : Id(part.PartId), Level(part.Level), Star(part.Star), DRPart(TableMgr::FindDataRow<DRPartsown>(part.TableId)) {
  // If a type occurs twice, the later amount wins.
  for (const Msg::PbUserAttr& attribute : part.Attrs) Attrs[attribute.Type] = attribute.Num;
  if (!DRPart) Log::Error("DRPart == null pb.TableId = {0}", part.TableId);
}

int Part::TableId() const { return DRPart ? DRPart->Id : 0; }

EAdmiralPart Part::Position() const { return EAdmiralPart{DRPart ? DRPart->AccessoryType : 0}; }

// The part's own attribute is the row's amount plus the bonus of its level; the others come on
// top. The sum stays a float until the end so that fractions add up: 60 + 2.5 + 2.5 gives 65.
int Part::GetBattlePower() const {
  if (!DRPart) return 0;
  float sum =
      PowerOfAttribute(DRPart->OwnAttributesType, GetPartIntensiveAttr(TableId(), Level) + DRPart->OwnAttributesData);
  for (const auto& [type, amount] : Attrs) sum += PowerOfAttribute(type, amount);
  return ToInt(sum);
}

// The power that one more level would add. Only the level's bonus changes, so the rest can be left
// out: a bonus going from 30 to 42 gives the power of 12.
int Part::GetIntensiveBattlePowerDifference() const {
  if (!DRPart || Level >= kMaxIntensiveLevel) return 0;
  const int gain = GetPartIntensiveAttr(TableId(), Level + 1) - GetPartIntensiveAttr(TableId(), Level);
  return ToInt(PowerOfAttribute(DRPart->OwnAttributesType, gain));
}

// Parts that the player can wear come first, and within each half the higher required level. At
// player level 20, parts for 10, 25 and 18 sort as 18, 10, 25, from the keys (false, -18), (false,
// -10) and (true, -25).
int Part::CompareTo(const Part& other) const {
  const auto key = [playerLevel = ModelManager::Get<UserInfo>().UserLevel](const Part& part) {
    const int required = part.DRPart ? part.DRPart->Level : 0;
    return std::pair(required > playerLevel, -required);
  };
  return key(*this) < key(other) ? -1 : key(other) < key(*this) ? 1 : 0;
}

int AdmiralConfig::GetPartIntensiveAttr(int partTableId, int intensiveLevel) {
  // Level 0 has no bonus and no entry; level 1 is entry 0 of the row, hence the - 1 below.
  if (intensiveLevel <= 0) return 0;
  const auto row = TableMgr::FindDataRow<DRIntensivedata>(partTableId);
  if (!row) {
    Log::Error("drIntensive == null TableId = {0}", partTableId);
    return 0;
  }
  if (const auto level = ElementAt(row->intensiveData, intensiveLevel - 1)) return level->BasicAttribute;
  Log::Error("Intensive level = {0} > Table Count = {1}", intensiveLevel, row->intensiveData.size());
  return 0;
}

// Searches the spare parts only. An id does not tell its position, so every position is tried.
Ref<Part> AdmiralConfig::TryGetPart(int64_t id) const {
  for (const auto& [position, parts] : Parts) {
    if (parts.contains(id)) return parts.at(id);
  }
  return nullptr;
}

Ref<Part> AdmiralConfig::GetPartIncludeEquiped(int64_t id) const {
  if (const auto spare = TryGetPart(id)) return spare;
  const auto worn = FindIf(EquipedParts, [id](const auto& entry) { return entry.second->Id == id; });
  return worn ? worn->second : nullptr;
}

Ptr<const AdmiralConfig::PartsById> AdmiralConfig::GetParts(EAdmiralPart position) const {
  return FindValue(Parts, position);
}

int AdmiralConfig::GetPartCount(EAdmiralPart position) const {
  const auto parts = GetParts(position);
  return parts ? CountOf(*parts) : 0;
}

Ref<Part> AdmiralConfig::GetEquipedPart(EAdmiralPart position) const { return ValueOr(EquipedParts, position); }

void AdmiralConfig::AddPart(const Ref<Part>& part, bool bSendEvent) {
  // Dropped without a word here, as the constructor has logged it.
  if (part->DRPart) AddPart(part->Position(), part, bSendEvent);
}

void AdmiralConfig::AddPart(EAdmiralPart position, const Ref<Part>& part, bool bSendEvent) {
  // On a duplicate id, emplace leaves the part that is already there.
  if (!Parts[position].emplace(part->Id, part).second) {
    Log::Error("Parts key {0} duplicated type= {1}.", part->Id, position);
  } else if (bSendEvent) {
    EAUpdatePartList::Fire(position);
  }
}

// Puts the new object wherever the old one with this id is, worn or spare; an unknown id becomes a
// spare part. The old object is replaced, not edited, so a Ref taken earlier still shows the old
// values.
void AdmiralConfig::UpdatePart(EAdmiralPart position, const Ref<Part>& part, bool bSendEvent) {
  const auto worn = GetEquipedPart(position);
  (worn && worn->Id == part->Id ? EquipedParts[position] : Parts[position][part->Id]) = part;
  if (bSendEvent) EAUpdatePartData::Fire(part->Id);
}

void AdmiralConfig::RemovePart(int64_t id) {
  for (auto& [position, parts] : Parts) {
    if (parts.erase(id) > 0) EAUpdatePartList::Fire(position);
  }
}

bool AdmiralConfig::TakeOff(EAdmiralPart position) {
  const auto worn = GetEquipedPart(position);
  if (!worn) return false;
  // The local Ref keeps the part alive between the two places. By the time AddPart fires its
  // event, the position is already free.
  EquipedParts.erase(position);
  AddPart(position, worn, true);
  return true;
}

void AdmiralConfig::On(const Msg::NsRespondPartInfo& message) {
  for (const Msg::PbPart& record : message.Parts) {
    const auto part = MakeRef<Part>(record);
    if (!part->DRPart) continue;
    // The first part to claim a position keeps it; a second one is only logged.
    const auto [worn, isFree] = EquipedParts.emplace(part->Position(), part);
    if (!isFree)
      Log::Error("{0} already wears part {1}, not {2}.", part->Position(), worn->second->TableId(), part->TableId());
  }
  EAInitPartConfig::Fire();
}

void AdmiralConfig::On(const Msg::NsRespondPartList& message) {
  Parts.clear();
  // No event for each part, as the one below covers the whole list.
  for (const Msg::PbPart& record : message.Parts) AddPart(MakeRef<Part>(record), false);
  EAInitPartList::Fire();
}

void AdmiralConfig::On(const Msg::NsRespondPutOnPart& message) {
  if (!HasRecord(message, message.Part)) return;
  // The server wears it now, so it leaves the spare parts even when its kind is unknown here.
  const auto owned = TryGetPart(message.Part->PartId);
  if (owned) RemovePart(owned->Id);
  const auto answered = KnownPart(*message.Part);
  if (!answered) return;
  // Has to come before the assignment, which would otherwise overwrite the part worn so far
  // instead of returning it to the spare ones.
  TakeOff(answered->Position());
  // Prefers the object that was among the spare parts, so that Refs to it stay current; the
  // message's own record serves when there was none.
  EquipedParts[answered->Position()] = owned ? owned : answered;
  EAUpdatePartConfig::Fire(answered->Position());
}

void AdmiralConfig::On(const Msg::NsRespondPutOffPart& message) {
  if (TakeOff(message.PartType)) {
    EAUpdatePartConfig::Fire(message.PartType);
  } else {
    Log::Error("Part == null msg.PartType = {0}", message.PartType);
  }
}

void AdmiralConfig::On(const Msg::NsGainPart& message) {
  if (HasRecord(message, message.Part)) AddPart(MakeRef<Part>(*message.Part), true);
}

void AdmiralConfig::On(const Msg::NsRemovePart& message) { RemovePart(message.PartId); }

void AdmiralConfig::On(const Msg::NsManufacturePart& message) {
  if (!HasRecord(message, message.Part)) return;
  AddPart(MakeRef<Part>(*message.Part), true);
  EAManufacturePartFinish::Fire(message.Part->PartId);
}

void AdmiralConfig::On(const Msg::NsCompoundMaterial&) { EACompoundMaterialFinish::Fire(); }

void AdmiralConfig::On(const Msg::NsDecompoundPart& message) { RemovePart(message.PartId); }

void AdmiralConfig::On(const Msg::NsReiforcePart& message) {
  const Msg::PbPart& record = message.Part.OrDefault();
  // Only a result of 0 changes the part. With any other, it stays as it was and the event carries
  // the code to the listeners.
  if (message.Result == 0) {
    const auto part = KnownPart(record);
    if (!part) return;
    UpdatePart(part->Position(), part, true);
  }
  EAStrengthenPartFinish::Fire({.m_PartId = record.PartId, .result = ErrorCode{message.Result}});
}

void AdmiralConfig::NcPutOnPart(int64_t partId) { SendRequest(Msg::NcPutOnPart({.PartId = partId})); }

void AdmiralConfig::NcPutOffPart(Msg::EAdmiralPart partType) { SendRequest(Msg::NcPutOffPart({.PartType = partType})); }

void AdmiralConfig::NcDecompoundPart(int64_t partId) { SendRequest(Msg::NcDecompoundPart({.PartId = partId})); }

void AdmiralConfig::NcManufacturePart(int32_t tableId, int32_t materialId) {
  SendRequest(Msg::NcManufacturePart({.TableId = tableId, .MaterialId = materialId}));
}

void AdmiralConfig::NcReiforcePart(int64_t partId) { SendRequest(Msg::NcReiforcePart({.PartId = partId})); }

void AdmiralConfig::NcCompoundMaterial(int32_t materialId, int32_t compoundAll) {
  SendRequest(Msg::NcCompoundMaterial({.MaterialId = materialId, .CompoundAll = compoundAll}));
}

}  // namespace velmora
