#pragma once

#include <string>
#include <vector>

#include "base/Delegate.h"
#include "game/HotfixObjectPool.h"
#include "views/panels/SLGLordInfo.h"

namespace velmora {

class Prefab;
class Sprite;
struct LoadAssetsOutputInfo;
struct LoadLordAssetParam;

enum class eLordType { LT_Player, LT_Monster, LT_Hero };

// A small pooled card with a portrait and, unless it is a hero's, a name and a position at sea.
class LordInfo : public HotfixObjectBase {
 public:
  explicit LordInfo(Handle<SceneObject> card = nullptr);

  // Ends a load of the card's template and then its portrait. A load that failed yields no card.
  static void OnLordAssetsLoadSuccess(const std::vector<LoadAssetsOutputInfo>& assets,
                                      const LoadLordAssetParam& request);
  // Hands a card to the request's action. It is in use until it is given back to `Pool`.
  static void AddLord(const Prefab& view, const Ref<Sprite>& portrait, const LoadLordAssetParam& request);
  static Handle<ObjectPool<LordInfo>> Pool();

  void OnSpawn() override;
  void OnUnspawn() override;

  eLordType type{};

 private:
  void Init(const Ref<Sprite>& portrait, const LoadLordAssetParam& request);

  SLGLordInfoView m_View;  // the card's elements, bound once
};

struct LoadLordAssetParam {
  std::string name;
  int tableId = 0;
  eLordType lordType{};
  int x = 0;
  int y = 0;
  Delegate<void(const Ref<LordInfo>&)> action;
};

}  // namespace velmora
