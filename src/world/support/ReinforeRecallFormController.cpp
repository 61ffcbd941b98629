/*
 * Shows the healthy and injured soldiers of the player's reinforcing fleet and lets him call it
 * back. OnOpen draws an empty army and asks the server; the reply goes through RefreshSolders,
 * which turns it into two sorted vectors that the lists read by index. The recall takes its march
 * from the army queue and not from the reply.
 */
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
#include "models/heroes/Staff.h"
#include "models/world/UserReinforce.h"
#include "ui/helpers/StringHelper.h"
#include "world/actions/CoreModels.h"

namespace velmora {
namespace {

// An empty map gives 0, so both totals read 0 until the reply comes.
int Sum(const std::map<int, int>& counts) {
  int total = 0;
  for (const auto& [id, count] : counts) total += count;
  return total;
}

}  // namespace

void ReinforeRecallFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  const auto pattern = m_View.ReinforeSoliderTemplate.Object();
  // Both lists clone the same pattern. Their callbacks read the member vectors at the moment a row
  // is drawn, so each vector must be assigned before its list is shown.
  m_HealthyList.Bind(m_View.HealthScrollContent.Object(), pattern, {this, [this](SoldierRow& row, int index) {
                                                                      row.Item.RefreshWith(m_Healthy.at(index).first,
                                                                                           m_Healthy.at(index).second);
                                                                    }});
  m_InjuredList.Bind(m_View.InjuryScrollContent.Object(), pattern, {this, [this](SoldierRow& row, int index) {
                                                                      row.Item.RefreshWith(m_Injured.at(index).first,
                                                                                           m_Injured.at(index).second);
                                                                    }});
  m_View.closeButton->OnClick.Add(this, &Self::Close);
  m_View.RecallButton->OnClick.Add(this, &Self::OnRecallButtonClick);
}

void ReinforeRecallFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Parameters>(userData);
  if (!param) return Close();
  m_Param = *param;
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  m_View.TargetPosText->SetText(StringHelper::FormatLongitudeLatitude(m_Param.m_Pos));
  // Clears the rows and totals of an earlier opening, which would otherwise stay visible until the
  // reply.
  RefreshSolders(Msg::PbReinforeArmy());
  UserReinforce::NcReinforeArmyInfo();
}

void ReinforeRecallFormController::On(const Msg::NsReinforeArmyInfo& message) {
  // A reply without its army leaves what is shown as it was, instead of drawing it as an empty
  // fleet.
  if (!message.Army || !message.Army->Army) return Log::Warning("NsReinforeArmyInfo comes without its army.");
  RefreshSolders(*message.Army);
}

// A kind listed twice is added up.
void ReinforeRecallFormController::RefreshSolders(const Msg::PbReinforeArmy& army) {
  Counts healthy;
  Counts injured;
  if (army.Army) {
    for (const Msg::PbSoldier& soldier : army.Army->Soldiers) {
      // Entries of 30 and 20 under one TableId give a single line of 50. Zero counts are not
      // inserted, so an empty map means no soldiers of that state, and one entry can feed both
      // maps.
      if (soldier.Health > 0) healthy[soldier.TableId] += soldier.Health;
      if (soldier.Injury > 0) injured[soldier.TableId] += soldier.Injury;
    }
  }
  m_View.NoInjuryState.Object()->SetActive(injured.empty());
  m_View.InjuryText->SetText(Format("{0}", Sum(injured)));
  m_View.HealthText->SetText(Format("{0}", Sum(healthy)));
  m_Healthy = Sorted(healthy);
  m_Injured = Sorted(injured);
  m_HealthyList.Show(static_cast<int>(m_Healthy.size()));
  m_InjuredList.Show(static_cast<int>(m_Injured.size()));
}

auto ReinforeRecallFormController::Sorted(const Counts& counts) -> Lines {
  Lines lines(counts.begin(), counts.end());
  // The map hands over its ids in rising order, and the stable sort keeps that order for kinds
  // that compare equal.
  std::ranges::stable_sort(
      lines, [](const auto& a, const auto& b) { return SoldierHelper::SoldierCompareByTableId(a.first, b.first) < 0; });
  return lines;
}

void ReinforeRecallFormController::OnRecallButtonClick() {
  // Looked up at the click, as the fleet may have left since the form was opened; then nothing is
  // sent and the form stays open.
  const auto army = ArmyQueue().GetReinforeArmy();
  if (!army) return;
  Staff::NcMarchRecall(army->MarchId);
  Close();
}

}  // namespace velmora
