#pragma once

#include <memory>
#include <vector>

#include "models/shop/LuckDrawModel.h"
#include "ui/UIFormController.h"
#include "views/economy/SLGPub.h"

namespace velmora {

class CommonButton;
class CommonTimer;
class Image;
class Text;
struct DRPub;

// One table of the tavern: a pub, and the time until its next round.
class WineTableTemplate : public Trackable {
 public:
  WineTableTemplate(Handle<SceneObject> target, int64_t seconds, int tableId, Ref<LuckDrawModel::LuckDrawInfo> info);

  Handle<SceneObject> HightLight_Img() const { return m_View.HightLight_Img.Object(); }
  Handle<CommonButton> WineTable() const { return m_View.WineTable; }
  const Handle<SceneObject>& Target() const { return m_Target; }
  int TableId() const { return m_TableId; }
  const Ref<LuckDrawModel::LuckDrawInfo>& Info() const { return m_Info; }
  int64_t CurrentDownTime = 0;

 private:
  void Tick();

  int m_TableId = 0;
  Handle<SceneObject> m_Target;
  WineTableTemplateView m_View;  // the elements of its table, bound once
  Ref<LuckDrawModel::LuckDrawInfo> m_Info;
};

// The tavern's room: four tables, one for each pub, and a round or ten at the chosen one.
class SLGPubFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // Whole seconds until the next round of one cup, counted from the last; 64 bits, since ticks run from the year 1.
  static int64_t OneCupWait(const LuckDrawModel::LuckDrawInfo& info, const DRPub& pub, int64_t nowTicks);

 private:
  using Self = SLGPubFormController;

  void AddEvents();
  void FillPanel();
  void OnSwitchTable(WineTableTemplate& table);
  // The chosen table's prices against the tokens held, which may change while the room is open.
  void ShowPrices();
  void ShowOneTips();
  void ShowTenTips();
  void AskToPay(int64_t cost, const DRPub& pub, const Action& draw);
  void OnClickOne();
  void OnclickTen();
  void HidePrice();

  std::vector<Handle<SceneObject>> TablesList;
  std::vector<std::shared_ptr<WineTableTemplate>> tempList;
  std::shared_ptr<WineTableTemplate> m_CurrentTable;
  SLGPubView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
