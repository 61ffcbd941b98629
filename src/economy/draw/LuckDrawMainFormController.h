#pragma once

#include <map>
#include <memory>

#include "models/shop/LuckDrawModel.h"
#include "ui/UIFormController.h"
#include "views/economy/LuckDrawMain.h"

namespace velmora {

class CommonButton;
class CommonImage;
class CommonTimer;
class Image;
class Text;
struct DRPub;

// One pub of the tavern's list: its picture, its free draw or the time to it, and how long it stays open.
class LuckDrawItem : public Trackable {
 public:
  explicit LuckDrawItem(Handle<SceneObject> view);

  void SetCfgData(const DRPub& row);
  void SetData(const Ref<LuckDrawModel::LuckDrawInfo>& info);
  Delegate<void(const Ref<LuckDrawModel::LuckDrawInfo>&)> OnClick;

 private:
  void LuckDrawClick();
  void CountTimerFinish();
  void DisappearTimerFinish();
  void StartCountTimer(int64_t seconds);

  Ref<LuckDrawModel::LuckDrawInfo> m_Info;
  Ptr<const DRPub> m_Row;
  Handle<SceneObject> m_Object;
  Handle<CommonTimer> CountTimer() const { return m_View.LabCountTimer.Get<CommonTimer>(); }
  Handle<CommonTimer> DisappearTimer() const { return m_View.LabDisappearTime.Get<CommonTimer>(); }

  LuckDrawMainView::ItemView m_View;  // the elements of its copy of the card
};

// The tavern's pubs, each with its card.
class LuckDrawMainFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = LuckDrawMainFormController;

  void InitDraws();
  void ShowLuckInfos();
  void OnItemRefresh();
  void OnCurrencyRefresh();
  void OnClickLuckDraw(const Ref<LuckDrawModel::LuckDrawInfo>& info);

  std::map<int, std::unique_ptr<LuckDrawItem>> m_LuckDrawItemDict;
  int m_CostId = 0;
  LuckDrawMainView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
