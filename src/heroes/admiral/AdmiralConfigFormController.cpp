/*
 * Runs a screen that lists the parts for one slot of the admiral, shows the chosen part's details
 * and puts parts on or takes them off. m_Type is the open tab and m_PartData the selected part;
 * changing tab clears the selection and redraws from the AdmiralConfig model. RefleshPartList pops
 * cells into m_PartScope, each goes through OnPartArrived, and OnSelectChange moves the frame and
 * has RefleshSelected draw the details. Putting on or off goes to the model, whose events cause
 * the redraw. The frame must leave its cell before the cells are released.
 */
#include "heroes/admiral/AdmiralConfigFormController.h"

#include "base/Containers.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/ColorDefine.h"
#include "core/widgets/CommonButton.h"
#include "core/world/scene/SceneManager.h"
#include "data/ErrorCode.h"
#include "data/TableMgr.h"
#include "data/rows/PartRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/network/HotFixNetworkHelper.h"
#include "heroes/admiral/AdmiralConfigPart.h"
#include "messages/Admiral.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/admiral/AdmiralConfig.h"
#include "models/city/BuildingID.h"
#include "models/city/UserCity.h"
#include "models/player/UserInfo.h"
#include "panels/cells/Attr.h"
#include "panels/helpers/UIHelper.h"
#include "panels/params/SmithyStrengthenParam.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/helpers/StringHelper.h"
#include "ui/ids/heroes/Smithy.h"

namespace velmora {
namespace {

using Msg::EAdmiralPart;

using View = AdmiralConfigView;
// Each part is paired with a pointer to the view member of its tab, which OnInit resolves against
// m_View. A new part also needs a red dot below, a place in the smithy's tabs and a name in
// GetEAdmiralPartName.
constexpr std::pair<EAdmiralPart, decltype(View::Bow) View::*> kTabs[] = {
    {EAdmiralPart::AcBow, &View::Bow},       {EAdmiralPart::AcCable, &View::Cable},
    {EAdmiralPart::AcCannon, &View::Cannon}, {EAdmiralPart::AcEmbolon, &View::Embolon},
    {EAdmiralPart::AcDeck, &View::Deck},     {EAdmiralPart::AcAnchor, &View::Anchor}};
// Looked up by red dot id and not by index, so the order need not match the tabs above.
constexpr std::pair<Msg::ERedDotId, decltype(View::BowRedPoint) View::*> kDots[] = {
    {Msg::ERedDotId::SmithyOverviewBow, &View::BowRedPoint},
    {Msg::ERedDotId::SmithyOverviewCable, &View::CableRedPoint},
    {Msg::ERedDotId::SmithyOverviewCannon, &View::CannonRedPoint},
    {Msg::ERedDotId::SmithyOverviewEmbolon, &View::EmbolonRedPoint},
    {Msg::ERedDotId::SmithyOverviewDeck, &View::DeckRedPoint},
    {Msg::ERedDotId::SmithyOverviewAnchor, &View::AnchorRedPoint}};
// The smithy's tabs, in the order of the manufacture screen.
constexpr EAdmiralPart kSmithyTabs[] = {EAdmiralPart::AcBow,     EAdmiralPart::AcCable, EAdmiralPart::AcCannon,
                                        EAdmiralPart::AcEmbolon, EAdmiralPart::AcDeck,  EAdmiralPart::AcAnchor};

AdmiralConfig& Model() { return ModelManager::Get<AdmiralConfig>(); }

Markup Colored(const Markup& text, const Color& color) {
  // Six digits without alpha, and the casts cut off the fraction: 0.5 gives 127, written 7F.
  // Channels must lie in 0..1, as there is no clamp and a larger value would spill into a third
  // digit.
  return Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>"_markup, static_cast<int>(color.r * 255),
                static_cast<int>(color.g * 255), static_cast<int>(color.b * 255), text);
}

}  // namespace

AdmiralConfigFormController::Parameters AdmiralConfigFormController::Sample() { return EAdmiralPart::AcBow; }

Markup AdmiralConfigFormController::GetEAdmiralPartName(EAdmiralPart eType) {
  switch (eType) {
    case EAdmiralPart::AcDeck: return Localize("Deck");
    case EAdmiralPart::AcCannon: return Localize("Cannon");
    case EAdmiralPart::AcEmbolon: return Localize("Embolon");
    case EAdmiralPart::AcCable: return Localize("Cable");
    case EAdmiralPart::AcAnchor: return Localize("Anchor");
    case EAdmiralPart::AcBow: return Localize("Bow");
    // A part without a name here leaves the heading of the details blank.
    default: return {};
  }
}

void AdmiralConfigFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  const auto star = m_View.Star.Object();
  // The fill callback is empty because the stars are all alike and just their number matters.
  m_Stars.Bind(star->Parent(), star, [](ListCell&, int) {});
  m_View.PutOn->OnClick.Add(this, &Self::OnPutOnClick);
  m_View.PutOff->OnClick.Add(this, &Self::OnPutOffClick);
  m_View.Gem->OnClick.Add(this, [] { ErrorCodeManager::ShowMessage(1051); });
  m_View.Strengthen->OnClick.Add(this, &Self::OnClickStrengthenButton);
  m_View.GotoSmithy->OnClick.Add(this, &Self::GotoSmithy);
  for (const auto& [part, element] : kTabs) {
    m_TabDic[part] = m_View.*element;
    // The init capture copies the part into the handler, so each tab keeps its own value after the
    // loop has moved on.
    m_TabDic[part]->OnClick.Add(this, [this, part = part] { OnSwitchButton(part); });
  }
}

void AdmiralConfigFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Needed although OnSwitchButton comes last: that returns early when the requested tab is
  // already m_Type, as on opening the same tab again, and OnClose has released the cells by then.
  RefleshUI();
  WhileOpen().Subscribe<AdmiralConfig::EAInitPartConfig>(this, &Self::RefleshSelected);
  WhileOpen().Subscribe<AdmiralConfig::EAInitPartList>(this, &Self::RefleshPartList);
  WhileOpen().Subscribe<AdmiralConfig::EAUpdatePartConfig>(this, [this](const AdmiralConfig::EAUpdatePartConfig& evt) {
    // Changes to other slots are ignored, since their state is read from the model when their tab
    // is opened.
    if (evt.m_Type == m_Type) RefleshSelected();
  });
  WhileOpen().Subscribe<AdmiralConfig::EAUpdatePartList>(this, [this](const AdmiralConfig::EAUpdatePartList& evt) {
    if (evt.m_Type == m_Type) RefleshPartList();
  });
  WhileOpen().Subscribe<AdmiralConfig::EAStrengthenPartFinish>(this, &Self::RefleshPartList);
  for (const auto& [dot, element] : kDots) RedDotController::Instance().BindUI(WhileOpen(), dot, m_View.*element);
  // Falls back to the bow when the form is opened without a part.
  OnSwitchButton(OpenedWith(userData, EAdmiralPart::AcBow));
}

void AdmiralConfigFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  // Has to come before m_PartScope ends, while the frame may still be a child of one of its cells.
  ParkSelectFrame();
  m_PartScope.End();
  m_AttrScope.End();
  m_PartList.clear();
  m_Stars.Clear();
}

// The frame is the form's own, but it sits in the chosen cell. Before the cells go back to the pool it comes home:
// a spare cell may be destroyed there, and the frame with it.
void AdmiralConfigFormController::ParkSelectFrame() {
  const auto frame = m_View.SelectFrame.Object();
  frame->SetParent(m_View.ScrollItemRoot.Object(), false);
  frame->SetActive(false);
}

// Asks the model at each call instead of keeping a copy, so it is right after any update. It is
// null when the slot is empty.
Ref<AdmiralConfig::Part> AdmiralConfigFormController::Worn() const { return Model().GetEquipedPart(m_Type); }

void AdmiralConfigFormController::OnSwitchButton(EAdmiralPart target) {
  // Parts without a tab are refused, and so is the open tab, so pressing it again does not lose
  // the selection.
  if (!m_TabDic.contains(target) || target == m_Type) return;
  for (const auto& [part, tab] : m_TabDic) tab->Object().Find("SelectedBg")->SetActive(part == target);
  // Both fields change before the redraw, as everything below reads them; otherwise the old slot's
  // part would appear under the new slot's name.
  m_PartData = nullptr;
  m_Type = target;
  RefleshUI();
}

// The details are drawn before the list, so they show the empty state first. The cell that gets
// selected on arrival fills them in, and if no cell comes the empty state remains.
void AdmiralConfigFormController::RefleshUI() {
  m_View.SelectFrame.Object()->SetActive(false);
  RefleshSelected();
  RefleshPartList();
}

