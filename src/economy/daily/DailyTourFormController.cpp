/*
 * Draws the tour's chain of ports into a fixed set of slots, with a clock for the whole. OnOpen
 * hides the slots and asks the server; on EARefreshTourCityUI, RefleshUI takes the cities from
 * DailyTourModel, hands each to its DailyTourItem and puts the clock in one of three states: not
 * started, running or completed. An item draws itself from its city's state and index. RandomClue
 * needs no open form and serves the arrival form too.
 */
#include "economy/daily/DailyTourFormController.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/RandomUtility.h"
#include "core/framework/TextUtility.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/TableMgr.h"
#include "data/rows/DRNpccity.h"
#include "engine/ui/Text.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/ServerTime.h"
#include "panels/helpers/UIMsgHelper.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/economy/Daily.h"

namespace velmora {
namespace {

constexpr const char* kLongTime = "{0}D {1:D2}:{2:D2}:{3:D2}";

}  // namespace

DailyTourFormController::Parameters DailyTourFormController::Sample() {
  return SampleActivity(Msg::EActivityType::DailyTour);
}

// An unknown port gives an empty clue silently, while a port whose clues are all blank is logged
// as well.
Markup DailyTourFormController::RandomClue(int npcCityId) {
  const auto port = TableMgr::GetDataRow<DRNpccity>(npcCityId);
  if (!port) return {};
  std::vector<Markup> clues;
  for (const auto& clue : port->CityCluesText) {
    if (!clue.empty()) clues.push_back(Localize(clue));
  }
  if (clues.empty()) {
    Log::Warning("The port {0} has no clue.", npcCityId);
    return {};
  }
  // The pick is used as an index, so GetRandom must leave out its upper bound: with three clues, 0
  // to 2.
  return clues[Utility::Random::GetRandom(0, CountOf(clues))];
}

DailyTourFormController::DailyTourItem::DailyTourItem(const Slot& slot) : m_Slot(slot) {}

// The count has to be stored before Show runs, which needs it to tell the last port.
void DailyTourFormController::DailyTourItem::SetData(const Ref<TourCity>& data, int64_t start, int num) {
  CityData = data;
  StartTime = start;
  m_CityNum = num;
  IsLeft = data->Index % 2 == 1;
  Show();
}

void DailyTourFormController::DailyTourItem::Show() {
  const TourCity& city = *CityData;
  const DailyTourItemView& keys = m_Slot.Keys;
  const auto row = TableMgr::GetDataRow<DRNpccity>(city.CityId);
  const Handle<CommonText> useTime = keys.UseTime_Txt;
  const Handle<CommonText> name = keys.CityName_Txt;
  const Handle<CommonText> clue = keys.Clue_Txt;
  // A slot is drawn again at each refresh, so this is reset first; only a first city that is the
  // present target turns it on below.
  keys.StartCity_Txt.Object()->SetActive(false);
  // The last port is never lit. With five ports all reached, indexes 0 and 2 light the left image,
  // 1 and 3 the right, and 4 neither.
  const bool lit = city.State == TourCity::kReached && city.Index != m_CityNum - 1;
  keys.LightLeft_Img.Object()->SetActive(lit && city.Index % 2 == 0);
  keys.LightRight_Img.Object()->SetActive(lit && city.Index % 2 == 1);

  if (city.State == TourCity::kReached) {
    name->SetText(row ? row->Name.GetString() : "");
    clue->SetText("");
    keys.Complete.Object()->SetActive(true);
    useTime->Object().SetActive(true);
    keys.UnComplete.Object()->SetActive(false);
    useTime->SetText(city.IsFirstCity
                         ? Localize("CityAwarText16")
                         : Localize("CityAwarText10", Utility::Text::FormatTime(city.UserTime, kLongTime)));
    return;
  }
  useTime->Object().SetActive(city.IsFirstCity);
  if (city.IsFirstCity) useTime->SetText(Localize("CityAwarText16"));
  keys.Complete.Object()->SetActive(false);
  keys.UnComplete.Object()->SetActive(true);
  name->SetText("???");
  if (city.State != TourCity::kTarget) return clue->SetText(Localize("CityAwarText13"));
  if (city.IsFirstCity) {
    keys.StartCity_Txt.Object()->SetActive(true);
    clue->SetText(row ? row->Name.GetString() : "");
  } else {
    // A new pick at each refresh.
    clue->SetText(RandomClue(city.CityId));
  }
}

void DailyTourFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // Ties kSlots to the number of slots in the view, so that a template with more or fewer stops
  // the build instead of upsetting the loop below.
  static_assert(std::tuple_size_v<decltype(m_View.DailyTourItem)> == kSlots);
  for (int i = 0; i < kSlots; ++i) m_Items[i] = std::make_unique<DailyTourItem>(m_View.DailyTourItem[i]);
  m_View.InfoBtn->OnClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::DailyTourInfo); });
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
}

void DailyTourFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  for (const auto& slot : m_Items) slot->SetActive(false);
  // Subscribed before the request, so that its answer cannot go unheard. Until it comes, the slots
  // hidden above keep the ports of an earlier opening out of sight.
  WhileOpen().Subscribe<EARefreshTourCityUI>(this, &Self::RefleshUI);
  UIMsgHelper::GetDailyTourCity();
  RedDotController::Instance().SetRedDotNumLocal(Msg::ERedDotId::RedActivityDailyTour, 0);
  UIMsgHelper::OpenCityTourUI();
}

void DailyTourFormController::OnClose(const UserData& userData) {
  Timer()->StopTimer();
  UGuiFormController::OnClose(userData);
}

void DailyTourFormController::RefleshUI() {
  const auto& tour = ModelManager::Get<DailyTourModel>();
  const auto& cities = tour.TourCtiy();
  // The template has room for the longest tour; a shorter one shows only its own ports.
  for (int i = 0; i < kSlots; ++i) m_Items[i]->SetActive(i < CountOf(cities));
  for (int i = 0; i < CountOf(cities) && i < kSlots; ++i) {
    m_Items[i]->SetData(cities[i], tour.StartTimeCurrentDay, CountOf(cities));
  }
  // Without a start no difference is taken, so kNotYet is never subtracted as if it were a time.
  const bool started = tour.StartTimeCurrentDay != DailyTourModel::kNotYet;
  const bool completed = tour.CompleteTimeCurrentDay != DailyTourModel::kNotYet;
  const int64_t end = completed ? tour.CompleteTimeCurrentDay : TimeHelper::ClientTicks();
  // In 64 bits, as far apart as the server puts the two: the text and the timer take as much.
  const int64_t elapsed = started ? WholeSecondsBetween(tour.StartTimeCurrentDay, end) : 0;
  const auto useTime = m_View.UseTime_Txt.Object();
  const auto complete = m_View.Complete_Txt;
  // Stopped before the state is chosen, so that a count from an earlier refresh does not run on
  // once the tour is complete.
  Timer()->StopTimer();
  m_View.UnOpen_Txt.Object()->SetActive(!started);
  if (!started) {
    useTime->SetActive(false);
    Timer()->Object().SetActive(false);
    complete->Object().SetActive(false);
  } else if (completed) {
    useTime->SetActive(false);
    Timer()->Object().SetActive(false);
    complete->Object().SetActive(true);
    complete->SetText(Localize("CityAwarText19", Utility::Text::FormatTime(elapsed, kLongTime)));
  } else {
    useTime->SetActive(true);
    Timer()->Object().SetActive(true);
    complete->Object().SetActive(false);
    // The clock counts up from the time already spent: a tour begun 90 seconds ago starts at 90.
    Timer()->IsCountDown = false;
    Timer()->StartTimer(static_cast<float>(elapsed), 1.0f);
  }
}

}  // namespace velmora
