/*
 * Shows the gifts of the port just reached and a clue to the next one, in slots that OnInit clones
 * once and each opening fills anew. OnOpen settles the port id and ShowGift draws from it, joining
 * the gift row of the tables with the chain of cities in DailyTourModel. The slots are released
 * both before filling and at closing.
 */
#include "economy/daily/DailyTourArriveCityFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/LootResult.h"
#include "data/TableMgr.h"
#include "data/rows/DRCityawar.h"
#include "economy/daily/DailyTourFormController.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/daily/DailyTourModel.h"

namespace velmora {

void DailyTourArriveCityFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  const auto slot = m_View.WelfareItem.Object();
  const auto rewards = m_View.Rewards.Object();
  slot->SetActive(false);
  for (int i = 0; i < kRewardSlots; ++i) {
    const auto copy = slot->Clone();
    m_Rewards[i] = std::make_unique<WelfareItem>(copy, DailyTourArriveCityView::WelfareItemView{});
    // The places are named Reward0 to Reward3. If one is missing the slot is still kept, as
    // ClearSlots goes through all four without a null test.
    if (const auto anchor = rewards->Find(Format("Reward{0}", i))) {
      Utility::UI::AttachChild(anchor, copy);
    } else {
      Log::Error("The arrival has no place Reward{0}.", i);
    }
  }
  m_View.ReturnBtn->OnClick.Add(this, &DailyTourArriveCityFormController::Close);
}

void DailyTourArriveCityFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // The port that the server names wins; without one the form keeps the last.
  m_NpcCityId = OpenedWith(userData, m_NpcCityId);
  ShowGift();
}

void DailyTourArriveCityFormController::OnClose(const UserData& userData) {
  ClearSlots();
  UGuiFormController::OnClose(userData);
}

void DailyTourArriveCityFormController::ClearSlots() {
  for (const auto& slot : m_Rewards) {
    slot->Release();
    slot->SetActive(false);
  }
}

void DailyTourArriveCityFormController::ShowGift() {
  // The id starts at 0, so a first opening without a port closes again.
  if (m_NpcCityId < 1) return Close();
  auto& tour = ModelManager::Get<DailyTourModel>();
  ClearSlots();
  if (const auto gifts = TableMgr::GetDataRow<DRCityawar>(m_NpcCityId)) {
    // A gift keeps its own index, so a zero id leaves a gap: items 101, 0, 103 fill slots 0 and 2,
    // and slot 1 stays cleared.
    for (int i = 0; i < CountOf(gifts->cityAwar) && i < kRewardSlots; ++i) {
      const auto& gift = gifts->cityAwar[i];
      if (gift.CityAwarItemID == 0) continue;
      m_Rewards[i]->SetRearwd(gift.CityAwarItemID, gift.CityAwarItemNum, EnumValue(LootGoodsType::Slgprop));
    }
  }
  const auto info = m_View.Info_Txt;
  const auto clue = m_View.Cull_Txt;
  info->SetText(Localize("CityAwarText6"));
  m_View.GiftInfo_Txt->SetText(Localize("CityAwarText8"));
  const auto& cities = tour.TourCtiy();
  const auto city = FindIf(cities, [this](const Ref<TourCity>& each) { return each->CityId == m_NpcCityId; });
  // Index counts from 0: with five cities, index 4 is the last. A port that is not in the chain is
  // treated as the last too, which hides the clue and replaces the text set above.
  const bool isLast = !city || (*city)->Index >= CountOf(cities) - 1;
  clue->Object().SetActive(!isLast);
  if (const int next = tour.GetNextNpcCityId(m_NpcCityId); !isLast && next != 0) {
    clue->SetText(DailyTourFormController::RandomClue(next));
  }
  if (isLast) info->SetText(Localize("CityAwarText7"));
  tour.GetCurrentCity();
}

}  // namespace velmora
