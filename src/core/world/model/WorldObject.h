#pragma once

#include <string>

#include "core/framework/ModelEntity.h"
#include "core/world/model/WorldRecords.h"

namespace velmora {

struct DRCollectionyard;
struct DRKingcity;
struct DRMonsterslg;
struct DRNpccity;

// Clears a component by making it new again.
template <class Self>
struct PlainModelComponent : ModelComponent {
  void OnClear() override { static_cast<Self&>(*this) = Self(); }
};

struct McDisplay : PlainModelComponent<McDisplay> {
  // The body's template, below "Prefabs/World/".
  std::string ResName;
  float Size = 1;
  int TableId = -1;
};

struct McPlayerCity : PlainModelComponent<McPlayerCity> {
  bool InShield() const { return InBirthShield || InWarShield; }

  int64_t OwnerId = 0;
  std::string PlayerName;
  std::string LeagueName;
  ClientCorePbLeagueIcon LeagueIcon;
  int Level = 0;
  bool InBirthShield = false;
  bool InWarShield = false;
  int64_t ShieldExpirationTime = 0;
  bool IsOnFire = false;
};

struct McMonster : PlainModelComponent<McMonster> {
  Ptr<const DRMonsterslg> Data;
};

struct McResource : PlainModelComponent<McResource> {
  Ptr<const DRCollectionyard> Data;
};

struct McNpcCity : PlainModelComponent<McNpcCity> {
  int Id = 0;
  Ptr<const DRNpccity> Data;
};

struct McKingCity : PlainModelComponent<McKingCity> {
  int Id = 0;
  Ptr<const DRKingcity> Data;
};

// Whatever stands on one cell and is not a fleet. Each fill replaces all components, and fails without its table row.
class WorldObject : public ModelEntity {
 public:
  bool SetPlayerCity(const ClientCorePbAoiCity& record);
  bool SetMonster(const ClientCorePbAoiMonster& record);
  bool SetResource(const ClientCorePbAoiResource& record);
  bool SetNpcCity(int id);
  bool SetKingCity(Ptr<const DRKingcity> row);

  void MoveTo(Vector2Int cell);
  void Clear() override;

  Vector2Int Pos;

 private:
  void Restart(int64_t cellId);
  void AddDisplay(const std::string& resName, int tableId = -1);
};

}  // namespace velmora
