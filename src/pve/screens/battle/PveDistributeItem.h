#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "pve/core/entities/EntityRecords.h"

namespace velmora {

class Image;

// The props of a hand-out, revealed one by one on a small panel before they fly to the hero.
class PveDistributeItem : public Trackable {
 public:
  static constexpr float kRevealSeconds = 0.5f;
  static constexpr float kWaitBeforeFlight = 1.5f;
  static constexpr float kSpeed = 10;

  struct DistributeItem {
    velmora::Handle<SceneObject> m_Obj;
    velmora::Handle<Image> m_ItemIcon;
    velmora::Handle<SceneObject> m_EFF_baoxiang_glow;

    void Init(const velmora::Handle<SceneObject>& obj);
    void SetDistributeItemInfo(int itemId);
    velmora::Handle<SceneObject> GetObj() const { return m_Obj; }
    void SetShow();
    void CloseUI();
  };

  void Init(const velmora::Handle<SceneObject>& panel, const velmora::Handle<SceneObject>& heroSlot);
  void SetDistributeItemInfo(const std::vector<pve::DistributeItemInfo>& items);
  void Handle();
  void FlyInBag();
  void CloseUI();

  size_t EntryCount() const { return m_DisItems.size(); }

 private:
  velmora::Handle<SceneObject> m_Obj, m_ItemListObj, m_ItemObj, m_HeroTrans;
  std::vector<DistributeItem> m_DisItems;
  size_t m_Index = 0;
  size_t m_Landed = 0;
};

}  // namespace velmora
