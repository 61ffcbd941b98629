/*
 * Loads the harbour's prefab, keeps the flagship in step with the level that the server reports,
 * and plays the unveiling of a new look. For the unveiling a second ship is drawn by an extra
 * camera into a texture, and a mask uncovers that picture in two halves with the camera's pan
 * between them. The first ship then takes on the same look, and the second is hidden again. The
 * IsPlaying flag lives outside the view and, while set, refuses another level-up or a browsing pan
 * and holds back the redraw on the server's answer.
 */
#include "city/harbour/MainCityView.h"

#include "base/AppStatic.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DRResearchgroup.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "models/ModelManager.h"
#include "models/research/CollegeTech.h"
#include "panels/HudEvents.h"

namespace velmora {
namespace {

// The flagship on the harbour's picture, and the picture itself, in pixels.
constexpr Vector2 m_ShipSize{51, 30};
constexpr Vector2 m_ShipRectSize{3264, 1920};
constexpr float showSpeed = 10;
// The camera's sweep and the wipe's two half-screen runs take this long together.
constexpr float kSweepSeconds = m_ShipSize.x / showSpeed;
// The sweep takes 51 / 10 = 5.1 seconds, so the wipe runs at 3264 / 5.1 = 640 pixels a second.
constexpr float kWipePixelsPerSecond = m_ShipRectSize.x / kSweepSeconds;
constexpr float kLeadSeconds = 2;
constexpr float kGlowSeconds = 3;
constexpr float kBrowseLeadSeconds = 1;
// Only the wipe's camera sees the new ship's layer, and it does not see the old ship's.
constexpr uint32_t kWipeCullingMask = Layers::Mask(Layers::kDefault) | Layers::Mask(9);
constexpr int kCityHallType = 1;

struct LevelUpState {
  bool IsPlaying = false;
};

// A reference into the user model, so that S2C_CityViewLevel can store the server's level through
// it.
int& ShownLevel() { return CLientCoreModelManager::Get<ClientCoreUserModel>()->CurrentCityViewLevel; }

int EarnedLevel() { return ModelManager::Get<CollegeTech>().CurResearchGroup; }

// On a screen 1280 pixels wide, 640 / 640 = 1 second.
float HalfWipeSeconds() { return static_cast<float>(Screen::Width()) * 0.5f / kWipePixelsPerSecond; }

// What the two halves of the wipe leave of the sweep: 5.1 - 2 * 1 = 3.1 seconds on a screen 1280
// pixels wide.
float PanSeconds() { return kSweepSeconds - 2 * HalfWipeSeconds(); }

void StartPan() { WorldCamera::EADoUpCityAni::Fire(PanSeconds()); }

// Fires the click event with true. Whoever calls this has to fire it with false when the sequence
// ends, as FinishUpGradeAni and the end of BrowseCityView do.
void TakeControl() {
  WorldCamera::EAReadyUpCity::Fire();
  WorldEvents::EATriggerUIClickEvent::Fire(true);
}

}  // namespace

// Looks at each level after the one shown, up to the earned one: with 2 shown and 5 earned it
// checks 3, 4 and 5, and one row that asks for the effect is enough. A missing row in between is
// passed over, and a negative shown level counts as 0.
bool MainCityView::IsNeedPlayLevelUpAnimation() {
  const auto earned = TableMgr::GetDataRow<DRResearchgroup>(EarnedLevel());
  if (!earned || (earned->Shipsail.empty() && earned->Shiphull.empty())) return false;
  // In 64 bits: the level shown comes from the server, and the one after the last of 32 bits is no level.
  for (int64_t level = std::max(ShownLevel(), 0) + int64_t{1}; level <= earned->Id; ++level) {
    const auto row = TableMgr::GetDataRow<DRResearchgroup>(static_cast<int>(level));
    if (row && row->IsShowEffect == 1) return true;
  }
  return false;
}

bool MainCityView::IsPlayCityLevelUpAnimation() { return AppStatic<LevelUpState>().IsPlaying; }

void MainCityView::CreatCity() {
  GameCore::Resource().Load<Prefab>(AssetUtility::GetPrefabAsset("City/City"), {this, &Self::OnResLoadComplete});
}

void MainCityView::OnResLoadComplete(const Ref<Prefab>& prefab) {
  // Drops an earlier display and its subscriptions first, so that loading again does not leave
  // two. The new subscriptions come last, when the view is bound and both ships that the handlers
  // use exist.
  FreeRes();
  m_DisplayGo = prefab->Instantiate();
  m_View.Bind(*m_DisplayGo->GetComponent<ReferenceCollector>());
  CDMRC.emplace(m_View.CityDynamicModular.Object());
  CDMRC2.emplace(m_View.CityDynamicModular2.Object());
  m_WhileLoaded.Subscribe<EABrowseCityView>(this, &Self::BrowseCityView);
  m_WhileLoaded.Subscribe<EAPlayLevelUpAni>(this, &Self::PlayLevelUpAnimation);
  m_WhileLoaded.Subscribe<EAS2C_CityViewLevel>(this, &Self::S2C_CityViewLevel);
}

void MainCityView::S2C_CityViewLevel(const EAS2C_CityViewLevel& event) {
  ShownLevel() = event.level;
  // During a level-up the wipe uncovers the new look.
  if (!IsPlayCityLevelUpAnimation()) UpdateCityView();
}

// Ends the events and tweens before it destroys the objects that their callbacks work on.
void MainCityView::FreeRes() {
  m_WhileLoaded.End();
  m_WhileAnimating.End();
  AppStatic<LevelUpState>().IsPlaying = false;
  ReleaseRender();
  CDMRC.reset();
  CDMRC2.reset();
  if (m_DisplayGo) m_DisplayGo->Destroy();
}

bool MainCityView::Init() {
  SetVisible(false);
  return true;
}

void MainCityView::SetVisible(bool active) {
  if (m_DisplayGo) m_DisplayGo->SetActive(active);
}

void MainCityView::UpdateCityView() {
  // Before the prefab has loaded there is no ship, and the call does nothing.
  if (CDMRC) CDMRC->Update(ShownLevel());
}

void MainCityView::PlayLevelUpAnimation() {
  if (IsPlayCityLevelUpAnimation()) return;
  // Read once, so that the server, the second ship and finally the first ship get the same level
  // even if research moves on during the animation.
  const int level = EarnedLevel();
  SynchronizationCityView(level);
  CDMRC2->Update(level);
  DoUpGradeAni(level);
}

void MainCityView::SynchronizationCityView(int level) { EASyncCityViewLevel::Fire(level); }

// The wipe runs to the middle of the screen, waits there while the camera sweeps the ship, and runs on to the edge.
void MainCityView::DoUpGradeAni(int level) {
  AppStatic<LevelUpState>().IsPlaying = true;
  CreateRender();
  m_View.CityDynamicModular2.Object()->SetActive(true);
  EAShowSlgMain::Fire();
  TakeControl();
  EAPlayViewUp::Fire(EViewUpState::Start);

  const float halfWidth = m_Mask->GetComponent<RectTransform>()->Width() * 0.5f;
  const float half = HalfWipeSeconds();
  // Starts at the mask's left edge and moves with the fill: for a mask 1280 wide from -640 to 0,
  // and later on to 640.
  m_Effect->SetLocalPosition({-halfWidth, 0, 0});
  // Runs when the mask is full, so the first ship changes behind the picture and the picture can
  // be taken away afterwards.
  const auto unveil = [this, level] {
    CDMRC->Update(level);
    WorldEvents::EAUICameraTweenToBuilding::Fire(kCityHallType);
    m_Effect->SetLocalPosition(Vector3(0));
    CityView::ViewEffectView effects;  // of the copy
    effects.Bind(*m_Effect->GetComponent<ReferenceCollector>());
    effects.EFF_chuan_levelup.Object()->SetActive(false);
    effects.EFF_chuan_glow.Object()->SetActive(true);
  };

  m_WhileAnimating.End();
  // Each Join runs beside the Append before it, so mask and effect move together. The interval
  // after StartPan lasts as long as the pan, and the second half begins when the pan ends. The
  // whole takes 2 + 5.1 + 3 = 10.1 seconds; the screen's width only shifts time between wipe and
  // pan.
  Tweens::Sequence(m_WhileAnimating)
      .AppendInterval(kLeadSeconds)
      .Append(Tweens::Fill(m_Mask, 0.5f, half).SetEase(Ease::Linear))
      .Join(Tweens::LocalMoveX(m_Effect, 0, half).SetEase(Ease::Linear))
      .AppendCallback(&StartPan)
      .AppendInterval(PanSeconds())
      .Append(Tweens::Fill(m_Mask, 1, half).SetEase(Ease::Linear))
      .Join(Tweens::LocalMoveX(m_Effect, halfWidth, half).SetEase(Ease::Linear))
      .AppendCallback({this, unveil})
      .AppendInterval(kGlowSeconds)
      .OnComplete({this, &Self::FinishUpGradeAni});
}

void MainCityView::CreateRender() {
  // Half the screen each way, so a quarter of its pixels are drawn.
  const auto picture = MakeRef<RenderTexture>(Screen::Width() / 2, Screen::Height() / 2);
  m_View.RawImage->SetMainTexture(picture);

  const auto hudGroup = ClientCore::City::NameMgrRoot()->Parent();
  // The originals stay in the display as templates; ReleaseRender destroys the copies.
  const auto showCopy = [&](const Handle<SceneObject>& original) {
    const auto copy = original->Clone(hudGroup);
    copy->SetActive(true);
    return copy;
  };
  m_Mask = showCopy(m_View.RendererMask.Object());
  m_Mask->GetComponent<Mask>()->SetShaped(true);
  m_Mask->SetAsFirstSibling();
  m_Effect = showCopy(m_View.ViewEffect.Object());

  // As a child of the city's camera it follows the sweep.
  const Camera& cityCamera = *ClientCore::City::Camera().Cam();
  m_RenderCamera = SceneObject::Create("WipeCamera", &cityCamera.Object());
  const auto camera = m_RenderCamera->AddComponent<Camera>();
  camera->Orthographic = true;
  // Size and clip planes match the city's camera, so that the new ship in the picture lies exactly
  // over the old one.
  camera->OrthographicSize = cityCamera.OrthographicSize;
  camera->NearClip = cityCamera.NearClip;
  camera->FarClip = cityCamera.FarClip;
  // Where it sees nothing, the old ship shows through.
  camera->BackgroundColor = {cityCamera.BackgroundColor.r, cityCamera.BackgroundColor.g, cityCamera.BackgroundColor.b,
                             0};
  camera->CullingMask = kWipeCullingMask;
  camera->TargetTexture = picture;
}

// FreeRes calls this without a level-up as well, hence the check of each handle.
void MainCityView::ReleaseRender() {
  for (const auto& object : {m_RenderCamera, m_Mask, m_Effect}) {
    if (object) object->Destroy();
  }
}

void MainCityView::FinishUpGradeAni() {
  ReleaseRender();
  m_View.CityDynamicModular2.Object()->SetActive(false);
  EAHideSlgMain::Fire();
  WorldEvents::EATriggerUIClickEvent::Fire(false);
  EAPlayViewUp::Fire(EViewUpState::Stop);
  // Cleared last, so a level-up or a pan asked for before this point is still refused.
  AppStatic<LevelUpState>().IsPlaying = false;
}

void MainCityView::BrowseCityView(const EABrowseCityView& request) {
  if (IsPlayCityLevelUpAnimation()) return;
  TakeControl();
  // Copies the callback, because the request need not outlive this call while the sequence runs
  // on.
  const auto finish = [callBack = request.callBack] {
    WorldEvents::EATriggerUIClickEvent::Fire(false);
    callBack();
  };
  m_WhileAnimating.End();
  Tweens::Sequence(m_WhileAnimating)
      .AppendInterval(kBrowseLeadSeconds)
      .AppendCallback(&StartPan)
      .AppendInterval(PanSeconds())
      .OnComplete({this, finish});
}

}  // namespace velmora
