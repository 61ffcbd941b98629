#pragma once

#include "base/OrderedMap.h"
#include "base/Trackable.h"
#include "core/world/model/WorldObject.h"

namespace velmora {

// Hears of every object that is put on a tile or taken off it.
class IWorldObserver : public Trackable {
 public:
  virtual void AddObj(int tileId, int64_t objId) = 0;
  virtual void RemoveObj(int tileId, int64_t objId) = 0;
};

// The objects of one square of the map.
class WorldTile {
 public:
  using Objects = OrderedMap<int64_t, Ref<WorldObject>>;

  WorldTile(int tileId, Handle<IWorldObserver> observer) : TileId(tileId), m_Observer(std::move(observer)) {}

  const Objects& Objs() const { return m_Objs; }
  Ref<WorldObject> GetObj(int64_t id) const;
  void AddObj(const Ref<WorldObject>& obj);
  void RemoveObj(int64_t id);

  // Each refills the cell's object when that is of the same kind and row, and replaces it when it is not.
  void AddPlayerCity(const ClientCorePbAoiCity& record);
  void AddMonster(const ClientCorePbAoiMonster& record);
  void AddResource(const ClientCorePbAoiResource& record);

  void SetObserver(Handle<IWorldObserver> observer) { m_Observer = std::move(observer); }
  void ClearObjs();
  void Clear();

  int TileId;

 private:
  template <class Kind>
  bool KeepIfSameRow(int64_t id, int tableId);
  template <class Record>
  void Replace(const Record& record, bool (WorldObject::*fill)(const Record&));

  Objects m_Objs;
  Handle<IWorldObserver> m_Observer;
};

}  // namespace velmora
