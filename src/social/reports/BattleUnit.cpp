/*
 * Turns a finished load of a template and an icon into a pooled widget and hands it to whoever
 * asked. The load's callback passes both assets to AddBattleUnit, which takes a widget from the
 * pool or a new copy of the template, fills it through Init and then runs the request's action.
 * Nothing here places the widget in a form, so that falls to the action.
 */
#include "social/reports/BattleUnit.h"

#include <utility>

#include "base/Log.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/SpriteUtility.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"

namespace velmora {

void BattleUnit::OnBattleUnitAssetsLoadSuccess(const std::vector<LoadAssetsOutputInfo>& assets,
                                               const LoadBattleUnitAssetParam& request) {
  if (assets.size() < 2) {
    Log::Error("battle unit: the template and its icon did not both load");
    return;
  }
  if (const auto view = assets[0].asset.As<Prefab>()) AddBattleUnit(*view, Utility::ToSprite(assets[1].asset), request);
}

void BattleUnit::AddBattleUnit(const Prefab& view, const Ref<Sprite>& icon, const LoadBattleUnitAssetParam& request) {
  const Ref<BattleUnit> unit = Pool()->SpawnOr([&] { return MakeRef<BattleUnit>(view.Instantiate()); });
  // The fill comes before the action, since a reused widget still holds its last unit's picture
  // and texts.
  unit->Init(icon, request);
  if (request.action) request.action(unit);
}

Handle<ObjectPool<BattleUnit>> BattleUnit::Pool() {
  return HotfixMain::HotfixObjectPool().GetOrCreateSingleSpawnObjectPool<BattleUnit>("BattleUnit");
}

void BattleUnit::OnSpawn() { Target->SetActive(true); }

void BattleUnit::OnUnspawn() { Target->SetParent(HotfixMain::HotfixObjectPool().PoolRoot(), false); }

// The table id and the kind of unit are the caller's; the widget shows only the picture, the name and the points.
void BattleUnit::Init(const Ref<Sprite>& icon, const LoadBattleUnitAssetParam& request) {
  // std::exchange returns the old flag, so the first Init binds and later ones skip it.
  if (!std::exchange(m_Bound, true)) m_View.Bind(*Target->GetComponent<ReferenceCollector>());
  m_View.Icon->SetSprite(icon);
  m_View.Name->SetText(request.name);
  m_View.HP->SetText(std::to_string(request.hp));
}

}  // namespace velmora
