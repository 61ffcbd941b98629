/*
 * Drives one form in two modes over the same list of parts: strengthening a part by a step, or
 * choosing one to break up. OnOpen stores the mode and the part's id, a tab choice rebuilds the
 * rows, and the row whose id equals m_PartId goes through OnSelectedPart to UpdateSelectedData,
 * which fills the details of the current mode. The buttons act on m_PartId, not on a row, so the
 * id has to be right whenever the list changes. Events from AdmiralConfig come back into the same
 * methods to redraw the list or the details.
 */
#include "heroes/smithy/SmithyStrengthenFormController.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/ColorDefine.h"
#include "core/widgets/CommonButton.h"
#include "data/ErrorCode.h"
#include "data/PlayerAttributes.h"
#include "data/TableMgr.h"
#include "data/rows/DRIntensivedata.h"
#include "data/rows/DRPartsown.h"
#include "data/rows/DRSlgcurrency.h"
#include "data/rows/DRSlgprop.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "heroes/smithy/SmithyPartCell.h"
#include "heroes/smithy/SmithyParts.h"
#include "messages/Admiral.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/admiral/AdmiralConfig.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/helpers/StringHelper.h"
#include "ui/ids/heroes/Smithy.h"

namespace velmora {
namespace {

constexpr int kFullLevel = 10;
const char* const kSuccessEffect = "EFF_QiangHuaChengGong";
const char* const kFailureEffect = "EFF_QiangHuaShiBai";

AdmiralConfig& Parts() { return ModelManager::Get<AdmiralConfig>(); }

// Writes a colour as RRGGBBAA for a rich text tag. The clamp keeps each channel within two hex
// digits, and the added half rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128, written 80.
std::string Hex(const Color& color) {
  const auto byte = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
  return Format("{0:X2}{1:X2}{2:X2}{3:X2}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// The step from a level to the next; the last one stands for the full level.
Ptr<const DRIntensivedata::IntensiveData> StepAt(const DRIntensivedata& steps, int level) {
  // An empty list has no step to point at, and std::clamp with an upper bound of -1 below its
  // lower bound of 0 would be undefined.
  if (steps.intensiveData.empty()) return nullptr;
  // With ten steps, level 3 reads index 3 and level 10 reads index 9. With only six, each level
  // from 5 up reads index 5.
  const int index = std::clamp(std::min(level, kFullLevel - 1), 0, static_cast<int>(steps.intensiveData.size()) - 1);
  return &steps.intensiveData[index];
}

std::string MainAttribute(const DRPartsown& row) {
  return StringHelper::GetPartAttrDes(static_cast<EPlayerAttr>(row.OwnAttributesType), row.OwnAttributesData);
}

}  // namespace

void SmithyStrengthenFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The tabs in their order on the bar, which is not their keys' order (Tab6, Tab4, Tab2, Tab3, Tab1, Tab5).
  for (const int key : {6, 4, 2, 3, 1, 5}) {
    // The keys count from 1 and the view's tabs from 0, so key 6 reads entry 5.
    const auto& tab = m_View.Tab.at(key - 1);
    // The number of marks so far is this tab's place on the bar: Tab6 gets 0, Tab4 gets 1. It has
    // to be taken before the push below, and the order has to match SmithyParts::kTabs, which the
    // same index is used on.
    const int index = static_cast<int>(m_TabMarks.size());
    tab.Keys.Button->OnClick.Add(this, [this, index] { SelectedButton(index); });
    m_TabMarks.push_back(tab.Keys.SelectedBg.Object());
  }
  // Noted before any row borrows the mark, because OnSelectedPart moves it under the chosen row
  // and ClearPartDisplay has to bring it back here.
  m_MarkerHome = m_View.xuanzhong.Object()->Parent();
  m_SelectedPart.emplace(m_View.SelectedPart.Object(), m_View.SelectedPart.Keys);
  m_Item.emplace(m_View.item.Object(), m_View.item.Keys);
  m_Currency.emplace(m_View.currency.Object(), m_View.currency.Keys);
  const auto star = m_View.StarPrefab.Object();
  // The stars are all alike, so there is nothing to fill in for each one; only their number
  // matters.
  m_Stars.Bind(star->Parent(), star, [](ListCell&, int) {});
  const auto line = m_View.AttriPrefab.Object();
  // Each line reads its entry of m_Attrs by index, so that list has to be filled before the lines
  // are shown.
  m_Attributes.Bind(line->Parent(), line, {this, [this](ListCell& cell, int index) {
                                             const auto& [type, value] = m_Attrs.at(index);
                                             cell.transform()->GetComponent<Text>()->SetText(
                                                 StringHelper::GetPartAttrDes(static_cast<EPlayerAttr>(type), value));
                                           }});
  m_View.GotoSmithy->OnClick.Add(this, &Self::GotoSmithy);
}

SmithyStrengthenFormController::Parameters SmithyStrengthenFormController::Sample() {
  const auto cannon = ModelManager::Get<AdmiralConfig>().GetEquipedPart(Msg::EAdmiralPart::AcCannon);
  // Without a fitted cannon the id is 0, and ShowInitPart then falls back to the first tab.
  return UIParam::Fill(true, cannon ? cannon->Id : 0);
}

void SmithyStrengthenFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  Scope& open = WhileOpen();
  open.Listen(m_View.CloseButton->OnClick, this, &Self::Close);
  open.Listen(m_View.OkButton->OnClick, this, &Self::OnReinforceClick);
  open.Listen(m_View.DecomposeButton->OnClick, this, &Self::OnDecomposeClick);
  open.Subscribe<AdmiralConfig::EAUpdatePartList>(this, &Self::OnPartListChanged);
  open.Subscribe<AdmiralConfig::EAUpdatePartData>(this, &Self::OnPartDataChanged);
  open.Subscribe<AdmiralConfig::EAStrengthenPartFinish>(this, &Self::OnStrengthenFinish);
  const auto param = OpenedWith(userData, UIParam{});
  // Both values are stored before anything is drawn: ShowUI sets the buttons by the mode, and the
  // part chosen through ShowInitPart gets its details by the mode too.
  m_PartId = param.initPartId;
  m_IsStrengthen = param.isStrengthen;
  ShowUI();
  ShowInitPart();
}

void SmithyStrengthenFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  ClearPartDisplay();
  // An index of -1 puts out the current tab's mark and forgets the part without listing another
  // slot.
  SelectedButton(-1);
  // Goes from the newest effect to the oldest and skips empty handles.
  for (auto effect = m_Effects.rbegin(); effect != m_Effects.rend(); ++effect) {
    if (*effect) (*effect)->Destroy();
  }
  m_Effects.clear();
}

