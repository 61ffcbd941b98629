#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Scope.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Pve.h"
#include "models/heroes/HeroData.h"
#include "panels/guide/GuideNodeMgr.h"
#include "pve/screens/flow/InstanceHeroSelectParam.h"
#include "ui/Guide.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/InstanceHeroSelect.h"

namespace velmora {

class HeroMaskIcon;
class LongTimeClickCard;
struct DRMainhero;

// The crew of a new run: the captain and two mates, picked from the player's heroes by cards that fly into their
// places. Confirm starts the run.
class InstanceHeroSelectFormController : public UGuiFormController, public IGuideBase {
 public:
  using Parameters = InstanceHeroSelectParam;
  static Parameters Sample() { return {.instanceId = 1033000}; }

  static constexpr int kCaptain = 0;
  static constexpr int kFirstMate = 1;
  static constexpr int kSecondMate = 2;
  static constexpr int ElecteeCount = 3;
  static constexpr int MaxStarCount = 5;
  // Seconds of one flight of the highlight.
  static constexpr float m_Time = 0.3f;

  VELMORA_NESTED_ENUM(CardType, CardEdge, CardBg, CardDecorative);
  static std::string GetIconName(CardType type, int ur);

  class HeroItem;

  // One of the three places.
  class ElecteeAreaItem : public Trackable {
   public:
    void Init(InstanceHeroSelectFormController& form, const Handle<SceneObject>& view);
    void SetElecteeAreaInfo(int index, const Ref<HeroData>& hero);
    void SetNoSelect();
    bool GetIsFilled() const { return m_IsFilled; }
    const Ref<HeroData>& Hero() const { return m_HeroData; }
    const Handle<SceneObject>& Obj() const { return m_Obj; }

   private:
    void OnClickElecteeArea();
    void ReleaseHeroMaskIcon();

    InstanceHeroSelectFormController* m_Form = nullptr;
    Handle<SceneObject> m_Obj;
    Handle<LongTimeClickCard> m_LongTimeClickCard;
    InstanceHeroSelectView::CaptainView m_View;
    Ref<HeroData> m_HeroData;
    Scope m_WhileFilled;
    int m_Index = 0;
    bool m_IsFilled = false;
  };

  // A candidate card.
  // One of the captain's heroes, in the list of those that can sail.
  class HeroItem : public ListRow {
   public:
    explicit HeroItem(ListCell& cell);
    void SetHeroDataInfo(InstanceHeroSelectFormController& form, const Ref<HeroData>& hero,
                         const std::array<int, ElecteeCount>& rememberedIds);
    void OnSelectHero();
    void SelectHero(int index);
    void ResetCaptain();
    void HideUI();
    int GetHeroId() const;
    const Ref<HeroData>& Hero() const { return m_HeroData; }
    const Handle<SceneObject>& Obj() const { return m_Obj; }
    bool IsCanUse() const { return m_IsCanUse; }

   private:
    void ShowMarker(int index);

    InstanceHeroSelectFormController* m_Form = nullptr;
    Handle<SceneObject> m_Obj;
    Ref<HeroData> m_HeroData;
    bool m_IsCanUse = true;
    InstanceHeroSelectView::CandidateTemplateView m_View;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeMgr.Get(); }
  void OnGuideEnter(const std::string& evt) override;
  void OnGuideTouch(const std::string& evt) override;

  using Handles = Messages<Msg::NsPveStart>;
  void On(const Msg::NsPveStart& msg);

  // What the places hold, for tests: the entity ids of the heroes, 0 for none.
  const std::array<int, ElecteeCount>& ElectedHeroes() const { return m_ElectHeroCardDic; }
  bool IsStarting() const { return m_IsStarting; }

 private:
  using Self = InstanceHeroSelectFormController;

  void ClickSelectCard(const Ref<HeroData>& hero, int index, HeroItem& card);
  void OnSelectImage(HeroMaskIcon& icon);
  void SetElecteeAreaInfo();
  void AfterSetElecteeAreaInfo();
  void ClickCancelSelectCard(const Ref<HeroData>& hero, int index);
  void OnCancelSelectCard(HeroMaskIcon& icon);
  void Fly(HeroMaskIcon& icon, const Handle<SceneObject>& from, const Handle<SceneObject>& to, Action landed);
  void OnCancelLanded();
  Handle<SceneObject> GetMateObj(int index) const;
  ElecteeAreaItem& Slot(int index) { return m_Slots[index]; }
  void FillFromGuide(int index, const Ref<HeroData>& hero, const DRMainhero& row);
  void Confirm();
  void SetLocalPveHeroSelectIds(int captainId, int firstMateId, int secondMateId);
  void OnClickReturnBtn();
  void CloseUI();
  void RemoveAllHeroObj();
  void FillHeroCard(HeroItem& row, int index);
  int MateId(int index) const { return std::max(0, m_ElectHeroCardDic[index]); }

  int instance_id_ = 0;
  InstanceHeroSelectParam m_InstanceHeroSelectParam;
  std::array<int, ElecteeCount> m_ElectHeroCardDic{};
  std::array<bool, ElecteeCount> m_ElecteeAreaCanUseDic{};
  std::array<HeroItem*, ElecteeCount> m_SelectedHeroItemDic{};
  std::array<int, ElecteeCount> m_HeroIdsDic{};
  std::array<ElecteeAreaItem, ElecteeCount> m_Slots;
  std::array<std::string, ElecteeCount> m_PreferenceKeys;
  // This opening's heroes, and the row that shows each.
  std::vector<Ref<HeroData>> m_Heroes;
  std::vector<HeroItem*> m_HeroCardItems;
  ShortList<HeroItem> m_HeroCards;
  std::vector<HeroItem*> m_HeroItems;
  Handle<SceneObject> m_CurrentObj;
  Handle<SceneObject> m_CurrentMateObj;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  Ref<HeroData> m_CurrentHeroData;
  // The icons that flew, given back at the close.
  Scope m_WhileFlown;
  int m_MateIndex = 0;
  bool m_IsInitHeroSelect = false;
  bool m_IsCanESC = true;
  // A start has been asked for and not answered.
  bool m_IsStarting = false;
  bool m_ConfirmWhenLanded = false;  // a start asked for while a hero was still flying
  // No flight is under way.
  bool IsOverTween = true;
  // Taps on cards and places are taken.
  bool IsCanClick = false;
  InstanceHeroSelectView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
