/*
 * Edits a flag on a live preview: a shape, then a colour and an emblem for each of its areas.
 * OnInit builds the choices from the tables and pops the preview, and once that is ready and held,
 * AskSamples pops one sample for each shape. A choice runs downwards, from OnClickBack to
 * OnClickArea to OnClickColor and OnClickIcon, each moving its marker and writing to the preview.
 * OnConfirm then either copies the preview into the flag the form was opened with, or pays an item
 * and asks the server to change the alliance's flag.
 */
#include "social/alliance/LeagueIconSetupFormController.h"

#include <cmath>

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SceneObjectExtension.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRUnionflagcolour.h"
#include "data/rows/DRUnionflagicon.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/LeagueSettings.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "panels/items/SlgPropHelper.h"
#include "panels/league/LeagueIcon.h"

namespace velmora {
namespace {

// Areas past the fourth would have no button, and OnClickArea selects nothing on the flag for
// them.
constexpr int kAreaButtons = 4;
constexpr float kPageSeconds = 0.3f;

int FlagItem() { return GetIntConst(TableConst::UnionFlagItem); }

}  // namespace

// The first four shapes fill the view and each page brings two more. Ten shapes give ceil(6 * 0.5)
// = 3 pages and a step of 1/3; seven give ceil(1.5) = 2 and a step of 0.5. The result is always
// above 0, which Page relies on when it divides by it.
float LeagueIconSetupFormController::PageStep(int shapes) {
  const float pages = std::ceil(static_cast<float>(shapes - 4) * 0.5f);
  // Four shapes or fewer do not scroll at all.
  return pages > 0 ? 1.0f / pages : 1.0f;
}

void LeagueIconSetupFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  for (int k = 0; k < kAreaButtons; ++k) {
    // The handle is copied into m_AreaDic under its index, the same number that OnClickArea uses
    // for the flag's areas.
    const Handle<CommonButton> button = m_View.AreaBtn.at(static_cast<size_t>(k));
    m_AreaDic[k] = button;
    button->OnClick.Add(this, [this, k] { OnClickArea(k); });
  }

  const auto swatch = m_View.ColorIconTmp.Object();
  // The template stays hidden and serves only to be cloned, so each copy has to be switched on.
  swatch->SetActive(false);
  for (const DRUnionflagcolour& row : TableMgr::Rows<DRUnionflagcolour>()) {
    const auto copy = swatch->Clone(m_View.ScrollRootColor.Object());
    // A colour that does not parse leaves the copy with the template's own colour.
    if (const auto colour = RichText::ParseColor(row.Colour)) copy->GetComponent<Image>()->SetColor(*colour);
    Utility::UI::AttachChild(m_View.ScrollRootColor.Object(), copy);
    copy->SetActive(true);
    // The id is copied for the handler, which outlives the loop's reference to the row. The same
    // id is the key in m_ColorDic and the value stored in an area of the flag.
    const int id = row.Id;
    copy->GetComponent<CommonButton>()->OnClick.Add(this, [this, id] { OnClickColor(id); });
    m_ColorDic[id] = copy;
  }

  const auto choice = m_View.IconTmp.Object();
  choice->SetActive(false);
  bool first = true;
  for (const DRUnionflagicon& row : TableMgr::Rows<DRUnionflagicon>()) {
    const auto copy = choice->Clone(m_View.ScrollRootIcon.Object());
    LeagueIconSetupView::IconTmpView cell;
    cell.Bind(*copy->GetComponent<ReferenceCollector>());
    FlagIcon item{.Btn = copy, .m_Empty = cell.Empty.Object(), .m_Icon = cell.Icon};
    // The first emblem is none, and keeps its empty look.
    if (!first) {
      Utility::SetSprite(item.m_Icon, AssetUtility::GetLeagueIconAsset(row.Icon));
      item.m_Empty->SetActive(false);
    } else {
      item.m_Icon->Object().SetActive(false);
    }
    first = false;
    Utility::UI::AttachChild(m_View.ScrollRootIcon.Object(), copy);
    copy->SetActive(true);
    const int id = row.Id;
    cell.Btn->OnClick.Add(this, [this, id] { OnClickIcon(id); });
    m_IconDic[id] = item;
  }

  // A flag given to edit is copied into the preview.
  const auto given = OpenedWith(userData, Ref<LeagueIcon>());
  m_LeagueIcon = UIEntityBase::Pop<LeagueIcon>(given ? UserData(given) : UserData(),
                                               {this, &LeagueIconSetupFormController::OnIconInit});
  // A preview from the pool is ready before Pop returns it: its samples are asked for once it is held.
  if (m_PreviewReady) AskSamples();
  m_View.ReturnBtn->OnClick.Add(this, &LeagueIconSetupFormController::Close);
  m_View.RandomBtn->OnClick.Add(this, &LeagueIconSetupFormController::OnRandom);
  m_View.ConfirmBtn->OnClick.Add(this, &LeagueIconSetupFormController::OnConfirm);
  m_View.LeftBtn->OnClick.Add(this, [this] { Page(-1); });
  m_View.RightBtn->OnClick.Add(this, [this] { Page(1); });
}