void SmithyStrengthenFormController::ShowUI() {
  // SelectedButton ignores the index that is already current, so without this reset a tab left
  // over from before could keep the list from being built.
  m_SelectedIndex = -1;
  m_View.Attribute.Object()->SetActive(!m_IsStrengthen);
  m_View.DecomposeButton.Object()->SetActive(!m_IsStrengthen);
  m_View.OkButton.Object()->SetActive(m_IsStrengthen);
  // Breaking up shows the part's extra attributes in place of the next step.
  if (!m_IsStrengthen) {
    // When strengthening, ShowReinforceDetail switches between these two by the part's level
    // instead.
    m_View.NormalDes.Object()->SetActive(false);
    m_View.FullLevelDes.Object()->SetActive(false);
  }
  m_View.TitleLabel->SetText(Localize(m_IsStrengthen ? "lordButton19" : "lordButton20"));
}

// The part that the form was opened on decides the tab; its row is chosen as soon as it is listed.
void SmithyStrengthenFormController::ShowInitPart() {
  const auto part = m_PartId > 0 ? Parts().GetPartIncludeEquiped(m_PartId) : nullptr;
  const int tab = part && part->DRPart ? SmithyParts::TabOf(part->Position()) : -1;
  // An id of 0, a part that is not found, one without a table row and a slot without a tab all end
  // up here. With the id at 0, the first part listed on the first tab is chosen instead.
  if (tab < 0) {
    m_PartId = 0;
    return SelectedButton(0);
  }
  // The id is kept through the tab change, so ShowPartList can find the row that belongs to it.
  SelectedButton(tab, true);
}

