/*
 * Lists the alliance's gathering rallies and keeps the list current from server messages while the
 * page is shown. A full sync replaces the list, and the other messages add, update or remove a
 * single rally by its id. The page works on its own copies in m_Legions, and the rows are filled
 * from them by index, so each change to the copies is followed by showing the rows anew. Sorting
 * happens on a sync or a new rally, not on updates or as time passes.
 */
#include "social/alliance/LeagueTabLegion.h"

#include <algorithm>
#include <limits>

#include "base/Containers.h"
#include "base/DateTime.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/College.h"
#include "models/ModelManager.h"
#include "models/ServerModel.h"
#include "models/league/LegionModel.h"
#include "models/research/CollegeTechMgr.h"
#include "social/alliance/LegionDisplay.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Alliance.h"

namespace velmora {
namespace {

using Msg::LegionState;

// Ticks until the rally sets out; the least there is once its wait is over.
int64_t TimeLeft(const Msg::PbLegion& legion, int64_t nowTicks) {
  // LaunchTime is in ticks and Latency in seconds; the latter is widened to 64 bits before it is
  // multiplied. With a Latency of 60, a rally seen 50 seconds after LaunchTime has 10 seconds'
  // worth of ticks left.
  const int64_t left = legion.LaunchTime + int64_t{legion.Latency} * kTicksPerSecond - nowTicks;
  // All rallies past their time share this one value, so they tie and the stable sort keeps their
  // order.
  return left > 0 ? left : std::numeric_limits<int64_t>::min();
}

}  // namespace

LeagueTabLegion::LeagueTabLegion(Handle<SceneObject> parent) : TabBase("LeagueTabLegion", std::move(parent), 2) {}

bool LeagueTabLegion::ListedBefore(const Msg::PbLegion& a, const Msg::PbLegion& b, int64_t nowTicks) {
  const bool aLeads = LegionDisplay::CommandedBySelf(a);
  // A group decides only when the two rallies differ in it; otherwise the next criterion is asked.
  // Equal rallies give false both ways, as a sort requires.
  if (aLeads != LegionDisplay::CommandedBySelf(b)) return aLeads;
  const bool aJoined = LegionDisplay::SelfInLegion(a);
  if (aJoined != LegionDisplay::SelfInLegion(b)) return aJoined;
  return TimeLeft(a, nowTicks) < TimeLeft(b, nowTicks);
}

void LeagueTabLegion::OnInit() {
  m_View.Bind(RC());
  m_Rows.Bind(m_View.LegionContainer.Object(), m_View.LegionTemplate.Object(), {this, &LeagueTabLegion::FillRow});
}

void LeagueTabLegion::OnShow() {
  // Shows the empty notice until a message brings rallies.
  m_View.Legions.Object()->SetActive(false);
  m_View.NoLegions->SetActive(true);
  LegionModel::SyncLegions();
  HotfixMain::NetHelper().AddHandler(m_WhileShown, this);
}

void LeagueTabLegion::OnHide() {
  // The handlers end first, so no message can refill the list being cleared.
  m_WhileShown.End();
  m_Legions.clear();
  m_Rows.Clear();
}

void LeagueTabLegion::On(const Msg::NsSyncLegion& message) {
  m_Legions.clear();
  for (const Msg::PbLegion& legion : message.Legions) {
    if (legion.State == LegionState::Assembling) m_Legions.push_back(legion);
  }
  SortLegions();
  ShowLegionsNonEmpty();
}

void LeagueTabLegion::On(const Msg::NsLegionAssembled& message) {
  // A rally already listed is left as it is, so the same id cannot appear twice.
  if (!HasRecord(message, message.Legion) || Find(message.Legion->Id)) return;
  m_Legions.push_back(*message.Legion);
  SortLegions();
  ShowLegionsNonEmpty();
}

void LeagueTabLegion::On(const Msg::NsLegionUpdated& message) {
  if (!HasRecord(message, message.Legion)) return;
  // An update for a rally that is not listed adds nothing.
  if (Msg::PbLegion* listed = Find(message.Legion->Id)) {
    // A rally that still gathers keeps its place.
    if (message.Legion->State == LegionState::Assembling) {
      *listed = *message.Legion;
    } else {
      // The pointer from Find must not be used after this, since erasing moves the elements. The
      // id is taken from the message, not from the listed record.
      std::erase_if(m_Legions, [id = message.Legion->Id](const Msg::PbLegion& each) { return each.Id == id; });
    }
    m_Rows.Show(CountOf(m_Legions));
  }
  ShowLegionsNonEmpty();
}

void LeagueTabLegion::On(const Msg::NsLegionDisbanded& message) {
  const auto removed =
      std::erase_if(m_Legions, [id = message.LegionId](const Msg::PbLegion& each) { return each.Id == id; });
  if (removed > 0) m_Rows.Show(CountOf(m_Legions));
  ShowLegionsNonEmpty();
}

// Gives a pointer into m_Legions, valid only until the list grows, shrinks or is sorted; null when
// the id is not listed.
Msg::PbLegion* LeagueTabLegion::Find(int64_t legionId) {
  const auto found =
      std::ranges::find_if(m_Legions, [legionId](const Msg::PbLegion& each) { return each.Id == legionId; });
  return found == m_Legions.end() ? nullptr : &*found;
}

void LeagueTabLegion::SortLegions() {
  // One reading of the clock serves the whole sort. With a fresh reading for each comparison, a
  // rally could run out midway and the order would contradict itself.
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  std::ranges::stable_sort(m_Legions,
                           [now](const Msg::PbLegion& a, const Msg::PbLegion& b) { return ListedBefore(a, b, now); });
  m_Rows.Show(CountOf(m_Legions));
}

void LeagueTabLegion::ShowLegionsNonEmpty() {
  m_View.NoLegions->SetActive(m_Legions.empty());
  m_View.Legions.Object()->SetActive(!m_Legions.empty());
}

void LeagueTabLegion::FillRow(ListCell& row, int index) {
  // The row count must match m_Legions; at throws if a row asks for an index beyond the list.
  const Msg::PbLegion& legion = m_Legions.at(static_cast<size_t>(index));
  LeagueTabLegionView::LegionTemplateView cell;
  cell.Bind(row.RC());
  LegionDisplay::ShowCommander(legion, cell.AllianceAvatar, *cell.AllianceName);
  cell.AllianceArmies->SetText(
      Localize("FightSet55", legion.ArmiesCount,
               CollegeTechMgr::GetAttributeValue(Msg::TechnologyAttributeType::EtAssembleLegionMemberMax)));
  cell.AllianceTroops->SetText(Format("{0}/{1}", legion.SoldiersCount, legion.SoldiersLimit));
  const bool joined = LegionDisplay::SelfInLegion(legion);
  cell.InLegion.Object()->SetActive(joined);
  cell.NotInLegion.Object()->SetActive(!joined);
  LegionDisplay::ShowTarget(legion, cell.EnemyAvatar, *cell.EnemyName);
  // The countdown and the click below are tied to the row's own scope, so they end when the row is
  // no longer shown.
  LegionDisplay::StartCountDown(row.WhileShown(), legion.LaunchTime, legion.Latency, cell.Deadline, cell.Timer);
  // The window gets a copy of its own.
  row.WhileShown().Listen(cell.LegionButton->OnClick, this,
                          [record = legion] { UIExtension::OpenUIForm(UIFormId::Legion, record); });
}

}  // namespace velmora
