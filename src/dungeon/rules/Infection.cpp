#include "dungeon/Rules.h"

namespace velmora::pve::EntityHelper {
namespace {

using Monsters = std::vector<Ref<EntityBase>>;

std::vector<Ref<BuffBase>> StatesOf(const EntityBase& monster) {
  std::vector<Ref<BuffBase>> states;
  for (const auto& buff : monster.GetBuffs()) {
    if (auto state = buff.As<BuffBase>()) states.push_back(std::move(state));
  }
  return states;
}

// To the first monsters that do not have it yet.
void SetMonsterBuffInfection(const EntityBase& carrier, const Monsters& monsters, const BuffBase& buff) {
  int spread = 0;
  for (const auto& monster : monsters) {
    if (monster == &carrier) continue;
    if (const auto own = monster->Buffs().GetBuffById(buff.tableId)) {
      own->CheckValid();
      continue;
    }
    const auto clone = spread < buff.GetInfectCount() ? buff.CloneFor(*monster) : nullptr;
    if (!clone) continue;
    // Added at once, so that no other carrier passes the same buff to this monster. The event runs the buff hooks.
    monster->Buffs().AddBuff(clone);
    monster->pve->Board().SendAddBuffEvent(monster->serialId, clone, 0);
    ++spread;
  }
}

// One infective buff makes the monster's others infective too.
void Spread(const EntityBase& monster, const Monsters& monsters) {
  const auto states = StatesOf(monster);
  std::optional<int> infectCount;
  for (const auto& state : states) {
    if (state->GetInfectivity()) infectCount = state->GetInfectCount();
  }
  if (!infectCount) return;
  for (const auto& state : states) {
    if (!state->GetInfectivity()) {
      state->SetInfectivityInit(*infectCount);
    } else if (!state->GetFirstInfected()) {
      SetMonsterBuffInfection(monster, monsters, *state);
    }
  }
}

}  // namespace

void HandlerBuffInfection(PveData& data, bool isEndRound) {
  const Monsters monsters = GetMonstersInBattle(data);
  for (const auto& monster : monsters) {
    if (isEndRound) {
      Spread(*monster, monsters);
    } else {
      for (const auto& state : StatesOf(*monster)) state->SetFirstInfected(false);
    }
  }
}

}  // namespace velmora::pve::EntityHelper