// Rebuilds the list from nothing: the frame is parked, the old cells are released, and new ones
// are popped from the model's present state.
void AdmiralConfigFormController::RefleshPartList() {
  ParkSelectFrame();
  m_PartScope.End();
  m_PartList.clear();
  const auto worn = Worn();
  const auto owned = Model().GetParts(m_Type);
  // The worn part counts too, so a slot whose sole part is being worn is not treated as empty.
  const bool content = worn || (owned && !owned->empty());
  m_View.ScrollItemRoot.Object()->SetActive(content);
  m_View.Empty.Object()->SetActive(!content);
  m_View.Gem->SetEnable(content);
  m_View.Strengthen->SetEnable(content);
  m_View.PutOn.Object()->SetActive(content);
  if (!content) return;
  std::vector<AdmiralConfigPart::Param> cells;
  // The worn part stays out of the sort and goes in first, which puts it at the head and makes it
  // the usual selection.
  if (worn) cells.push_back({.m_Part = worn, .m_Action = {this, &Self::OnSelectChange}, .m_bCurrect = true});
  std::vector<Ref<AdmiralConfig::Part>> spare;
  if (owned) {
    for (const auto& [id, part] : *owned) spare.push_back(part);
  }
  // Stable, so parts that compare equal keep the order of the model's container and do not swap
  // places from one redraw to the next.
  std::ranges::stable_sort(spare, [](const auto& x, const auto& y) { return x->CompareTo(*y) < 0; });
  for (const auto& part : spare) cells.push_back({.m_Part = part, .m_Action = {this, &Self::OnSelectChange}});
  for (const auto& cell : cells) UIEntityBase::Pop<AdmiralConfigPart>(m_PartScope, cell, {this, &Self::OnPartArrived});
}

void AdmiralConfigFormController::OnPartArrived(AdmiralConfigPart& cell) {
  cell.SetParent(m_View.ScrollItemRoot.Object());
  m_PartList.emplace_back(&cell);
  // A part remembered by putting on or off is waited for; otherwise the first cell to arrive is
  // selected. If the remembered part is in the third cell, the first two arrive unselected, the
  // third is chosen and the memory is cleared.
  if (m_defaultSelect) {
    if (cell.Part() == m_defaultSelect) {
      m_defaultSelect = nullptr;
      OnSelectChange(cell);
    }
  } else if (m_PartList.size() == 1) {
    OnSelectChange(cell);
  }
}

void AdmiralConfigFormController::OnSelectChange(AdmiralConfigPart& cell) {
  const auto frame = m_View.SelectFrame.Object();
  frame->SetActive(true);
  frame->SetParent(cell.Object(), false);
  // The frame keeps its local placement when it changes parent, so position and scale are set
  // again to fit it to the new cell.
  frame->SetLocalPosition(Vector3(0));
  frame->SetLocalScale(1);
  m_PartData = cell.Part();
  RefleshSelected();
  // Must follow RefleshSelected, which sets these buttons by whether the slot holds anything at
  // all. With A worn and B selected, it hides PutOn and shows PutOff; these lines turn that round,
  // since B can be put on.
  const bool isWorn = m_PartData && m_PartData == Worn();
  m_View.PutOn.Object()->SetActive(!isWorn);
  m_View.PutOff.Object()->SetActive(isWorn);
}

void AdmiralConfigFormController::RefleshSelected() {
  // The old attribute lines and stars are cleared before the early return below, so nothing of the
  // previous part stays behind.
  m_AttrScope.End();
  m_Stars.Show(0);
  const bool selected = static_cast<bool>(m_PartData);
  for (const Handle<SceneObject>& element :
       {m_View.PartIcon.Object(), m_View.BaseAttr.Object(), m_View.BattlePower.Object(), m_View.LevelLimit.Object(),
        m_View.ScrollAttrRoot.Object()})
    element->SetActive(selected);
  m_View.PartInfo->SetText(GetEAdmiralPartName(m_Type));
  m_View.PutOff.Object()->SetActive(static_cast<bool>(Worn()));
  m_View.PutOn.Object()->SetActive(!Worn());
  // A part whose table row is missing is shown like an empty selection, as name, attributes and
  // icon all need that row.
  if (!selected || !m_PartData->DRPart) {
    m_View.Currect.Object()->SetActive(false);
    m_View.PartName->SetText(Localize("EmptyAdmiralConfig"));
    AdmiralConfigPart::SetBG(m_View.SelectPart, 0);
    m_View.StrengthenAttr->SetText("");
    m_View.LevelImage->SetText("");
    return;
  }
  const DRPartsown& row = *m_PartData->DRPart;
  m_View.PartName->SetText(row.Name.ToString());
  const auto own = EPlayerAttr{row.OwnAttributesType};
  // The name and its figure apart, as every other list of bonuses writes them.
  m_View.BaseAttr->SetText(
      Format("{0} {1}", StringHelper::GetAttrName(own), StringHelper::GetFormatAttr(own, row.OwnAttributesData)));
  // Level 0 shows no bonus, and the same rule blanks the level label further down.
  m_View.StrengthenAttr->SetText(
      m_PartData->Level != 0 ? Format("+{0}", PartAttributeValueDes(row.Id, m_PartData->Level)) : "");
  const auto lines = m_View.ScrollAttrRoot.Object();
  for (const auto& [type, amount] : m_PartData->Attrs) {
    // The parent is captured by value, so the callback still has it however late the line arrives.
    UIEntityBase::Pop<Attr>(m_AttrScope, Attr::Param{EPlayerAttr{type}, amount},
                            {this, [lines](Attr& line) { line.SetParent(lines); }});
  }
  AdmiralConfigPart::SetBG(m_View.SelectPart, m_PartData->Star);
  AdmiralConfigPart::SetIcon(m_View.PartIcon, row.Id);
  AdmiralConfigPart::SetLevelLimit(row.Id, m_View.LevelLimitText, true);
  ShowStars(m_PartData->Star);
  // Has to run after the loop that shows BattlePower for any selection, because this call hides it
  // again when there is nothing to compare.
  BattlePowerCompare(Worn(), m_PartData);
  m_View.LevelImage->SetText(m_PartData->Level != 0 ? Format("+{0}", m_PartData->Level) : "");
  m_View.Currect.Object()->SetActive(m_PartData == Worn());
}

