/*
 * Lets the player pick a kind of target and a level, asks the server for a match and moves the
 * camera to the cell in the reply. OnInit builds an entry for each row of DRTargetsearch; choosing
 * one sets m_TargetItem, which the slider handler, RefreshInfo and Confirm then work on. The last
 * kind, the level indices and the scroll position live in LastSearch, outside the form, so a later
 * opening starts from them. Confirm switches its button off until the reply comes or the form is
 * opened again.
 */
#include "world/search/WorldTargetSearchFormController.h"

#include <map>
#include <optional>

#include "base/AppStatic.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scenery/WorldSpaceUI.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "data/TableMgr.h"
#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRTargetsearch.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Cell.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "models/research/CollegeTech.h"
#include "models/world/SeaView.h"
#include "models/world/UserKillMonsterLimitModel.h"
#include "panels/helpers/CellFocus.h"
#include "ui/helpers/MathHelper.h"

namespace velmora {
namespace {

using Kind = Msg::ETargetSearchType;

constexpr int kOrdinaryMonsterGroup = 1;

// What the player chose last.
struct LastSearch {
  Kind SearchType = Kind::EFish;
  float HorizontalPosition = 0;
  // Holds positions in a kind's LevelList, not levels; a kind looked up for the first time is
  // inserted with 0.
  std::map<Kind, int> LevelIndex;
};

LastSearch& Last() { return AppStatic<LastSearch>(); }

// Works for a table whose rows have Type and Level, and stops at the first match. Both callers
// read a null result as no restriction.
template <class Row>
Ptr<const Row> FindTarget(Kind kind, int level) {
  for (const Row& row : TableMgr::Rows<Row>()) {
    if (row.Type == EnumValue(kind) && row.Level == level) return &row;
  }
  return nullptr;
}

bool IsMonster(Kind kind) { return kind == Kind::EMonster || kind == Kind::EAssemble; }

// Why such a monster may not be attacked yet, or nothing.
std::optional<Markup> MonsterLock(Kind kind, int level) {
  // Kinds other than monsters give null here and so are never locked, which lets Confirm call this
  // for whatever is chosen.
  const auto monster = IsMonster(kind) ? FindTarget<DRMonsterslg>(kind, level) : nullptr;
  if (!monster) return std::nullopt;
  const auto limit = ModelManager::Get<UserKillMonsterLimitModel>().GetLimitTheChallengeText(monster->Id);
  return limit.VerificationFailed ? std::optional(limit.ReasonStr) : std::nullopt;
}

// Why the player cannot take on such a target yet; empty when nothing stands in the way.
Markup Obstacle(Kind kind, int level) {
  if (IsMonster(kind)) return MonsterLock(kind, level).value_or(Markup());
  const auto resource = FindTarget<DRCollectionyard>(kind, level);
  // With LimitLevel 4, research group 3 gets the tip and group 4 gets none.
  if (!resource || ModelManager::Get<CollegeTech>().CurResearchGroup >= resource->LimitLevel) return {};
  return Localize("WorldInteractionText9", resource->LimitLevel);
}

}  // namespace

// The reference leads into the remembered map, so assigning to it changes the stored choice even
// through a const item.
int& WorldTargetSearchFormController::TargetSearchItem::LevelIndex() const { return Last().LevelIndex[TargetType]; }

// With levels {5, 10, 15}, index 1 gives 10; an index past the end, or an empty list, gives 0.
int WorldTargetSearchFormController::TargetSearchItem::GetCurrLevel() const {
  return LevelIndex() < std::ssize(LevelList) ? LevelList[LevelIndex()] : 0;
}

void WorldTargetSearchFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.SoldierLevel_Slider->OnValueChanged.Add(this, &Self::SoldierLevelChanged);
  m_View.Confirm->OnClick.Add(this, &Self::Confirm);
  InitDataAndUI();
}

void WorldTargetSearchFormController::InitDataAndUI() {
  for (const DRTargetsearch& row : TableMgr::Rows<DRTargetsearch>()) AddTarget(row);
}

void WorldTargetSearchFormController::AddTarget(const DRTargetsearch& row) {
  TargetSearchItem item{static_cast<Kind>(row.Type), {}, m_View.TargetTemp.Object()->Clone(m_View.Content.Object())};
  // A part that is not a number becomes 0 instead of being dropped, so the later levels keep their
  // index: "5|x|15" gives {5, 0, 15}.
  for (const auto level : SplitViews(row.Level, '|')) item.LevelList.push_back(TryParse<int>(level).value_or(0));

  item.View->SetActive(true);
  WorldTargetSearchView::TargetTempView cell;
  cell.Bind(*item.View->GetComponent<ReferenceCollector>());
  cell.Name->SetText(row.Name);
  Utility::SetSprite(cell.Avatar, AssetUtility::GetANewUiAsset(row.Icon));
  // Captures the kind and not the item, which is a local that is moved into the vector below.
  cell.TargetBtn->OnClick.Add(this, [this, type = item.TargetType] { TargetSearchItemClick(type); });

  // Monsters start at the highest level that the player has beaten.
  if (item.TargetType == Kind::EMonster) {
    const int beaten = ModelManager::Get<UserKillMonsterLimitModel>().GetMaxChallengeLevel(kOrdinaryMonsterGroup);
    // With levels 1 to 5 and 3 beaten, three levels count and the index becomes 2, which is level
    // 3. With none beaten, max turns -1 into 0. The count serves as an index only because the
    // levels are listed in rising order.
    const auto reached = std::ranges::count_if(item.LevelList, [&](int level) { return level <= beaten; });
    item.LevelIndex() = std::max(static_cast<int>(reached) - 1, 0);
  }
  // m_TargetItem points into this vector, so entries must all be added before the first choice;
  // growing it later could leave that pointer dangling.
  m_TargetSearchItems.push_back(std::move(item));
}

void WorldTargetSearchFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Ends a wait left over from an earlier opening that was closed before its reply came.
  SetSearching(false);
  m_View.TargetScrollView->SetHorizontalNormalizedPosition(Last().HorizontalPosition);
  TargetSearchItemClick(Last().SearchType);
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
}

void WorldTargetSearchFormController::OnClose(const UserData& userData) {
  Last().HorizontalPosition = m_View.TargetScrollView->HorizontalNormalizedPosition();
  UGuiFormController::OnClose(userData);
}

void WorldTargetSearchFormController::TargetSearchItemClick(Kind type) {
  const auto item = std::ranges::find(m_TargetSearchItems, type, &TargetSearchItem::TargetType);
  // A kind that the table does not offer leaves the choice as it was. If nothing was chosen
  // before, m_TargetItem stays null, and the slider and Confirm do nothing.
  if (item == m_TargetSearchItems.end()) return;
  Last().SearchType = type;
  // There is one frame for all entries, and it is moved under the chosen one.
  const auto frame = m_View.SelectedBox.Object();
  frame->SetParent(item->View, false);
  frame->SetActive(true);

  // With no target chosen, a slider that the new range moves changes no level.
  m_TargetItem = nullptr;
  // The slider runs over indices: five levels give 0 to 4, and an empty list gives 0 rather than
  // -1. The range is set before the value, so that the index is applied within the new kind's
  // range.
  m_View.SoldierLevel_Slider->SetMaxValue(std::max(static_cast<float>(item->LevelList.size()) - 1, 0.0f));
  m_View.SoldierLevel_Slider->SetValue(static_cast<float>(item->LevelIndex()));
  // The handler ignored the slider's moves above, so the texts are refreshed by hand once the new
  // target is in place.
  m_TargetItem = &*item;
  RefreshInfo();
}

void WorldTargetSearchFormController::SoldierLevelChanged(float levelIndex) {
  if (!m_TargetItem) return;
  m_TargetItem->LevelIndex() = RoundToInt(levelIndex);
  RefreshInfo();
}

void WorldTargetSearchFormController::RefreshInfo() {
  const int level = m_TargetItem->GetCurrLevel();
  // Shows the chosen level against the last one in the list, such as 10/15 for {5, 10, 15} at
  // index 1.
  m_View.LevelText->SetText(Format("{0}/{1}", level, m_TargetItem->GetMaxLevel()));
  const auto tip = m_View.TipsText;
  tip->SetText(Obstacle(m_TargetItem->TargetType, level));
  tip->Object().SetActive(!tip->GetText().empty());
}

void WorldTargetSearchFormController::Confirm() {
  if (!m_TargetItem) return;
  // A monster that could not be attacked is not worth the voyage; a resource point out of reach is still shown.
  if (const auto lock = MonsterLock(m_TargetItem->TargetType, m_TargetItem->GetCurrLevel())) {
    return ErrorCodeManager::ShowMessage(*lock);
  }
  const Vector2Int home = ModelManager::Get<UserCity>().Pos;
  SeaView::NcTargetSearch(m_TargetItem->TargetType, m_TargetItem->GetCurrLevel(),
                          MathHelper::ToPbVector(home.x, home.y));
  // The button stays off while the reply is awaited, so a second tap sends no second request.
  SetSearching(true);
}

void WorldTargetSearchFormController::SetSearching(bool searching) {
  m_View.WaitingEffect.Object()->SetActive(searching);
  m_View.Confirm->SetEnable(!searching);
}

void WorldTargetSearchFormController::On(const Msg::NsTargetSearch& reply) {
  SetSearching(false);
  // With no result the form stays open and the button works again, so the player can try another
  // kind or level.
  if (!reply.SearchResults) return ErrorCodeManager::ShowLocalizedMessage("TargetSearchText2");
  const Vector2Int cell = WorldGrid::CellIdToPos(reply.GridId);
  FocusCell(cell, true);
  ErrorCodeManager::ShowLocalizedMessage("TargetSearchText1");
  WorldSearchArrowShow(WorldGrid::GridToWorld(cell));
  Close();
}

// The arrow removes itself after a while.
void WorldTargetSearchFormController::WorldSearchArrowShow(const Vector3& position) {
  const auto pattern = m_View.WorldSearchArrow.Object();
  if (!pattern) return;
  World& world = SceneManager::World();
  // The copy hangs under the world's HUD root and not under this form, so it stays visible after
  // the form closes.
  const auto arrow = pattern->Clone(world.Objects().HUDRootTrans());
  arrow->SetActive(true);
  const auto follower = arrow->GetOrAddComponent<WorldSpaceUI>();
  follower->SetWorldPos(position, true);
  follower->SetSize({1, 1, 1});
  follower->SetAnchor({0, 0, -0.5f});
  follower->SetCamera(world.Camera().Cam(), world.UICamera, world.CanvasScaler);
}

}  // namespace velmora
