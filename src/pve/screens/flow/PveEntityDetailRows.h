#pragma once

#include <string>

#include "base/Delegate.h"
#include "base/Enum.h"
#include "base/Scope.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/ListRows.h"
#include "views/pve/PveEntityDetail.h"

namespace velmora {

class HeroMaskIcon;
struct DRBuff;
namespace pve {
class EffectBase;
class HeroEntity;
}  // namespace pve

// The rows and cards of the entity detail, each bound to a view of the form's own template.

VELMORA_ENUM(DetailItemType, None, Buff, Trait);
VELMORA_ENUM(EffectSubType, None, Gain, Reduction);

// What a buff row tells its form when it is held and let go.
struct ItemInfoParam {
  DetailItemType itemType = DetailItemType::None;
  bool isShow = false;
  EffectSubType effectSubType = EffectSubType::None;
  std::string desc;
  // While the buff only lingers, its tip tells how it ends.
  bool isExtendShow = false;
  std::string extendDesc;
};

// One buff of a card: its icon, how much of it has run, and a tip while it is held.
class ItemInfo : public ListRow {
 public:
  using Callback = Delegate<void(const ItemInfoParam&)>;

  explicit ItemInfo(ListCell& cell);
  void SetBuffItemSprite(const std::string& iconName, const std::string& name, const std::string& description,
                         const std::string& extendDescription, EffectSubType subType, const Callback& action);
  // The rounds left include those in which the buff only lingers.
  void SetRound(int leftRound, const DRBuff& row);

  const ItemInfoParam& Param() const { return m_Param; }
  float Fill() const;
  bool ShowsExtendRound() const;

 private:
  void OnOpenTip();
  void OnHideTip();

  PveEntityDetailView::ItemObjView m_View;
  Callback m_Action;
  ItemInfoParam m_Param;
};

// One effect of a card, a trait or a buff: its icon, name and description.
class EffectInfo {
 public:
  // A copy of the form's effect pattern.
  void Init(const Handle<SceneObject>& view);
  void RefreshData(const pve::EffectBase& effect);
  void Disable();

  // Taken by the form in its current opening.
  bool isUsed = false;

 private:
  Handle<SceneObject> m_Obj;
  PveEntityDetailView::EffectInfoTemplateView m_View;
};

// The card of the hero's first or second mate: the mate's head, name and number, and the trait that the mate lends
// the hero.
class AssistantCaptainItem : public Trackable {
 public:
  void Init(const Handle<SceneObject>& view, const PveEntityDetailView::ChiefMateView& keys);
  // `index` is the mate's place, 1 or 2, which is also the place of the mate's trait among the hero's.
  void Refresh(const pve::HeroEntity& hero, int tableId, int index);
  void ReleaseAssistantCaptainItem() { m_WhileIcon.End(); }
  void Show(bool show);

 private:
  void OnAddItem(HeroMaskIcon& icon);

  Handle<SceneObject> m_Obj;
  PveEntityDetailView::ChiefMateView m_View;
  Scope m_WhileIcon;
};

}  // namespace velmora