// Changes the tab and lists its parts. The old mark is put out before m_SelectedIndex moves on,
// since that field is what names the old tab. An index outside kTabs, such as the -1 from OnClose,
// stops once the old tab is cleared. Unless `keepPart` is set, the remembered part is dropped, as
// it belongs to the slot being left.
void SmithyStrengthenFormController::SelectedButton(int index, bool keepPart) {
  if (index == m_SelectedIndex) return;
  if (!keepPart) m_PartId = 0;
  m_SelectedPart->SetData(std::nullopt);
  ShowTab(m_SelectedIndex, false);
  m_SelectedIndex = index;
  if (index < 0 || index >= std::ssize(SmithyParts::kTabs)) return;
  ShowTab(index, true);
  ShowPartList(index, true);
}

void SmithyStrengthenFormController::ShowTab(int index, bool selected) {
  // The selected look lies over the normal one.
  if (index >= 0 && index < static_cast<int>(m_TabMarks.size())) m_TabMarks[index]->SetActive(selected);
}

// The mark goes back to its own place first: a recycled row may be destroyed by its pool, and the mark with it.
void SmithyStrengthenFormController::ClearPartDisplay() {
  const auto marker = m_View.xuanzhong.Object();
  marker->SetActive(false);
  marker->SetParent(m_MarkerHome, false);
  m_WhileListed.End();
  // The exchange empties m_Rows before the first row is recycled, so code reached from Recycle
  // finds no half-recycled list.
  for (const auto& row : std::exchange(m_Rows, {})) row->Recycle();
}

// Builds the rows of one slot, the fitted part first. `defaultSelect` lets the first part listed
// become the chosen one when none is remembered, while `reselect` alone only looks for the
// remembered one. If part 7 was chosen and is gone after a change, no row matches, `listed` stays
// false and m_PartId ends at 0 with the details blank.
void SmithyStrengthenFormController::ShowPartList(int index, bool defaultSelect, bool reselect) {
  ClearPartDisplay();
  ClearSelectedData();
  if (index < 0 || index >= std::ssize(SmithyParts::kTabs)) return;
  const Msg::EAdmiralPart slot = SmithyParts::kTabs[index];
  m_View.TypeLabel->SetText(SmithyParts::SlotName(slot));
  bool listed = false;
  if (const auto fitted = Parts().GetEquipedPart(slot)) {
    listed = listed || fitted->Id == m_PartId;
    ShowPart(*fitted, defaultSelect, reselect);
  }
  const auto spares = Parts().GetParts(slot);
  const bool any = spares && !spares->empty();
  m_View.Empty.Object()->SetActive(!any);
  if (any) {
    for (const auto& [id, part] : *spares) {
      listed = listed || id == m_PartId;
      ShowPart(*part, defaultSelect, reselect);
    }
  } else {
    m_View.item.Object()->SetActive(false);
  }
  // A part that is no longer shown is no longer acted on.
  if (reselect && !listed) m_PartId = 0;
}

