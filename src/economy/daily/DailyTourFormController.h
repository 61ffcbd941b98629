#pragma once

#include <array>
#include <memory>

#include "economy/WelfareViews.h"
#include "engine/text/Markup.h"
#include "models/daily/DailyTourModel.h"
#include "ui/UIFormController.h"
#include "views/economy/DailyTour.h"

namespace velmora {

class CommonTimer;
class Text;

// Today's tour: the chain of ports, the time of each leg and of the whole, and a clue to the port ahead.
class DailyTourFormController : public UGuiFormController {
 public:
  using Parameters = Msg::PbActivity;
  static Parameters Sample();
  // Its value is not read: it asks the server for the tour.
  static constexpr bool kOpensEmpty = true;

  static constexpr int kSlots = 11;

  // One port of the chain.
  class DailyTourItem {
   public:
    using Slot = decltype(DailyTourView::DailyTourItem)::value_type;

    // The form's view of the slot, which the form binds once and keeps for as long as the item.
    explicit DailyTourItem(const Slot& slot);

    void SetData(const Ref<TourCity>& data, int64_t start, int num);
    void Show();
    void SetActive(bool active) { m_Slot.Object()->SetActive(active); }

   private:
    const Slot& m_Slot;
    Ref<TourCity> CityData;
    int64_t StartTime = 0;
    int m_CityNum = 0;
    bool IsLeft = false;
  };

  // One of a port's clues, in the player's language; empty when it has none.
  static Markup RandomClue(int npcCityId);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = DailyTourFormController;

  void RefleshUI();

  std::array<std::unique_ptr<DailyTourItem>, kSlots> m_Items;
  Handle<CommonTimer> Timer() const { return m_View.Timer_Txt.Get<CommonTimer>(); }
  DailyTourView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