void LeagueIconSetupFormController::OnIconInit(LeagueIcon& preview) {
  preview.SetParent(m_View.LeagueIconAnchor.Object());
  m_PreviewReady = true;
  // A passing look: SetupIcon later replaces it with the flag to be edited.
  if (!m_IconData) preview.Random();
  if (m_LeagueIcon) AskSamples();
}

void LeagueIconSetupFormController::AskSamples() {
  if (m_SamplesAsked) return;
  m_SamplesAsked = true;
  scollPos = PageStep(m_LeagueIcon->TypeCount());
  for (int i = 0; i < m_LeagueIcon->TypeCount(); ++i) {
    // m_Samples owns the samples; m_LeagueIconTypeDic holds only handles to them.
    m_Samples.push_back(UIEntityBase::Pop<LeagueIcon>({}, {this, &LeagueIconSetupFormController::OnAddIconType}));
  }
}

// Numbers the samples from 1 in the order they become ready, not the order they were asked for.
// The number is the shape the sample shows and its key in m_LeagueIconTypeDic.
void LeagueIconSetupFormController::OnAddIconType(LeagueIcon& sample) {
  const int number = static_cast<int>(m_LeagueIconTypeDic.size()) + 1;
  sample.SetIconType(number);
  sample.Button()->OnClick.Add(this, [this, number] {
    m_LeagueIcon->SetIconType(number);
    m_LeagueIcon->Icon().Random();
    // Last, because it reads the areas that the two lines above have just changed and sets the
    // markers by them.
    OnClickBack(number);
  });
  sample.SetParent(m_View.ScrollRootIconBack.Object());
  sample.HideAreaIcon();
  m_LeagueIconTypeDic[number] = sample;
  // The last sample has arrived, so every shape can now be marked. SetupIcon follows the default
  // choice of 1 and puts the flag being edited back into the preview.
  if (number == m_LeagueIcon->TypeCount()) {
    OnClickBack(1);
    SetupIcon();
  }
}

void LeagueIconSetupFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Without a flag it edits the alliance's own.
  m_IconData = OpenedWith(userData, Ref<LeagueIcon>());
  SetupIcon();
  const bool inLeague = ModelManager::Get<League>().LeagueId != 0;
  // The price belongs only to a change of the alliance's own flag; a flag handed in is edited
  // free.
  m_View.Cost.Object()->SetActive(inLeague && !m_IconData);
  if (inLeague && !m_IconData) {
    SlgPropHelper::CostSlgprop(FlagItem(), 1, m_View.CostImage, m_View.CostInfo, m_View.CostNum);
  }
}

void LeagueIconSetupFormController::SetupIcon() {
  // Opening may come before the preview is ready. Nothing is lost, as the last sample calls this
  // again.
  if (!m_PreviewReady) return;
  if (m_IconData) {
    m_LeagueIcon->Setup(*m_IconData);
  } else {
    m_LeagueIcon->Setup(ModelManager::Get<League>().Icon);
  }
  OnClickBack(m_LeagueIcon->IconType());
}

// One marker of each kind moves from choice to choice. Its local scale is read before the change
// of parent and put back after it, so the marker keeps its size.
void LeagueIconSetupFormController::MoveMarker(const Handle<SceneObject>& marker, const Handle<SceneObject>& under) {
  if (!marker || !under) return;
  const Vector3 scale = marker->LocalScale();
  marker->SetParent(under, false);
  marker->SetLocalPosition({0, 0, 0});
  marker->SetLocalScale(scale);
  marker->SetActive(true);
}

void LeagueIconSetupFormController::OnClickBack(int background) {
  m_iSelectBack = background;
  m_LeagueIcon->SetIconType(background);
  const int areas = static_cast<int>(m_LeagueIcon->Icon().Areas.size());
  // A shape with two areas leaves buttons 0 and 1 live and disables 2 and 3.
  for (const auto& [k, button] : m_AreaDic) button->SetEnable(k < areas);
  for (const auto& [number, sample] : m_LeagueIconTypeDic) {
    if (number == background) {
      sample->ToNormal();
      MoveMarker(m_View.SelectIconBack.Object(), sample->Object());
    } else {
      sample->ToGray();
    }
  }
  // The selected area may not exist in the new shape, so the selection starts again at the first.
  OnClickArea(0);
}