void SmithyStrengthenFormController::ShowPart(const AdmiralConfig::Part& part, bool defaultSelect, bool reselect) {
  // The icon comes from the table row, so a part without one gets no cell.
  if (!part.DRPart) return;
  // Only the first part finds the id empty: with parts 12 and 30 listed in that order, 12 is taken
  // and 30 leaves it alone. It has to come before Pop, whose callback compares the row's id with
  // m_PartId.
  if (defaultSelect && m_PartId <= 0) m_PartId = part.Id;
  // The callback holds this copy of the id and not the part, so it does not depend on the part
  // still existing when it runs.
  const int64_t id = part.Id;
  DisplayParam param{.Id = id,
                     .Quality = SmithyParts::QualityOf(part.Star),
                     .Icon = AssetUtility::GetSlgPartsownIcon(part.DRPart->Icon),
                     .Callback = {this, [this](ItemDisplay& row) { OnSelectedPart(&row); }}};
  const bool choose = defaultSelect || reselect;
  m_Rows.push_back(
      UIEntityBase::Pop<SmithyPartCell>(m_WhileListed, param, {this, [this, id, choose](SmithyPartCell& row) {
                                                                 row.SetParent(m_View.Content.Object());
                                                                 // m_PartId is read when the callback runs, so a
                                                                 // choice made since the row was asked for is
                                                                 // respected.
                                                                 if (choose && id == m_PartId) OnSelectedPart(&row);
                                                               }}));
}

// Serves both a tap on a row and the automatic choice in ShowPart. A missing row or one without
// data blanks the details and hides the mark.
void SmithyStrengthenFormController::OnSelectedPart(ItemDisplay* row) {
  const auto marker = m_View.xuanzhong.Object();
  if (!row || !row->Param) {
    ClearSelectedData();
    marker->SetActive(false);
    return;
  }
  marker->SetActive(true);
  marker->SetParent(row->Object(), false);
  marker->SetLocalScale(1);
  // The large cell takes over the row's own data, and UpdateSelectedData then adds the name, level
  // and main attribute to it.
  m_SelectedPart->SetData(row->Param);
  m_View.SelectedIcon.Object()->SetActive(true);
  UpdateSelectedData(row->Param->Id);
}

Ref<AdmiralConfig::Part> SmithyStrengthenFormController::FindPart(int64_t id) const {
  return Parts().GetPartIncludeEquiped(id);
}

// Fills the details from the part as it is now, looked up by id each time, so the events can call
// it again after a change. A part that is gone blanks the details.
void SmithyStrengthenFormController::UpdateSelectedData(int64_t id) {
  m_PartId = id;
  const auto part = FindPart(id);
  if (!part) return ClearSelectedData();
  const auto row = part->DRPart;
  if (!row) return;
  const int level = part->Level;
  // An unstrengthened part shows nothing rather than +0: level 0 gives an empty label, level 3
  // gives +3.
  m_View.level->SetText(level < 1 ? "" : Format("+{0}", level));
  m_View.att[0]->SetText(level < 1 ? "" : Format("+{0}", GetAttributeValueDes(row->Id, level)));
  m_SelectedPart->SetName(row->Name.GetString());
  m_SelectedPart->SetLevel(row->Level);
  m_SelectedPart->SetValue(MainAttribute(*row));
  ShowStar(part->Star);
  if (m_IsStrengthen) {
    ShowReinforceDetail(id);
  } else {
    ShowDecomposeDetail(id);
  }
}

void SmithyStrengthenFormController::ShowStar(int count) { m_Stars.Show(count); }

