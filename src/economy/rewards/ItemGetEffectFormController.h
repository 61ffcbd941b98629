#pragma once

#include <deque>

#include "game/HotfixObjectPool.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "ui/UIFormController.h"
#include "views/economy/ItemGetEffect.h"

namespace velmora {

class PropEffectItem;
class RectTransform;

// The layer over all screens in which gains fly to their counters, one after the other.
class ItemGetEffectFormController : public UGuiFormController, public IShieldSimpleBlur {
 public:
  using TargetPosType = velmora::TargetPosType;
  using ItemEffectType = velmora::ItemEffectType;
  using ItemEffectVO = velmora::ItemEffectVO;
  using ItemEffectParameters = velmora::ItemEffectParameters;

  // The four points of a flight, which bends to one side.
  static std::vector<Vector3> FlightPath(Vector2 source, Vector2 target);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnRelease() override;

 private:
  void OnAddEffect(const ItemGetEffectHelper::EAAddItemGetEffect& event);
  void PlayItemEffect(ItemEffectVO entry);
  void Land(const Ref<PropEffectItem>& icon);
  Vector2 GetTargetAnchoredPos(const ItemEffectVO& entry) const;

  Handle<RectTransform> m_RootArea;
  Handle<ObjectPool<PropEffectItem>> m_ItemsPool;
  // It outlasts a closing.
  std::deque<ItemEffectVO> m_WaitList;
  float m_SinceLastLaunch = 0;
  std::vector<Ref<PropEffectItem>> m_Flying;
  ItemGetEffectView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
