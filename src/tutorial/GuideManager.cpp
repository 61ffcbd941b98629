/*
 * Leads the player through the tutorial one group of steps at a time. A form reports itself to
 * CheckGuide, which starts the next group on it or moves the running one on, and ShowStep opens
 * the GuideStep form for the step reached. FinishStep reports the group once its finishing step is
 * done, then goes on to the next step or ends the group. A group runs while m_CurGuideGroup is
 * set; the step ids and the index belong to it, and Reset clears them together. Apart from this,
 * CheckChangeName and OnNamed hold the player in the harbour until the fleet has a name.
 */
#include "tutorial/GuideManager.h"

#include <algorithm>

#include "base/AppStatic.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "core/framework/AssetUtility.h"
#include "core/services/sound/SoundComponent.h"
#include "core/world/scene/SceneManager.h"
#include "data/TableMgr.h"
#include "data/rows/DRGuidegroup.h"
#include "data/rows/DRGuidestep.h"
#include "data/rows/DRMusic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Guide.h"
#include "models/InitModel.h"
#include "models/ModelManager.h"
#include "models/player/UserGuide.h"
#include "models/player/UserInfo.h"
#include "models/pve/PveModel.h"
#include "panels/HudEvents.h"
#include "panels/guide/GuideMgr.h"
#include "panels/guide/GuideShared.h"
#include "panels/rename/ChangeFleetNameHelper.h"
#include "platform/Analytics.h"
#include "tutorial/PopupChain.h"
#include "ui/UIComponent.h"
#include "ui/UIEvents.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/Tutorial.h"

