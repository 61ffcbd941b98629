/*
 * Lists the strengthening groups and runs the count-down of the last strengthening bought. The
 * group cells are built once in OnInit, while OnOpen looks up the effect that the model names and
 * starts the timer. ShowStrengthenTimer is a free function because the form that lists a single
 * group uses it too; each form passes its own RefreshTimer as the callback, so the phase is worked
 * out anew from the clock on each call.
 */
#include "world/kingcity/KingCityStrengthenFormController.h"

#include <algorithm>

#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcityeffect.h"
#include "data/rows/DRKingcityeffectgroup.h"
#include "models/ModelManager.h"
#include "models/world/KingCityModel.h"
#include "panels/cells/Prop.h"
#include "ui/helpers/TimeHelper.h"

namespace velmora {
namespace {

// The division is between integers, so part of a second is dropped: 2.9 seconds become 2.
float Seconds(int64_t ticks) { return static_cast<float>(ticks / kTicksPerSecond); }

}  // namespace

// It goes on by itself from the effect to the cool-down, as the model's time of purchase says at each tick.
void ShowStrengthenTimer(const Ptr<const DRKingcityeffect>& current, SceneObject& area, CommonTimer& timer,
                         Action onTick) {
  area.SetActive(current != nullptr);
  if (!current) return;
  const int64_t now = TimeHelper::ClientTicks();
  const int64_t boughtAt = ModelManager::Get<KingCityModel>().m_Strengthen.BeginTime;
  const int64_t effect = int64_t{current->EffectTime} * kTicksPerSecond;
  int64_t begin = boughtAt;
  int64_t length = effect;
  // An effect of 3600 seconds with a cool-down of 600, bought 3700 seconds ago, is past its end:
  // the cool-down began 100 seconds ago, so 500 of 600 are left. The effect's last instant already
  // belongs to the cool-down, as in CheckBuyCondition.
  if (now - boughtAt >= effect) {
    begin = boughtAt + effect;
    length = int64_t{GetIntConst(TableConst::KingCityEffectBuyCD)} * kTicksPerSecond;
  }
  // Once the cool-down is over as well, the difference is negative and is held at zero.
  timer.StartTimer(Seconds(std::max<int64_t>(0, begin + length - now)), Seconds(length), 1, std::move(onTick));
}

void KingCityStrengthenFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  const auto pattern = m_View.PropItem.Object();
  pattern->SetActive(false);
  for (const DRKingcityeffectgroup& group : TableMgr::Rows<DRKingcityeffectgroup>()) {
    const auto row = pattern->Clone(m_View.Content.Object());
    row->SetActive(true);
    m_Props[group.Id] = MakeRef<Prop>(row, group);
  }
}

void KingCityStrengthenFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_CurrentDr = TableMgr::FindDataRow<DRKingcityeffect>(ModelManager::Get<KingCityModel>().m_Strengthen.StrengthenId);
  RefreshTimer();
}

void KingCityStrengthenFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_CurrentDr = nullptr;
}

void KingCityStrengthenFormController::RefreshTimer() {
  ShowStrengthenTimer(m_CurrentDr, *m_View.CutDownTime.Object(), *m_View.Timer.Get<CommonTimer>(),
                      {this, &Self::RefreshTimer});
}

}  // namespace velmora