void LeagueIconSetupFormController::OnClickArea(int area) {
  const auto& areas = m_LeagueIcon->Icon().Areas;
  // An index outside the shape falls back to 0. It is stored before the colour and emblem are
  // selected, because those handlers write to the area it names.
  m_iSelectArea = area >= 0 && area < static_cast<int>(areas.size()) ? area : 0;
  const auto button = m_AreaDic.find(m_iSelectArea);
  if (button == m_AreaDic.end() || areas.empty()) return;
  MoveMarker(m_View.SelectArea.Object(), Handle<SceneObject>(&button->second->Object()));
  const auto& selected = areas[static_cast<size_t>(m_iSelectArea)];
  // Passing the area's own values moves the markers and writes the same values back, so selecting
  // an area does not alter the flag.
  OnClickColor(selected.Color());
  OnClickIcon(selected.Icon());
}

void LeagueIconSetupFormController::OnClickColor(int id) {
  const auto swatch = m_ColorDic.find(id);
  // An id without a swatch changes neither the selection nor the flag.
  if (swatch == m_ColorDic.end()) return;
  m_iSelectColor = id;
  MoveMarker(m_View.SelectColor.Object(), swatch->second);
  auto& areas = m_LeagueIcon->Icon().Areas;
  if (static_cast<size_t>(m_iSelectArea) < areas.size()) areas[static_cast<size_t>(m_iSelectArea)].SetColor(id);
}

void LeagueIconSetupFormController::OnClickIcon(int id) {
  const auto choice = m_IconDic.find(id);
  if (choice == m_IconDic.end()) return;
  m_iSelectIcon = id;
  MoveMarker(m_View.SelectIcon.Object(), choice->second.Btn);
  auto& areas = m_LeagueIcon->Icon().Areas;
  if (static_cast<size_t>(m_iSelectArea) < areas.size()) areas[static_cast<size_t>(m_iSelectArea)].SetIcon(id);
}

void LeagueIconSetupFormController::OnRandom() {
  if (!m_PreviewReady) return;
  m_LeagueIcon->Icon().Random();
  // Brings the markers, the samples and the area buttons in line with the new look.
  OnClickBack(m_LeagueIcon->IconType());
}

// Entries beyond the fields of the shape are not shown, so they make no difference.
bool LeagueIconSetupFormController::CheckSameIcon() const {
  const League::LeagueIcon& current = ModelManager::Get<League>().Icon;
  if (current.BackGround != m_LeagueIcon->IconType()) return false;
  const auto& areas = m_LeagueIcon->Icon().Areas;
  for (size_t i = 0; i < std::min(current.BackColors.size(), areas.size()); ++i) {
    if (current.BackColors[i] != areas[i].Color()) return false;
  }
  for (size_t i = 0; i < std::min(current.Icons.size(), areas.size()); ++i) {
    if (current.Icons[i] != areas[i].Icon()) return false;
  }
  return true;
}

void LeagueIconSetupFormController::OnConfirm() {
  if (!m_PreviewReady) return;
  if (m_IconData) {
    // m_IconData refers to the opener's flag, so that flag takes on the new look directly, with no
    // item and no request.
    m_IconData->Setup(*m_LeagueIcon);
    return Close();
  }
  // Tested before the item, so an unchanged flag costs nothing.
  if (CheckSameIcon()) return ErrorCodeManager::ShowLocalizedMessage("U_tipsText19");
  if (!SlgPropHelper::CostSlgprop(FlagItem(), 1)) return;
  League::NcReqChangLeagueIcon(m_LeagueIcon->GenPb());
  Close();
}

// Moves to a neighbouring page by whole steps. With a step of 0.25 and the list at 0.5, left gives
// 0.25 * (2 - 1) = 0.25 and right 0.25 * (2 + 1) = 0.75. At the ends the target is held to 0 and
// 1.
void LeagueIconSetupFormController::Page(int direction) {
  // Stops the list's own movement first, so that it does not pull against the tween.
  m_View.IconBackScrollView->StopMovement();
  const float p = m_View.IconBackScrollView->HorizontalNormalizedPosition();
  const float s = scollPos;
  const float target =
      direction < 0 ? std::max(0.0f, s * (std::floor(p / s) - 1)) : std::min(1.0f, s * (std::ceil(p / s) + 1));
  // A trace of the taps, not a warning: paging is no fault.
  if (direction < 0) {
    Log::Debug("OnClickLeft");
  } else {
    Log::Debug("OnClickRight");
  }
  Tweens::To(
      *m_View.IconBackScrollView, [view = m_View.IconBackScrollView] { return view->HorizontalNormalizedPosition(); },
      [view = m_View.IconBackScrollView](float x) { view->SetHorizontalNormalizedPosition(x); }, target, kPageSeconds)
      .SetEase(Ease::InOutQuart)
      .In(WhileOpen());
}

}  // namespace velmora
