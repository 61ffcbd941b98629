#pragma once

#include <vector>

#include "dungeon/entities/EntityRecords.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/ShortList.h"

namespace velmora {

class Image;

// The props of a hand-out, revealed one by one on a small panel before they fly to the hero.
class PveDistributeItem : public Trackable {
 public:
  static constexpr float kRevealSeconds = 0.5f;
  static constexpr float kWaitBeforeFlight = 1.5f;
  static constexpr float kSpeed = 10;

  struct DistributeItem : ListRow {
    velmora::Handle<Image> m_ItemIcon;
    velmora::Handle<SceneObject> m_EFF_baoxiang_glow;

    explicit DistributeItem(ListCell& cell);
    // Hidden, at its size, until its turn comes.
    void SetDistributeItemInfo(int itemId);
    velmora::Handle<SceneObject> GetObj() const { return Object(); }
    void SetShow();
  };

  void Init(const velmora::Handle<SceneObject>& panel, const velmora::Handle<SceneObject>& heroSlot);
  void SetDistributeItemInfo(const std::vector<pve::DistributeItemInfo>& items);
  void Handle();
  void FlyInBag();
  void CloseUI();

  size_t EntryCount() const { return m_ItemIds.size(); }

 private:
  void FillItem(DistributeItem& entry, int index);

  velmora::Handle<SceneObject> m_Obj, m_HeroTrans;
  // The props handed out, and the entry that shows each.
  std::vector<int> m_ItemIds;
  std::vector<DistributeItem*> m_DisItems;
  ShortList<DistributeItem> m_DisItemList;
  size_t m_Index = 0;
  size_t m_Landed = 0;
};

}  // namespace velmora
