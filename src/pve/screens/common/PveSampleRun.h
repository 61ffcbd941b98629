#pragma once

#include "base/Ref.h"

namespace velmora {

namespace pve {
class EntityBase;
class HeroEntity;
class ItemBase;
class Pve;
}  // namespace pve

// A small run in the labyrinth that the dungeon forms show when they open without a run of their own: a crew, a
// suit piece worn, a purse of coins, and in the bags a socketed blade, a stack of runes, a stew and two scrolls; on the
// board, some flotsam to search. Made once for the application, and only when first asked for.
class PveSampleRun {
 public:
  static pve::Pve& Run();
  static pve::HeroEntity& Hero();
  // Each empty if the board had no room for it.
  static Ref<pve::EntityBase> Flotsam();
  static Ref<pve::EntityBase> Altar();
  // The first scroll of the hero's scroll bag.
  static pve::ItemBase& Scroll();
};

}  // namespace velmora
