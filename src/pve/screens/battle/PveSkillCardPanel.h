#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace velmora {

class Animator;
class ContentSort;
class Image;
class PveBattleButton;
class Text;

namespace pve {
class HeroEntity;
class ItemBase;
}  // namespace pve

// The strip of the hero's scrolls, one card for each kind with its count, on an arc. A tap casts, a hold shows the
// skill's details.
class PveSkillCardPanel : public Trackable {
 public:
  enum class CardAddType { None, Add, Fly, Update, Remove };

  class PveSkillCardInfo : public Trackable {
   public:
    void Init(PveSkillCardPanel& panel, const Handle<SceneObject>& root);
    void UpdateInfo(pve::HeroEntity& hero, const pve::ItemBase& item, CardAddType type, std::optional<Vector3> from);
    void UpdateCount(pve::HeroEntity& hero, const pve::ItemBase& item);
    void Disable();
    void SetSelect(bool selected);
    void UseSkill();
    void DecomposeSkill();
    void OpenSkillDetail();

    Handle<SceneObject> m_Go;
    bool used = false;
    int m_TableId = 0;
    int m_SerialId = 0;

   private:
    Handle<Image> m_Bg, m_Icon;
    Handle<PveBattleButton> m_Button;
    Handle<SceneObject> m_Card, m_Elite, m_EliteSelected, m_NormalSelected, m_Selected;
    Handle<Text> m_Text;
    Handle<Animator> m_SelectedAnimation;
    PveSkillCardPanel* m_SkillCardPanel = nullptr;
    Handle<pve::HeroEntity> m_Hero;
  };

  void Init(const Handle<SceneObject>& root);
  // Empties the strip.
  void Open();
  void UpdateInfos(pve::HeroEntity& hero, int tableId, bool add, std::optional<Vector3> from);
  void SetSelected(const pve::HeroEntity& hero, int tableId, bool select);
  PveSkillCardInfo& GetSkillCardInfo(bool addToContent);
  void DisableSkillCard(PveSkillCardInfo& card);

  // For tests and journeys: the kinds on the strip.
  size_t CardCount() const { return m_SkillCardInfos.size(); }
  Ptr<PveSkillCardInfo> CardOf(int tableId) const;

 private:
  Handle<SceneObject> m_Go;
  Handle<SceneObject> m_PveSkillCardTemplate;
  Handle<ContentSort> m_Content;
  std::map<int, PveSkillCardInfo*> m_SkillCardInfos;
  std::vector<PveSkillCardInfo*> m_SkillCardInfoPool;
  std::vector<std::unique_ptr<PveSkillCardInfo>> m_AllCards;
};

}  // namespace velmora
