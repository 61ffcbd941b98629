/*
 * Runs the bench on which a rune is set into a piece, and keeps the run waiting while it is open.
 * OnOpen takes the run and, when the player comes from the bag, the chosen piece. All exits go
 * through CloseUI, and m_IsCloseBehavior tells it whether the run still needs an answer.
 */
#include "pve/screens/flow/PveInlayFormController.h"

#include "base/Log.h"
#include "core/widgets/CommonButton.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/entities/Items.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "engine/prefab/ReferenceCollector.h"
#include "pve/screens/common/PveSampleRun.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {
namespace {

constexpr int kSocketedBlade = 1070363;

}  // namespace

PveInlayFormController::Parameters PveInlayFormController::Sample() {
  Parameters param;
  param.SetPve(&PveSampleRun::Run());
  // The loop does not stop at a match, so the last such piece in the bag wins. Without one the
  // bench opens with the run alone.
  for (const auto& item : PveSampleRun::Hero().GetItemBagItems()) {
    if (!item || item->tableId != kSocketedBlade) continue;
    param.SetOpenUIFromBag(true);
    param.SetItemSerialId(item->serialId);
  }
  return param;
}

PveInlayFormController::PveInlayFormController() : m_SelectRuneInfoPop(std::make_unique<PveSelectionRuneInfoPop>()) {}

PveInlayFormController::~PveInlayFormController() = default;

void PveInlayFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.AddBtn->OnClick.Set(Action(this, &Self::OpenItemBagForInlay));
  m_View.CloseBtn->OnClick.Set(Action(this, &Self::CloseUI));
  m_View.Mask->OnClick.Set(Action(this, &Self::CloseUI));
  m_SelectRuneInfoPop->Init(m_View.SelectionRune.Object());
}

void PveInlayFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith(userData, Parameters());
  m_Pve = param.pve;
  // Hidden before any check, so a reopened bench does not start with the former piece.
  m_SelectRuneInfoPop->Hide();
  if (!m_Pve) {
    Log::Warning("The inlay opened without a run.");
    return Close();
  }
  if (param.isOpenUIFromBag) {
    itemSerialId = param.itemSerialId;
    m_SelectRuneInfoPop->RefreshRuneInfo(*m_Pve, itemSerialId);
  }
  m_Pve->pveData->waitForPlayer = true;
  // Armed again at each opening, since a trip to the bag leaves it false.
  m_IsCloseBehavior = true;
}

void PveInlayFormController::OpenItemBagForInlay() {
  const auto hero = m_Pve ? m_Pve->GetHero() : nullptr;
  if (!hero) return;
  UIExtension::OpenUIForm(UIFormId::PveItemBag,
                          PveItemBagFormOpenParam{.heroEntity = hero,
                                                  .battleBagFormOpenType = pve::PveItemBagFormOpenType::InlayItem,
                                                  .itemSerialId = itemSerialId});
  // Has to be cleared before CloseUI, which reads it; otherwise the run would be told that nothing
  // was set while the player is still choosing.
  m_IsCloseBehavior = false;
  CloseUI();
}

// The close button, the mask and the back key; a close by the framework (on the way to the bag) answers nothing.
void PveInlayFormController::CloseUI() {
  // Copied first, so that the answer sent after Close does not depend on what closing does to the
  // members.
  const Handle<pve::Pve> run = m_Pve;
  Close();
  if (m_IsCloseBehavior && run) run->Inputs().SendInlayRunewordToItemClientEvent(0, 0, false, 0);
}

}  // namespace velmora
