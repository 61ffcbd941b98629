/*
 * Shows one kind of wounded soldier and keeps the selected amount within what there is. The slider
 * and its two step buttons all end in Tune, which stores the clamped amount and then tells the
 * form. Calls from the form go to ResetSelectedAmount directly, so they do not come back to it.
 */
#include "city/clinic/CureArmy.h"

#include "base/Numeric.h"
#include "city/forms/CityFormHelper.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/ColorDefine.h"
#include "data/TableMgr.h"
#include "data/rows/DRSoldier.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/widgets/ExtendedSlider.h"

namespace velmora {

void CureArmy::Init() {
  UIEntityBase::Init();
  m_View.Bind(RC());
  m_View.Slider->onValueChanged().Add(this, &CureArmy::SliderChanged);
  m_View.Slider->onDecrease = Action(this, [this] { Tune(-1); });
  m_View.Slider->onIncrease = Action(this, [this] { Tune(1); });
}

void CureArmy::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  m_Param = SetupWith(userData, Param());
  // Done before the early return, so the numbers are right even without a table row.
  ResetSelectedAmount(0);
  const auto soldier = TableMgr::GetDataRow<DRSoldier>(ArmyId());
  if (!soldier) return;
  m_View.Name->SetText(soldier->ArmsName.ToString());
  m_View.Level->SetText(Format("Lv.{0}", soldier->TypeLevel));
  Utility::SetSprite(m_View.Avatar, AssetUtility::GetCardIconAsset(soldier->ArtResources));
}

void CureArmy::ResetSelectedAmount(int amount) {
  m_SelectedAmount = Clamp(amount, 0, Amount());
  const float share = Amount() > 0 ? static_cast<float>(m_SelectedAmount) / static_cast<float>(Amount()) : 0;
  // Setting the value without notice keeps SliderChanged from being called back from here.
  m_View.Slider->Slider->SetValueWithoutNotify(share);
  const Markup selected =
      UIExtension::WithColor(NumberFormatUtils::FormatNum2String(m_SelectedAmount), ColorDefine::AttributeAdd());
  m_View.Value->SetText(Format("{0}/{1}"_markup, selected, NumberFormatUtils::FormatNum2String(Amount())));
}

void CureArmy::ResetAmount(int amount) {
  m_Param.amount = amount;
  // Clamps the selection again: 40 selected becomes 30 when the amount drops to 30.
  ResetSelectedAmount(m_SelectedAmount);
}

void CureArmy::SetEnable(bool enable) { m_View.Slider->SetInteractable(enable); }

void CureArmy::SliderChanged(float value) {
  // Rounds to whole soldiers: 0.26 of 10 gives 3, and with 1 selected the change is 2.
  Tune(ToInt(Clamp01(value) * static_cast<float>(Amount()) + 0.5f) - m_SelectedAmount);
}

void CureArmy::Tune(int change) {
  ResetSelectedAmount(m_SelectedAmount + change);
  m_Param.on_changed(*this);
}

}  // namespace velmora
