/*
 * Runs the compose panel: it shows the places of the run's compose record, sends them off when the
 * player composes, and shows the result that returns by a refocus. The bag form does the picking,
 * so this panel closes to let the player choose. m_IsCloseBehavior decides whether a close also
 * tells the run that the compose is over, and has to be set before Close is called.
 */
#include "pve/screens/flow/PveComposeItemPanelFormController.h"

#include "base/Log.h"
#include "core/widgets/CommonButton.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/behaviours/PanelBehaviors.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/entities/Items.h"
#include "dungeon/run/Pve.h"
#include "engine/prefab/ReferenceCollector.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/common/PveSampleRun.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {
namespace {

using Self = PveComposeItemPanelFormController;
using OpenType = pve::PveItemBagFormOpenType;

constexpr int kRune = 1080201;

PveItemBagFormOpenParam BagFor(const Handle<pve::Pve>& run, OpenType type) {
  return {.heroEntity = run ? run->GetHero() : nullptr, .battleBagFormOpenType = type};
}

bool BagIsOpen() { return static_cast<bool>(UIExtension::GetUIFormByTableId(UIFormId::PveItemBag)); }

}  // namespace

Self::Parameters Self::Sample() {
  auto record = MakeRef<pve::ComposeItemBehaviorParam>();
  record->pve = &PveSampleRun::Run();
  for (const auto& item : PveSampleRun::Hero().GetItemBagItems()) {
    // Places 0 and 1 name the same bag item by its serial id. If the bag holds several matching
    // items, the last one found wins, as each match replaces the map.
    if (item && item->tableId == kRune) record->itemsDic = {{0, item->serialId}, {1, item->serialId}};
  }
  return record;
}

Self::PveComposeItemPanelFormController()
    : m_Places(std::make_unique<PveComposeItem>()),
      m_Formula(std::make_unique<PveComposeItemFormula>()),
      m_ObtainItem(std::make_unique<PveComposeObtainItem>()) {}

Self::~PveComposeItemPanelFormController() = default;

void Self::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ComposeFormula->OnClick.Set(Action(this, &Self::OnOpenFormula));
  m_Places->Init(m_View.Compose);
  m_Formula->Init(m_View.ComposeItemFormula.Object(), m_View.ComposeItemFormula.Keys);
  m_ObtainItem->Init(m_View.Confirm, m_View.Compose.Object());
}

void Self::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_View.Compose.Object()->SetActive(true);
  m_IsCloseBehavior = true;
  // Wired before the record is checked, so that the panel can always be closed.
  m_View.Mask->OnClick.Set(Action(this, &Self::Back));
  m_View.CloseComposeItem->OnClick.Set(Action(this, &Self::Back));
  const auto record = OpenedWith<Parameters>(userData);
  // Covers user data of another type, an empty reference and a record without a run. Clearing
  // m_Pve before Close keeps OnClose from answering a run of an earlier opening.
  if (!record || !*record || !(*record)->pve) {
    Log::Warning("The compose panel opened without a compose of the run.");
    m_Record = nullptr;
    m_Pve = nullptr;
    return Close();
  }
  m_Record = *record;
  m_Pve = m_Record->pve;
  m_View.ComposeButton->OnClick.Set(Action(this, &Self::ComposeItem));
  m_Places->RefreshUI(m_Record->itemsDic, *m_Pve, {this, [this](int) { OpenBag(); }}, Action(this, &Self::OpenBag));
}

// A result comes back by a refocus, and the panel shows it in place of the places.
void Self::OnRefocus(const UserData& userData) {
  UGuiFormController::OnRefocus(userData);
  const auto result = OpenedWith<Parameters>(userData);
  // A refocus without results changes nothing, so the places stay on show.
  if (!result || !*result || (*result)->composeList.empty()) return;
  m_ObtainItem->ShowObtainItem((*result)->composeList, {this, &Self::ObtainUIClose});
  m_IsCloseBehavior = true;
}

void Self::OnClose(const UserData& userData) {
  m_View.Confirm.Object()->SetActive(false);
  m_View.Compose.Object()->SetActive(true);
  m_Formula->Close();
  // Copied before the fields are cleared, because the answer goes out last, when the panel has
  // already let go of the record and the base class has closed.
  const Handle<pve::Pve> run = m_Pve;
  const bool answer = m_IsCloseBehavior;
  m_Record = nullptr;
  m_Pve = nullptr;
  UGuiFormController::OnClose(userData);
  // False with no items ends the compose without making anything.
  if (answer && run) run->Inputs().SendComposeItemFinishClientEvent(false, {});
}

void Self::ComposeItem() {
  if (!m_Pve || !m_Record) return;
  if (m_Record->itemsDic.empty()) return pve::PopTipBehavior::ClientPopTip(*m_Pve, "UIPvePopupTips4");
  // The panel stays open after sending and waits for OnRefocus to bring what was made.
  m_Pve->Inputs().SendComposeItemFinishClientEvent(true, m_Record->itemsDic);
}

// The places are filled in the bag. With no bag under the panel, one is opened for the compose, so that the run is
// not left waiting with nothing on the screen.
void Self::OpenBag() {
  if (!m_Pve) return;
  const auto param = BagFor(m_Pve, OpenType::ComposeItem);
  if (!BagIsOpen()) {
    UIExtension::OpenUIForm(UIFormId::PveItemBag, param);
  } else if (m_Record && m_Record->itemsDic.empty()) {
    UIExtension::RefocusUIForm(UIFormId::PveItemBag, param);
  }
  // The compose goes on in the bag, so this close must not report it finished.
  m_IsCloseBehavior = false;
  Close();
}

void Self::Back() {
  // An open bag returns to its normal mode, since it may have been left in the composing one. The
  // panel closes whether or not there is a bag.
  if (BagIsOpen()) {
    if (m_Pve) UIExtension::RefocusUIForm(UIFormId::PveItemBag, BagFor(m_Pve, OpenType::Normal));
  } else {
    Log::Error("please dont close, find pve kaifa ,3Q!");
  }
  m_IsCloseBehavior = true;
  Close();
}

void Self::OnOpenFormula() { m_Formula->ShowFormula({this, &Self::CloseComposeSuccessUI}); }

void Self::ObtainUIClose() {
  // m_IsCloseBehavior is still true from OnRefocus, so closing after the result also ends the
  // compose for the run.
  if (BagIsOpen() && m_Pve) UIExtension::RefocusUIForm(UIFormId::PveItemBag, BagFor(m_Pve, OpenType::Normal));
  Close();
}

}  // namespace velmora
