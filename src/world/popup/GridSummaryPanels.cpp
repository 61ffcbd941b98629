/*
 * Fills small summary panels from the user data that each is set up with. Each Setup runs the base
 * first and then writes its own elements. The occupation panel also starts a countdown, which must
 * be stopped when that use of the panel ends.
 */
#include "world/popup/GridSummaryPanels.h"

#include <algorithm>
#include <limits>

#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonTimer.h"
#include "data/LocalizedString.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "ui/helpers/TimeHelper.h"

namespace velmora {

void GridDetailDescriptionInfo::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto localized = userData.As<LocalizedString>();
  // Empty data passes and gives an empty text. Data of another type is logged, and the text stays
  // as it was.
  if (userData && !localized && !userData.Is<std::string>()) {
    return Log::Error("GridDetailDescription UIEntity. Parameter type is not legitimate");
  }
  m_View.Description->SetText(localized ? localized->GetString() : userData.GetOr(std::string()));
}

void GridDetailOccupyInfo::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto& [occupier, description] = *SetupWith<Param>(userData);
  m_View.Description.Object()->SetActive(!occupier.OwnArmy);
  m_View.Description->SetText(description);

  // Clamped in 64 bits before the cast, so an end before the start counts as 0 and a very long
  // span cannot overflow the int.
  const int total = static_cast<int>(std::clamp<int64_t>(TimeHelper::ToSeconds(occupier.EndTime - occupier.StartTime),
                                                         0, std::numeric_limits<int>::max()));
  // For the player's own fleet the description is already hidden, so a span under one second
  // leaves both parts hidden.
  const bool showsTimer = occupier.OwnArmy && total >= 1;
  m_View.TimeDes.Object()->SetActive(showsTimer);
  if (!showsTimer) return;
  // Kept within the total even when the clocks disagree: with a total of 600 and a client 20
  // seconds before the start, 620 becomes 600.
  const auto left = std::clamp<int64_t>(TimeHelper::ToSeconds(occupier.EndTime - TimeHelper::ClientTicks()), 0, total);
  const auto timer = m_View.Time.Get<CommonTimer>();
  timer->StartTimer(static_cast<float>(left), static_cast<float>(total), 1);
  // The handle is tested because the widget may be gone when the scope ends.
  WhileInUse().Defer([timer] {
    if (timer) timer->StopTimer();
  });
}

void GridDetailPlayerInfo::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  // Cleared first, so that a panel set up without data does not show the city before.
  for (const auto& text : {m_View.CastleLv, m_View.DamageVal, m_View.AllianceVal}) text->SetText("");
  if (!userData) return;
  const Param& city = *SetupWith<Param>(userData);
  m_View.CastleLv->SetText(Localize("SlgBuildingNameGrade", city.m_Level));
  m_View.DamageVal->SetText(std::to_string(city.m_BattlePower));
  // Without a positive alliance id the tag is ignored.
  m_View.AllianceVal->SetText(city.m_LeagueId > 0 ? Shown(city.m_LeagueName) : Localize("Empty"));
}

void GridDetailTerritoryInfo::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  m_View.Income->SetText(userData ? Format("{0}/min", *SetupWith<int>(userData)) : "0");
}

}  // namespace velmora
