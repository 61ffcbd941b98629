/*
 * Drives one disc of the technology tree. Revert works out the research state from the model, then
 * the reward state from that, and then redraws colours, count-down and effects from the two, so
 * both states are only as fresh as the last Revert. A tap is answered by the stored state: it asks
 * for the reward, spends a free-time item or opens the research form. Loads, listeners and delayed
 * tasks hang on scopes, which Release ends before it destroys the disc. The tutorial's display
 * bypasses the states and sets the elements directly.
 */
#include "heroes/college/TechItemObj.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRResearchtree.h"
#include "data/rows/DRSlgprop.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "heroes/college/CollegeTechTreeFormController.h"
#include "heroes/college/CollegeTechUpgradeParam.h"
#include "messages/Common.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/player/UserBagModel.h"
#include "models/research/CollegeTech.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/helpers/UIHelper.h"
#include "panels/items/SLGItemHelper.h"
#include "panels/params/SpeedUpParameters.h"
#include "ui/UIExtension.h"
#include "ui/ids/economy/Speedup.h"
#include "ui/ids/heroes/College.h"
#include "views/heroes/CollegeTechTree.h"

namespace velmora {
namespace {

using ETechState = CollegeTechTreeFormController::ETechState;
using ERewardState = CollegeTechTreeFormController::ERewardState;

constexpr Color TransparentAlpha = {1, 1, 1, 0.4f};
constexpr Color NormalAlpha = {1, 1, 1, 1};

CollegeTech& Model() { return ModelManager::Get<CollegeTech>(); }

const std::vector<std::string>& ForbidList() { return GameCore::BuiltinData().GameConfig.ForbidList; }

}  // namespace

// Either picture may be missing. A kind other than these two hides both, so a new ResearchType
// needs a branch here to show a disc at all.
void ShowResearchBackground(const DRResearchtree& row, const Handle<Image>& plain, const Handle<Image>& special) {
  constexpr int kPlainResearch = 1;
  constexpr int kSpecialResearch = 2;
  if (plain) plain->Object().SetActive(row.ResearchType == kPlainResearch);
  if (special) special->Object().SetActive(row.ResearchType == kSpecialResearch);
}

TechItemObj::TechItemObj(const Handle<SceneObject>& go, int id, CollegeTechTreeFormController& tree)
    : m_CollegeTechTree(&tree), m_GO(go), m_Id(id) {
  // Without a collector the view stays unbound and m_Config empty, which is why later methods test
  // the elements and the row before they use them.
  const auto rc = go ? go->GetComponent<ReferenceCollector>() : Handle<ReferenceCollector>();
  if (!rc) return;
  m_View.Bind(*rc);
  // Both listeners hang on m_WhileAlive, so Release cuts them off. They are set before the row is
  // looked up, so a disc without a row still answers taps.
  m_WhileAlive.Listen(m_View.ClickButton->OnClick, this, &Self::OnClick);
  m_WhileAlive.Listen(m_View.cdSlider->OnClick, this, &Self::OnCdSliderClick);
  m_Config = tree.GetTechConfig(id);
  if (!m_Config) return;
  Utility::SetSprite(m_View.Icon, AssetUtility::GetCollegeTechIconAsset(m_Config->ResearchIcon));
  ShowResearchBackground(*m_Config, m_View.Bg_Normal, m_View.Bg_Special);
}

// States

void TechItemObj::RevertTechState() {
  // The order of the checks matters: a finished research wins over a queue, and a queue wins over
  // the prerequisites.
  const CollegeTech& model = Model();
  if (model.IsTechFinished(m_Id)) {
    m_TechState = static_cast<int>(ETechState::Unlock);
    return;
  }
  const int queueId = model.FindQueueIdByTech(m_Id);
  if (queueId != -1) {
    if (CheckFree()) {
      m_TechState = static_cast<int>(ETechState::Free);
      return;
    }
    m_TechState = static_cast<int>(ETechState::Unlocking);
    // With 400 left and a free time of 300, the wait is 101. Revert then runs with 299 left, which
    // CheckFree accepts because 299 < 300. Without the extra 1 it would run at exactly 300, fail
    // the strict comparison and still find the research not free.
    if (const auto queue = Model().GetQueue(queueId)) {
      // Wake up once, just as the rest may be skipped for nothing.
      const auto wait = static_cast<float>(queue->GetRemainedTime() - UIHelper::FreeAccelerationTime() + 1);
      if (const auto timer = m_View.DotTrans.Get<CommonTimer>())
        timer->StartTimer(wait, wait, wait, {this, &Self::Revert});
      return;
    }
  }
  // Also reached when a queue id is known but its queue is not found; the state then comes from
  // the prerequisites, replacing the Unlocking set above.
  m_TechState = static_cast<int>(CanUnlock() ? ETechState::WaitUnlock : ETechState::Lock);
}

// Strictly less: a research with exactly the free time left is not free yet. The wait in
// RevertTechState depends on this.
bool TechItemObj::CheckFree() const {
  const int queueId = Model().FindQueueIdByTech(m_Id);
  if (queueId == -1) return false;
  const auto queue = Model().GetQueue(queueId);
  return queue && queue->GetRemainedTime() < UIHelper::FreeAccelerationTime();
}

bool TechItemObj::CanUnlock() const {
  const auto row = TableMgr::GetDataRow<DRResearchtree>(m_Id);
  if (!row) {
    Log::Error("can't find researchtree id {0}", m_Id);
    return false;
  }
  // A research with no prerequisites passes, since all_of is true for an empty list.
  return std::ranges::all_of(row->PreResearch, [](int earlier) { return Model().IsTechFinished(earlier); });
}

// Must run after RevertTechState, whose result it reads.
void TechItemObj::RevertRewardState() {
  switch (static_cast<ETechState>(m_TechState)) {
    case ETechState::Lock:
    case ETechState::WaitUnlock:
    case ETechState::Unlocking: m_RewardState = static_cast<int>(ERewardState::NoReceive); break;
    case ETechState::Unlock:
      m_RewardState =
          static_cast<int>(Model().IsTechReceiveReward(m_Id) ? ERewardState::Received : ERewardState::WaitReceive);
      break;
    // Free leaves the reward state as the last Revert set it, so a disc that was Unlocking before
    // keeps NoReceive.
    case ETechState::Free: break;
  }
}

// Can be called at any time and repeatedly: effects already showing are kept, and the count-down
// starts again from the queue's remaining time. It also calls itself later, through the timer that
// RevertTechState starts.
void TechItemObj::Revert() {
  RevertTechState();
  RevertRewardState();
  const auto reward = static_cast<ERewardState>(m_RewardState);
  SetClickEffect(reward == ERewardState::WaitReceive);
  // The reward effect shows from the start, even on a locked research, as long as the row grants
  // something. It goes only once the reward is received, and that turning off is what plays the
  // award in SetRewardEff.
  SetRewardEff(m_Config && m_Config->RewardNum >= 1 && reward != ERewardState::Received);

  const auto state = static_cast<ETechState>(m_TechState);
  const bool working = state == ETechState::Unlocking || state == ETechState::Free;
  SetFreeEff(state == ETechState::Free);
  // Locked discs are grey, those waiting or being researched are see-through, and Free and Unlock
  // get the full colour.
  SetColor(state == ETechState::Lock, state == ETechState::WaitUnlock || state == ETechState::Unlocking);
  SetUpGrading(working);
  SetYanJiuEff(working);

  // The tree may be gone or the disc destroyed by the time a timer gets here; the guide needs
  // both.
  if (!m_CollegeTechTree || !m_GO) return;
  if (reward == ERewardState::WaitReceive) {
    m_CollegeTechTree->Functions().ActiveGuide(true, m_GO->Position());
  } else {
    m_CollegeTechTree->Functions().ActiveGuide(false, {});
  }
}

void TechItemObj::SetColor(bool grey, bool transparent) {
  // The icon stands for the whole view: if it is missing, nothing was bound.
  if (!m_View.Icon) return;
  for (const auto& image : {m_View.Bg_Normal, m_View.Bg_Special, m_View.Icon}) {
    if (grey) {
      Utility::ToGray(image);
    } else {
      Utility::ToNormal(image);
    }
  }
  // A grey picture is tinted, so only the others take the transparency.
  if (!grey) m_View.Icon->SetColor(transparent ? TransparentAlpha : NormalAlpha);
}

void TechItemObj::SetUpGrading(bool on) {
  Utility::SetGameObjectActive(m_View.MessageText.Object(), on);
  Utility::SetGameObjectActive(m_View.ProgressBar, on);
  const auto countDown = m_View.cdTime.Get<CommonTimer>();
  if (!countDown) return;
  // Stopping matters here, or a count-down begun for a cancelled or finished research would go on
  // behind the hidden bar.
  if (!on) return countDown->StopTimer();
  const int queueId = Model().FindQueueIdByTech(m_Id);
  if (const auto queue = queueId == -1 ? nullptr : Model().GetQueue(queueId)) {
    const auto seconds = static_cast<float>(queue->GetRemainedTime());
    countDown->StartTimer(seconds, seconds, 1);
  }
}

// Effects

void TechItemObj::ShowEffect(Effect& effect, const std::string& name, const Handle<SceneObject>& parent,
                             const Delegate<void(SceneObject&)>& place) {
  // Does nothing while an instance exists, so Revert can ask for the same effect every time
  // without restarting it.
  if (effect.Instance || !parent) return;
  // The load may complete much later, so both conditions are tested again. The callback holds a
  // reference into this object and is tied to the effect's own Loading scope, which must end
  // before the object goes.
  const auto made = [&effect, parent, place](const Ref<Prefab>& prefab) {
    if (effect.Instance || !parent) return;
    effect.Instance = prefab->Instantiate(parent);
    if (place) place(*effect.Instance);
  };
  // Ends an earlier load that is still under way, so that two requests in a row cannot both
  // deliver an instance.
  effect.Loading.End();
  GameCore::Resource().Load<Prefab>(AssetUtility::GetEffectAssetPath(name), {&effect.Loading, made});
}

// Ending the load comes first, or an effect still loading would appear after it was switched off.
// Instance is not reset here: ShowEffect relies on the handle testing false once its object is
// destroyed.
void TechItemObj::HideEffect(Effect& effect) {
  effect.Loading.End();
  if (effect.Instance) effect.Instance->Destroy();
}

void TechItemObj::SortParticles(SceneObject& effect, std::initializer_list<std::string_view> names) const {
  if (!m_CollegeTechTree) return;
  // Names that the effect does not contain are skipped. The order is one above the form's depth,
  // so the particles draw over the form.
  for (const std::string_view name : names) {
    if (const auto part = effect.FindDescendant(name)) {
      for (const auto& renderer : part->GetComponentsInChildren<Renderer>(true))
        renderer->SetSortingOrder(m_CollegeTechTree->Depth() + 1);
    }
  }
}

void TechItemObj::SetClickEffect(bool on) {
  if (!on) return HideEffect(m_ClickEffect);
  ShowEffect(m_ClickEffect, "EFF_kejidianjitishi_01", m_GO,
             {this, [this](SceneObject& effect) {
                SortParticles(effect, {"Particle_1", "Particle_2", "Particle_3"});
              }});
}

void TechItemObj::SetRewardEff(bool on) {
  if (on) {
    return ShowEffect(m_ClickRewardEffect, "EFF_kejidianjihuoqu_01", m_GO,
                      {this, [this](SceneObject& effect) {
                         SortParticles(effect, {"Particle_1", "Particle_2"});
                       }});
  }
  m_ClickRewardEffect.Loading.End();
  // The award plays only if the effect was actually on screen. A disc whose reward was received
  // before this Revert has no instance and stops here, so opening the tree does not play old
  // awards again.
  if (!m_ClickRewardEffect.Instance) return;
  m_ClickRewardEffect.Instance->Destroy();
  // The reward has just been taken.
  CreatAwarded();
}

void TechItemObj::SetFreeEff(bool on) {
  if (!on) return HideEffect(m_FreeEffObj);
  if (m_GO && m_View.DotTrans) ShowEffect(m_FreeEffObj, "EFF_Free", m_View.DotTrans.Object(), {});
}

void TechItemObj::SetYanJiuEff(bool on) {
  if (!on) return HideEffect(m_YanJiuEffObj);
  if (m_GO && m_View.DotTrans) ShowEffect(m_YanJiuEffObj, "EFF_ui_YanJiu2", m_GO, {});
}

// Unlike the other effects, each call adds a further instance. They are collected in
// m_ReleaseItems until OnClose destroys them.
void TechItemObj::CreatUnLockEff() {
  if (!m_GO) return;
  const auto made = [this](const Ref<Prefab>& prefab) {
    if (m_GO) m_ReleaseItems.push_back(prefab->Instantiate(m_GO));
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetEffectAssetPath("EFF_kejidianjiwancheng_01"),
                                    {&m_WhileAlive, made});
}

void TechItemObj::OnClose() {
  for (auto effect = m_ReleaseItems.rbegin(); effect != m_ReleaseItems.rend(); ++effect) {
    // An effect may have been destroyed before the tree closes, so each handle is tested.
    if (*effect) (*effect)->Destroy();
  }
  m_ReleaseItems.clear();
}

void TechItemObj::Release() {
  // Ended before the disc is destroyed, so that no load, tap or delayed task reaches it
  // afterwards. The four effects have scopes of their own and must be ended one by one.
  m_WhileAlive.End();
  for (Effect* effect : {&m_ClickEffect, &m_ClickRewardEffect, &m_YanJiuEffObj, &m_FreeEffObj}) effect->Loading.End();
  if (m_GO) m_GO->Destroy();
}

void TechItemObj::CreatAwarded() {
  auto effects = ItemGetEffectHelper::CreateEffectParameters();
  if (m_Config && m_Config->RewardNum > 0 && m_GO) {
    effects.AddItem(m_Config->RewardPropID, m_Config->RewardNum,
                    Utility::UI::RectTransform2ScreenP(m_GO->GetComponent<RectTransform>()));
  }
  ItemGetEffectHelper::ShowEffect(std::move(effects));
  // A DisplayPosition of -1 means there is no building to show. The task hangs on m_WhileAlive, so
  // rebuilding the tree in the meantime drops it.
  if (m_Config && m_Config->DisplayPosition != -1) {
    GameCore::Timer().AddTask(m_WhileAlive, 1, false, {this, &Self::ShowBuilding});
  }
}

void TechItemObj::ShowBuilding() {
  if (m_CollegeTechTree) m_CollegeTechTree->ShowBuilding(m_Id);
}

// Taps

void TechItemObj::OnClick() {
  // repeatClickDefend is shared by the whole tree: while one disc's request is unanswered, taps on
  // every disc are ignored.
  if (!m_CollegeTechTree || m_CollegeTechTree->repeatClickDefend > 0) return;
  CollegeTechTreeFormController::EAHideGuideTouchTechEntry::Fire();

  // An entry such as "QuickUnlock_105" splits into "QuickUnlock" and "105" and unlocks research
  // 105, whichever disc was tapped. Entries without a number after the underscore are passed over
  // and the tap goes on as usual.
  for (const std::string& entry : ForbidList()) {
    if (entry.find("QuickUnlock") == std::string::npos) continue;
    const std::vector<std::string> pieces = Split(entry, '_');
    if (pieces.size() < 2) continue;
    if (const auto techId = TryParse<int>(pieces[1])) return CollegeTech::QuickUnlockTech(*techId);
  }

  const auto state = static_cast<ETechState>(m_TechState);
  // The model is asked again instead of trusting m_RewardState, which may be older than the last
  // answer. A research whose reward is taken falls through and opens the form.
  if (state == ETechState::Unlock && !Model().IsTechReceiveReward(m_Id)) {
    ++m_CollegeTechTree->repeatClickDefend;
    return CollegeTech::RequestTechnologyReward(m_Id);
  }
  if (state == ETechState::Free) {
    // Without a free-time item nothing goes out, and so no answer would lower the guard again.
    if (UseFreeTime()) ++m_CollegeTechTree->repeatClickDefend;
    return;
  }
  if (Contains(ForbidList(), "QuickTech")) return CollegeTech::TechnologyUpgrade(m_Id, true);
  UIExtension::OpenUIForm(UIFormId::CollegeTechUpgrade,
                          TechUpgradeParam{.Id = m_Id,
                                           .CloseCallBack = {m_CollegeTechTree.Get(),
                                                             &CollegeTechTreeFormController::CheckNewUnlockCollege}});
}

// Returns whether a request went out; OnClick raises its guard only then. One item is spent per
// tap.
bool TechItemObj::UseFreeTime() {
  const auto items = ModelManager::Get<UserBagModel>().GetItemByType({Msg::EItemType::ItFreeTime});
  if (items.empty() || !items.front()) return false;
  SLGItemHelper::UseItem2Server(items.front()->Id, m_Id, Msg::ESpeedUpTypeEnum::SuTechnology, 1);
  return true;
}

void TechItemObj::OnCdSliderClick() {
  const int queueId = Model().FindQueueIdByTech(m_Id);
  const auto queue = queueId == -1 ? nullptr : Model().GetQueue(queueId);
  // The bar can still be tapped in the moment after the queue has ended; there is nothing left to
  // speed up then.
  if (!queue || queue->GetRemainedTime() <= 0) return;
  // Copied so that the callback needs nothing from this disc. It is still bound to m_WhileAlive
  // and lapses with Release.
  const int techId = m_Id;
  UIExtension::OpenUIForm(
      UIFormId::SpeedUpCommon,
      SpeedUpParameters{.SpeedType = Msg::ESpeedUpTypeEnum::SuTechnology,
                        .Title = Localize("ResearchAcceleration"),
                        .DiaMondPrice = GetIntConst(TableConst::SpeedUpDiamonds),
                        .RemainingTime = queue->GetRemainedTime(),
                        .TotalTime = queue->TotalTime,
                        .MarchId = m_Id,
                        .OnClickSpeedUp = {&m_WhileAlive, [techId] { Model().ImmediatelyUpgradeTechnology(techId); }},
                        .SpeedUpName = Localize("SpeedUpUiDisplay_1")});
}

// The tutorial

void TechItemObj::SetGuideShow(ItemShowStyle style) {
  // Stops the wake-up that RevertTechState started, or its Revert would replace the tutorial's
  // display with the real state.
  if (const auto timer = m_View.DotTrans.Get<CommonTimer>()) timer->StopTimer();
  if (!m_Config) return;
  const int time = m_Config->ResearchTime;
  if (style == ItemShowStyle::Default) {
    SetFreeEff(false);
    SetYanJiuEff(false);
    Utility::SetGameObjectActive(m_View.MessageText.Object(), false);
    Utility::SetGameObjectActive(m_View.ProgressBar, false);
    return;
  }
  Utility::SetGameObjectActive(m_View.ProgressBar, true);
  Utility::SetGameObjectActive(m_View.MessageText.Object(), true);
  SetYanJiuEff(true);
  // A research of 1200 seconds shows 1200 of 1200 for ProgressForGuide, and 300 of 1200 with the
  // free effect for FreeForGuide. One of 120 seconds shows 120 of 120 with the free effect in
  // either style, because it is already under the limit.
  if (style == ItemShowStyle::ProgressForGuide && time >= GuideTechNormalRDT) {
    SetGuideDownTimer(static_cast<float>(time), static_cast<float>(time));
    SetFreeEff(false);
  } else {
    SetGuideDownTimer(static_cast<float>(std::min(time, GuideTechNormalRDT)), static_cast<float>(time));
    SetFreeEff(true);
  }
}

void TechItemObj::SetGuideDownTimer(float value, float total) {
  const auto countDown = m_View.cdTime.Get<CommonTimer>();
  if (!countDown) return;
  // Started and stopped at once: the start hands over the value and total, and the stop keeps the
  // tutorial's count-down from running.
  countDown->StartTimer(value, total, 1);
  countDown->StopTimer();
}

}  // namespace velmora
