/*
 * Lists the dungeons found in the entity table, pops them onto the chart one after another, and
 * leads from there to a dungeon's details or back into a saved run. Opening fills m_Listed first;
 * the list then builds its rows from it by index. The resume button and a tap on an open dungeon
 * meet in ResumeRun, which hands the save to the model and then runs the same handler as the
 * network's restore message. That handler opens the loading screen and the battle, then closes the
 * chart.
 */
#include "pve/screens/flow/InstanceSelectFormController.h"

#include <filesystem>

#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DREntity.h"
#include "data/rows/DRInstance.h"
#include "dungeon/PveDefine.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "dungeon/save/SaveFile.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"
#include "models/pve/PveModel.h"
#include "pve/screens/PveScreenParams.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Battle.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {
namespace {

using Self = InstanceSelectFormController;

constexpr int kDungeonSubType = static_cast<int>(pve::EntityType::SinglePve);
constexpr int kOpen = 1;
// The first two landings of a new captain: the cove, and the tutorial's shoals, which are never on the chart.
constexpr int kCoveDungeonId = 1031000;
constexpr const char* kClosedIcon = "icon_InstanceSelect_EnterIcon";
constexpr float kRevealSeconds = 0.3f;
constexpr float kRevealFromScale = 0.6f;

// Takes an entity's table id, which is what m_Listed and a run's instanceZoneId hold. OnOpen has
// the entity row at hand and looks the instance up by its SubId instead.
Ptr<const DRInstance> InstanceRow(int tableId) { return pve::EntityHelper::GetEntityDefineTable<DRInstance>(tableId); }

}  // namespace

// A dungeon's view

Self::DungeonInfo::DungeonInfo(ListCell& cell) : ListRow(cell), m_Go(Object()) {
  m_View.Bind(RC());
  // Set once for the life of the view. OnClick reads m_TableId and m_IsActive when tapped, so a
  // view refilled for another dungeon needs no new handler.
  m_Go->GetComponent<CommonButton>()->OnClick.Set(Action(this, &DungeonInfo::OnClick));
}

void Self::DungeonInfo::RefreshData(InstanceSelectFormController& form, int tableId, bool active, float time) {
  m_Form = &form;
  m_TableId = tableId;
  m_IsActive = active;
  m_View.DungeonIcon->Object().SetActive(false);
  m_View.DungeonIconGray->Object().SetActive(false);
  const auto row = InstanceRow(tableId);
  // The closed icon also stands in for an open dungeon that has no instance row.
  const std::string icon = AssetUtility::GetCardIconAsset(active && row ? row->DungeonEnter : kClosedIcon);
  // The two images get opposite flags, so one refill leaves the coloured icon for an open dungeon
  // and the grey one for a closed dungeon.
  Utility::SetSprite(m_View.DungeonIcon, icon, active);
  Utility::SetSprite(m_View.DungeonIconGray, icon, !active);
  if (row) m_Go->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(row->DungeonEnterX, row->DungeonEnterY));
  m_View.DungeonNameText->SetText(Markup::OfGameString(pve::EntityHelper::GetEntityName(tableId)));
  // Hidden until its turn comes; the reveal ends with the listing.
  m_Go->SetActive(false);
  // Bound to the row's own shown scope, while the scaling that follows is bound to the form's open
  // scope.
  Tweens::DelayedCall(*this, time, {this, &DungeonInfo::PlayAnimation}).In(WhileShown());
}

void Self::DungeonInfo::PlayAnimation() {
  if (m_TableId == PveModel::kNoviceDungeonId || m_TableId == kCoveDungeonId) return SetCanUse();
  m_Go->SetActive(true);
  // Starts at 0.6 of full size; OutBack overshoots 1 a little before it settles there.
  m_Go->SetLocalScale(Vector3(kRevealFromScale));
  Tweens::Scale(m_Go, 1, kRevealSeconds).SetEase(Ease::OutBack).In(m_Form->WhileOpen());
}

// Showing the first landings tells the model that the player has been to sea.
void Self::DungeonInfo::SetCanUse() {
  auto& model = ModelManager::Get<PveModel>();
  // Without the flag the view stays inactive, as RefreshData left it. With it, the tutorial's
  // dungeon still stays hidden and the cove gets the usual reveal.
  if (!model.IsNovicePveModel) return;
  model.FirstLandingsShown();
  if (m_TableId == PveModel::kNoviceDungeonId) return;
  m_Go->SetActive(true);
  m_Go->SetLocalScale(Vector3(kRevealFromScale));
  Tweens::Scale(m_Go, 1, kRevealSeconds).SetEase(Ease::OutBack).In(m_Form->WhileOpen());
}

// The resume through a dungeon continues the saved run, whichever dungeon was tapped.
void Self::DungeonInfo::OnClick() {
  // Both conditions matter: a closed dungeon gives its message even when a save exists, and an
  // open one goes to its details when there is no save to resume.
  if (m_IsActive && std::filesystem::exists(PveModel::SavePath())) {
    return m_Form->m_PopDialog.UseInstance(Localize("UIPvePopupTips20"), 0,
                                           {this, [this](int) { OnResumeConfirmed(); }});
  }
  if (!m_IsActive) return ErrorCodeManager::ShowMessage(Localize("PveDungeon01"));
  UIExtension::OpenUIForm(
      UIFormId::InstanceDetail,
      InstanceDetailFromParam{.TableId = m_TableId, .InstanceDetailType = InstanceDetailFromType::InstanceSelectForm});
}

void Self::DungeonInfo::OnResumeConfirmed() {
  // Read at the moment of confirming, since the tap checked just that the file exists. A file that
  // yields no run leaves the chart as it is.
  const pve::SaveFile::Loaded saved = pve::SaveFile::Read(PveModel::SavePath());
  if (saved.run) m_Form->ResumeRun(*saved.run, saved.text);
}

