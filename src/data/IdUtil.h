#pragma once

#include <cstdint>
#include <string>

#include "base/Enum.h"

namespace velmora {

VELMORA_ENUM(EIdType, ItPlayer, ItUserMarch, ItZoneGrid, ItTimer, ItAdmiralConfigPart, ItLeague, ItMail, ItPve,
             ItLegion, ItCruiseLiner, ItLeagueGift, ItGlobalEntity, ItPublishCount, ItPrepayments,
             ItMonsterCharge = ItPrepayments, ItOmRTLogCount, ItOmURTLogCount, ItNum);

// An entity id is sequence * 1000000 + server * 100 + type. The limits are not enforced.
class IdUtil {
 public:
  static constexpr int64_t SEQ_ID_OFFSET = 1'000'000;
  static constexpr int64_t SERVER_ID_OFFSET = 100;
  static constexpr int64_t MAX_SERVER_ID = 9999;
  static constexpr int64_t MAX_TYPE_ID = 99;
  static constexpr int64_t MAX_SEQ_ID = 9'223'372'036'853;

  // A cell of the map has the same id on every server. A sequence past MAX_SEQ_ID wraps around, as on the server.
  static constexpr int64_t GenID(int serverId, EIdType typeId, int64_t seqId) {
    const int64_t rest = GenServerIdAndTypeId(typeId == EIdType::ItZoneGrid ? 0 : serverId, typeId);
    return static_cast<int64_t>(static_cast<uint64_t>(seqId) * SEQ_ID_OFFSET + static_cast<uint64_t>(rest));
  }
  static constexpr int64_t GenServerIdAndTypeId(int serverId, EIdType typeId) {
    return serverId * SERVER_ID_OFFSET + EnumValue(typeId);
  }

  static constexpr int64_t GetSeqId(int64_t id) { return id / SEQ_ID_OFFSET; }
  static constexpr int GetServerId(int64_t id) { return static_cast<int>(id % SEQ_ID_OFFSET / SERVER_ID_OFFSET); }
  static constexpr int GetTypeId(int64_t id) { return static_cast<int>(id % SERVER_ID_OFFSET); }
  // Takes a whole id or just its type part.
  static constexpr bool IsType(int64_t id, EIdType type) { return GetTypeId(id) == EnumValue(type); }

  // The key under which the server counts the sequence of a type.
  static std::string GenRedisKey(int serverId, EIdType type);
};

}  // namespace velmora
