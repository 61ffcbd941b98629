/*
 * Puts at most one waiting thing before the player per call. A chapter's opening goes first on
 * whichever form is shown; ceremonies and then reminders follow, on the city's main screen alone.
 * Whatever is left waits for a later call, and the marks of reminders already opened are kept in
 * the models.
 */
#include "tutorial/PopupChain.h"

#include "core/world/scene/SceneManager.h"
#include "core/world/scene/WorldCamera.h"
#include "models/ModelManager.h"
#include "models/account/GameNoticeModel.h"
#include "models/activities/SevenDayWelfareModel.h"
#include "models/daily/DailyWelfareModel.h"
#include "models/tasks/TaskModel.h"
#include "panels/guide/GuideShared.h"
#include "ui/UIExtension.h"
#include "ui/ids/account/Notices.h"
#include "ui/ids/city/Hud.h"
#include "ui/ids/economy/Activities.h"
#include "ui/ids/economy/Daily.h"

namespace velmora {
namespace {

// A reminder that is due ends this check, even when its form cannot open; the form manager logs that.
bool OpenOnce(FormId form, bool isDue, bool& hasBeenOpened) {
  // The due test comes first, so a reminder not yet due leaves its mark unset and can still open
  // later. One that is due sets the mark even as it is read, and so opens once until the mark is
  // cleared.
  if (!isDue || std::exchange(hasBeenOpened, true)) return false;
  UIExtension::OpenUIForm(form);
  return true;
}

void ShowNextReminder() {
  auto& welfare = ModelManager::Get<DailyWelfareModel>();
  if (OpenOnce(UIFormId::Sign, !welfare.IsSignedToday, welfare.IsPopupSignUI)) return;
  auto& sevenDays = ModelManager::Get<SevenDayWelfareModel>();
  if (OpenOnce(UIFormId::ActivityCenter, sevenDays.IsCanReward, sevenDays.IsPopActivityCenter)) return;
  auto& notices = ModelManager::Get<GameNoticeModel>();
  OpenOnce(UIFormId::GameNotice, notices.HasUnReadNotice(), notices.HasPopedNoticeUi);
}

}  // namespace

void ShowNextPopup(const std::string& formAssetName, bool isGuiding) {
  if (ModelManager::Get<TaskModel>().GetCurrentChapterId() < 1) {
    UIExtension::OpenUIForm(UIFormId::ChapterAni);
    return;
  }
  const bool isMainScreen = formAssetName == UIExtension::GetUIFormAssetName(UIFormId::SLGMain);
  if (!isMainScreen || SceneManager::SceneType() != GameSceneType::City) return;

  const CityCeremonies& city = CityCeremonies::Instance();
  if (!isGuiding && city.StartCityLevelUp()) {
    // The sweep shows the whole harbour.
    WorldCamera::EARevertZoom::Fire();
    return;
  }
  // A level-up still playing holds back the reminders too, whereas a running guide holds back just
  // the ceremonies.
  if (city.IsPlayingCityLevelUp()) return;
  if (!isGuiding && (city.StartEntranceUnlock() || city.StartAdmiralLevelUp())) return;
  ShowNextReminder();
}

}  // namespace velmora
