#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Scope.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Pve.h"
#include "pve/screens/flow/SpoilsInfo.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/PveSettlement.h"

namespace velmora {

class PveSettlementFormController;

namespace pve {
class Pve;
class SinglePve;
}  // namespace pve

// The settlement's pages, as the form's view has them.
using PveLabyrinthPage = decltype(PveSettlementView::LabyrinthSettlement_);
using PveRevivePage = decltype(PveSettlementView::PveRevive);

// The end of a run: the report to the server, the coins, score and admiral experience rolling up, the level's bar and
// the run's counters; Continue leads to the spoils or home.
class PveLabyrinthSettlement : public Trackable {
 public:
  // One counter of the run.
  struct SettlementAttr {
    std::string AttrName;
    std::string AttrValue;
  };

  // The page stays registered for the server's answer until it is cleared.
  void Init(const PveLabyrinthPage& page, PveSettlementFormController& form, const Handle<pve::Pve>& run);
  void ShowSettlementAttribute();
  void RemoveAllLabyrinthObj();
  bool IsSpoils() const { return m_IsSpoils; }
  const OrderedMap<int, int>& Spoils() const { return m_PbItmesDic; }

  using Handles = Messages<Msg::NsPveSettlementResult>;
  void On(const Msg::NsPveSettlementResult& result);

  // Home: the PvE forms close, the suspended run goes unless the dungeon is a daily one, and an endless dungeon keeps
  // its furthest row.
  static void FinishRun(const pve::Pve* run);

 private:
  void IsSpoilsItem();
  void RollNumbers(int coins, int experience);
  bool ShowLevelBar(int experience);
  void SetFinalResult();
  void CreateSettlementAttrItemInterval();
  void CreateSettlementAttrItem(const SettlementAttr& attr);
  void FillSettlementAttrItem(ListCell& row, int index);
  void OnContinue();

  PveSettlementView::LabyrinthSettlement_View m_Page;
  PveSettlementFormController* m_Form = nullptr;
  Handle<pve::Pve> m_Pve;
  Ref<pve::SinglePve> m_SinglePve;
  OrderedMap<int, int> m_PbItmesDic;
  // Each counter's row, by its name.
  std::map<std::string, int> m_SettlementAttrDic;
  std::vector<SettlementAttr> m_SettlementAttrs;
  ShortList<> m_LabyrinthObjList;
  // The answer's handler, and the numbers' tweens.
  Scope m_WhileShown;
  // The admiral as he came home, before the server counts the voyage's experience: the bar adds it to these, whether
  // the server's news of it comes before its answer or after.
  int m_LevelAtHome = 0;
  int m_ExpAtHome = 0;
  bool m_IsSpoils = false;
};

// The spoils of a finished run, and its last Close.
class PveSpoilsInfo : public Trackable {
 public:
  void Init(const PveSettlementView::SpoilsView& view, const Handle<pve::Pve>& run);
  void SetSpoilsInfo(const OrderedMap<int, int>& items);
  void RemoveAllSpoilsObj() { m_SpoilsInfo.RemoveAllSpoilsObj(); }
  int CellCount() const { return m_SpoilsInfo.CellCount(); }

 private:
  void OnClose();

  PveSettlementView::SpoilsView m_View;
  Handle<pve::Pve> m_Pve;
  SpoilsInfo m_SpoilsInfo;
};

// After a death: the revivals so far and the price of one more. Declining shows the settlement.
class PveRevive : public Trackable {
 public:
  static constexpr int kReviveRows = 10;

  void Init(const PveRevivePage& view, PveSettlementFormController& form, const PveLabyrinthPage& settlement,
            const Handle<pve::Pve>& run);
  void OpenReviveUI();
  void OnRevive();
  void CancelRevive();
  void ClickBackBtn() { CancelRevive(); }
  // Ends the page's wait for the server.
  void Release();
  bool IsRequesting() const { return m_IsRequesting; }

  using Handles = Messages<Msg::NsPveRevive>;
  void On(const Msg::NsPveRevive& msg);

  // The diamonds that the page shows for the revival after `reviveCount` of them; -1 when the table has no row.
  static int ShownCost(int instanceId, int reviveCount);

 private:
  void OnShowEff();
  void OnConnectionLost();

  Handle<SceneObject> m_View;
  PveSettlementView::PveReviveView m_Keys;
  Handle<SceneObject> m_SettlementObject;
  Handle<pve::Pve> m_Pve;
  PveLabyrinthSettlement m_Labyrinth;
  Scope m_WhileOpen;
  // A paid request is out: neither button acts until it is answered or the connection is lost.
  bool m_IsRequesting = false;
};

}  // namespace velmora
