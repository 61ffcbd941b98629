/*
 * Keeps a working copy of one hero list in m_Slots and the player's other heroes in m_Candidates,
 * fills both when the form opens and sends the list when it closes. Taps on a hero end in
 * SelectHero, which fills a waiting slot directly or opens the operate form, whose confirmation
 * leads to AddHero or RemoveHero. These two move a hero between the vectors, so that it stands in
 * one of them at a time. A change to either vector must end in Redraw, because the cells are
 * filled through m_Entries, which holds positions in both.
 */
#include "heroes/staff/StaffTeamFormController.h"

#include <algorithm>
#include <utility>

#include "base/Containers.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/ErrorCode.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRResearchtree.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "heroes/heroes/HeroListCardEntity.h"
#include "heroes/staff/StaffFilterFormController.h"
#include "heroes/staff/StaffHeroOperateFormController.h"
#include "messages/College.h"
#include "models/ModelManager.h"
#include "models/city/DefenseModels.h"
#include "models/heroes/HeroScreenParams.h"
#include "models/heroes/Staff.h"
#include "models/heroes/UserHeros.h"
#include "models/research/CollegeTechAttributeModel.h"
#include "ui/UIExtension.h"
#include "ui/ids/heroes/Heroes.h"
#include "ui/ids/heroes/Staff.h"
#include "ui/ids/world/March.h"

