/*
 * Fills one cost row of a research: the amount held against the amount needed, and a button that
 * opens the quick purchase. SetData stores the resource, amount and research and redraws the row;
 * the button later reads those same fields, so it acts on the latest SetData. A fixed table links
 * each condition type to its currency and name, and types outside it are not treated as resources.
 */
#include "heroes/college/UpgradeCollegeCondition.h"

#include <optional>

#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/player/UserCurrency.h"
#include "models/research/CollegeTech.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/economy/Quickbuy.h"

namespace velmora {
namespace {

struct Resource {
  ConditionType Type;
  Msg::EMoneyType Money;
  const char* NameKey;
};

constexpr Resource kResources[] = {
    {ConditionType::Fish, Msg::EMoneyType::MtFish, "fishname"},
    {ConditionType::Iron, Msg::EMoneyType::MtIron, "ironname"},
    {ConditionType::Wood, Msg::EMoneyType::MtWood, "woodname"},
    {ConditionType::Stone, Msg::EMoneyType::MtStone, "stonename"},
    {ConditionType::Gold, Msg::EMoneyType::MtGold, "goldname"},
};

// Null for a type outside the table, including the Empty a row starts with, so callers must test
// the result.
const Resource* ResourceOf(ConditionType type) {
  for (const Resource& resource : kResources) {
    if (resource.Type == type) return &resource;
  }
  return nullptr;
}

}  // namespace

void UpgradeCollegeCondition::WireGoTo() {
  if (!m_Row.GoTo_Btn) return;
  // Cleared first so that a row's button that was wired before does not open the purchase twice on
  // one tap.
  m_Row.GoTo_Btn->OnClick.Clear();
  m_WhileBound.Listen(m_Row.GoTo_Btn->OnClick, this, &Self::ResourceNotEnoughBehavior);
}

void UpgradeCollegeCondition::SetData(ConditionType conditionType, int conditionNum, int techId) {
  m_ConType = conditionType;
  m_ConditionNum = conditionNum;
  m_TechId = techId;
  RefreshView();
}

// A type that is not a resource counts as not enough.
bool UpgradeCollegeCondition::CheckConditionEnough() const {
  const Resource* resource = ResourceOf(m_ConType);
  return resource && CheckConditionEnough(resource->Money, ModelManager::Get<UserCurrency>());
}

// While the research runs, what it cost has been paid.
bool UpgradeCollegeCondition::CheckConditionEnough(Msg::EMoneyType type, const UserCurrency& currencies) const {
  return currencies.GetCurrenciesValue(type) >= m_ConditionNum ||
         ModelManager::Get<CollegeTech>().FindQueueIdByTech(m_TechId) != -1;
}

void UpgradeCollegeCondition::RefreshView() {
  // Stays true for a type that is not a resource, so its flag and button are shown.
  bool show = true;
  if (ResourceOf(m_ConType)) ConditionResource(show);
  if (m_Row.GoTo_Txt) m_Row.GoTo_Txt->SetText(Localize("laboratoryButton10"));
  if (m_Row.Num_Txt) m_Row.Num_Txt->Object().SetActive(true);
  if (m_LeaseQueueDownTime_Txt) m_LeaseQueueDownTime_Txt->Object().SetActive(false);
  if (m_Row.GoTo_Btn) m_Row.GoTo_Btn->Object().SetActive(show);
  if (m_Row.Flag_GO) m_Row.Flag_GO->SetActive(show);
}

void UpgradeCollegeCondition::ConditionResource(bool& show) {
  // Dereferenced without a test: call it only once ResourceOf has found the type, as RefreshView
  // does.
  const Resource& resource = *ResourceOf(m_ConType);
  const bool enough = CheckConditionEnough(resource.Money, ModelManager::Get<UserCurrency>());
  const int64_t held = ModelManager::Get<UserCurrency>().GetCurrenciesValue(resource.Money);
  if (m_Row.Num_Txt) {
    // The arguments are not in the order of display: holding 500 of a needed 800 gives a red 500,
    // then "/800". Only the held amount is coloured.
    m_Row.Num_Txt->SetText(Format("<color={0}>{2}</color>/{1}"_markup, enough ? BrownStr : RedStr,
                                  NumberFormatUtils::FormatNum(static_cast<float>(m_ConditionNum)),
                                  NumberFormatUtils::FormatNum(static_cast<float>(held))));
  }
  if (m_Row.Static_Txt) m_Row.Static_Txt->SetText(Localize(resource.NameKey));
  show = !enough;
}

void UpgradeCollegeCondition::ResourceNotEnoughBehavior() {
  if (!ResourceOf(m_ConType)) return;
  QuickBuyParameters parameters(m_ConditionNum, m_ConType);
  // An id below 1, such as the initial -1, makes the purchase out to a building instead of a
  // research.
  if (m_TechId < 1) {
    parameters.SetBuildingType(m_BuildingType, m_PosIndex);
  } else {
    parameters.SetCollegeTechId(m_TechId);
  }
  UIExtension::OpenUIForm(UIFormId::QuickBuy, parameters);
}

}  // namespace velmora