void SmithyStrengthenFormController::ShowReinforceDetail(int64_t id) {
  const auto part = FindPart(id);
  if (!part) return;
  const bool full = part->Level >= kFullLevel;
  m_View.NormalDes.Object()->SetActive(!full);
  m_View.FullLevelDes.Object()->SetActive(full);
  // At level 10 there is no next step, so the labels and the cost below are not filled in.
  if (full || !part->DRPart) return;
  const auto steps = TableMgr::GetDataRow<DRIntensivedata>(part->TableId());
  const auto step = steps ? StepAt(*steps, part->Level) : nullptr;
  if (!step) return;
  const DRPartsown& row = *part->DRPart;
  m_View.PartNameLabel->SetText(row.Name);
  m_View.AttrDesLabel->SetText(MainAttribute(row));
  // The table's figure is ten times the one shown: 850 is shown as 85.
  m_View.RatioLabel->SetText(Localize("lordButton16", step->Probability / 10));
  // Level 0 previews +1 and level 9 previews +10; the clamp keeps the preview within the levels
  // that exist.
  const int next = std::clamp(part->Level + 1, 1, kFullLevel);
  m_View.level2->SetText(Format("+{0}", next));
  m_View.att[1]->SetText(Format("+{0}", GetAttributeValueDes(row.Id, next)));
  const int gain = part->GetIntensiveBattlePowerDifference();
  const Color colour = gain < 0 ? ColorDefine::CardAttributeLow() : ColorDefine::CardAttributeHigh();
  m_View.PowerLabel->SetText(
      UIExtension::WithColor(Localize("BattlePower", NumberFormatUtils::FormatNum(static_cast<float>(gain))), colour));
  // A difference of exactly 0 counts as a rise, here as in the colour above.
  m_View.powerDown.Object()->SetActive(gain < 0);
  m_View.powerUp.Object()->SetActive(gain >= 0);
  ShowNeededMaterial(id);
}

// The material when the bag has enough of it, else its price in the step's currency.
void SmithyStrengthenFormController::ShowNeededMaterial(int64_t id) {
  const auto part = FindPart(id);
  if (!part) return;
  const auto steps = TableMgr::GetDataRow<DRIntensivedata>(part->TableId());
  const auto step = steps ? StepAt(*steps, part->Level) : nullptr;
  if (!step) return;
  const auto material = TableMgr::GetDataRow<DRSlgprop>(step->ConsumeId);
  if (!material) return;
  const int64_t stock = ModelManager::Get<UserBagModel>().GetItemNumById(step->ConsumeId);
  // Having exactly enough counts as enough: 5 in the bag for a need of 5 shows the material, 4
  // shows the price. Whichever cell is shown, the other is hidden, because the last call may have
  // left it visible.
  if (stock < step->ConsumeNumId) {
    if (const auto currency = TableMgr::GetDataRow<DRSlgcurrency>(step->CurrencyType)) {
      m_Currency->SetIcon(AssetUtility::GetCardIconAsset(currency->Icon));
      m_Currency->SetValue(std::to_string(step->CurrencyNum));
      m_View.currency.Object()->SetActive(true);
    }
    m_View.item.Object()->SetActive(false);
    return;
  }
  m_Item->SetQuality(material->Grade);
  m_Item->SetIcon(AssetUtility::GetSlgPropIconAsset(material->Texture));
  m_Item->SetName(material->Name.GetString());
  // Only the stock is coloured: 12 in the bag for a need of 5 reads 12/5.
  m_Item->SetValue(
      Format("<color=#{0}>{1}</color>/{2}"_markup, Hex(ColorDefine::AncientCostEnough()), stock, step->ConsumeNumId));
  m_View.item.Object()->SetActive(true);
  m_View.currency.Object()->SetActive(false);
}

void SmithyStrengthenFormController::ShowDecomposeDetail(int64_t id) {
  const auto part = FindPart(id);
  if (!part || !part->DRPart) return;
  const auto button = m_View.DecomposeButton;
  // Undoes the disabling in ClearSelectedData, which runs each time the list is rebuilt.
  button->SetEnable(true);
  m_Attrs.assign(part->Attrs.begin(), part->Attrs.end());
  m_Attributes.Show(CountOf(m_Attrs));
}

// Blanks the details but leaves m_PartId alone, because ShowPartList calls this before it looks
// for the remembered part again.
void SmithyStrengthenFormController::ClearSelectedData() {
  m_SelectedPart->SetData(std::nullopt);
  m_Item->SetData(std::nullopt);
  m_Currency->SetData(std::nullopt);
  for (const Handle<CommonText>& label : {m_View.PartNameLabel, m_View.AttrDesLabel, m_View.RatioLabel,
                                          m_View.PowerLabel, m_View.att[0], m_View.level, m_View.att[1], m_View.level2})
    label->SetText("");
  m_View.powerDown.Object()->SetActive(false);
  m_View.powerUp.Object()->SetActive(false);
  ShowStar(0);
  m_Attributes.Show(0);
  const auto button = m_View.DecomposeButton;
  button->SetEnable(false);
  button->ToGray();
  m_View.SelectedIcon.Object()->SetActive(false);
}

