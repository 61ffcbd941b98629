/*
 * Builds one tile for each DRDailycenter row when the form is initialised, by cloning a template,
 * and keeps the tiles from then on. Each opening feeds every tile its own row again, which redraws
 * the lock and the extra data, and then binds the red dot; closing unbinds it. A tap passes the
 * level check first and then either enters a dungeon or opens the form named by the row. The tiles
 * point at their table rows instead of copying them, so the rows must outlive the tiles.
 */
#include "economy/daily/DailyFormController.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonImage.h"
#include "data/TableMgr.h"
#include "data/rows/DRDailycenter.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/League.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/player/UserInfo.h"
#include "models/pve/PveModel.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/ids/economy/Daily.h"
#include "ui/ids/social/Challenges.h"

namespace velmora {
namespace {

// Row types with handling of their own: 1 carries the red dot, 3 shows the extra data and 4 enters
// a dungeon. A type without a constant here only opens the form in OpenUI.
constexpr int kMissionTile = 1;
constexpr int kTourTile = 3;
constexpr int kDungeonTile = 4;
constexpr int kLevelLimit = 1;

}  // namespace

DailyFormController::DailyItem::DailyItem(Handle<SceneObject> object) : m_Object(std::move(object)) {
  m_View.Bind(*m_Object->GetComponent<ReferenceCollector>());
  m_View.Item->OnClick.Add(this, &DailyItem::OnClick);
  m_ExtraData = std::make_unique<DailyHourExtraData>(m_View.Extra_3.Object());
}

void DailyFormController::DailyItem::SetData(const DRDailycenter& row) {
  m_Daily = &row;
  m_View.Img->SetKey(row.Bg);
  m_ExtraData->SetActive(false);
  if (row.Type == kTourTile) {
    m_ExtraData->SetData();
    m_ExtraData->SetActive(true);
  }
  // A tile that the admiral's level does not open yet says so on its face, and a tap tells it again.
  m_View.Lock->SetActive(IsLocked());
  if (IsLocked()) m_View.LockText->SetText(Localize("message1121", row.LimitParam));
}

// Reads m_Daily without a null test, so SetData must have run. With a LimitParam of 10, level 9 is
// locked and level 10 is open; a row with another LimitType is never locked.
bool DailyFormController::DailyItem::IsLocked() const {
  return m_Daily->LimitType == kLevelLimit && ModelManager::Get<UserInfo>().UserLevel < m_Daily->LimitParam;
}

void DailyFormController::DailyItem::BindRedpoint() {
  if (m_Daily && m_Daily->Type == kMissionTile) {
    RedDotController::Instance().BindUI(Msg::ERedDotId::DailyMissionNode, m_View.Redpoint.Object());
  }
}

void DailyFormController::DailyItem::UnbindRedpoint() {
  if (m_Daily && m_Daily->Type == kMissionTile) RedDotController::Instance().UnBindUI(Msg::ERedDotId::DailyMissionNode);
}

bool DailyFormController::DailyItem::CheckOpen() const {
  if (!IsLocked()) return true;
  ErrorCodeManager::ShowLocalizedMessage("message1121", m_Daily->LimitParam);
  return false;
}

void DailyFormController::DailyItem::OnClick() {
  if (!m_Daily || !CheckOpen()) return;
  // A dungeon row is driven by Param, not OpenUI, so it leaves before the parsing below. CloseUI
  // is handed over as a callback; the centre is not closed here.
  if (m_Daily->Type == kDungeonTile) return ModelManager::Get<PveModel>().EnterDream(m_Daily->Param, Action(&CloseUI));
  // OpenUI is text from the table, so an entry that cannot be parsed is logged and nothing opens.
  const auto form = ParseEnumOrValue<FormId>(m_Daily->OpenUI);
  if (!form) return Log::Error("OpenUIForm {0} failed", m_Daily->OpenUI);
  if (*form == UIFormId::UILeagueMonsterMain) League::OnNcLeagueInfo();
  UIExtension::OpenUIForm(*form);
}

void DailyFormController::DailyItem::CloseUI() { UIExtension::CloseUIForm(UIFormId::Daily); }

void DailyFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  InitDailies();
}

void DailyFormController::InitDailies() {
  const auto item = m_View.Item.Object();
  const auto content = m_View.Content.Object();
  std::vector<const DRDailycenter*> rows;
  for (const DRDailycenter& row : TableMgr::Rows<DRDailycenter>()) rows.push_back(&row);
  // The higher Rate comes first, and the stable sort keeps table order among equals: rates 5, 9, 5
  // give the 9, then the first 5, then the second.
  std::ranges::stable_sort(rows, [](const DRDailycenter* a, const DRDailycenter* b) { return a->Rate > b->Rate; });
  for (const DRDailycenter* row : rows) {
    const auto copy = item->Clone();
    Utility::UI::AttachChild(content, copy);
    auto tile = std::make_unique<DailyItem>(copy);
    tile->SetData(*row);
    copy->SetActive(true);
    dailyItems.push_back(std::move(tile));
  }
  // The template stays in the form as the source of the copies; left visible, it would stand there
  // as an extra tile without a row.
  item->SetActive(false);
}

void DailyFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  for (const auto& tile : dailyItems) {
    // The tour moves on between openings, so its tile reads it again.
    tile->SetData(*tile->Row());
    tile->BindRedpoint();
  }
}

void DailyFormController::OnClose(const UserData& userData) {
  for (const auto& tile : dailyItems) tile->UnbindRedpoint();
  UGuiFormController::OnClose(userData);
}

}  // namespace velmora
