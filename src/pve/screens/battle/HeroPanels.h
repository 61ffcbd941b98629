#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Enum.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Markup.h"
#include "pve/screens/battle/PanelView.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/PveBattle.h"

namespace velmora {

class HeroMaskIcon;
class UIEntityBase;

namespace pve {
class EntityBase;
}

// The captain, shown large as a new run starts. The end of its intro hands back to the battle screen.
class PveBattleHeroDebut : public Trackable {
 public:
  VELMORA_NESTED_ENUM(CardType, CardEdge, CardBg, CardDecorative);
  static constexpr int MaxStarCount = 5;

  void Init(const Handle<SceneObject>& go);
  void SetHeroCard(int heroId, int blood, int attack, int intelligence, Action action);
  static std::string GetIconName(CardType type, int ur);
  void OnAddItem(UIEntityBase& widget);
  void ReleaseHeroMaskIcon();
  const Handle<SceneObject>& Root() const { return m_Panel.Root; }

 private:
  PanelView<PveBattleView::PveBattleHeroDebutView> m_Panel;
  std::vector<Handle<SceneObject>> m_StarList;
  Ref<HeroMaskIcon> m_MaskIcon;
};

// A boss that has just been revealed: its picture, name and traits. A tap closes it once its intro has played.
class PveBossAppearBossInfo : public Trackable {
 public:
  struct SkillItem : ListRow {
    PveBattleView::BossAppearInfoView::SkillItemView m_View;  // the elements of the row, bound once

    explicit SkillItem(ListCell& cell);
    void SetSkillInfo(int traitTableId, const ShownText& desc);
  };

  void Init(const Handle<SceneObject>& go, const Handle<SceneObject>& bossEffectObj, Action action);
  void SetBossInfo(pve::EntityBase& entity);
  void SetBgCanUse() { m_IsBgCanUse = true; }
  void ClearSkillItemObj();

 private:
  void OnBg();
  void FillSkillItem(SkillItem& line, int index);

  PanelView<PveBattleView::BossAppearInfoView> m_Panel;
  Handle<SceneObject> m_BossEffectObj;
  // The boss's traits, each with its description, in the order of its rows.
  std::vector<std::pair<int, Markup>> m_Traits;
  ShortList<SkillItem> m_SkillItemList;
  bool m_IsBgCanUse = false;
  Action m_Action;
};

}  // namespace velmora
