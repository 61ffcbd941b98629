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

bool HasBit(int mask, int bit) { return (mask >> ((bit % kBits + kBits) % kBits) & 1) != 0; }

}  // namespace

StaffTeamFormController::HeroTemplate::HeroTemplate(StaffTeamFormController& owner, const Handle<SceneObject>& root)
    : Root(root), m_Owner(owner) {
  Root->SetActive(true);
  const auto rc = Root->GetComponent<ReferenceCollector>();
  m_Locked = rc->Get("Locked");
  m_Empty = rc->Get("Empty");
  m_Effect = rc->Get("Effect");
  m_Avatar = rc->Get("Avatar");
  m_AvatarHolder = rc->Get("Placeholder");
  m_InDefense = rc->Get("InDefense");
  for (int i = 0; i < CountOf(TeamNumArray); ++i) TeamNumArray[i] = rc->Get(Format("Num{0}", i + 1));
  m_Locked->GetComponent<CommonButton>()->OnClick.Add(this, [this] { m_Owner.UnlockHint(*this); });
  const auto avatar = rc->Get<CommonButton>("Button");
  avatar->OnClick.Add(this, [this] { m_Owner.SelectHero(HeroId); });
  avatar->onLongPress.Add(this, [this] {
    UIExtension::OpenUIForm(UIFormId::HeroDetails,
                            HeroDetailOpenParam{.HeroId = HeroId, .OpenType = OpenHeroDetailType::HeroSelect});
  });
  Lock();
}

StaffTeamFormController::HeroTemplate::~HeroTemplate() { Release(); }

void StaffTeamFormController::HeroTemplate::Show(bool locked, bool empty, bool avatar) {
  m_Locked->SetActive(locked);
  m_Empty->SetActive(empty);
  m_Avatar->SetActive(avatar);
  m_InDefense->SetActive(false);
  if (!avatar) SetTeam(-1);
}

void StaffTeamFormController::HeroTemplate::Lock() {
  HeroId = -1;
  Show(true, false, false);
}

void StaffTeamFormController::HeroTemplate::ShowEmpty(Delegate<void(HeroTemplate&)> callback) {
  HeroId = -1;
  Show(false, true, false);
  EnableAddingEffect(false);
  m_Empty->GetComponent<CommonButton>()->OnClick.Set(Action(this, [this, callback] {
    EnableAddingEffect(true);
    callback(*this);
  }));
}

void StaffTeamFormController::HeroTemplate::ShowHero(int heroId, int staffIndex) {
  Show(false, false, true);
  SetTeam(staffIndex);
  HeroId = heroId;
  if (const auto card = std::exchange(HeroCard, nullptr)) card->Recycle();
  const auto row = TableMgr::GetDataRow<DRMainhero>(heroId);
  if (!row) return;
  HeroCard = UIEntityBase::Pop<HeroListCardEntity>({}, {this, [this, row](HeroListCardEntity& card) {
                                                          card.SetParent(m_AvatarHolder);
                                                          card.Init(0, *row);
                                                          card.SetStar(StarOf(row->Id));
                                                          card.ShowSSREffect(false);
                                                          card.SLGHeroCardClick().SetEnable(false);
                                                        }});
}

void StaffTeamFormController::HeroTemplate::SetTeam(int index) {
  for (int i = 0; i < CountOf(TeamNumArray); ++i) TeamNumArray[i]->SetActive(i == index);
}

void StaffTeamFormController::HeroTemplate::Release() {
  if (const auto card = std::exchange(HeroCard, nullptr)) card->Recycle();
  if (Root) Root->Destroy();
}

StaffTeamFormController::StaffTeamFormController() = default;
StaffTeamFormController::~StaffTeamFormController() = default;

void StaffTeamFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  guide_node_mgr_ = MakeRef<GuideNodeMgr>(RC().Get("GuideNode"));
  RC().Get("HeroTemplate")->SetActive(false);
  RC().Get<CommonButton>("Back")->OnClick.Add(this, &Self::Close);
  m_Sort = RC().Get<Dropdown>("Sort");
  m_Sort->SetOptions(
      {Localize("StaffTeam_SortPower"), Localize("StaffTeam_SortStars"), Localize("StaffTeam_SortGrade")});
  m_Sort->OnValueChanged.Add(this, [this] {
    SortCandidates();
    Reorder();
  });
  RC().Get<CommonButton>("Filter")->OnClick.Add(this, &Self::OpenFilter);
  RC().Get<CommonButton>("BtnFormation")->OnClick.Add(this, &Self::OpenFormation);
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
    RC().Get<Text>("Title")->SetText(Localize("DefenseRoomText6"));
  } else if (staff_id_ >= 0 && staff_id_ < 4) {
    RC().Get<Text>("Title")->SetText(Localize(titles[staff_id_]));
  }

  const std::vector<int> heroes =
      IsDefense() ? Defenders().HeroList()
                  : (Teams().GetTeam(staff_id_) ? Teams().GetTeam(staff_id_)->Heroes : std::vector<int>());
  for (const int hero : heroes) {
    curInTeamHeros.push_back(MakeHeroCell(hero, IsDefense() ? -1 : staff_id_));
    if (IsDefense()) curInTeamHeros.back()->ShowInDefenseArrow(true);
  }
  if (IsDefense() ? !Defenders().IsFull() : !Teams().IsTeamFullFilled(staff_id_))
    curInTeamHeros.push_back(MakeEmptyCell());
  if (IsDefense() ? Defenders().Extendable() : Teams().Extendable()) {
    locked_cell_ = MakeCell();
    locked_cell_->SetForDefense(IsDefense());
  }
  for (const auto& [id, hero] : Heroes().HerosDict()) {
    if (Contains(heroes, id)) continue;
    auto cell = MakeHeroCell(id, IsDefense() ? -1 : Teams().TeamOfHero(id));
    cell->Root->SetActive(PassesFilter(id));
    candidates_.push_back(std::move(cell));
  }
  SortCandidates();
  Reorder();
  Summary();
  UGuiFormController::OnOpen(userData);
}

void StaffTeamFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  // A form that left for want of a fleet has nothing to send.
  if (!std::exchange(m_Editing, false)) return ReleaseAll();
  std::erase_if(curInTeamHeros, [](const Cell& cell) { return cell->HeroId == -1; });
  std::vector<int> ids;
  for (const auto& cell : curInTeamHeros) ids.push_back(cell->HeroId);
  if (IsDefense()) {
    Defenders().RequestUpdateDefenseHeros(ids);
  } else if (const auto team = Teams().GetTeam(staff_id_); team && team->Heroes != ids) {
    Staff::UpdateTeam(staff_id_, ids, false);
  }
  ReleaseAll();
}

void StaffTeamFormController::ReleaseAll() {
  curInTeamHeros.clear();
  locked_cell_.reset();
  candidates_.clear();
}

std::vector<int> StaffTeamFormController::SlotHeroes() const {
  std::vector<int> ids;
  for (const auto& cell : curInTeamHeros) ids.push_back(cell->HeroId);
  return ids;
}

StaffTeamFormController::Cell StaffTeamFormController::MakeCell() {
  return std::make_unique<HeroTemplate>(*this, RC().Get("HeroTemplate")->Clone(RC().Get("Content")));
}

StaffTeamFormController::Cell StaffTeamFormController::MakeHeroCell(int heroId, int staffIndex) {
  auto cell = MakeCell();
  cell->ShowHero(heroId, staffIndex);
  return cell;
}

StaffTeamFormController::Cell StaffTeamFormController::MakeEmptyCell() {
  auto cell = MakeCell();
  cell->ShowEmpty({this, &Self::OnEmptyClick});
  return cell;
}

