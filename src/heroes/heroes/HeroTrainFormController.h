#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/motion/Tween.h"
#include "models/heroes/HeroData.h"
#include "panels/guide/GuideNodeMgr.h"
#include "ui/UIFormController.h"
#include "views/heroes/HeroTrain.h"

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

  // One experience item: how many of it are chosen, up to what the form says is available.
  class HeroExpItem : public Trackable {
   public:
    HeroExpItem(HeroTrainFormController& form, const Handle<SceneObject>& go, int id);

    // Nothing chosen, and the cell offers what is available.
    void Enabled();
    // One more or one less, when what is available and the form allow it.
    void ChangeNum(int n);
    void AddClick() { ChangeNum(1); }
    void SubClick() { ChangeNum(-1); }
    void AddLongClick();
    void OnPress(bool pressed);
    void Dispose();
    const Handle<SceneObject>& Row() const { return m_Go; }
    // The "+" and the icon under it, which a tutorial finger points at.
    Handle<SceneObject> AddControl() const;

    int Id = 0;
    int m_Exp = 0;
    int64_t Count = 0;

   private:
    void AddItem() { ChangeNum(1); }
    void StopRepeat();
    void ShowCount(int64_t available);
    void ItemAlpha();

    HeroTrainFormController& m_UiForm;
    Handle<SceneObject> m_Go;
    HeroTrainView::ItemView m_View;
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

 protected:
  // The level that the view works from.
  virtual int CurrentLevel() const { return m_Hero->Level; }
  // How many of an item the player may choose: by default what the bag holds.
  virtual int64_t Available(const HeroExpItem& item) const;
  // The confirm button.
  virtual void Confirm() { BtnOKClick(); }

  // Fills the view for the hero of the opening.
  void Show(int heroId);
  // Runs the bar from where the view was filled to the level and experience that the hero has now.
  void OnHeroUserExpItem();
  // Sends the chosen items to the server; its answer runs the bar.
  void UseItem();
  void BtnCancelClick();
  // The cell that a tutorial event names by its number from 1, as in "touch_HeroTrain_item2"; nothing for another
  // event, and nothing for a number that names no cell.
  Ptr<HeroExpItem> CellOf(std::string_view evt, bool& named);

  std::vector<std::unique_ptr<HeroExpItem>> m_Items;
  Ref<HeroData> m_Hero;
  Ref<GuideNodeMgr> m_GuideNodeMgr;

 private:
  using Self = HeroTrainFormController;

  int CommandAt(int level) const;
  void SetInfo();
  bool OnUseExpItem(int exp);
  void BtnOKClick();
  void PlayTween();
  void SetTrainEnabled(bool enabled);

  int m_HeroId = 0;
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
  HeroTrainView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
