#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/motion/Tween.h"
#include "models/heroes/HeroData.h"
#include "panels/guide/GuideNodeMgr.h"
#include "ui/UIFormController.h"

namespace velmora {

class SlgBagPropNew;
class Slider;
struct DRMainhero;

// Feeds experience items to a hero: the player picks how many of each, sees the level and command they reach under
// the admiral's cap, and sends them all at once. The bar then runs through every level gained.
class HeroTrainFormController : public UGuiFormController, public IGuideBase {
 public:
  // The hero's row of Mainhero.
  using Parameters = int;
  static Parameters Sample();

  struct SliderTweenParam {
    float Start = 0;
    float End = 0;
  };

  // One experience item: how many of it are chosen.
  class HeroExpItem : public Trackable {
   public:
    HeroExpItem(const Handle<SceneObject>& go, int id, Delegate<bool(int)> onUseExpItem);

    // Nothing chosen, and the cell shows what the bag holds.
    void Enabled();
    // One more or one less, when the bag and the form allow it.
    void ChangeNum(int n);
    void AddClick() { ChangeNum(1); }
    void SubClick() { ChangeNum(-1); }
    void AddLongClick();
    void OnPress(bool pressed);
    void Dispose();

    int Id = 0;
    int m_Exp = 0;
    int64_t Count = 0;

   private:
    void AddItem() { ChangeNum(1); }
    void StopRepeat();
    void ShowCount(int64_t owned);
    void ItemAlpha();

    Handle<SceneObject> m_Go;
    Handle<ReferenceCollector> m_Rc;
    Delegate<bool(int)> m_OnUseExpItem;
    Ref<SlgBagPropNew> m_Cell;
    Scope m_Repeat;
  };

  HeroTrainFormController();
  ~HeroTrainFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeMgr.Get(); }
  void OnGuideTouch(const std::string& evt) override;

 private:
  using Self = HeroTrainFormController;

  int CommandAt(int level) const;
  void SetInfo();
  bool OnUseExpItem(int exp);
  void BtnOKClick();
  void BtnCancelClick();
  void UseItem();
  void OnHeroUserExpItem();
  void PlayTween();
  void SetButtons(bool enabled);

  int m_HeroId = 0;
  Ref<HeroData> m_Hero;
  Ptr<const DRMainhero> m_HeroEntity;
  int m_UR = 0;
  int m_MaxLv = 0;
  int m_CurCommand = 0;
  int m_ItemExp = 0;
  int m_MaxNeedExp = 0;
  int m_LastLv = 0;
  int m_LastLvExp = 0;
  // A request is out: a second confirm would send the same items again.
  bool m_Waiting = false;
  std::deque<SliderTweenParam> m_TweenQueue;
  Tween m_Tween;
  std::vector<std::unique_ptr<HeroExpItem>> m_Items;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  Handle<Slider> m_AddExpSlider;
  Handle<Slider> m_CurExpSlider;
};

}  // namespace velmora