namespace velmora {
namespace {

constexpr int kBits = 32;

Staff& Teams() { return ModelManager::Get<Staff>(); }
UserDefenseHero& Defenders() { return ModelManager::Get<UserDefenseHero>(); }
const UserHeros& Heroes() { return ModelManager::Get<UserHeros>(); }

int StarOf(int heroId) {
  const auto hero = Heroes().GetHeroDataById(heroId);
  return hero ? hero->Star() : 0;
}

int PowerOf(int heroId) {
  const auto hero = Heroes().GetHeroDataById(heroId);
  return hero ? hero->BattlePower : 0;
}

int UrOf(int heroId) {
  const auto row = TableMgr::FindDataRow<DRMainhero>(heroId);
  const auto card = row ? TableMgr::FindDataRow<DRAvatarcards>(row->Avatarid) : nullptr;
  return card ? card->UR : 0;
}

// Wraps the bit into 0 to 31, since a shift by a negative count is undefined. A hero with star 0
// asks for bit -1: (-1 % 32 + 32) % 32 = 31, and a mask of 31 has only bits 0 to 4, so the answer
// is false.
bool HasBit(int mask, int bit) { return (mask >> ((bit % kBits + kBits) % kBits) & 1) != 0; }

}  // namespace

// The handlers are added once per cell and read m_Owner, m_Slot and HeroId when the tap comes, so
// a cell refilled with something else needs no rewiring. Until a filling has set m_Owner, the taps
// that need the form do nothing.
StaffTeamFormController::HeroTemplate::HeroTemplate(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  m_View.Locked->OnClick.Add(this, [this] {
    if (m_Owner) m_Owner->UnlockHint();
  });
  m_View.Empty->OnClick.Add(this, [this] {
    if (m_Owner) m_Owner->OnEmptyClick(m_Slot);
  });
  const Handle<CommonButton> avatar = m_View.Button;
  avatar->OnClick.Add(this, [this] {
    if (m_Owner) m_Owner->SelectHero(HeroId);
  });
  avatar->onLongPress.Add(this, [this] {
    UIExtension::OpenUIForm(UIFormId::HeroDetails,
                            HeroDetailOpenParam{.HeroId = HeroId, .OpenType = OpenHeroDetailType::HeroSelect});
  });
}

// Clears the defense mark, the effect and the fleet number besides choosing the part to show.
// Callers must therefore run it before they turn any of these on, and a reused cell keeps no mark
// from its previous filling.
void StaffTeamFormController::HeroTemplate::Show(bool locked, bool empty, bool avatar) {
  m_View.Locked.Object()->SetActive(locked);
  m_View.Empty.Object()->SetActive(empty);
  m_View.Avatar->SetActive(avatar);
  m_View.InDefense->SetActive(false);
  m_View.Effect.Object()->SetActive(false);
  SetTeam(-1);
}

void StaffTeamFormController::HeroTemplate::ShowLocked(StaffTeamFormController& owner) {
  m_Owner = &owner;
  m_Slot = -1;
  HeroId = -1;
  Show(true, false, false);
}

void StaffTeamFormController::HeroTemplate::ShowEmpty(StaffTeamFormController& owner, int slot, bool waiting) {
  m_Owner = &owner;
  m_Slot = slot;
  HeroId = -1;
  Show(false, true, false);
  m_View.Effect.Object()->SetActive(waiting);
}

void StaffTeamFormController::HeroTemplate::ShowHero(StaffTeamFormController& owner, int heroId, int team,
                                                     bool inDefense) {
  m_Owner = &owner;
  m_Slot = -1;
  HeroId = heroId;
  Show(false, false, true);
  SetTeam(team);
  m_View.InDefense->SetActive(inDefense);
  const auto row = TableMgr::GetDataRow<DRMainhero>(heroId);
  if (!row) return;
  // The card goes back to its pool when the cell is filled again.
  UIEntityBase::Pop<HeroListCardEntity>(WhileShown(), {}, {this, [this, row](HeroListCardEntity& card) {
                                                             card.SetParent(m_View.Placeholder.Object());
                                                             card.Init(0, *row);
                                                             card.SetStar(StarOf(row->Id));
                                                             card.ShowSSREffect(false);
                                                             card.SLGHeroCardClick().SetEnable(false);
                                                           }});
}

void StaffTeamFormController::HeroTemplate::SetTeam(int index) {
  for (int i = 0; i < CountOf(m_View.Num); ++i) m_View.Num[i].Object()->SetActive(i == index);
}

StaffTeamFormController::StaffTeamFormController() = default;
StaffTeamFormController::~StaffTeamFormController() = default;

void StaffTeamFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  guide_node_mgr_ = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  m_Cells.Bind(m_View.Content.Object(), m_View.HeroTemplate.Object(), {this, &Self::FillCell});
  m_View.Back->OnClick.Add(this, &Self::Close);
  // The position of an option is the value that SortCandidates switches on: 0 for power, 1 for
  // stars, 2 for grade. The two must change together.
  m_View.Sort->SetOptions(
      {Localize("StaffTeam_SortPower"), Localize("StaffTeam_SortStars"), Localize("StaffTeam_SortGrade")});
  m_View.Sort->OnValueChanged.Add(this, [this] {
    SortCandidates();
    Redraw();
  });
  m_View.Filter->OnClick.Add(this, &Self::OpenFilter);
  m_View.BtnFormation->OnClick.Add(this, &Self::OpenFormation);
}

int StaffTeamFormController::Capacity() const {
  return IsDefense() ? Defenders().HeroCapacity() : Teams().TeamCapacity;
}

void StaffTeamFormController::OnOpen(const UserData& userData) {
  const auto parameters = OpenedWith<Parameters>(userData);
  if (!parameters) {
    UGuiFormController::OnOpen(userData);
    return Close();
  }
  m_Parameters = *parameters;
  m_Editing = true;
  staff_id_ = m_Parameters.m_StaffIndex;
  const char* titles[] = {"StaffShipsName1", "StaffShipsName2", "StaffShipsName3", "StaffShipsName4"};
  if (IsDefense()) {
    m_View.Title->SetText(Localize("DefenseRoomText6"));
  } else if (staff_id_ >= 0 && staff_id_ < 4) {
    m_View.Title->SetText(Localize(titles[staff_id_]));
  }

  m_Slots = IsDefense() ? Defenders().HeroList()
                        : (Teams().GetTeam(staff_id_) ? Teams().GetTeam(staff_id_)->Heroes : std::vector<int>());
  m_Waiting = -1;
  m_Candidates.clear();
  for (const auto& [id, hero] : Heroes().HerosDict()) {
    if (!Contains(m_Slots, id)) m_Candidates.push_back(id);
  }
  // A list with room gets one empty slot at its end, so heroes 4 and 9 open as [4, 9, -1]. AddHero
  // appends the next one when this is filled.
  if (IsDefense() ? !Defenders().IsFull() : !Teams().IsTeamFullFilled(staff_id_)) m_Slots.push_back(-1);
  m_Extendable = IsDefense() ? Defenders().Extendable() : Teams().Extendable();
  SortCandidates();
  Redraw();
  UGuiFormController::OnOpen(userData);
}

void StaffTeamFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_Cells.Clear();
  // A form that left for want of a fleet has nothing to send.
  if (!std::exchange(m_Editing, false)) return;
  // Must be read before m_Slots is cleared below. Empty slots are squeezed out first, so [4, -1,
  // 9] becomes [4, 9]. A fleet that ends with the same heroes in the same order is not sent, so
  // taking a hero out and putting it back costs no request.
  std::vector<int> ids = SlotHeroes();
  std::erase(ids, -1);
  if (IsDefense()) {
    Defenders().RequestUpdateDefenseHeros(ids);
  } else if (const auto team = Teams().GetTeam(staff_id_); team && team->Heroes != ids) {
    Staff::UpdateTeam(staff_id_, ids, false);
  }
  m_Slots.clear();
  m_Candidates.clear();
  m_Entries.clear();
}

std::vector<int> StaffTeamFormController::SlotHeroes() const { return m_Slots; }

// The entries have to be complete before the cells are shown, because FillCell looks each cell up
// in them by position. With two slots, the locked slot and three candidates there are six cells,
// and cell 4 is candidate 1.
void StaffTeamFormController::Redraw() {
  m_Entries.clear();
  for (int slot = 0; slot < CountOf(m_Slots); ++slot) m_Entries.push_back({Entry::Kind::Slot, slot});
  if (m_Extendable) m_Entries.push_back({Entry::Kind::Locked, 0});
  for (int index = 0; index < CountOf(m_Candidates); ++index) m_Entries.push_back({Entry::Kind::Candidate, index});
  m_Cells.Show(CountOf(m_Entries));
  Summary();
}

void StaffTeamFormController::FillCell(HeroTemplate& cell, int index) {
  const Entry& entry = m_Entries.at(index);
  switch (entry.What) {
    case Entry::Kind::Locked: return cell.ShowLocked(*this);
    case Entry::Kind::Slot: {
      const int hero = m_Slots.at(entry.Index);
      if (hero == -1) return cell.ShowEmpty(*this, entry.Index, entry.Index == m_Waiting);
      return cell.ShowHero(*this, hero, IsDefense() ? -1 : staff_id_, IsDefense());
    }
    case Entry::Kind::Candidate: {
      const int hero = m_Candidates.at(entry.Index);
      // A hero taken out of this list still stands in it on the server until the screen closes.
      const int team = IsDefense() ? -1 : Teams().TeamOfHero(hero);
      // A candidate gets no number for the fleet being edited, as the player has just taken it
      // out; a number here means another fleet.
      cell.ShowHero(*this, hero, team == staff_id_ ? -1 : team, false);
      // One that the filter leaves out keeps its cell, hidden.
      return cell.Object()->SetActive(PassesFilter(hero));
    }
  }
}

// Bits count from 0 while stars and UR count from 1, hence the -1. The initial masks let stars 1
// to 5 (31) and UR 1 to 4 (15) through, and a hero must pass both.
bool StaffTeamFormController::PassesFilter(int heroId) const {
  if (!HasBit(star_, StarOf(heroId) - 1)) return false;
  if (!TableMgr::FindDataRow<DRMainhero>(heroId)) {
    Log::Error("无法找到MainHero With ID = {0}", heroId);
    return false;
  }
  return HasBit(rarity_, UrOf(heroId) - 1);
}

