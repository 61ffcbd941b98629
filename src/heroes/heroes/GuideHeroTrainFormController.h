#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/motion/Tween.h"
#include "models/heroes/HeroData.h"
#include "panels/guide/GuideNodeMgr.h"
#include "ui/Guide.h"
#include "ui/UIFormController.h"

namespace velmora {

class SlgBagPropNew;
class Slider;
struct DRMainhero;

// Hero training as the tutorial plays it: the steps say which level the hero is at and how many of each item it may
// pick, and confirming runs the bar without a request, since the server grants the levels with the step.
class GuideHeroTrainFormController : public UGuiFormController, public IGuideBase {
 public:
  // The hero's row of Mainhero.
  using Parameters = int;
  static Parameters Sample();

  struct SliderTweenParam {
    float Start = 0;
    float End = 0;
  };

  // One experience item: how many of it are chosen, up to what the step allows.
  class HeroExpItem : public Trackable {
   public:
    HeroExpItem(GuideHeroTrainFormController& form, const Handle<SceneObject>& go, int id);

    // Nothing chosen, and the cell offers what the step allows.
    void Enabled();
    // Adds n, within what is available, when the form allows the experience.
    void ChangeNum(int n);
    void AddClick() { ChangeNum(1); }
    void SubClick() { ChangeNum(-1); }
    void AddLongClick();
    void OnPress(bool pressed);
    void Dispose();

    int Id() const { return m_Id; }
    int64_t Count() const { return m_Count; }
    const Handle<SceneObject>& Object() const { return m_Go; }

    int m_Exp = 0;

   private:
    void AddItem() { ChangeNum(1); }
    void StopRepeat();
    int64_t Available() const;
    void ShowCount(int64_t available);
    void ItemAlpha();

    GuideHeroTrainFormController& m_UiForm;
    Handle<SceneObject> m_Go;
    Handle<ReferenceCollector> m_Rc;
    Ref<SlgBagPropNew> m_Item;
    int m_Id = 0;
    int64_t m_Count = 0;
    Scope m_Repeat;
  };

  GuideHeroTrainFormController();
  ~GuideHeroTrainFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeManager.Get(); }
  void OnGuideEnter(const std::string& evt) override;
  void OnGuideTouch(const std::string& evt) override;

  // The level that the form works from; the steps set it.
  int HeroLevel = 1;

 private:
  using Self = GuideHeroTrainFormController;

  int CommandAt(int level) const;
  void SetInfo();
  bool OnUseExpItem(int exp);
  void OnHeroUserExpItem();
  void PlayTween();
  void SetButtons(bool enabled);
  void BtnCancelClick();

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
  std::deque<SliderTweenParam> m_TweenQueue;
  Tween m_TweenResult;
  std::vector<std::unique_ptr<HeroExpItem>> m_ExpItems;
  // What the step lets each cell take. Filled when the form is made, emptied when it closes.
  std::map<const HeroExpItem*, int> m_HeroExpItemCount;
  Ref<GuideNodeMgr> m_GuideNodeManager;
  Handle<Slider> m_AddExpSlider;
  Handle<Slider> m_CurExpSlider;
};

}  // namespace velmora