// The template first, then the slots, the locked slot and the heroes to choose, in that order.
void StaffTeamFormController::Reorder() {
  int position = 1;
  for (const auto& cell : curInTeamHeros) cell->Root->SetSiblingIndex(position++);
  if (locked_cell_) locked_cell_->Root->SetSiblingIndex(position++);
  for (const auto& cell : candidates_) cell->Root->SetSiblingIndex(position++);
}

bool StaffTeamFormController::PassesFilter(int heroId) const {
  if (!HasBit(star_, StarOf(heroId) - 1)) return false;
  if (!TableMgr::FindDataRow<DRMainhero>(heroId)) {
    Log::Error("无法找到MainHero With ID = {0}", heroId);
    return false;
  }
  return HasBit(rarity_, UrOf(heroId) - 1);
}

void StaffTeamFormController::SortCandidates() {
  const int order = m_Sort->Value();
  const bool teams = !IsDefense();
  const auto key = [&](const Cell& cell) {
    const int id = cell->HeroId;
    switch (order) {
      case 0: return std::tuple(teams && Teams().TeamOfHero(id) >= 0 ? 1 : 0, -PowerOf(id), id);
      case 1: return std::tuple(0, -StarOf(id), id);
      default: return std::tuple(0, UrOf(id), id);
    }
  };
  if (order < 0 || order > 2) return;
  std::ranges::stable_sort(candidates_, {}, key);
}

void StaffTeamFormController::Summary() {
  const auto filled = std::ranges::count_if(curInTeamHeros, [](const Cell& cell) { return !cell->IsEmpty(); });
  RC().Get<Text>("Info")->SetText(Format("{0}/{1}", filled, Capacity()));
}

void StaffTeamFormController::ApplyFilter(int rarity, int star) {
  rarity_ = rarity;
  star_ = star;
  for (const auto& cell : candidates_) cell->Root->SetActive(PassesFilter(cell->HeroId));
}

void StaffTeamFormController::OpenFilter() {
  UIExtension::OpenUIForm(UIFormId::StaffFilter,
                          StaffFilterFormController::Parameters{rarity_, star_, {this, &Self::ApplyFilter}});
}

void StaffTeamFormController::OpenFormation() {
  std::vector<int> ids = SlotHeroes();
  ids.resize(std::max<size_t>(ids.size(), Capacity()), -1);
  UIExtension::OpenUIForm(UIFormId::BattleFormation, ids);
}

void StaffTeamFormController::OnEmptyClick(HeroTemplate& chosen) {
  for (const auto& cell : curInTeamHeros) {
    if (cell.get() != &chosen) cell->EnableAddingEffect(false);
  }
}

void StaffTeamFormController::UnlockHint(const HeroTemplate& cell) {
  const auto type =
      cell.IsForDefense ? Msg::TechnologyAttributeType::EtDefenseHeroNum : Msg::TechnologyAttributeType::EtStaffHeroNum;
  const int tech = CollegeTechAttributeModel::GetUnlockTech(type, Capacity() + 1);
  if (const auto row = TableMgr::FindDataRow<DRResearchtree>(tech))
    ErrorCodeManager::ShowLocalizedMessage("CommandRoomText11", tech / 100, row->ResearchName.ToString());
}

