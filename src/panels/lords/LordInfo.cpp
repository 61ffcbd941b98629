/*
 * Turns a finished load into a filled card for whoever asked for it. OnLordAssetsLoadSuccess
 * unpacks the assets, and AddLord gets a card from the shared pool, has Init fill it and only then
 * passes it to the request's action. Spawning and unspawning just show and hide the card's scene
 * object.
 */
#include "panels/lords/LordInfo.h"

#include "core/resources/ResourceComponent.h"
#include "core/services/objects/SpriteUtility.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {

LordInfo::LordInfo(Handle<SceneObject> card) : HotfixObjectBase(std::move(card)) {
  if (Target) m_View.Bind(*Target->GetComponent<ReferenceCollector>());
}

void LordInfo::OnLordAssetsLoadSuccess(const std::vector<LoadAssetsOutputInfo>& assets,
                                       const LoadLordAssetParam& request) {
  // The order of the load matters: template at 0, portrait at 1. When the first is not a prefab,
  // the request's action is never called.
  if (const auto view = assets.at(0).asset.As<Prefab>()) AddLord(*view, Utility::ToSprite(assets.at(1).asset), request);
}

void LordInfo::AddLord(const Prefab& view, const Ref<Sprite>& portrait, const LoadLordAssetParam& request) {
  const Ref<LordInfo> card = Pool()->SpawnOr([&] { return MakeRef<LordInfo>(view.Instantiate()); });
  card->Init(portrait, request);
  request.action(card);
}

Handle<ObjectPool<LordInfo>> LordInfo::Pool() {
  return HotfixMain::HotfixObjectPool().GetOrCreateSingleSpawnObjectPool<LordInfo>("LordInfo");
}

void LordInfo::OnSpawn() { Target->SetActive(true); }

void LordInfo::OnUnspawn() { Target->SetActive(false); }

void LordInfo::Init(const Ref<Sprite>& portrait, const LoadLordAssetParam& request) {
  type = request.lordType;
  m_View.Icon->SetSprite(portrait);
  const bool hasPlace = type != eLordType::LT_Hero;
  // Set both ways, since a pooled card that last showed a hero may now show a player.
  m_View.Name.Object()->SetActive(hasPlace);
  m_View.Pos.Object()->SetActive(hasPlace);
  if (!hasPlace) return;
  m_View.Name->SetText(request.name);
  m_View.Pos->SetText(StringHelper::FormatLongitudeLatitude(Vector2Int(request.x, request.y)));
}

}  // namespace velmora
