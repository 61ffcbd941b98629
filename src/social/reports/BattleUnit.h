#pragma once

#include <string>
#include <vector>

#include "base/Delegate.h"
#include "game/HotfixObjectPool.h"
#include "views/social/BattleUnit.h"

namespace velmora {

class Prefab;
class Sprite;
struct LoadAssetsOutputInfo;
struct LoadBattleUnitAssetParam;

enum class eBattleUnit { LT_Hero, LT_Solider, LT_Num };

// A small pooled widget of one fighting unit: its icon, its name and its hit points.
class BattleUnit : public HotfixObjectBase {
 public:
  using HotfixObjectBase::HotfixObjectBase;

  // Ends a load of the widget's template and then its icon. A load that failed yields no widget.
  static void OnBattleUnitAssetsLoadSuccess(const std::vector<LoadAssetsOutputInfo>& assets,
                                            const LoadBattleUnitAssetParam& request);
  // Hands a widget to the request's action. It is in use until it is given back to `Pool`.
  static void AddBattleUnit(const Prefab& view, const Ref<Sprite>& icon, const LoadBattleUnitAssetParam& request);
  static Handle<ObjectPool<BattleUnit>> Pool();

  void OnSpawn() override;
  // Parks the widget out of sight until it is spawned again.
  void OnUnspawn() override;

 private:
  void Init(const Ref<Sprite>& icon, const LoadBattleUnitAssetParam& request);

  BattleUnitView m_View;  // the elements of its template, bound at its first use
  bool m_Bound = false;
};

struct LoadBattleUnitAssetParam {
  std::string name;
  int tableId = 0;
  eBattleUnit uintType{};
  int hp = 0;
  Delegate<void(const Ref<BattleUnit>&)> action;
};

}  // namespace velmora