// The form

void Self::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  m_View.Absent->Object().SetActive(false);
  m_PopDialog.Init(m_View.PopDialogRoot);
  m_Dungeons.Bind(m_View.DungeonRoot.Object(), m_View.DungeonTemplate.Object(), {this, &Self::FillDungeon});
  m_View.ReturnBtn->OnClick.Set(Action(this, &Self::ReturnClick));
}

void Self::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // A change announced while the chart is open rebuilds the resume button from the save file.
  WhileOpen().Subscribe<EATemporarilyInInstanceSelect>(this, &Self::OnShowTemporarilyBtn);
  AbsendOnClickEvent();

  // The form is reused between openings, so the old list goes first. It must be complete before
  // Show, because FillDungeon reads it by index.
  m_Listed.clear();
  for (const DREntity& entity : TableMgr::Rows<DREntity>()) {
    if (entity.SubType != kDungeonSubType) continue;
    const auto row = TableMgr::FindDataRow<DRInstance>(entity.SubId);
    if (!row || row->DarkRoom != 0) continue;
    // A dungeon that is not open yet is still listed, with Open false, and appears greyed.
    m_Listed.push_back({.TableId = entity.Id, .Open = row->InitializationState == kOpen});
  }
  m_Dungeons.Show(static_cast<int>(m_Listed.size()));
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  WorldEvents::EAShowOrHideCityCameraAndView::Fire(false);
}

void Self::OnClose(const UserData& userData) {
  m_Dungeons.Clear();
  m_View.PopDialogRoot->SetActive(false);
  UGuiFormController::OnClose(userData);
}

void Self::OnEscape() { ReturnClick(); }

void Self::ReturnClick() {
  // Undoes the false fired in OnOpen. Leaving for the battle closes the form without passing here,
  // so the city view is not brought back on that way.
  WorldEvents::EAShowOrHideCityCameraAndView::Fire(true);
  Close();
}

void Self::FillDungeon(DungeonInfo& row, int index) {
  const Listed& dungeon = m_Listed.at(index);
  // The first dungeon starts at once and the fourth, index 3, after 0.6 seconds. A reveal lasts
  // 0.3 seconds against a step of 0.2, so neighbours overlap by 0.1.
  row.RefreshData(*this, dungeon.TableId, dungeon.Open, kRevealStep * static_cast<float>(index));
}

// The button names the suspended run of this player; another player's save on this device shows nothing.
void Self::AbsendOnClickEvent() {
  // Hidden before the file is looked for, so that the early return leaves no button from an
  // earlier save.
  m_View.Absent->Object().SetActive(false);
  m_View.PveName->Object().SetActive(false);
  if (!std::filesystem::exists(PveModel::SavePath())) return;
  pve::SaveFile::Loaded saved = pve::SaveFile::Read(PveModel::SavePath());
  // The run is tested first because a file that could not be read has no pveData to compare.
  const bool ours = saved.run && saved.run->pveData->UserId == ModelManager::Get<UserInfo>().UserId;
  m_View.Absent->Object().SetActive(ours);
  m_View.PveName->Object().SetActive(ours);
  if (ours)
    m_View.PveName->SetText(Markup::OfGameString(pve::EntityHelper::GetEntityName(saved.run->pveData->instanceZoneId)));
  // The handler keeps its own reference to the run and a copy of the text, so the button resumes
  // what was read here without opening the file again.
  const Ref<pve::Pve> run = saved.run;
  const std::string text = std::move(saved.text);
  m_View.Absent->OnClick.Set(Action(this, [this, run, text] {
    if (run) ResumeRun(*run, text);
  }));
}

void Self::OnShowTemporarilyBtn(const EATemporarilyInInstanceSelect&) { AbsendOnClickEvent(); }

void Self::ResumeRun(const pve::Pve& run, const std::string& text) {
  const pve::PveData& data = *run.pveData;
  // The restore is requested before the battle form opens.
  PveModel::RequestRestore(data, text, /*withParty=*/false);
  auto& model = ModelManager::Get<PveModel>();
  if (const auto row = InstanceRow(data.instanceZoneId); row && model.PlayDungeonMusic) model.PlayDungeonMusic(row->Id);
  OnPveRstorePve();
}

// Builds the message locally with both flags set, so the resume goes on at once instead of waiting
// for a reply.
void Self::OnPveRstorePve() { On(Msg::NsPveRestorePve({.IsTemporarily = true, .IsIdIdentical = true})); }

// Unlike the model's way back into a run, the forms behind stay; the battle's own opening clears them.
void Self::On(const Msg::NsPveRestorePve& msg) {
  // The second test keeps a further restore message from opening another battle over one that is
  // open or loading.
  if (!msg.IsIdIdentical || UIExtension::IsOpenOrLoading(UIFormId::PveBattle)) return;
  // The serial id travels with the start parameters so that the battle can close this loading
  // screen; -1 stands for a form that did not open.
  const int loadingForm = UIExtension::OpenUIForm(UIFormId::InstanceLoading).value_or(-1);
  WorldEvents::InstanceHeroSelectedEvent start;
  start.pveStartParam = WorldEvents::PveStartParam(/*isTem=*/true, /*userInfoId=*/0, {loadingForm});
  UIExtension::OpenUIForm(UIFormId::PveBattle, start);
  Close();
}

std::vector<int> Self::ListedDungeons() const {
  std::vector<int> listed;
  for (const Listed& dungeon : m_Listed) listed.push_back(dungeon.TableId);
  return listed;
}

}  // namespace velmora
