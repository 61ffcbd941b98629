/*
 * Shows one dungeon's card with two tabs, its possible spoils and its description, and acts on the
 * form's buttons. OnOpen reads the parameters, fills the spoils and the card, and sets the buttons
 * by where the form was opened from; that origin, kept in m_Param, later decides what closing,
 * cancelling and confirming do. m_OutputIds and the list rows go together: the ids are gathered
 * first, and FillOutput reads them by row index.
 */
#include "pve/screens/flow/InstanceDetailFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRInstance.h"
#include "data/rows/DRSlgprop.h"
#include "dungeon/PveDefine.h"
#include "dungeon/rules/EntityHelper.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/flow/InstanceHeroSelectParam.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {
namespace {

using Self = InstanceDetailFormController;

constexpr int kOpen = 1;

}  // namespace

// A spoil

Self::OutputItem::OutputItem(ListCell& cell) : ListRow(cell) {
  Object()->SetLocalScale(1);
  m_View.Bind(RC());
  // The name starts hidden and shows only between press and release.
  m_View.OutputNameTips.Object()->SetActive(false);
  const auto button = Object()->GetComponent<CommonButton>();
  button->onPressDown.Set(Action(this, &OutputItem::OnShowTips));
  button->onPressUp.Set(Action(this, &OutputItem::OnHideTips));
}

void Self::OutputItem::SetIcon(const std::string& iconName) {
  Utility::SetSprite(m_View.OutputIcon, AssetUtility::GetSlgPropIconAsset(iconName), true);
}

void Self::OutputItem::SetOutputName(const std::string& name) { m_View.OutputName->SetText(name); }

void Self::OutputItem::OnShowTips() { m_View.OutputNameTips.Object()->SetActive(true); }

void Self::OutputItem::OnHideTips() { m_View.OutputNameTips.Object()->SetActive(false); }

// The form

void Self::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The list calls FillOutput for a row with that row's index, which is also the index into
  // m_OutputIds.
  m_OutputItemList.Bind(m_View.InstanceOutputList.Object(), m_View.OutputItem.Object(), {this, &Self::FillOutput});
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  m_View.InstanceOutputBtn->AddTabClickEvent({this, [this](CommonTab&, const auto&) { OnInstanceOupput(); }});
  m_View.InstanceDescBtn->AddTabClickEvent({this, [this](CommonTab&, const auto&) { OnInstanceDesc(); }});
  m_View.Mask->OnClick.Set(Action(this, &Self::OnExit));
  m_View.ExitClose->OnClick.Set(Action(this, &Self::OnExit));
  m_View.Cancel->OnClick.Set(Action(this, &Self::OnCancel));
  m_View.Confirm->OnClick.Set(Action(this, &Self::OnConfirm));
}

void Self::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Parameters>(userData);
  if (!param) return Close();
  m_Param = *param;
  m_TableId = m_Param.TableId;
  ClearOutputs();

  const auto row = pve::EntityHelper::GetEntityDefineTable<DRInstance>(m_TableId);
  // Opens on the spoils tab, whichever tab was left on at the last closing.
  SetInstanceDescAndOutput(false);
  if (row) InitInstanceOutput(*row);

  const bool fromChart = m_Param.InstanceDetailType == InstanceDetailFromType::InstanceSelectForm;
  m_View.Cancel->Object().SetActive(!fromChart);
  // From the chart only Confirm is shown. At other openings Cancel is there too, and Confirm drops
  // out when IsDarkRoom is set.
  m_View.Confirm->Object().SetActive(fromChart || !m_Param.IsDarkRoom);
  m_View.quxiao_7->SetText(Localize(fromChart ? "UIPrefabButton3" : "UIPrefabButton2"));
  m_View.queding_6->SetText(Localize(fromChart ? "UIPrefabButton1" : "UIPrefabButton4"));

  ShowSceneCard();
  if (row)
    m_View.ModeRoot.Object()->SetActive(pve::PveInstanceModeType{row->Type} == pve::PveInstanceModeType::Endless);
}

// The rows go at every close, the back key's included, so that a reopening starts from none.
void Self::OnClose(const UserData& userData) {
  ClearOutputs();
  UGuiFormController::OnClose(userData);
}

