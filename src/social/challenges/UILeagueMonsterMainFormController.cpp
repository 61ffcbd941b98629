/*
 * Lists the monsters of the DRUnionmonster table as cards and shows the chosen one in detail.
 * Refresh builds the cards once and afterwards only updates them; OnSelect then passes the card's
 * monster to the large picture, to ShowMonster and to ShowRewards. The events subscribed in OnOpen
 * come back through Refresh, which selects the current card again and so redraws the details. The
 * two buttons open the unlock and the fight form for the monster that m_TopItem holds.
 */
#include "social/challenges/UILeagueMonsterMainFormController.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/LootResult.h"
#include "data/TableMgr.h"
#include "data/rows/DRUnionmonster.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/city/BuildingID.h"
#include "models/city/UserCity.h"
#include "models/league/League.h"
#include "models/league/UserLeagueMonsterFight.h"
#include "panels/items/SlgBagPropNew.h"
#include "social/challenges/UILeagueMonsterFightFormController.h"
#include "social/challenges/UILeagueMonsterUnlockFormController.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Challenges.h"

namespace velmora {
namespace {

constexpr int kStars = 3;

// Logs a missing row and returns null, so callers must check before they read it.
Ptr<const DRUnionmonster> MonsterRow(int leagueMonsterId) {
  const auto row = TableMgr::FindDataRow<DRUnionmonster>(leagueMonsterId);
  if (!row) Log::Error("can't find DRUnionmonster with id {0}", leagueMonsterId);
  return row;
}

}  // namespace

void UILeagueMonsterMainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  m_View.UnLockButton->OnClick.Add(this, &Self::OnUnlockClick);
  m_View.FightButton->OnClick.Add(this, &Self::OnFightClick);
}

void UILeagueMonsterMainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  Refresh();
  // What an event carries is not read: Refresh takes everything from the models again, so one
  // handler serves all three.
  const auto refresh = [this](const auto&) { Refresh(); };
  WhileOpen().Subscribe<WorldEvents::EALeagueMonsterChange>(this, refresh);
  WhileOpen().Subscribe<UserLeagueMonsterFight::EALeagueMonsterFightResult>(this, refresh);
  WhileOpen().Subscribe<UserLeagueMonsterFight::EALeagueMonsterFightTimesChanged>(this, refresh);
}

void UILeagueMonsterMainFormController::OnClose(const UserData& userData) {
  // The reward cells belong to the scope m_Rewards, which ends here; the cards and m_Selected
  // stay, and the next opening shows the same monster.
  m_Rewards.End();
  UGuiFormController::OnClose(userData);
}

void UILeagueMonsterMainFormController::Refresh() {
  const auto pattern = m_View.MonsterItem.Object();
  // The large picture uses the template object itself, while the cards below are clones of it
  // placed in the list.
  if (!m_TopItem) m_TopItem = std::make_unique<LeagueMonsterItem>(pattern);
  if (m_Items.empty()) {
    for (const DRUnionmonster& row : TableMgr::Rows<DRUnionmonster>()) {
      auto& item =
          m_Items.emplace_back(std::make_unique<LeagueMonsterItem>(pattern->Clone(m_View.MonsterListContent.Object())));
      item->SetMonster(row.Id, {this, &Self::OnSelect});
    }
    // The first card is chosen when the list is built, which also fills the details; hence the
    // return without the refresh below.
    if (!m_Items.empty()) OnSelect(*m_Items.front());
    return;
  }
  for (const auto& item : m_Items) item->RefreshState();
  // Selecting the same card again is intended: it is the way the buttons, stars and fights left
  // follow a changed model.
  if (m_Selected) OnSelect(*m_Selected);
}