void StaffTeamFormController::SortCandidates() {
  const int order = m_View.Sort->Value();
  const bool teams = !IsDefense();
  const auto key = [&](int id) {
    switch (order) {
      // Negated values sort from high to low. By power, heroes without a fleet come first: powers
      // 500 (free), 900 (in a fleet) and 700 (free) are ordered 700, 500, 900. UR is not negated,
      // so its lowest value leads. The id breaks ties.
      case 0: return std::tuple(teams && Teams().TeamOfHero(id) >= 0 ? 1 : 0, -PowerOf(id), id);
      case 1: return std::tuple(0, -StarOf(id), id);
      default: return std::tuple(0, UrOf(id), id);
    }
  };
  if (order < 0 || order > 2) return;
  std::ranges::stable_sort(m_Candidates, {}, key);
}

void StaffTeamFormController::Summary() {
  const auto filled = std::ranges::count_if(m_Slots, [](int hero) { return hero != -1; });
  m_View.Info->SetText(Format("{0}/{1}", filled, Capacity()));
}

void StaffTeamFormController::ApplyFilter(int rarity, int star) {
  rarity_ = rarity;
  star_ = star;
  Redraw();
}

void StaffTeamFormController::OpenFilter() {
  UIExtension::OpenUIForm(UIFormId::StaffFilter,
                          StaffFilterFormController::Parameters{rarity_, star_, {this, &Self::ApplyFilter}});
}

void StaffTeamFormController::OpenFormation() {
  std::vector<int> ids = SlotHeroes();
  // The formation form gets the list as edited so far, padded with -1 up to the capacity: [12, -1]
  // with a capacity of 5 becomes [12, -1, -1, -1, -1]. The max keeps resize from cutting heroes
  // off a longer list.
  ids.resize(std::max<size_t>(ids.size(), Capacity()), -1);
  UIExtension::OpenUIForm(UIFormId::BattleFormation, ids);
}

void StaffTeamFormController::OnEmptyClick(int slot) {
  if (slot < 0 || slot >= CountOf(m_Slots) || m_Slots[slot] != -1) return;
  m_Waiting = slot;
  Redraw();
}

void StaffTeamFormController::UnlockHint() const {
  const auto type =
      IsDefense() ? Msg::TechnologyAttributeType::EtDefenseHeroNum : Msg::TechnologyAttributeType::EtStaffHeroNum;
  const int tech = CollegeTechAttributeModel::GetUnlockTech(type, Capacity() + 1);
  if (const auto row = TableMgr::FindDataRow<DRResearchtree>(tech))
    ErrorCodeManager::ShowLocalizedMessage("CommandRoomText11", tech / 100, row->ResearchName.ToString());
}

