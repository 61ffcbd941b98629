#include "world/support/ReinforeRecallFormController.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Log.h"
#include "core/world/model/UserArmyQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Army.h"
#include "messages/March.h"
#include "messages/Reinforce.h"
#include "models/city/SoldierHelper.h"
#include "ui/helpers/StringHelper.h"
#include "world/actions/CoreModels.h"

namespace velmora {
namespace {

int Sum(const std::map<int, int>& counts) {
  int total = 0;
  for (const auto& [id, count] : counts) total += count;
  return total;
}

}  // namespace

void ReinforeRecallFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get("ReinforeSoliderTemplate")->SetActive(false);
  RC().Get<Button>("closeButton")->OnClick.Add(this, &Self::Close);
  RC().Get<Button>("RecallButton")->OnClick.Add(this, &Self::OnRecallButtonClick);
}

void ReinforeRecallFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_Param = userData.GetOr(Parameters{});
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  RC().Get<Text>("TargetPosText")->SetText(StringHelper::FormatLongitudeLatitude(m_Param.m_Pos));
  RefreshSolders(Msg::PbReinforeArmy());
  HotfixMain::NetHelper().Send(Msg::NcReinforeArmyInfo());
}

void ReinforeRecallFormController::On(const Msg::NsReinforeArmyInfo& message) {
  if (!message.Army || !message.Army->Army) return Log::Warning("NsReinforeArmyInfo comes without its army.");
  RefreshSolders(*message.Army);
}

// A kind listed twice is added up.
void ReinforeRecallFormController::RefreshSolders(const Msg::PbReinforeArmy& army) {
  Counts healthy;
  Counts injured;
  if (army.Army) {
    for (const Msg::PbSoldier& soldier : army.Army->Soldiers) {
      if (soldier.Health > 0) healthy[soldier.TableId] += soldier.Health;
      if (soldier.Injury > 0) injured[soldier.TableId] += soldier.Injury;
    }
  }
  RC().Get("NoInjuryState")->SetActive(injured.empty());
  RC().Get<Text>("InjuryText")->SetText(Format("{0}", Sum(injured)));
  RC().Get<Text>("HealthText")->SetText(Format("{0}", Sum(healthy)));
  HideAllItems();
  RefreshScrollView(RC().Get("HealthScrollContent"), healthy);
  RefreshScrollView(RC().Get("InjuryScrollContent"), injured);
}

void ReinforeRecallFormController::RefreshScrollView(const Handle<SceneObject>& parent, const Counts& counts) {
  std::vector<int> ids;
  for (const auto& [id, count] : counts) ids.push_back(id);
  std::ranges::stable_sort(ids, [](int a, int b) { return SoldierHelper::SoldierCompareByTableId(a, b) < 0; });
  for (const int id : ids) GetSoldierItem(parent).RefreshWith(id, counts.at(id));
}

ReinforeSoldierItem& ReinforeRecallFormController::GetSoldierItem(const Handle<SceneObject>& parent) {
  std::unique_ptr<ReinforeSoldierItem> item;
  if (!m_FreeItems.empty()) {
    item = std::move(m_FreeItems.back());
    m_FreeItems.pop_back();
    if (item->Root->Parent() != parent) item->Root->SetParent(parent);
  } else {
    item = std::make_unique<ReinforeSoldierItem>(RC().Get("ReinforeSoliderTemplate")->Clone(parent));
  }
  item->Root->SetActive(true);
  m_UsedItems.push_back(std::move(item));
  return *m_UsedItems.back();
}

void ReinforeRecallFormController::HideAllItems() {
  for (auto& item : m_UsedItems) {
    item->Root->SetActive(false);
    m_FreeItems.push_back(std::move(item));
  }
  m_UsedItems.clear();
}

void ReinforeRecallFormController::OnRecallButtonClick() {
  const auto army = ArmyQueue().GetReinforeArmy();
  if (!army) return;
  HotfixMain::NetHelper().Send(Msg::NcMarchRecall({.MarchId = army->MarchId}));
  Close();
}

}  // namespace velmora