void Self::SetInstanceDescAndOutput(bool isDesc) {
  m_View.Tab->TurnTabOn(isDesc ? m_View.InstanceDescBtn : m_View.InstanceOutputBtn);
  m_View.InstanceDescBg.Object()->SetActive(isDesc);
  m_View.InstanceDesc.Object()->SetActive(isDesc);
  m_View.InstanceOutputBg.Object()->SetActive(!isDesc);
  m_View.InstanceOutput.Object()->SetActive(!isDesc);
}

void Self::InitInstanceOutput(const DRInstance& row) {
  m_OutputIds.clear();
  for (const int propId : row.DropID) {
    // The list has room for four, and the rest are 0.
    if (propId < 1) continue;
    const auto prop = TableMgr::GetDataRow<DRSlgprop>(propId);
    // With drops 5, 0, 7, 0 and no texture for 7, only 5 is kept and the list shows one row.
    if (!prop || prop->Texture.empty()) continue;
    m_OutputIds.push_back(propId);
  }
  m_OutputItemList.Show(CountOf(m_OutputIds));
}

void Self::FillOutput(OutputItem& item, int index) {
  const auto prop = TableMgr::GetDataRow<DRSlgprop>(m_OutputIds.at(index));
  if (!prop) return;
  // A row whose name was left showing hides it before it stands for another prop.
  item.OnHideTips();
  item.SetIcon(prop->Texture);
  item.SetOutputName(prop->Name.Val());
}

void Self::ShowSceneCard() {
  const auto icon = m_View.SceneCardIcon;
  // Hidden before the new sprite is asked for, so that the picture of another dungeon does not
  // stand in its place.
  icon->Object().SetActive(false);
  EntityClientHelper::LoadSpriteByTableId(m_TableId, icon, true);
  m_View.SceneCardNameText->SetText(Markup::OfGameString(pve::EntityHelper::GetEntityName(m_TableId)));
  // Only the card is used below; the call needs somewhere to put a prop.
  Ptr<const DRSlgprop> prop;
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(m_TableId, prop);
  // Without a card row the description is blank and the number reads No.0.
  m_View.SceneCardDescText->SetText(card ? card->Des.Val() : "");
  m_View.SceneCardNumberText->SetText(Format("No.{0}", card ? card->Number : 0));
}

void Self::ClearOutputs() {
  m_OutputItemList.Clear();
  m_OutputIds.clear();
}

void Self::CloseUI() { Close(); }

// The mask and the close button; at the end of a run the settlement goes with them.
void Self::OnExit() {
  CloseUI();
  // m_Param can still be read after the close, since OnClose empties only the outputs.
  if (m_Param.InstanceDetailType == InstanceDetailFromType::Settlement) {
    UIExtension::CloseUIForm(UIFormId::PveSettlement);
  }
}

void Self::OnCancel() {
  if (m_Param.InstanceDetailType == InstanceDetailFromType::Settlement) {
    // Cancelling at the settlement also announces that the player leaves the dungeon; from
    // elsewhere the button just closes the form.
    EAPveLeavingMaze::Fire({.leaveType = LeaveConfirmBoxType::Settlement, .isToPveBattle = false});
  }
  CloseUI();
}

void Self::OnConfirm() {
  // At the end of a run this button leads back to the chart, so it neither checks whether the
  // dungeon is open nor goes on to the crew.
  if (m_Param.InstanceDetailType == InstanceDetailFromType::Settlement) {
    EATemporarilyPart::Fire({.IsTemporarily = false});
    CloseUI();
    UIExtension::CloseUIForm(UIFormId::PveSettlement);
    UIExtension::OpenUIForm(UIFormId::InstanceSelect);
    return;
  }
  const auto row = pve::EntityHelper::GetEntityDefineTable<DRInstance>(m_TableId);
  // A missing row counts as a dungeon that is not open. The toast shows and the form stays, since
  // this returns before CloseUI.
  if (!row || row->InitializationState != kOpen) return ErrorCodeManager::ShowMessage(Localize("UIPvePopupTips10"));
  CloseUI();
  UIExtension::OpenUIForm(UIFormId::InstanceHeroSelect, InstanceHeroSelectParam{.instanceId = m_TableId});
}

}  // namespace velmora