void StaffTeamFormController::SelectHero(int heroId) {
  const auto slot = std::ranges::find(m_Slots, heroId);
  const bool inList = slot != m_Slots.end();
  // Only an empty slot waits: the mark that says so is on its plus.
  if (m_Waiting >= 0 && m_Waiting < CountOf(m_Slots) && m_Slots[m_Waiting] == -1) {
    if (inList) {
      // The hero takes the waiting slot, which waits in its place.
      const int from = static_cast<int>(slot - m_Slots.begin());
      // With [7, -1, 9] and slot 1 waiting, a tap on 9 gives [7, 9, -1], and slot 2 waits.
      std::swap(m_Slots[from], m_Slots[m_Waiting]);
      m_Waiting = from;
      Redraw();
    } else {
      AddHero(heroId, m_Waiting);
    }
    return;
  }
  StaffHeroOperateFormController::Parameters operate{
      .m_HeroId = heroId, .m_IsInOperate = !inList, .m_IsForDefense = IsDefense()};
  // Both actions look at the state when the player confirms, not when the form opens: whether the
  // fleet is locked by then, and where the first empty slot is in the list as it stands.
  if (inList) {
    operate.m_ConformAction = {this, [this](int hero) {
                                 const auto team = Teams().GetTeam(staff_id_);
                                 if (!IsDefense() && team && team->Locked)
                                   return ErrorCodeManager::ShowMessage(ErrorCode::ErrStaffTeamOnMarch);
                                 RemoveHero(hero);
                               }};
  } else {
    operate.m_ConformAction = {this, [this](int hero) {
                                 const auto empty = std::ranges::find(m_Slots, -1);
                                 if (empty != m_Slots.end())
                                   return AddHero(hero, static_cast<int>(empty - m_Slots.begin()));
                                 if (IsDefense()) return ErrorCodeManager::ShowLocalizedMessage("DefenseRoomText26");
                                 ErrorCodeManager::ShowMessage(ErrorCode::ErrNoEmptyStaffSlot);
                               }};
  }
  UIExtension::OpenUIForm(UIFormId::StaffHeroOperate, operate);
}

void StaffTeamFormController::AddHero(int heroId, int slot) {
  const auto candidate = std::ranges::find(m_Candidates, heroId);
  if (candidate == m_Candidates.end()) return;
  // The refusals come before the first change, so a refused hero stays a candidate and the slot
  // keeps waiting.
  if (!IsDefense() && !Teams().IsHeroAvailable(heroId)) return ErrorCodeManager::ShowMessage(ErrorCode::ErrHeroOnMarch);
  if (slot < 0 || slot >= CountOf(m_Slots)) return;
  m_Candidates.erase(candidate);
  // A hero that stood in the slot goes back among those to choose.
  if (const int replaced = std::exchange(m_Slots[slot], heroId); replaced != -1) {
    m_Candidates.push_back(replaced);
    SortCandidates();
  }
  if (m_Waiting == slot) m_Waiting = -1;
  // Keeps a slot open at the end while there is capacity: with room for 5, putting 8 into slot 1
  // of [4, -1] gives [4, 8] and then [4, 8, -1]. At 5 slots nothing is added.
  if (m_Slots.back() != -1 && CountOf(m_Slots) < Capacity()) m_Slots.push_back(-1);
  Redraw();
}

// The slot is emptied rather than erased, so the other heroes keep their places and a position
// such as m_Waiting still means the same slot. OnClose drops the gap.
void StaffTeamFormController::RemoveHero(int heroId) {
  const auto slot = std::ranges::find(m_Slots, heroId);
  if (slot == m_Slots.end()) return;
  *slot = -1;
  m_Candidates.push_back(heroId);
  SortCandidates();
  Redraw();
}

void StaffTeamFormController::OnGuideTouch(const std::string& evt) {
  const auto waitAt = [this](int index) {
    // Whether the slot is empty is not checked: waiting at a filled one has no effect, since
    // FillCell marks empty slots only and SelectHero ignores a waiting slot that holds a hero.
    if (index >= CountOf(m_Slots)) return;
    m_Waiting = index;
    Redraw();
  };
  if (evt == "touch_StaffTeam_01") {
    waitAt(0);
  } else if (evt == "touch_StaffTeam_02") {
    waitAt(1);
  } else if (evt == "touch_StaffTeam_hero_01" || evt == "touch_StaffTeam_hero_02" || evt == "touch_StaffTeam_hero_04") {
    if (!m_Candidates.empty()) SelectHero(m_Candidates.front());
  } else if (evt == "touch_StaffTeam_hero_03") {
    if (!m_Slots.empty()) SelectHero(m_Slots.front());
  } else if (evt == "touch_StaffTeam_close") {
    Close();
  } else {
    Log::Error("OnGuideTouch unknown evt {0}", evt);
  }
}

}  // namespace velmora