namespace velmora {
namespace {

constexpr int kSoundLoadPriority = 20;
constexpr int kSoundVoicePriority = 64;

UserGuide& Progress() { return ModelManager::Get<UserGuide>(); }

// Whether the last asking for a name stood in the way of leaving the harbour.
struct NameGate {
  bool IsOutCity = false;
};

NameGate& Gate() { return AppStatic<NameGate>(); }

Ptr<const DRGuidegroup> NextGroup() { return TableMgr::FindDataRow<DRGuidegroup>(Progress().NextGuideGroup()); }

// Null for no group, for a group without step ids and for an id without a row, so callers test
// only the result.
Ptr<const DRGuidestep> FirstStepOf(const Ptr<const DRGuidegroup>& group) {
  const auto ids = group ? ParseStepIds(group->Steps) : std::vector<int>();
  return ids.empty() ? nullptr : TableMgr::FindDataRow<DRGuidestep>(ids.front());
}

// A match anywhere in the asset name is enough, so an empty TriggerView would match every form.
bool BelongsTo(const DRGuidestep& step, const std::string& formAssetName) {
  return formAssetName.find(step.TriggerView) != std::string::npos;
}

// The step that lifts the mask ends its group's count, and nothing keeps the mask's state over a restart: a player who
// comes back after that group must find it lifted, or nothing could be touched for the rest of the tutorial.
bool IsPastMaskLift() {
  for (const DRGuidegroup& group : TableMgr::Rows<DRGuidegroup>()) {
    if (std::ranges::count(ParseStepIds(group.Steps), GuideConst::StepLuckDrawEnd) > 0) {
      // Groups are compared by id, so the ids must grow in the order of play: with the step in
      // group 7, a finished count of 7 or 8 is past it and 6 is not.
      return Progress().CurFinishGuide >= group.Id;
    }
  }
  return false;
}

// Last in the order of the table's rows, not the highest id: rows 1, 3, 2 make 2 the last.
bool IsLastGroup(int groupId) {
  int last = groupId;
  for (const DRGuidegroup& group : TableMgr::Rows<DRGuidegroup>()) last = group.Id;
  return last == groupId;
}

void PlayTouchSound(const std::string& musicId) {
  if (musicId.empty()) return;
  const auto id = TryParse<int>(musicId);
  if (!id) return Log::Warning("Load music error '{0}'", musicId);
  const auto music = TableMgr::FindDataRow<DRMusic>(*id);
  if (!music) return Log::Warning("Can not load music '{0}' from data table.", *id);
  const PlaySoundParams params{.Loop = false,
                               .Priority = kSoundVoicePriority,
                               .VolumeInSoundGroup = music->Volume,
                               .FadeInSeconds = 0,
                               .SpatialBlend = 0};
  GameCore::Sound().PlaySound(AssetUtility::GetMusicAsset(music->MusicName), SoundGroupType::UI,
                              {.LoadPriority = kSoundLoadPriority, .Params = params});
}

}  // namespace

GuideManager::GuideManager() {
  m_WhileAlive.Subscribe<CloseUIFormCompleteEventArgs>(this, &GuideManager::OnFormClosed);
  m_WhileAlive.Subscribe<UserInfo::EAChangeName>(this, &GuideManager::OnNamed);
}

bool GuideManager::CheckChangeName(bool outCity) {
  if (ModelManager::Get<UserInfo>().RenameTimes > 0) return true;
  Gate().IsOutCity = outCity;
  ChangeFleetNameHelper::OpenChangeName(false);
  return false;
}

// A captain who was asked for his name on his way out sails once the server has taken it: before that he would only
// be asked again.
void GuideManager::OnNamed() {
  // The flag is cleared before the scene is looked at, so a player named outside the city does not
  // sail at some later renaming.
  if (std::exchange(Gate().IsOutCity, false) && SceneManager::SceneType() == GameSceneType::City) EAOutCity::Fire();
}

void GuideManager::CheckGuide(const std::string& formAssetName, IGuideBase& guideBase, GuideRequestType) {
  if (!ModelManager::Get<InitModel>().IsGameInitFinish() || ModelManager::Get<PveModel>().IsGuidePveFighting()) return;
  m_Triggered.OnTriCheckGuide(formAssetName);
  if (!Progress().IsGuideModel()) return ShowNextPopup(formAssetName, IsGuiding());

  // If the Hint group has no root yet, the handle stays empty and the next check tries again.
  if (!m_GuideMask) InitGuideMask();
  Log::Info("GuideManager CheckGuide {0}", formAssetName);
  m_CurGuideForm = GuidedForm(dynamic_cast<UIFormController*>(&guideBase));
  IsGuiding() ? CheckNextStep(formAssetName) : CheckNewGroup(formAssetName);
}

// An unseen sheet below the hints, which keeps the player's touches from every screen.
void GuideManager::InitGuideMask() {
  const auto group = HotfixMain::UI().GetUIGroup(UIConstant::UIGroup::Hint);
  if (!group || !group->GroupRoot()) {
    return Console::Write(Console::Kind::Error, "groupRoot is NUll {0}", UIConstant::UIGroup::Hint);
  }
  m_GuideMask = SceneObject::Create("GuideMask", group->GroupRoot());
  m_GuideMask->GetOrAddComponent<RectTransform>()->FillParent();
  const auto sheet = m_GuideMask->AddComponent<Image>();
  sheet->SetColor({0, 0, 0, 0});
  sheet->RaycastTarget = true;
  if (IsPastMaskLift()) m_GuideMask->SetActive(false);
}

void GuideManager::SetGuideMaskActivity(bool activity) {
  if (m_GuideMask) m_GuideMask->SetActive(activity);
}

// A group starts only on the latest form. For any other, the name waits in m_WaitingForm until
// OnFormClosed finds it on top; there is room for one name, so a newer check replaces an older.
void GuideManager::CheckNewGroup(const std::string& formAssetName) {
  const auto latest = HotfixMain::UI().PopUIRecord();
  if (!latest || latest->UIFormAssetName() != formAssetName) {
    m_WaitingForm = formAssetName;
    return;
  }
  m_WaitingForm.clear();
  const auto group = NextGroup();
  const auto step = FirstStepOf(group);
  if (!step || !BelongsTo(*step, formAssetName)) return;
  m_CurGuideGroup = group;
  m_StepIdArray = ParseStepIds(group->Steps);
  m_CurStepIndex = 0;
  Progress().CurRunningGuideGroup = group->Id;
  // Comes before the step is shown, so that the research page it points into is already staged.
  m_CollegeTech.OnGroupStart(group->Id);
  ShowStep(*step);
}

void GuideManager::OnFormClosed(const CloseUIFormCompleteEventArgs&) {
  if (m_WaitingForm.empty() || IsGuiding()) return;
  const auto latest = HotfixMain::UI().PopUIRecord();
  if (!latest || latest->UIFormAssetName() != m_WaitingForm) return;
  auto* guided = dynamic_cast<IGuideBase*>(&latest->Controller());
  if (!guided) return;
  // Moved into a local because CheckNewGroup clears m_WaitingForm while still using the name by
  // reference: if the member itself were passed, the name would be empty when BelongsTo reads it.
  const std::string form = std::exchange(m_WaitingForm, {});
  CheckGuide(form, *guided, GuideRequestType::UIOnBack);
}

void GuideManager::CheckNextStep(const std::string& formAssetName) {
  if (IsAtLastStep()) return;
  const int nextId = m_StepIdArray[m_CurStepIndex + 1];
  const auto next = TableMgr::FindDataRow<DRGuidestep>(nextId);
  if (next && BelongsTo(*next, formAssetName)) {
    ++m_CurStepIndex;
    return ShowStep(*next);
  }
  if (next) {
    Log::Warning("Guide Break off groupId = {0} stepId = {1}", m_CurGuideGroup->Id, nextId);
  } else {
    Log::Error("can't find GuideStep groupId = {0} stepId = {1}", m_CurGuideGroup->Id, nextId);
  }
  // The player went to a form that the group does not expect, or the row is missing: the group is
  // dropped without being reported as finished here.
  UIExtension::CloseUIForm(UIFormId::GuideStep);
  Reset();
}

void GuideManager::ShowStep(const DRGuidestep& step) const {
  Log::Info("GuideMananger Show GuideUi,group {0} step {1} formAsset {2}", m_CurGuideGroup->Id, step.Id,
            m_CurGuideForm.AssetName());
  UIExtension::OpenUIForm(UIFormId::GuideStep, GuideStepParameter{&step, m_CurGuideForm});
  KeepDialogAboveStep();
}

void GuideManager::FinishStep() {
  if (m_Triggered.IsRunning()) return m_Triggered.OnTriGuideStepFinish();
  const auto step = IsGuiding() ? TableMgr::FindDataRow<DRGuidestep>(m_StepIdArray[m_CurStepIndex]) : nullptr;
  if (!step) return;
  // The finishing step need not be the last: with steps 11, 12, 13 and a finish at 12, the group
  // is reported after 12 and 13 is still played.
  if (m_CurGuideGroup->FinishAtSteps == step->Id) FinishGuideGroup(m_CurGuideGroup->Id);

  // Read after FinishGuideGroup, so the next group is taken from the progress as that call left
  // it.
  const auto opener = IsAtLastStep() ? FirstStepOf(NextGroup()) : nullptr;
  const bool nextGroupStartsHere = opener && opener->TriggerView == step->TriggerView;
  // The state moves on before the form gets the touch. The touch may open the next step's form,
  // whose check would raise the index, and GoOnAfter would then raise it a second time.
  IsAtLastStep() ? Reset() : GoOnAfter(*step);

  const std::string& touch = step->SpecialTouchEvent.empty() ? step->TouchEvent : step->SpecialTouchEvent;
  if (IGuideBase* form = m_CurGuideForm.Get(); form && !touch.empty()) form->OnGuideTouch(touch);
  PlayTouchSound(step->TouchSound);
  // The next group begins on the same view, which may be open already and not check again by
  // itself, so a check is asked for, after Reset has ended this group.
  if (nextGroupStartsHere) WorldEvents::EARequestGuideEvent::Fire(GuideRequestType::TrigerAtSlgMainCity);
}

// A step on another form waits for that form's check.
void GuideManager::GoOnAfter(const DRGuidestep& step) {
  // In range because FinishStep comes here only when the step is not the last. If the next step is
  // on another form, the index stays on the finished one until CheckNextStep raises it.
  const int nextId = m_StepIdArray[m_CurStepIndex + 1];
  const auto next = TableMgr::FindDataRow<DRGuidestep>(nextId);
  if (!next) {
    Log::Error("config error for guide group {0} step {1}", m_CurGuideGroup->Id, nextId);
    Reset();
  } else if (next->TriggerView == step.TriggerView) {
    ++m_CurStepIndex;
    ShowStep(*next);
  }
}

void GuideManager::FinishGuideGroup(int groupId) {
  if (groupId == GuideConst::LastGuide) SetGuideMaskActivity(false);
  Progress().FinishGuide(groupId);
  UserGuide::NcGuideFinishRequest(groupId);
  if (groupId == GuideConst::FirstGuide) Analytics::SendEvent("tutorial_completion");
  if (IsLastGroup(groupId)) GuideMgr::EAShowTips::Fire();
}

// Leaves m_CurGuideForm alone, so that FinishStep can still send the touch of a group's last step
// to its form.
void GuideManager::Reset() {
  m_CurGuideGroup = nullptr;
  m_CurStepIndex = 0;
  m_StepIdArray.clear();
  m_WaitingForm.clear();
  Progress().CurRunningGuideGroup = 0;
}

}  // namespace velmora
