#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Enum.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Markup.h"
#include "ui/widgets/ShortList.h"

namespace velmora {

class CommonButton;
class CommonEvents;
class HeroMaskIcon;
class Image;
class Text;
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
  const Handle<SceneObject>& Root() const { return Obj; }

 private:
  Handle<SceneObject> m_Hero, m_FrameSquareBox, m_Star, m_FrameRoundBox, m_HeroIcon, m_Attribute, m_Life, m_Attack,
      m_Intelligence, Obj;
  Handle<Image> m_CardEdge, m_Figure, m_RoundCardEdge;
  Handle<Text> m_LifeText, m_AttackText, m_IntelligenceText;
  std::vector<Handle<SceneObject>> m_StarList;
  Handle<CommonEvents> m_CommonEvent;
  Ref<HeroMaskIcon> m_MaskIcon;
};

// A boss that has just been revealed: its picture, name and traits. A tap closes it once its intro has played.
class PveBossAppearBossInfo : public Trackable {
 public:
  struct SkillItem : ListRow {
    Handle<Image> m_SkillFirstIcon;
    Handle<Text> m_SkillFirstName;
    Handle<Text> m_SkillFirstDesc;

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

  Handle<Image> m_BossIcon;
  Handle<Text> m_BossName;
  Handle<SceneObject> m_Obj, m_BossEffectObj;
  Handle<CommonButton> m_Bg;
  // The boss's traits, each with its description, in the order of its rows.
  std::vector<std::pair<int, Markup>> m_Traits;
  ShortList<SkillItem> m_SkillItemList;
  Handle<CommonEvents> m_CommonEvent;
  bool m_IsBgCanUse = false;
  Action m_Action;
};

}  // namespace velmora
