#pragma once

#include <vector>

#include "models/shop/LuckDrawModel.h"
#include "panels/guide/GuideNodeMgr.h"
#include "panels/params/LuckDrawContinue.h"
#include "ui/Guide.h"
#include "ui/UIFormController.h"
#include "views/economy/LuckDraw.h"

namespace velmora {

class CommonButton;
class Image;
class Text;
struct DRPub;

// One pub: a draw or ten, for tickets, for the money that stands in for missing tickets, or free once a while.
class LuckDrawFormController : public UGuiFormController, public IGuideBase {
 public:
  using Parameters = Ref<LuckDrawModel::LuckDrawInfo>;
  static Parameters Sample();

  // A request is answered within this time; until then the buttons do nothing.
  static constexpr float kDrawLockSeconds = 3.0f;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeMgr.Get(); }
  void OnGuideTouch(const std::string& evt) override;

  // What the missing tickets of `num` draws cost, in the pub's money.
  static int64_t PayFor(const DRPub& pub, int num, int64_t owned);

 private:
  using Self = LuckDrawFormController;

  void BtnOnceClick();
  void BtnTenClick();
  void BtnDetailClick();
  void BtnConfirmClick();
  void BtnCancelClick();
  bool CheckCostEnough(int num);
  void LuckDrawOne();
  void LuckDrawTen();
  void Send(int times);
  void TimeTaskCallback() { m_WaitResult = false; }
  void GotoCharge();
  void CheckOnceFree(const LuckDrawModel::LuckDrawInfo& info);
  void OnLuckDrawResult(const LuckDrawModel::EALuckDrawResult& e);
  void OnUserLuckDrawInfosRefresh();
  void OnCurrencyRefresh();
  void OnItemRefresh();
  void ELuckDrawContinue(const EALuckDrawContinue& e);

  Ptr<const DRPub> m_DrPub;
  bool m_Free = false;
  bool m_WaitResult = false;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  Action m_ConfirmAction;
  LuckDrawView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