void StaffTeamFormController::SelectHero(int heroId) {
  const auto slot = std::ranges::find(curInTeamHeros, heroId, [](const Cell& cell) { return cell->HeroId; });
  const auto waiting = std::ranges::find_if(curInTeamHeros, [](const Cell& cell) { return cell->WaitForOperation(); });
  const bool inList = slot != curInTeamHeros.end();
  if (waiting != curInTeamHeros.end()) {
    if (inList) {
      std::iter_swap(slot, waiting);
      Reorder();
    } else {
      AddHero(heroId, **waiting);
    }
    return;
  }
  StaffHeroOperateFormController::Parameters operate{
      .m_HeroId = heroId, .m_IsInOperate = !inList, .m_IsForDefense = IsDefense()};
  if (inList) {
    operate.m_ConformAction = {this, [this](int hero) {
                                 const auto team = Teams().GetTeam(staff_id_);
                                 if (!IsDefense() && team && team->Locked)
                                   return ErrorCodeManager::ShowMessage(ErrorCode::ErrStaffTeamOnMarch);
                                 RemoveHero(hero);
                               }};
  } else {
    operate.m_ConformAction = {this, [this](int hero) {
                                 const auto empty = std::ranges::find_if(
                                     curInTeamHeros, [](const Cell& cell) { return cell->IsEmpty(); });
                                 if (empty != curInTeamHeros.end()) return AddHero(hero, **empty);
                                 if (IsDefense()) return ErrorCodeManager::ShowLocalizedMessage("DefenseRoomText26");
                                 ErrorCodeManager::ShowMessage(ErrorCode::ErrNoEmptyStaffSlot);
                               }};
  }
  UIExtension::OpenUIForm(UIFormId::StaffHeroOperate, operate);
}

void StaffTeamFormController::AddHero(int heroId, HeroTemplate& slot) {
  const auto candidate = std::ranges::find(candidates_, heroId, [](const Cell& cell) { return cell->HeroId; });
  if (candidate == candidates_.end()) return;
  if (!IsDefense() && !Teams().IsHeroAvailable(heroId)) return ErrorCodeManager::ShowMessage(ErrorCode::ErrHeroOnMarch);
  const auto place = std::ranges::find(curInTeamHeros, &slot, [](const Cell& cell) { return cell.get(); });
  if (place == curInTeamHeros.end()) return;
  Cell chosen = std::move(*candidate);
  candidates_.erase(candidate);
  if (IsDefense()) {
    chosen->ShowInDefenseArrow(true);
  } else {
    chosen->SetTeam(staff_id_);
  }
  chosen->Root->SetActive(true);
  *place = std::move(chosen);
  if (!curInTeamHeros.back()->IsEmpty() && CountOf(curInTeamHeros) < Capacity())
    curInTeamHeros.push_back(MakeEmptyCell());
  Reorder();
  Summary();
}

void StaffTeamFormController::RemoveHero(int heroId) {
  const auto slot = std::ranges::find(curInTeamHeros, heroId, [](const Cell& cell) { return cell->HeroId; });
  if (slot == curInTeamHeros.end()) return;
  Cell leaving = std::exchange(*slot, MakeEmptyCell());
  leaving->Root->SetActive(PassesFilter(heroId));
  leaving->SetTeam(-1);
  leaving->ShowInDefenseArrow(false);
  candidates_.push_back(std::move(leaving));
  SortCandidates();
  Reorder();
  Summary();
}

void StaffTeamFormController::OnGuideTouch(const std::string& evt) {
  const auto waitAt = [this](size_t index) {
    if (index >= curInTeamHeros.size()) return;
    curInTeamHeros[index]->EnableAddingEffect(true);
    OnEmptyClick(*curInTeamHeros[index]);
  };
  if (evt == "touch_StaffTeam_01") {
    waitAt(0);
  } else if (evt == "touch_StaffTeam_02") {
    waitAt(1);
  } else if (evt == "touch_StaffTeam_hero_01" || evt == "touch_StaffTeam_hero_02" || evt == "touch_StaffTeam_hero_04") {
    if (!candidates_.empty()) SelectHero(candidates_.front()->HeroId);
  } else if (evt == "touch_StaffTeam_hero_03") {
    if (!curInTeamHeros.empty()) SelectHero(curInTeamHeros.front()->HeroId);
  } else if (evt == "touch_StaffTeam_close") {
    Close();
  } else {
    Log::Error("OnGuideTouch unknown evt {0}", evt);
  }
}

}  // namespace velmora