void AdmiralConfigFormController::ShowStars(int count) { m_Stars.Show(count); }

void AdmiralConfigFormController::BattlePowerCompare(const Ref<AdmiralConfig::Part>& equiped,
                                                     const Ref<AdmiralConfig::Part>& select) {
  // Starts hidden, so each early return leaves no figure on screen.
  m_View.BattlePower.Object()->SetActive(false);
  if (!select || select == equiped) return;
  const int b = select->GetBattlePower();
  // An empty slot counts as 0, so a part of 500 shows as a gain of 500. Against a worn 800, a part
  // of 650 shows 150 with the down mark. Equal power shows nothing if a part is worn.
  const int a = equiped ? equiped->GetBattlePower() : 0;
  if (equiped && a == b) return;
  m_View.BattlePower.Object()->SetActive(true);
  m_View.BattlePowerNum.Object()->SetActive(true);
  const bool up = !equiped || b >= a;
  m_View.PowerUp.Object()->SetActive(up);
  m_View.PowerDown.Object()->SetActive(!up);
  const Markup text = Localize("BattlePower", NumberFormatUtils::FormatNum(static_cast<float>(std::abs(a - b))));
  m_View.BattlePowerNum->SetText(
      Colored(text, up ? ColorDefine::CardAttributeHigh() : ColorDefine::CardAttributeLow()));
}

void AdmiralConfigFormController::OnPutOnClick() {
  if (!m_PartData) return;
  AdmiralConfig::NcPutOnPart(m_PartData->Id);
  // Remembers the part so that the rebuilt list selects it again, now in its new place at the
  // head.
  m_defaultSelect = m_PartData;
}

void AdmiralConfigFormController::OnPutOffClick() {
  if (!Worn()) return;
  // Taking off goes by slot, not by part id, so it works on the worn part whichever cell is
  // selected.
  AdmiralConfig::NcPutOffPart(m_Type);
  m_defaultSelect = m_PartData;
}

void AdmiralConfigFormController::OnClickStrengthenButton() {
  if (m_PartData)
    UIExtension::OpenUIForm(UIFormId::SmithyStrengthen, SmithyStrengthenParam::Fill(true, m_PartData->Id));
}

void AdmiralConfigFormController::GotoSmithy() {
  // While the building is locked, the camera is led to its place and the manufacture screen is not
  // opened.
  if (!ModelManager::Get<UserCity>().CheckBuildingUnlock(BuildingID::ID_Slg_Smithy)) {
    // The smithy's place is shown in the harbour, so a captain at sea or in a port is taken home first.
    const GameSceneType scene = SceneManager::SceneType();
    if (scene == GameSceneType::World || scene == GameSceneType::NpcCity) SceneManager::EnterCity();
    UIHelper::UICameraTweenToBuilding(EnumValue(BuildingID::ID_Slg_Smithy), false);
    return;
  }
  // The screen takes a tab index, which is the part's position in the list: AcCannon gives 2, and
  // a part not listed gives 0.
  const auto tab = std::ranges::find(kSmithyTabs, m_Type);
  UIExtension::OpenUIForm(UIFormId::SmithyManufacture,
                          tab == std::end(kSmithyTabs) ? 0 : static_cast<int>(tab - std::begin(kSmithyTabs)));
}

}  // namespace velmora