void SmithyStrengthenFormController::OnReinforceClick() {
  const auto part = FindPart(m_PartId);
  const auto steps = part ? TableMgr::GetDataRow<DRIntensivedata>(part->TableId()) : nullptr;
  if (!part || !steps) return;
  if (part->Level > kFullLevel - 1) return ErrorCodeManager::ShowMessage(ErrorCode::ErrMaxLevel);
  const auto step = StepAt(*steps, part->Level);
  if (!step) return;
  // Either means of paying will do. With 3 of 5 materials but 250 of a currency that costs 100,
  // the request still goes out; it is refused only when both fall short.
  const bool material = ModelManager::Get<UserBagModel>().GetItemNumById(step->ConsumeId) >= step->ConsumeNumId;
  const bool money = ModelManager::Get<UserCurrency>().GetCurrenciesValue(
                         static_cast<Msg::EMoneyType>(step->CurrencyType)) >= step->CurrencyNum;
  if (!material && !money) return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotEnoughtCurrency);
  // Nothing is redrawn here; the outcome is taken up in OnStrengthenFinish.
  AdmiralConfig::NcReiforcePart(m_PartId);
}

void SmithyStrengthenFormController::OnDecomposeClick() {
  // The second test also guards the lookup in kTabs below, which an index of -1 would overrun.
  if (m_PartId <= 0 || m_SelectedIndex < 0) return;
  const auto fitted = Parts().GetEquipedPart(SmithyParts::kTabs[m_SelectedIndex]);
  // A fitted part is listed beside the others but cannot be broken up, so it is turned away here.
  if (fitted && fitted->Id == m_PartId) return ErrorCodeManager::ShowLocalizedMessage("ErrCureUndecomposable");
  UIExtension::OpenUIForm(UIFormId::SmithyDecomposeDetail, m_PartId);
}

void SmithyStrengthenFormController::GotoSmithy() {
  // With no tab chosen the index is -1, which max turns into the first tab.
  UIExtension::OpenUIForm(UIFormId::SmithyManufacture, std::max(m_SelectedIndex, 0));
  Close();
}

void SmithyStrengthenFormController::OnPartListChanged() {
  // Passing false and then true keeps the player's choice across the rebuild instead of jumping to
  // the first part.
  if (m_SelectedIndex >= 0) ShowPartList(m_SelectedIndex, false, true);
}

void SmithyStrengthenFormController::OnPartDataChanged(const AdmiralConfig::EAUpdatePartData& e) {
  if (e.m_PartId == m_PartId) UpdateSelectedData(m_PartId);
}

// Any error plays the failure effect. Success is shown only if its part is still the chosen one,
// as the player may have picked another in the meantime.
void SmithyStrengthenFormController::OnStrengthenFinish(const AdmiralConfig::EAStrengthenPartFinish& e) {
  if (e.result != ErrorCode{}) {
    PlayEffect(kFailureEffect);
  } else if (e.m_PartId == m_PartId) {
    UpdateSelectedData(m_PartId);
    PlayEffect(kSuccessEffect);
  }
  // Done whatever the outcome, so that the stock and the cost shown follow the bag.
  ShowNeededMaterial(m_PartId);
}

// The load is bound to the open form's scope, and each instance joins m_Effects, where it stays
// until OnClose destroys it.
void SmithyStrengthenFormController::PlayEffect(const std::string& name) {
  const auto made = [this](const Ref<Prefab>& prefab) { m_Effects.push_back(prefab->Instantiate(Object())); };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetEffectAssetPath(name), {&WhileOpen(), made});
}

}  // namespace velmora
