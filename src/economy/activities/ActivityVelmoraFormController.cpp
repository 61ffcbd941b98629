/*
 * Draws the gathering tasks of one activity, with the total collected, the time left and the state
 * of the token. The base form handles opening, updates and the scrolled list, and calls RefleshUI
 * for each drawing. That method reads everything from the activity store, packs one Param per task
 * of the group, sorts them and passes them to ShowRows. The token button, offered while the token
 * is not owned, opens the token form with the same activity.
 */
#include "economy/activities/ActivityVelmoraFormController.h"

#include "base/Containers.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/ResourceType.h"
#include "data/TableMgr.h"
#include "data/activity/ActivityRules.h"
#include "data/rows/DRNauticaltoken.h"
#include "economy/activities/ActivityVelmoraItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/PromptMessageFormController.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/economy/Purchase.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {

ActivityVelmoraFormController::Parameters ActivityVelmoraFormController::Sample() {
  return SampleActivity(Msg::EActivityType::Velmora);
}

void ActivityVelmoraFormController::OnInit(const UserData& userData, UIForm& form) {
  ActivityTasksForm::OnInit(userData, form);
}

void ActivityVelmoraFormController::OnOpen(const UserData& userData) {
  ActivityTasksForm::OnOpen(userData);
  // The base leaves m_Activity empty when the form was opened without an activity and is closing,
  // so nothing more may be set up.
  if (!m_Activity) return;
  WhileOpen().Listen(m_View.UnLockTimeBtn->OnClick, this, &Self::OpenToken);
  RedDotController::Instance().RedDotClose(Msg::ERedDotId::RedActivityVelmoraToken);
}

void ActivityVelmoraFormController::OnClose(const UserData& userData) {
  // The countdown is started by RefleshUI and not by the base, so it has to be stopped here.
  m_View.ResetTime.Get<CommonTimer>()->StopTimer();
  ActivityTasksForm::OnClose(userData);
}

void ActivityVelmoraFormController::OpenToken() {
  if (m_Activity) UIExtension::OpenUIForm(UIFormId::ActivityVelmoraToken, *m_Activity);
}

void ActivityVelmoraFormController::RefleshUI() {
  if (!m_Activity) return;
  const auto& store = ModelManager::Get<ActivityDataModel>();
  const int id = m_Activity->Id;
  m_View.CollectNum->SetText(Localize("NauticalTokenText2", NumberFormatUtils::FormatNum(static_cast<float>(
                                                                ActivityVelmora::GetTotalCollectNum(store, id)))));
  // Subtracts in whole ticks and turns to float afterwards, which keeps the precision that large
  // tick values would lose. An activity already over gives 0, not a negative time.
  const int64_t remaining = std::max<int64_t>(m_Activity->EndTime - TimeHelper::ClientTicks(), 0);
  // RefleshUI can run many times in one opening, so the earlier countdown is stopped before a new
  // one starts.
  m_View.ResetTime.Get<CommonTimer>()->StopTimer();
  m_View.ResetTime.Get<CommonTimer>()->StartTimer(static_cast<float>(TimeHelper::ToSeconds(remaining)), 1.0f);

  const bool hasToken = ActivityVelmora::CheckTokenGet(store, id);
  (hasToken ? Utility::ToNormal : Utility::ToGray)(m_View.TokenImage);
  m_View.EFF_renwuhuizhang_01.Object()->SetActive(hasToken);
  m_View.UnLockTimeBtn.Object()->SetActive(!hasToken);

  std::vector<ActivityVelmoraItem::Param> tasks;
  for (const DRNauticaltoken& row : TableMgr::Rows<DRNauticaltoken>()) {
    if (row.GroupID != m_Activity->GroupId) continue;
    tasks.push_back(
        {.m_ActivityId = id,
         .m_DR = &row,
         .m_NowCollect = ActivityVelmora::GetCollectNum(store, id, static_cast<EResourceType>(row.ResourceType)),
         .m_bFinish = ActivityVelmora::CheckFinish(store, id, row.Id),
         .m_bTokenGet = hasToken,
         .m_bGetReward1 = ActivityVelmora::CheckFirstReward(store, id, row.Id),
         .m_bGetReward2 = ActivityVelmora::CheckSecondReward(store, id, row.Id)});
  }
  // Finished tasks with token rewards still open, then unfinished ones, then those fully claimed.
  const auto rank = [](const ActivityVelmoraItem::Param& task) {
    // Take a finished task with all rewards claimed, an unfinished one, and a finished one with
    // just the free reward claimed: they rank 2, 1 and 0, so the last one leads. It leads even
    // without the token, when its remaining rewards are still locked.
    if (!task.m_bFinish) return 1;
    return task.m_bGetReward2 ? 2 : 0;
  };
  std::ranges::stable_sort(tasks, [&](const auto& a, const auto& b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    // Ranks 0 and 2 each fix this flag, so it can separate unfinished tasks alone.
    if (a.m_bGetReward2 != b.m_bGetReward2) return !a.m_bGetReward2;
    return a.m_DR->Id < b.m_DR->Id;
  });
  ShowRows(std::move(tasks));
}

}  // namespace velmora
