#pragma once

#include <memory>
#include <vector>

#include "base/Scope.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/flow/PveEntityDetailRows.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/PveEntityDetail.h"

namespace velmora {

class HeroMaskIcon;
namespace pve {
class EntityBase;
class IBuff;
}  // namespace pve

// One card of a run at full size: the hero, a companion or a monster, with its frame, number, attack, HP and
// intelligence, its traits and its buffs with the rounds left. The hero's card pages to his two mates. It only reads
// the entity, as it was when the form opened.
class PveEntityDetailFormController : public UGuiFormController {
 public:
  using Parameters = OpenEntityDetailParam;
  using OpenType = OpenEntityDetailParam::OpenType;
  // The sample run's hero, from the bag.
  static Parameters Sample();

  // 1 the first mate, 2 the card itself, 3 the second mate.
  static constexpr int kFirstMatePage = 1;
  static constexpr int kMainPage = 2;
  static constexpr int kSecondMatePage = 3;

  PveEntityDetailFormController();
  ~PveEntityDetailFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // The tip of a held row, shown while it is held.
  void OnOpenTip(const ItemInfoParam& param);

  // For tests.
  int PageIndex() const { return m_PageIndex; }
  const std::vector<ItemInfo*>& BuffRows() const { return m_ItemInfos; }

 private:
  using Self = PveEntityDetailFormController;

  void ShowEntityByType(pve::EntityBase& entity, OpenType openType);
  void ShowHeroEntity(pve::EntityBase& entity, OpenType openType);
  void ShowAttendantEntity(pve::EntityBase& entity);
  void ShowMonsterEntity(pve::EntityBase& entity);
  void HideCardPicture();
  void SetAttInfo(pve::EntityBase& entity);
  void SetHeroTraitInfo(const pve::EntityBase& entity);
  void SetTraitInfo(const pve::EntityBase& entity);
  void SetBuffInfo(const pve::EntityBase& entity);
  void CreateItemInfo(const DRBuff& row, const pve::IBuff& buff, const Handle<SceneObject>& parent,
                      EffectSubType subType);
  void FillBuff(bool gain, ItemInfo& info, int index);
  void SwitchLeftItemPanel();
  void SwitchRightPanel();
  void TurnPage(int matePage, int returningPage);
  void ShowAttendantSwitchBtn();
  void ShowMainCard(bool show);
  int MateId(int place) const;
  void OnAddItem(HeroMaskIcon& icon);
  void Back() { Close(); }

  Handle<pve::EntityBase> m_Entity;
  int m_PageIndex = kMainPage;
  std::unique_ptr<AssistantCaptainItem> m_AssistantCaptain;
  // One buff to show: its row, the buff, and where it stands in its list.
  struct BuffLine {
    const DRBuff* row = nullptr;
    const pve::IBuff* buff = nullptr;
    EffectSubType subType = EffectSubType::None;
    bool gain = false;
    // Its place among the card's buffs.
    int order = 0;
  };
  // Read while the lists fill, as the card's buffs are then.
  std::vector<BuffLine> m_BuffLines;
  std::vector<const BuffLine*> m_GainLines, m_ReductionLines;
  ShortList<ItemInfo> m_GainRows, m_ReductionRows;
  // The rows shown, in the order of the card's buffs.
  std::vector<ItemInfo*> m_ItemInfos;
  // The hero's head, from its pool, until the form closes.
  Scope m_WhileMaskIcon;
  const Vector2 m_TipGainVec{-280, -300};
  const Vector2 m_TipReductionVec{-280, -510};
  const Vector2 m_TipTraitVec{-280, 280};
  PveEntityDetailView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
