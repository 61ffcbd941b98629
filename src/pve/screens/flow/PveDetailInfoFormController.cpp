#include "pve/screens/flow/PveDetailInfoFormController.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/services/SettingComponent.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRCitybasics.h"
#include "data/rows/DRInstance.h"
#include "dungeon/rules/EntityHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/pve/PveModel.h"
#include "panels/guide/GuideNodeMgr.h"
#include "pve/screens/flow/InstanceHeroSelectParam.h"
#include "ui/UIExtension.h"
#include "ui/effects/SpineHelper.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {
namespace {

// The buildings' figures are drawn for the harbour; this size fits one into the host's frame.
constexpr float kFigureScale = 22;

}  // namespace

void PveDetailInfoFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  m_GuideNodeMgr->AddNode("touch_PveDetailInfo_StartPve", m_View.StartPve.Object());
  m_View.StartPve->OnClick.Add(this, &Self::OnStartPve);
  m_View.ReturnBtn->OnClick.Add(this, &Self::OnReturnBtn);
  for (int index = 0; index < m_OutputCount; ++index) m_Outputs[index].Init(OutputCell(index));
}

void PveDetailInfoFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Parameters>(userData);
  if (!param) return Close();
  m_Param = *param;
  m_InstanceId = m_Param.InstanceId;
  RecycleSpine();

  const auto row = pve::EntityHelper::GetEntityDefineTable<DRInstance>(m_InstanceId);
  Utility::SetSprite(m_View.PveIcon, AssetUtility::GetPveIcons(row ? row->DungeonImg : ""));
  if (!row) return Log::Warning("The dungeon {0} has no row of Instance.", m_InstanceId);

  m_View.HeroDesc->SetText(row->DungeonNpcDes);
  m_View.NameText->SetText(row->DungeonNpcName);
  m_View.Title_Txt->SetText(row->DungeonName);

  const int best = GameCore::Setting().GetInt(PveModel::BestLayerKey(m_InstanceId));
  m_View.MaxLayRoot.Object()->SetActive(best > 0);
  m_View.MaxLayText->SetText(Format("{0}", best));

  ShowRewards(row->DropID);
  // A dungeon opened from elsewhere than its island has no host on the quay to show, and one without spoils no list.
  m_View.HostFrame.Object()->SetActive(m_Param.CityId > 0);
  // Waters without spoils say so under the title, rather than leave an empty row of cells.
  const bool spoils = std::ranges::any_of(row->DropID, [](int id) { return id > 0; });
  m_View.Rewards.Object()->SetActive(spoils);
  m_View.RewardsNone.Object()->SetActive(!spoils);
  if (m_Param.CityId > 0) OnShowSpine(m_Param.CityId);
}

void PveDetailInfoFormController::OnClose(const UserData& userData) {
  RecycleSpine();
  UGuiFormController::OnClose(userData);
}

// Cells beyond the list are hidden, so that a dungeon with fewer drops shows none of the last one's. The list pads
// itself with 0, which is no prop.
void PveDetailInfoFormController::ShowRewards(const std::vector<int>& propIds) {
  for (int index = 0; index < m_OutputCount; ++index) {
    if (index < CountOf(propIds) && propIds[index] > 0) {
      m_Outputs[index].SetSlgPropId(propIds[index]);
    } else {
      OutputCell(index)->SetActive(false);
    }
  }
}

Handle<SceneObject> PveDetailInfoFormController::OutputCell(int index) const {
  static_assert(std::tuple_size_v<decltype(m_View.Output)> == m_OutputCount);
  return m_View.Output.at(index).Object();
}

void PveDetailInfoFormController::OnShowSpine(int cityId) {
  const auto city = TableMgr::GetDataRow<DRCitybasics>(cityId);
  if (!city) return Log::Warning("The city has no building {0}.", cityId);
  const auto place = [this](SkeletonEntity& figure) {
    // A figure of an earlier opening that loads late is not this one's.
    if (&figure != m_Spine.Get()) return;
    figure.SetPosition(Vector3(0));
    figure.SetScale(Vector3(kFigureScale));
    figure.SetOrder(Depth() + 1);
  };
  m_Spine = SpineHelper::LoadSpine({.AssetName = city->AnimationResources,
                                    .AniName = SpineEntity::SpineAniName::Idle,
                                    .AniPath = SpineEntity::SpineAniPath::CityHeroSpine,
                                    .ParentObj = m_View.HeroIcon.Object(),
                                    .LoadSuccessCallback = {this, place}},
                                   /*isNeedMask=*/true);
}

void PveDetailInfoFormController::RecycleSpine() {
  if (!m_Spine) return;
  SpineHelper::RecycleSpine(m_Spine);
  m_Spine = nullptr;
}

void PveDetailInfoFormController::OnStartPve() {
  RecycleSpine();
  Close();
  OpenHeroSelect();
}

void PveDetailInfoFormController::OnReturnBtn() {
  RecycleSpine();
  Close();
}

void PveDetailInfoFormController::OnEscape() {
  UGuiFormController::OnEscape();
  RecycleSpine();
}

void PveDetailInfoFormController::OpenHeroSelect() {
  UIExtension::OpenUIForm(UIFormId::InstanceHeroSelect,
                          InstanceHeroSelectParam{.instanceId = m_InstanceId, .action = m_Param.action});
}

void PveDetailInfoFormController::OnGuideEnter(const std::string&) {}

// The tutorial's way on recycles the figure too, which the close does.
void PveDetailInfoFormController::OnGuideTouch(const std::string& evt) {
  if (evt != "touch_PveDetailInfo_StartPve") return;
  CloseDontTrigerGuide();
  OpenHeroSelect();
}

}  // namespace velmora
