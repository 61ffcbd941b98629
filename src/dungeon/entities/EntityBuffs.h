#pragma once

#include <vector>

#include "dungeon/effects/BuffBase.h"

namespace velmora::pve {

class Archive;
class EntityBase;

// The buffs that an entity carries: one of each row at a time, each acting from the moment it is added until it runs
// out or is taken away.
class EntityBuffs {
 public:
  explicit EntityBuffs(EntityBase& entity) : m_Entity(entity) {}
  EntityBuffs(const EntityBuffs&) = delete;
  EntityBuffs& operator=(const EntityBuffs&) = delete;

  const std::vector<Ref<IBuff>>& GetBuffs() const { return buffs; }
  Ref<IBuff> GetBuffById(int buffTableId) const;
  bool IsHaveBuffById(int buffTableId) const { return static_cast<bool>(GetBuffById(buffTableId)); }
  // A second buff of one row is refused with a tip.
  void AddBuff(const Ref<IBuff>& buff);
  void AddBuffs(const std::vector<Ref<IBuff>>& list) {
    for (const auto& buff : list) AddBuff(buff);
  }
  void RemoveBuff(const IBuff& buff);
  // The last of the same table id goes, without a word in the log.
  void RemoveBuffByTableId(const IBuff& buff);
  void RemoveAllBuffs();
  // Takes a buff out of the list and leaves it registered, for someone else to carry.
  void HandOverBuff(const IBuff& buff);
  // Removes the buffs that have run out.
  void CheckBuff();
  // The buffs gained in a dark room keep the rounds they have left.
  void ResetBuffOutDarkRoom();
  // Whether the buffs are to be checked; every buff operation asks for it again.
  bool NeedCheck() const { return needCheckBuff; }

  void Restore();
  void Fields(Archive& archive);

 private:
  EntityBase& m_Entity;
  std::vector<Ref<IBuff>> buffs;
  bool needCheckBuff = true;
  // An attribute buff acts from the moment it is made, even when it is then refused as a duplicate. Both critical-hit
  // skills rely on that. It is not shown, and ends like any other.
  std::vector<Ref<IBuff>> m_RefusedBuffs;
};

}  // namespace velmora::pve
