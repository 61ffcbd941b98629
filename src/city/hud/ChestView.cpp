#include "city/hud/ChestView.h"

#include "base/Format.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/scene/City.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scenery/WorldSpaceUI.h"
#include "data/TableMgr.h"
#include "data/rows/DROnlinecollectionbox.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/daily/OnLineRewardModel.h"
#include "models/research/CollegeTech.h"
#include "panels/SystemLock.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/ids/economy/Daily.h"

namespace velmora {
namespace {

constexpr auto kBadge = Msg::ERedDotId::MainOnLineReward;
// The raft lies against the hull, to the left of the clinic, and pans and zooms with the harbour as the rooms do.
const Vector3 kRaftHarbourPoint{18.05f, 0, 8.6f};

}  // namespace

ChestView::ChestView(const SLGMainView& view)
    : m_GO(view.TreasureChest.Object()),
      m_Keys(view.TreasureChest.Keys),
      m_Timer(m_Keys.RTime_Txt.Get<CommonTimer>()) {}

void ChestView::AddEvent(Scope& whileOpen) {
  whileOpen.Subscribe<OnLineRewardModel::EAOnlineRewardStateChange>(this, &ChestView::ResfreshTime);
  whileOpen.Subscribe<EAEnterCity>(this, &ChestView::SwitchScene);
  whileOpen.Subscribe<CollegeTech::EASyncTechnologyState>(this, &ChestView::RefreshLock);
  whileOpen.Subscribe<CollegeTech::EANsTechnologyInQueue>(this, &ChestView::RefreshLock);
  whileOpen.Listen(m_GO->GetComponent<CommonButton>()->OnClick, this, &ChestView::OpenOnlineRewardPanel);
  RedDotController::Instance().BindUI(whileOpen, kBadge, m_Keys.RedPoint.Object());
  RefreshLock();
  // The scene may have been entered before the HUD opened (a login straight to the sea), so take it as it is now.
  SwitchScene();
}

void ChestView::RefreshLock() { ShowLock(!SystemLock::IsMatch(ESystemLockType::Chest, false)); }

void ChestView::ShowLock(bool isLock) {
  m_isLock = isLock;
  RestartTimer();
  m_Keys.TreasureChestLock.Object()->SetActive(isLock);
  m_Keys.RedPoint.Object()->SetActive(!isLock);
  const Handle<Image> pictures[] = {m_Keys.ChestImg_Img, m_Keys.Salvage_Img};
  for (const Handle<Image>& picture : pictures) {
    (isLock ? Utility::ToGray : Utility::ToNormal)(picture);
  }
}

void ChestView::ResfreshTime() {
  RestartTimer();
  const auto box = TableMgr::GetDataRow<DROnlinecollectionbox>(ModelManager::Get<OnLineRewardModel>().NextPickId);
  const int multiplier = box ? box->Num : 1;
  const auto& label = m_Keys.Multiple_Txt;
  label->SetText(Format("{0}X", multiplier));
  label->Object().SetActive(multiplier > 1 && !m_isLock);
}

void ChestView::RestartTimer() {
  const auto& model = ModelManager::Get<OnLineRewardModel>();
  const int64_t timeLeft = model.GetTimeLeft();
  const bool isWaiting = timeLeft > 0 && !m_isLock;
  m_Timer->StopTimer();
  m_Timer->Object().SetActive(isWaiting);
  if (!isWaiting) return;
  m_Timer->StartTimer(static_cast<float>(timeLeft), static_cast<float>(model.PickNeedTime), 1.0f);
  m_Timer->OnFinish = Action(this, &ChestView::RefreshShow);
}

void ChestView::RefreshShow() { m_Timer->Object().SetActive(m_Timer->RemainingTime() >= 1 && !m_isLock); }

void ChestView::SwitchScene() {
  const bool inCity = SceneManager::SceneType() == GameSceneType::City;
  m_GO->SetActive(inCity);
  if (!inCity) return;
  MoorToHarbour();
  RedDotController::Instance().RefreshRedDotView(kBadge);
}

// The chest stands in a mooring of its own, which follows the harbour and takes the drags that start on the chest.
// The harbour's camera is made anew with the harbour, so the mooring takes it each time the harbour is entered.
void ChestView::MoorToHarbour() {
  const auto follower = m_GO->Parent()->GetOrAddComponent<WorldSpaceUI>();
  follower->SetCamera(ClientCore::City::Camera().Cam(), HotfixMain::UI().uiCamera(),
                      HotfixMain::UI().GetCanvasScaler());
  follower->SetWorldPos(kRaftHarbourPoint, false);
}

void ChestView::OpenOnlineRewardPanel() {
  if (SystemLock::IsMatch(ESystemLockType::Chest, true)) UIExtension::OpenUIForm(UIFormId::OnlineReward);
}

}  // namespace velmora
