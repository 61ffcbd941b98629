#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "engine/scene/SceneObject.h"
#include "views/pve/PveAttributeAward.h"

namespace velmora {

namespace pve {
class BehaviorBase;
class EntityBase;
}  // namespace pve

// The sea daughter's three paid blessings over a section of the host's template. Buying one takes the coins, has the
// daughter grant it, adds it to the voyage's bonuses and ends the host's question through its callback.
class PveAttributeAward : public Trackable {
 public:
  static constexpr int ObjCount = 3;

  class AttributeAwardItem {
   public:
    using Choice = decltype(PveAttributeAwardView::AttributeAwardItem)::value_type;

    // One of the section's three choices.
    void Init(const Choice& choice);
    void SetItemInfo(const Ref<pve::BehaviorBase>& behaviour, int priceId, const Delegate<void(int)>& action,
                     int index);
    void OnSelected();
    void NotSeleted();
    void Hide();

   private:
    Handle<SceneObject> m_Obj;
    Handle<SceneObject> m_SelectedIcon;
    Handle<CommonImage> m_AttIcon;
    Handle<CommonImage> m_MoneyIcon;
    Handle<CommonText> m_Desc;
    Handle<CommonText> m_MoneyText;
    Delegate<void(int)> m_Action;
    int m_Index = 0;
  };

  void Init(const Collected<PveAttributeAwardView, SceneObject, RectTransform>& section);
  void SetAttributeItem(pve::EntityBase& entity, int tableId, OrderedMap<std::string, int>& additiveDic,
                        const Delegate<void(int)>& action);
  void SetSelectedIcon(int index);
  void OnOk();
  bool IsCanBuy();
  void OnCloseAwardUI();
  void ClearList();

  int Chosen() const { return m_Index; }
  int Offered() const { return static_cast<int>(m_Behaviors.size()); }

  // The price rows of the three blessings, in their order; fewer when the table lists fewer.
  static std::vector<int> PriceIds();

 private:
  Handle<SceneObject> m_Obj;
  std::array<AttributeAwardItem, ObjCount> m_AttributeAwardItems;
  int m_Index = -1;
  Delegate<void(int)> m_Action;
  Handle<pve::EntityBase> m_Entity;
  std::vector<Ref<pve::BehaviorBase>> m_Behaviors;
  int m_MoneyValue = 0;
  std::vector<int> m_PriceIds;
  OrderedMap<std::string, int>* m_AdditiveDic = nullptr;
};

}  // namespace velmora