void UILeagueMonsterMainFormController::OnSelect(LeagueMonsterItem& item) {
  if (m_Selected) m_Selected->SetSelected(false);
  // A plain pointer to an object that m_Items owns. It stays valid because the cards are held by
  // unique_ptr and are not removed or rebuilt once they exist; code that clears m_Items must reset
  // it too.
  m_Selected = &item;
  item.SetSelected(true);
  m_TopItem->SetMonster(item.LeagueMonsterId);
  ShowMonster(item.LeagueMonsterId);
  ShowRewards(item.LeagueMonsterId);
}

void UILeagueMonsterMainFormController::ShowMonster(int leagueMonsterId) {
  const auto row = MonsterRow(leagueMonsterId);
  if (!row) return;
  const bool unlocked = ModelManager::Get<League>().IsLeagueMonsterUnlock(leagueMonsterId);
  m_View.FightButton.Object()->SetActive(unlocked);
  m_View.FightTimesText.Object()->SetActive(unlocked);
  m_View.UnLockButton.Object()->SetActive(!unlocked);
  m_View.NoneOpenText.Object()->SetActive(!unlocked);

  const auto& fights = ModelManager::Get<UserLeagueMonsterFight>();
  const int stars = fights.GetFightStar(leagueMonsterId);
  for (int star = 1; star <= kStars; ++star) {
    // With 2 stars the first two images show and the third does not; a locked monster shows none,
    // whatever its count.
    m_View.StarFrontImage.at(static_cast<size_t>(star - 1)).Object()->SetActive(unlocked && stars >= star);
  }

  m_View.NameText->SetText(Localize("UnionMonster_7", row->Name.GetString()));
  m_View.BattlePowerText->SetText(Localize("UnionMonster_8", row->PowerShow));
  m_View.MonsterDescriptionText->SetText(row->Description);
  // FightTimesText is already hidden for a locked monster, so its old text can stay.
  if (!unlocked) return;
  // A count above the day's allowance, from a table that has shrunk, still shows none left.
  const int allowed = row->Challenge;
  const int used = fights.GetFightTimes(leagueMonsterId);
  // The first number is what is left, not what is used: 1 of 3 used gives 2/3, while 3 or 5 used
  // gives a red 0/3.
  const Markup pattern = used >= allowed ? "<color=#ff0000ff>{0}</color>/{1}"_markup : "{0}/{1}"_markup;
  m_View.FightTimesText->SetText(Localize("UnionMonster_9", Format(pattern, std::max(0, allowed - used), allowed)));
}

void UILeagueMonsterMainFormController::ShowRewards(int leagueMonsterId) {
  const auto row = MonsterRow(leagueMonsterId);
  if (!row || row->Reward.empty()) return;
  // The last monster's cells go before new ones are added, or the two sets would stand side by
  // side.
  m_Rewards.End();
  for (const std::string_view part : SplitViews(row->Reward, ',')) {
    // Reward is a list of item ids split at commas; a part that is not a number is left out and
    // the others still show.
    const auto item = TryParse<int>(part);
    if (!item) continue;
    UIEntityBase::Pop<SlgBagPropNew>(
        m_Rewards, SlgBagPropNew::Param{.Num = 0, .Id = *item, .GoodsType = LootGoodsType::Slgprop},
        {this, [this](SlgBagPropNew& cell) { cell.SetParent(m_View.RewardContent.Object()); }});
  }
}

void UILeagueMonsterMainFormController::OnUnlockClick() {
  UIExtension::OpenUIForm(UIFormId::UILeagueMonsterUnlock,
                          UILeagueMonsterUnlockFormController::Parameters{m_TopItem->LeagueMonsterId});
}

void UILeagueMonsterMainFormController::OnFightClick() {
  // Without this building unlocked the player gets a message and the fight form does not open.
  if (!ModelManager::Get<UserCity>().CheckBuildingUnlock(BuildingID::ID_SlgSoldiersTraint))
    return ErrorCodeManager::ShowLocalizedMessage("UnionMonster_msg01");
  UIExtension::OpenUIForm(UIFormId::UILeagueMonsterFight,
                          UILeagueMonsterFightFormController::Parameters{m_TopItem->LeagueMonsterId});
}

}  // namespace velmora
